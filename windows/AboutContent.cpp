// SPDX-License-Identifier: MIT
#include "windows/AboutContent.h"

#include "assets/SupportedChars.h"
#include "ui/EventHook.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextBrowser>
#include <functional>

namespace {

QString aboutText() {
    return QCoreApplication::translate(
               "AboutDialog",
               "<p style=\"text-indent:22px; margin:0 0 6px 0\">墨苗汉字笔顺学习软件收录了国家标准"
               "《信息交换用汉字编码字符集 基本集》（GB 2312-1980）中的全部 %1 "
               "个汉字，以及《通用规范汉字表》中另外 %2 个字，共 %3 个，"
               "适合学龄前儿童和小学生学习汉字的笔画顺序，也可以用来认读拼音字母。</p>")
               .arg(Gb2312CharacterCount)
               .arg(AddedCharacterCount)
               .arg(SupportedCharacterCount) +
           QCoreApplication::translate("AboutDialog",
                                       "<p style=\"text-indent:22px; "
                                       "margin:0\">孩子可以在家长的陪伴下在家学习；老师可以把笔顺图"
                                       "保存下来制作课件和教学材料，也可以在多媒体教室里全屏演示；"
                                       "出版社可以导出 300 dpi 或 "
                                       "600 dpi 的笔顺图片，直接用于印刷。</p>");
}

QString showCreditsLink() {
    return QCoreApplication::translate("AboutDialog", "<a href=\"#\">致谢与许可</a>");
}

QString showAboutLink() {
    return QCoreApplication::translate("AboutDialog", "<a href=\"#\">返回</a>");
}

QString resourceText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString licenseSection(const QString& title, const QString& path) {
    return QStringLiteral("<h4>%1</h4><pre style=\"white-space:pre-wrap\">%2</pre>")
        .arg(title, resourceText(path).toHtmlEscaped());
}

// Runs `fill` when `control` is first shown rather than while the program
// starts: the dialog's picture and credits are seldom looked at.
void fillWhenFirstShown(QWidget* control, const std::function<void()>& fill) {
    hookEvents(control, [fill, filled = false](QEvent* event) mutable {
        if (event->type() == QEvent::Show && !filled) {
            filled = true;
            fill();
        }
        return false;
    });
}

} // namespace

QString aboutCreditsHtml() {
    //: The credits page: the English one is ":/about/credits_en.html".
    return resourceText(QCoreApplication::translate("AboutDialog", ":/about/credits.html")) +
           licenseSection(QStringLiteral("ARPHIC PUBLIC LICENSE"),
                          QStringLiteral(":/licenses/ARPHICPL.TXT")) +
           licenseSection(QStringLiteral("SIL Open Font License 1.1"),
                          QStringLiteral(":/licenses/OFL.txt")) +
           licenseSection(QStringLiteral("pinyin-pro: MIT License"),
                          QStringLiteral(":/licenses/PINYIN-PRO-LICENSE.txt")) +
           licenseSection(QStringLiteral("animCJK: licences"),
                          QStringLiteral(":/licenses/ANIMCJK-COPYING.txt"));
}

void buildAboutContent(QDialog* form6) {
    QFont font;
    font.setFamilies({QStringLiteral("Tahoma")});
    font.setPixelSize(11);
    form6->setFont(font);

    // Both pages cover the dialog above the button row, so the designed
    // places hold relative to the dialog itself.
    auto* pages = new QStackedWidget(form6);
    pages->setGeometry(0, 0, AboutClientSize.width(), 400);

    auto* aboutPage = new QWidget(pages);
    auto* lbl1 = new QLabel(aboutText(), aboutPage);
    lbl1->setObjectName(QStringLiteral("lbl1"));
    lbl1->setWordWrap(true);
    lbl1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbl1->setGeometry(32, 17, 567, 89);
    auto* img1 = new QLabel(aboutPage);
    img1->setObjectName(QStringLiteral("img1"));
    fillWhenFirstShown(img1,
                       [img1] { img1->setPixmap(QPixmap(QStringLiteral(":/images/about.png"))); });
    img1->setGeometry(96, 120, 450, 271);
    pages->addWidget(aboutPage);

    auto* creditsPage = new QWidget(pages);
    auto* mmo1 = new QTextBrowser(creditsPage);
    mmo1->setObjectName(QStringLiteral("mmo1"));
    mmo1->setGeometry(32, 17, 567, 374);
    fillWhenFirstShown(mmo1, [mmo1] { mmo1->setHtml(aboutCreditsHtml()); });
    pages->addWidget(creditsPage);

    const QString showCredits = showCreditsLink();
    const QString showAbout = showAboutLink();
    auto* lbl2 = new QLabel(showCredits, form6);
    lbl2->setObjectName(QStringLiteral("lbl2"));
    lbl2->setGeometry(32, 405, 200, 25);
    const auto showPage = [pages, lbl2, mmo1, showCredits, showAbout](bool credits) {
        pages->setCurrentIndex(credits ? 1 : 0);
        lbl2->setText(credits ? showAbout : showCredits);
        mmo1->moveCursor(QTextCursor::Start);
    };
    QObject::connect(lbl2, &QLabel::linkActivated, pages,
                     [pages, showPage] { showPage(pages->currentIndex() == 0); });
    // Opened again, the dialog shows its text and picture.
    QObject::connect(form6, &QDialog::finished, pages, [showPage] { showPage(false); });

    auto* btn1 = new QPushButton(QCoreApplication::translate("AboutDialog", "确定"), form6);
    btn1->setObjectName(QStringLiteral("btn1"));
    btn1->setGeometry(532, 405, 75, 25);
    btn1->setDefault(true);
    // btn1Click: closes the dialog.
    QObject::connect(btn1, &QPushButton::clicked, form6, &QDialog::accept);
}
