// SPDX-License-Identifier: MIT
// The batch export dialog as a user drives it, with glyphs drawn as bars.
#include "windows/BatchExportDialog.h"

#include "output/StrokeExport.h"
#include "tests/support/FakeGlyphSource.h"
#include "tests/support/FakeSheetPixels.h"
#include "tests/support/FileContents.h"
#include "tests/support/FormControls.h"
#include "tests/support/ScopedSeams.h"
#include "tests/support/ScopedThreadCount.h"
#include "ui/RadioGroup.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class BatchExport : public ::testing::Test {
protected:
    ScopedSeams seams;
    FakeGlyphSource glyphs;
    QString supported = QStringLiteral("一永远秦象量"); // the GB 2312 list
    QString beyondGb2312;                               // more supported characters
    QString lastChosenFolder;
    PictureRequest request;
    QTemporaryDir dir;
    BatchExportDialog form;
    int highestProgress = 0;

    void SetUp() override {
        request.type = PictureType::Png;
        request.resolution = PictureResolution::Dpi96;
        handOverSource();
        QObject::connect(control<QProgressBar>(form, "pb1"), &QProgressBar::valueChanged,
                         [this](int value) { highestProgress = std::max(highestProgress, value); });
    }

    // What the main window hands over; again after `supported` has changed.
    void handOverSource() {
        form.setSource({&glyphs,
                        {supported + beyondGb2312, supported},
                        [this] { return request; },
                        &lastChosenFolder,
                        {},
                        {}});
    }

    // Types the list, chooses the temporary folder and presses "导出".
    void exportList(const QString& text) {
        control<QPlainTextEdit>(form, "mmo1")->setPlainText(text);
        seams.dialogs.folders = {dir.path()};
        control<QPushButton>(form, "btn1")->click();
        control<QPushButton>(form, "btn2")->click();
    }

    QStringList itemsOfFileType() const {
        QStringList items;
        for (int i = 0; i < control<QComboBox>(form, "cbbFileType")->count(); ++i)
            items << control<QComboBox>(form, "cbbFileType")->itemText(i);
        return items;
    }

    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }

    void expectIdle() const {
        EXPECT_FALSE(form.exporting());
        EXPECT_TRUE(control<QLabel>(form, "lbl2")->isVisibleTo(&form));
        EXPECT_FALSE(control<QProgressBar>(form, "pb1")->isVisibleTo(&form));
        EXPECT_TRUE(control<QPushButton>(form, "btn2")->isEnabled());
        EXPECT_FALSE(control<QPushButton>(form, "btn3")->isEnabled());
    }

    // Twenty supported characters more, all drawn with three bars.
    void supportMore(int count) {
        for (char16_t code = 0x4E01; code < 0x4E01 + count; ++code) {
            glyphs.counts.insert(QString(QChar(code)), 3);
            supported += QChar(code);
        }
        handOverSource();
    }
};

} // namespace

TEST_F(BatchExport, LooksAsDesignedWhenIdle) {
    EXPECT_EQ(form.windowTitle(), QStringLiteral("批量导出汉字笔顺"));
    EXPECT_EQ(form.size(), QSize(428, 275));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    const QList<std::pair<QAbstractButton*, const char*>> captions{
        {control<QRadioButton>(form, "rb1"), "自定义汉字"},
        {control<QRadioButton>(form, "rb2"), "全部汉字（6763个）"},
        {control<QPushButton>(form, "btn1"), "浏览"},
        {control<QPushButton>(form, "btn2"), "导出"},
        {control<QPushButton>(form, "btn3"), "停止"}};
    for (const auto& [button, caption] : captions)
        EXPECT_EQ(button->text(), QString::fromUtf8(caption));
    for (const char* name :
         {"rb1", "rb2", "mmo1", "lbl1", "edt1", "btn1", "rg1", "lbl2", "pb1", "btn2", "btn3"})
        EXPECT_NE(form.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    EXPECT_EQ(control<QLabel>(form, "lbl1")->text(), QStringLiteral("保存目录："));
    EXPECT_EQ(control<QLabel>(form, "lbl2")->text(),
              QStringLiteral("请先在软件主界面上设置好参数再导出哦！"));
    EXPECT_EQ(control<RadioGroup>(form, "rg1")->caption(), QStringLiteral("图片文件名"));
    EXPECT_EQ(control<RadioGroup>(form, "rg1")->items(),
              (QStringList{QStringLiteral("以字本身命名"), QStringLiteral("以字的Unicode码命名")}));
    EXPECT_EQ(control<RadioGroup>(form, "rg1")->itemIndex(), 0);
    EXPECT_TRUE(control<QRadioButton>(form, "rb1")->isChecked());
    EXPECT_TRUE(control<QPlainTextEdit>(form, "mmo1")->isEnabled());
    EXPECT_EQ(control<QPlainTextEdit>(form, "mmo1")->verticalScrollBarPolicy(),
              Qt::ScrollBarAlwaysOn);
    EXPECT_TRUE(control<QLineEdit>(form, "edt1")->isReadOnly());
    EXPECT_EQ(control<QProgressBar>(form, "pb1")->geometry(),
              control<QLabel>(form, "lbl2")->geometry());
    expectIdle();
}

TEST_F(BatchExport, TheListIsEditableOnlyForCustomCharacters) {
    control<QRadioButton>(form, "rb2")->click();
    EXPECT_FALSE(control<QPlainTextEdit>(form, "mmo1")->isEnabled());
    control<QRadioButton>(form, "rb1")->click();
    EXPECT_TRUE(control<QPlainTextEdit>(form, "mmo1")->isEnabled());
}

TEST_F(BatchExport, BrowseShowsAndKeepsTheFolderCancelLeavesBoth) {
    lastChosenFolder = QStringLiteral("/start/");
    seams.dialogs.folders = {QStringLiteral("/tmp/pics"), std::nullopt};
    control<QPushButton>(form, "btn1")->click();
    EXPECT_EQ(control<QLineEdit>(form, "edt1")->text(), QStringLiteral("/tmp/pics/"));
    EXPECT_EQ(lastChosenFolder, QStringLiteral("/tmp/pics/"));
    control<QPushButton>(form, "btn1")->click();
    EXPECT_EQ(control<QLineEdit>(form, "edt1")->text(), QStringLiteral("/tmp/pics/"));
    EXPECT_EQ(lastChosenFolder, QStringLiteral("/tmp/pics/"));
}

TEST_F(BatchExport, NoFolderAsksForOne) {
    control<QPlainTextEdit>(form, "mmo1")->setPlainText(QStringLiteral("永"));
    control<QPushButton>(form, "btn2")->click();
    EXPECT_EQ(seams.dialogs.messages, QStringList{QStringLiteral("请选择保存目录！")});
    EXPECT_EQ(highestProgress, 0);
    expectIdle();
}

TEST_F(BatchExport, ListOverSeveralLinesWritesThoseCharactersOnly) {
    exportList(QStringLiteral("永\n远\n\n一 A\n"));
    EXPECT_EQ(files(), (QStringList{QStringLiteral("一.png"), QStringLiteral("永.png"),
                                    QStringLiteral("远.png")}));
    EXPECT_EQ(seams.dialogs.messages, QStringList{QStringLiteral("导出完毕！")});
    EXPECT_EQ(control<QProgressBar>(form, "pb1")->maximum(), 3);
    EXPECT_EQ(highestProgress, 3);
    expectIdle();
}

// The second 永 overwrites the first file, as "保存" would; both count.
TEST_F(BatchExport, ARepeatedCharacterIsWrittenTwiceAndCountedTwice) {
    exportList(QStringLiteral("永永远"));
    EXPECT_EQ(files(), (QStringList{QStringLiteral("永.png"), QStringLiteral("远.png")}));
    EXPECT_EQ(control<QProgressBar>(form, "pb1")->maximum(), 3);
    EXPECT_EQ(highestProgress, 3);
    EXPECT_FALSE(QImage(dir.filePath(QStringLiteral("永.png"))).isNull());
}

TEST_F(BatchExport, NoSupportedCharacterWritesNothingAndSaysNothing) {
    exportList(QStringLiteral("abc\n我们 "));
    EXPECT_EQ(files(), QStringList());
    EXPECT_EQ(seams.dialogs.messages, QStringList());
    expectIdle();
}

TEST_F(BatchExport, OffersAnimationsBesidePicturesNamedTheSameWay) {
    EXPECT_EQ(control<QLabel>(form, "lblFileType")->text(), QStringLiteral("文件类型："));
    EXPECT_EQ(itemsOfFileType(),
              (QStringList{QStringLiteral("图片"), QStringLiteral("GIF动画"),
                           QStringLiteral("APNG动画"), QStringLiteral("SVG动画")}));
    EXPECT_EQ(control<QComboBox>(form, "cbbFileType")->currentIndex(), 0); // pictures, as before
    EXPECT_FALSE(control<QComboBox>(form, "cbbFileType")
                     ->geometry()
                     .intersects(control<QPushButton>(form, "btn2")->geometry()));

    AnimationClipSettings animation;
    animation.size = 200;
    animation.kind = AnimationKind::Strokes;
    form.setSource({&glyphs,
                    {supported, supported},
                    [this] { return request; },
                    &lastChosenFolder,
                    [animation] { return animation; },
                    {}});
    control<RadioGroup>(form, "rg1")->setItemIndex(1);
    control<QComboBox>(form, "cbbFileType")->setCurrentIndex(1);
    exportList(QStringLiteral("永一"));
    EXPECT_EQ(files(), (QStringList{QStringLiteral("4E00.gif"), QStringLiteral("6C38.gif")}));
    QImageReader yong(dir.filePath(QStringLiteral("6C38.gif")));
    EXPECT_EQ(yong.size(), QSize(200, 200));
    EXPECT_EQ(yong.imageCount(), 6); // the empty cell and five strokes
    control<QComboBox>(form, "cbbFileType")->setCurrentIndex(3);
    control<QPushButton>(form, "btn2")->click();
    EXPECT_TRUE(fileContents(dir.filePath(QStringLiteral("6C38.svg"))).startsWith("<?xml"));
    EXPECT_EQ(seams.dialogs.messages.last(), QStringLiteral("导出完毕！"));
}

TEST_F(BatchExport, NamesByCodeWithTheMainWindowsType) {
    control<RadioGroup>(form, "rg1")->setItemIndex(1);
    exportList(QStringLiteral("永"));
    EXPECT_EQ(files(), QStringList{QStringLiteral("6C38.png")});
    request.type = PictureType::Jpg;
    control<QPushButton>(form, "btn2")->click();
    EXPECT_EQ(files(), (QStringList{QStringLiteral("6C38.jpg"), QStringLiteral("6C38.png")}));
}

TEST_F(BatchExport, AllCharactersInStoredOrderIgnoreTheList) {
    control<QRadioButton>(form, "rb2")->click();
    exportList(QStringLiteral("永"));
    EXPECT_EQ(files().size(), supported.size());
    EXPECT_EQ(control<QProgressBar>(form, "pb1")->maximum(), supported.size());
}

// "全部汉字（6763个）" keeps to GB 2312; a typed character beyond it is written.
TEST_F(BatchExport, AllIsTheGb2312ListAndTypedCharactersBeyondItAreWritten) {
    beyondGb2312 = QStringLiteral("啰");
    glyphs.counts.insert(beyondGb2312, 3);
    handOverSource();
    control<QRadioButton>(form, "rb2")->click();
    exportList(QString());
    EXPECT_EQ(files().size(), supported.size());
    EXPECT_FALSE(files().contains(QStringLiteral("啰.png")));

    control<QRadioButton>(form, "rb1")->click();
    exportList(QStringLiteral("啰永"));
    EXPECT_TRUE(files().contains(QStringLiteral("啰.png")));
}

TEST_F(BatchExport, PicturesAreByteForByteWhatSaveStrokePictureWrites) {
    for (const PictureType type : {PictureType::Png, PictureType::Jpg, PictureType::Bmp}) {
        request.type = type;
        request.resolution = PictureResolution::Dpi300;
        request.sheet.splitMode = SplitMode::Tracing;
        exportList(QStringLiteral("秦"));
        const QString reference = dir.filePath(QStringLiteral("reference"));
        ASSERT_EQ(saveStrokePicture(glyphs, QStringLiteral("秦"), reference, request).message,
                  QString());
        const QByteArray exported =
            fileContents(dir.filePath(exportFileName(QStringLiteral("秦"), false, type)));
        EXPECT_FALSE(exported.isEmpty());
        EXPECT_EQ(exported, fileContents(reference)) << pictureExtension(type).toStdString();

        // The picture itself, as both paths share its drawing: ten cells in
        // two rows, cell i with strokes 0 … i in black and the rest in the
        // tracing grey (JPEG within its loss).
        const QImage picture = QImage::fromData(exported);
        ASSERT_EQ(picture.size(), QSize(2400, 625));
        const FakeSheetPixels sheet{picture, glyphs, QStringLiteral("秦"), 300 / 72.0};
        const int tolerance = type == PictureType::Jpg ? 24 : 0;
        for (int cell = 0; cell < 10; ++cell)
            for (int stroke = 0; stroke < 10; ++stroke)
                EXPECT_TRUE(nearColour(sheet.barColour(cell, stroke),
                                       stroke <= cell ? qRgb(0, 0, 0) : qRgb(0xC0, 0xC0, 0xC0),
                                       tolerance))
                    << pictureExtension(type).toStdString() << " cell " << cell << ", stroke "
                    << stroke;
    }
}

// On one worker and on many: a list four times as long as the pictures that
// may be in flight, stopped after its first picture.
class BatchExportOnThreads : public BatchExport, public testing::WithParamInterface<int> {
protected:
    ScopedThreadCount threads{GetParam()};
    int listLength = 0;

    void SetUp() override {
        BatchExport::SetUp();
        listLength = 4 * maxPicturesInFlight();
        supportMore(listLength - int(supported.size()));
        control<QRadioButton>(form, "rb2")->click();
    }
};

TEST_P(BatchExportOnThreads, StopFinishesThePicturesInFlightAndStartsNoMore) {
    ASSERT_EQ(supported.size(), listLength);
    QObject::connect(control<QProgressBar>(form, "pb1"), &QProgressBar::valueChanged,
                     [this](int value) {
                         if (value == 1)
                             control<QPushButton>(form, "btn3")->click();
                     });
    exportList(QString());
    EXPECT_EQ(seams.dialogs.messages, QStringList{QStringLiteral("导出完毕！")});
    EXPECT_GE(highestProgress, 1);
    EXPECT_LE(highestProgress, maxPicturesInFlight() + 1);
    // Every file there is a whole picture; no temporary file is left behind.
    EXPECT_EQ(files().size(), highestProgress);
    for (const QString& file : files()) {
        EXPECT_TRUE(file.endsWith(QStringLiteral(".png"))) << file.toStdString();
        EXPECT_FALSE(QImage(dir.filePath(file)).isNull()) << file.toStdString();
    }
    expectIdle();
}

TEST_P(BatchExportOnThreads, ClosingWhileExportingStopsInstead) {
    QObject::connect(control<QProgressBar>(form, "pb1"), &QProgressBar::valueChanged,
                     [this](int value) {
                         if (value == 1)
                             form.close();
                     });
    exportList(QString());
    EXPECT_GE(highestProgress, 1);
    EXPECT_LE(highestProgress, maxPicturesInFlight() + 1);
    EXPECT_EQ(files().size(), highestProgress);
    EXPECT_EQ(seams.dialogs.messages, QStringList{QStringLiteral("导出完毕！")});
}

INSTANTIATE_TEST_SUITE_P(Workers, BatchExportOnThreads, testing::Values(1, 64));

// Even root cannot make files in /proc; a folder removed after choosing it
// fails the same way. One message, not one per character.
TEST_F(BatchExport, AnUnwritableFolderIsReportedOnceWithTheCount) {
    const QString removed = dir.filePath(QStringLiteral("gone"));
    for (const QString& folder : {QStringLiteral("/proc"), removed}) {
        QDir().mkpath(removed);
        seams.dialogs.messages.clear();
        seams.dialogs.folders = {folder};
        control<QPushButton>(form, "btn1")->click();
        QDir(removed).removeRecursively();
        control<QPlainTextEdit>(form, "mmo1")->setPlainText(QStringLiteral("永远一秦象量"));
        control<QPushButton>(form, "btn2")->click();
        ASSERT_EQ(seams.dialogs.messages.size(), 1)
            << seams.dialogs.messages.join('|').toStdString();
        const QString message = seams.dialogs.messages.front();
        EXPECT_TRUE(message.startsWith(QStringLiteral("图片保存失败！"))) << message.toStdString();
        EXPECT_TRUE(message.contains(QDir(folder).filePath(QStringLiteral("永.png"))))
            << message.toStdString();
        EXPECT_TRUE(message.endsWith(QStringLiteral("已导出0张图片，导出已停止。")))
            << message.toStdString();
        expectIdle();
    }
}

// A character without stroke data stops the export the same way; the count
// includes the pictures that were in flight and still written.
TEST_F(BatchExport, APictureThatCannotBeDrawnStopsTheExportWithTheCount) {
    supported += QStringLiteral("我"); // supported, but no glyph to draw
    handOverSource();
    exportList(QStringLiteral("永远我一秦象量"));
    ASSERT_EQ(seams.dialogs.messages.size(), 1);
    const QString message = seams.dialogs.messages.front();
    EXPECT_TRUE(message.startsWith(QStringLiteral("暂时不能读取笔画数据！\n") +
                                   dir.filePath(QStringLiteral("我.png"))))
        << message.toStdString();
    EXPECT_TRUE(
        message.endsWith(QStringLiteral("已导出%1张图片，导出已停止。").arg(files().size())))
        << message.toStdString();
    EXPECT_TRUE(files().contains(QStringLiteral("永.png")));
    EXPECT_TRUE(files().contains(QStringLiteral("远.png")));
    EXPECT_FALSE(files().contains(QStringLiteral("我.png")));
    expectIdle();
}
