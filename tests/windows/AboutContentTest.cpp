// SPDX-License-Identifier: MIT
#include "windows/AboutContent.h"

#include "assets/AssetLoading.h"
#include "assets/PrivateFonts.h"
#include "strokes/GlyphModel.h"
#include "tools/about_picture/AboutPicture.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

struct AboutDialog {
    QDialog form6;
    AboutDialog() {
        form6.setFixedSize(AboutClientSize);
        buildAboutContent(&form6);
    }
    template <typename T> T* control(const char* name) {
        return form6.findChild<T*>(QLatin1String(name));
    }
};

} // namespace

TEST(AboutContent, TextPictureAndButtonStandAtTheirDesignedPlaces) {
    AboutDialog about;
    auto* lbl1 = about.control<QLabel>("lbl1");
    auto* img1 = about.control<QLabel>("img1");
    auto* btn1 = about.control<QPushButton>("btn1");
    ASSERT_TRUE(lbl1 && img1 && btn1);
    EXPECT_TRUE(img1->pixmap().isNull()) << "the picture is read while the program starts";
    about.form6.show();
    EXPECT_EQ(lbl1->geometry(), QRect(32, 17, 567, 89));
    EXPECT_EQ(img1->geometry(), QRect(96, 120, 450, 271));
    EXPECT_EQ(btn1->geometry(), QRect(532, 405, 75, 25));
    EXPECT_EQ(btn1->text(), QStringLiteral("确定"));
    EXPECT_EQ(img1->pixmap().size(), QSize(450, 271));
    EXPECT_TRUE(lbl1->wordWrap());
    EXPECT_LE(lbl1->heightForWidth(567), 89) << "the text does not fit its box";
    for (const char* covered : {"6763", "GB 2312-1980", "小学", "拼音", "全屏", "300", "600"})
        EXPECT_TRUE(lbl1->text().contains(QString::fromUtf8(covered))) << covered;
}

TEST(AboutContent, OkClosesTheDialogWhichOpensAgainOnItsText) {
    AboutDialog about;
    auto* lbl2 = about.control<QLabel>("lbl2");
    auto* mmo1 = about.control<QTextBrowser>("mmo1");
    ASSERT_TRUE(lbl2 && mmo1);
    about.form6.open();
    EXPECT_TRUE(mmo1->document()->isEmpty()) << "the credits are read while the program starts";
    Q_EMIT lbl2->linkActivated(QStringLiteral("#"));
    EXPECT_TRUE(mmo1->isVisible());
    EXPECT_TRUE(mmo1->toPlainText().contains(QStringLiteral("ARPHIC PUBLIC LICENSE")));
    EXPECT_FALSE(about.control<QLabel>("lbl1")->isVisible());

    QTest::mouseClick(about.control<QPushButton>("btn1"), Qt::LeftButton);
    EXPECT_FALSE(about.form6.isVisible());
    EXPECT_EQ(about.form6.result(), QDialog::Accepted);

    about.form6.open();
    EXPECT_TRUE(about.control<QLabel>("lbl1")->isVisible());
    EXPECT_FALSE(mmo1->isVisible());
}

TEST(AboutContent, CreditsCarryTheLicenseTextsOfTheEmbeddedData) {
    const QString credits = aboutCreditsHtml();
    for (const char* named : {"hanzi-writer-data", "AR PL KaitiM GB", "Arphic Technology", "Andika",
                              "SIL International", "eSpeak NG", "SoX", "pinyin-pro", "kTGHZ2013",
                              "animCJK", "svgsZhHans"})
        EXPECT_TRUE(credits.contains(QLatin1String(named))) << named;
    for (const char* license :
         {":/licenses/ARPHICPL.TXT", ":/licenses/OFL.txt", ":/licenses/PINYIN-PRO-LICENSE.txt",
          ":/licenses/ANIMCJK-COPYING.txt"}) {
        QFile file{QLatin1String(license)};
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << license;
        const QString text = QString::fromUtf8(file.readAll());
        EXPECT_GT(text.size(), 1000) << license;
        EXPECT_TRUE(credits.contains(text.toHtmlEscaped())) << license << " is not there in full";
    }
}

TEST(AboutContent, ThePictureIsWhatTheStrokeFontDrawsNow) {
    PrivateFonts fonts;
    const QImage drawn = drawAboutPicture(loadPictureFont(fonts));
    const QImage embedded =
        QImage(QStringLiteral(":/images/about.png")).convertToFormat(drawn.format());
    ASSERT_EQ(embedded.size(), drawn.size());
    // Anti-aliasing may differ a little between Qt builds; strokes may not.
    qint64 difference = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb a = drawn.pixel(x, y);
            const QRgb b = embedded.pixel(x, y);
            difference +=
                qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
        }
    const double perPixel = double(difference) / (drawn.width() * drawn.height());
    EXPECT_LT(perPixel, 1.0) << "redraw it: momiao-about-picture assets/images/about.png";
}
