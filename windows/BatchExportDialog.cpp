// SPDX-License-Identifier: MIT
#include "windows/BatchExportDialog.h"

#include "commands/ChooseFolder.h"
#include "output/BatchExportList.h"
#include "output/StrokeExport.h"
#include "ui/Controls.h"
#include "ui/RadioGroup.h"
#include "ui/Seams.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <optional>
#include <utility>

namespace {

constexpr QSize ClientSize(428, 275);
// Milliseconds between two rounds of event processing while pictures finish.
constexpr qint64 EventInterval = 15;

// Wakes the event loop of the dialog's thread when a worker has finished a
// picture. Posted to the application, which outlives every export.
void wakeUpEventLoop() {
    QCoreApplication::postEvent(QCoreApplication::instance(), new QEvent(QEvent::User));
}

} // namespace

BatchExportDialog::BatchExportDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(tr("批量导出汉字笔顺"));
    // A dialog border, neither resizable nor minimisable; with no parent Qt
    // places it in the middle of the desktop.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(ClientSize);

    m_typedCharactersButton = makeControl<QRadioButton>(this, "rb1", tr("自定义汉字"));
    m_typedCharactersButton->setGeometry(16, 10, 180, 22);
    m_typedCharactersButton->setChecked(true);
    m_allCharactersButton = makeControl<QRadioButton>(this, "rb2", tr("全部汉字（6763个）"));
    m_allCharactersButton->setGeometry(216, 10, 196, 22);

    m_charactersEdit = makeControl<QPlainTextEdit>(this, "mmo1");
    m_charactersEdit->setGeometry(16, 36, 396, 84);
    m_charactersEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    m_folderLabel = makeControl<QLabel>(this, "lbl1", tr("保存目录："));
    m_folderLabel->setGeometry(16, 130, 70, 24);
    m_folderEdit = makeControl<QLineEdit>(this, "edt1");
    m_folderEdit->setGeometry(86, 130, 250, 24);
    m_folderEdit->setReadOnly(true);
    // Read-only in look as well: the folder is chosen with "浏览".
    m_folderEdit->setStyleSheet(QStringLiteral("QLineEdit { background: palette(window); }"));
    m_folderEdit->setToolTip(tr("请点“浏览”选择保存目录"));
    m_folderLabel->setBuddy(m_folderEdit);
    m_browseButton = makeControl<QPushButton>(this, "btn1", tr("浏览"));
    m_browseButton->setGeometry(342, 129, 70, 26);

    m_fileNameGroup = makeControl<RadioGroup>(
        this, "rg1", tr("图片文件名"), QStringList{tr("以字本身命名"), tr("以字的Unicode码命名")},
        2, RadioGroup::Caption::Above);
    m_fileNameGroup->setGeometry(16, 162, 396, 46);
    m_fileNameGroup->setItemIndex(0);

    // The hint and the progress bar share one place.
    const QRect hintPlace(16, 214, 396, 20);
    m_hintLabel = makeControl<QLabel>(this, "lbl2", tr("请先在软件主界面上设置好参数再导出哦！"));
    m_hintLabel->setGeometry(hintPlace);
    m_progressBar = makeControl<QProgressBar>(this, "pb1");
    m_progressBar->setGeometry(hintPlace);
    m_progressBar->hide();

    // Pictures as the tab saves them, or animations as "导出动画" writes them.
    m_fileTypeLabel = makeControl<QLabel>(this, "lblFileType", tr("文件类型："));
    m_fileTypeLabel->setGeometry(16, 240, 70, 26);
    m_fileTypeList = makeControl<QComboBox>(this, "cbbFileType");
    m_fileTypeList->addItems({tr("图片"), tr("GIF动画"), tr("APNG动画"), tr("SVG动画")});
    m_fileTypeList->setGeometry(86, 241, 120, 24);
    m_fileTypeLabel->setBuddy(m_fileTypeList);

    m_exportButton = makeControl<QPushButton>(this, "btn2", tr("导出"));
    m_exportButton->setGeometry(236, 240, 80, 26);
    m_stopButton = makeControl<QPushButton>(this, "btn3", tr("停止"));
    m_stopButton->setGeometry(332, 240, 80, 26);
    m_stopButton->setEnabled(false);

    connect(m_typedCharactersButton, &QRadioButton::clicked, this,
            &BatchExportDialog::sourceChoiceChanged);
    connect(m_allCharactersButton, &QRadioButton::clicked, this,
            &BatchExportDialog::sourceChoiceChanged);
    connect(m_browseButton, &QPushButton::clicked, this, &BatchExportDialog::chooseFolder);
    connect(m_exportButton, &QPushButton::clicked, this, &BatchExportDialog::startExport);
    connect(m_stopButton, &QPushButton::clicked, this, &BatchExportDialog::stopExport);
}

void BatchExportDialog::sourceChoiceChanged() {
    m_charactersEdit->setEnabled(m_typedCharactersButton->isChecked());
}

void BatchExportDialog::chooseFolder() {
    const QString start = m_source.lastChosenFolder ? *m_source.lastChosenFolder : QString();
    const QString folder = ChooseFolder(this, start);
    if (folder.isEmpty())
        return;
    if (m_source.lastChosenFolder)
        *m_source.lastChosenFolder = folder;
    m_folderEdit->setText(folder);
}

void BatchExportDialog::stopExport() {
    m_stopRequested = true;
}

void BatchExportDialog::setExporting(bool exporting) {
    m_exporting = exporting;
    m_hintLabel->setVisible(!exporting);
    m_progressBar->setVisible(exporting);
    m_stopButton->setEnabled(exporting);
    m_exportButton->setEnabled(!exporting);
}

QStringList BatchExportDialog::charactersToExport() const {
    const ExportCharacterLists& lists = m_source.characters;
    return m_typedCharactersButton->isChecked()
               ? batchExportCharacters(m_charactersEdit->toPlainText(), lists.supported)
               : batchExportCharacters(lists.gb2312, lists.gb2312);
}

void BatchExportDialog::startExport() {
    if (m_folderEdit->text().isEmpty()) {
        dialogs().message(this, tr("请选择保存目录！"));
        return;
    }
    if (!m_source.glyphs || !m_source.pictureRequest)
        return;
    setExporting(true);
    m_stopRequested = false;
    const QStringList characters = charactersToExport();
    if (characters.isEmpty()) {
        setExporting(false);
        return;
    }
    m_progressBar->setRange(0, int(characters.size()));
    m_progressBar->setValue(0);

    // The look, the type and the naming are read once, as the export starts.
    const PictureRequest request = m_source.pictureRequest();
    std::optional<AnimationRequest> animation;
    if (m_fileTypeList->currentIndex() > 0 && m_source.animationSettings)
        animation = AnimationRequest{m_source.animationSettings(),
                                     AnimationType(m_fileTypeList->currentIndex() - 1)};
    const QString extension =
        animation ? animationExtension(animation->type) : pictureExtension(request.type);
    const bool byCode = m_fileNameGroup->itemIndex() == 1;
    const QString folder = m_folderEdit->text();
    QList<ExportItem> items;
    items.reserve(characters.size());
    for (const QString& character : characters)
        items.push_back({character, folder + exportFileName(character, byCode, extension), {}});

    int written = 0;
    std::optional<std::pair<QString, QString>> failure; // the problem and its file
    QElapsedTimer sinceEvents;
    sinceEvents.start();
    ExportHooks hooks;
    hooks.stopRequested = [this, &failure] { return m_stopRequested || failure.has_value(); };
    hooks.finished = [&](const ExportItem& item, const WriteResult& result) {
        // The first picture that cannot be written ends the export: with a
        // full disk or a vanished folder every further one would fail alike.
        if (!result) {
            if (!failure)
                failure.emplace(result.message, item.path);
            return;
        }
        m_progressBar->setValue(++written);
        // Often enough for a smooth bar and a prompt "停止", not for every
        // small picture, which would cost the export time.
        if (sinceEvents.elapsed() >= EventInterval) {
            QCoreApplication::processEvents();
            sinceEvents.restart();
        }
    };
    hooks.waitForProgress = [] { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); };
    hooks.wakeUp = wakeUpEventLoop;
    if (animation)
        exportAnimations(items, *m_source.glyphs, m_source.animationPieces, *animation, hooks);
    else
        exportPictures(items, *m_source.glyphs, request, hooks);

    setExporting(false);
    // The pictures in flight when it failed are counted too.
    dialogs().message(this, failure ? exportStoppedMessage(failure->first, failure->second, written)
                                    : tr("导出完毕！"));
}

void BatchExportDialog::reject() {
    if (m_exporting) {
        m_stopRequested = true;
        return;
    }
    QDialog::reject();
}

void BatchExportDialog::closeEvent(QCloseEvent* event) {
    if (m_exporting) {
        m_stopRequested = true;
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
