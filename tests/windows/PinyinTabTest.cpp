// SPDX-License-Identifier: MIT
// The pinyin chart and the About dialog as they sit in the program's windows.
#include "app/BiShun.h"
#include "tests/support/AudioDevice.h"
#include "tests/support/ScopedSeams.h"
#include "ui/QtSoundOutput.h"
#include "ui/Seams.h"
#include "ui/WaveSound.h"
#include "windows/PinyinChart.h"
#include "windows/about.h"

#include <QApplication>
#include <QFontInfo>
#include <QFrame>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QtTest/QTest>
#include <gtest/gtest.h>

namespace {

struct MainWindow {
    TForm1 form1;
    TForm6 form6;
    MainWindow() {
        form1.setAboutWindow(&form6);
        form1.resize(1200, 800);
        form1.show();
        form1.pgc1->setCurrentWidget(form1.ts2);
    }
};

} // namespace

TEST(PinyinTab, TheGroupsAreCentredInTheirBandsWhenTheTabIsShown) {
    MainWindow window;
    TForm1& f = window.form1;
    ASSERT_TRUE(f.pinyinChart);
    const int x = (f.pnl1->width() - 769) / 2;
    EXPECT_EQ(f.pnl11->pos(), QPoint(x, (f.pnl1->height() - 186) / 2));
    EXPECT_EQ(f.pnl22->pos(), QPoint(x, (f.pnl6->height() - 186) / 2));
    EXPECT_EQ(f.pnl23->pos(), QPoint(x - 23, (f.pnl7->height() - 131) / 2));
    EXPECT_EQ(f.ts2->findChildren<QPushButton*>().size(), 63);
    for (QPushButton* button : f.pinyinChart->buttons())
        EXPECT_TRUE(button->isVisible()) << button->objectName().toStdString();
}

TEST(PinyinTab, ResizingWhileTheTabIsShownLaysItOutAsSwitchingToItDoes) {
    MainWindow window;
    TForm1& f = window.form1;
    const QList<QFrame*> groups{f.pnl1, f.pnl11, f.pnl6, f.pnl22, f.pnl7, f.pnl23};
    auto geometries = [&] {
        QList<QRect> placed;
        for (const QFrame* group : groups)
            placed << group->geometry();
        return placed;
    };
    for (const QSize size : {QSize(1600, 1000), QSize(1000, 640)}) {
        SCOPED_TRACE(size.width());
        f.resize(size);
        QApplication::processEvents();
        const QList<QRect> resized = geometries();
        f.pgc1->setCurrentWidget(f.ts1);
        f.pgc1->setCurrentWidget(f.ts2);
        EXPECT_EQ(resized, geometries());
        EXPECT_EQ(f.pnl1->height(), int(f.ts2->height() * 0.367L));
        for (const QPushButton* button : f.pinyinChart->buttons())
            EXPECT_TRUE(
                f.ts2->rect().contains(QRect(button->mapTo(f.ts2, QPoint(0, 0)), button->size())))
                << button->objectName().toStdString();
    }
}

TEST(PinyinTab, EveryCaptionFitsItsButtonInThePinyinFont) {
    MainWindow window;
    for (QPushButton* button : window.form1.pinyinChart->buttons()) {
        SCOPED_TRACE(button->text().toStdString());
        const QFont font = button->font();
        // The embedded font itself, not a stand-in, and not shrunk to illegibility.
        EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("Andika"));
        EXPECT_GE(font.pixelSize(), 24);
        EXPECT_LE(font.pixelSize(), 32);
        // The ink of the caption, centred on its line box as the style draws
        // it, stays clear of the two-pixel frame.
        const QFontMetrics metrics(font);
        const QRect ink = metrics.tightBoundingRect(button->text());
        const int baseline = (button->height() - metrics.height()) / 2 + metrics.ascent();
        EXPECT_LE(ink.width(), button->width() - 4);
        EXPECT_GE(baseline + ink.top(), 2);
        EXPECT_LE(baseline + ink.bottom(), button->height() - 3);
    }
}

TEST(PinyinTab, EveryButtonPlaysAnEmbeddedSoundOfTheDesignedFormat) {
    ScopedSeams seams;
    MainWindow window;
    for (QPushButton* button : window.form1.pinyinChart->buttons()) {
        QTest::mouseClick(button, Qt::LeftButton);
        ASSERT_FALSE(seams.sound.played.isEmpty());
        const QString name = seams.sound.played.last();
        const std::optional<WaveSound> sound = parseWave(QtSoundOutput::embeddedSound(name));
        ASSERT_TRUE(sound) << name.toStdString();
        EXPECT_EQ(sound->channels, 2) << name.toStdString();
        EXPECT_EQ(sound->sampleRate, 8000) << name.toStdString();
        EXPECT_EQ(sound->bitsPerSample, 8) << name.toStdString();
    }
}

TEST(PinyinTab, AboutOpensModallyFromTheFirstTabAndClosesOnOk) {
    MainWindow window;
    window.form1.pgc1->setCurrentWidget(window.form1.ts1);
    QPushButton* btn70 = window.form1.btn70;
    ASSERT_TRUE(btn70);
    EXPECT_EQ(btn70->text(), QStringLiteral("关于"));
    EXPECT_EQ(btn70->parentWidget()->objectName(), QStringLiteral("pnl2"));

    QWidget* modal = nullptr;
    QTimer::singleShot(0, [&] {
        modal = QApplication::activeModalWidget();
        if (auto* ok = window.form6.findChild<QPushButton*>(QStringLiteral("btn1")))
            QTest::mouseClick(ok, Qt::LeftButton);
    });
    QTest::mouseClick(btn70, Qt::LeftButton); // returns once the dialog has closed
    EXPECT_EQ(modal, &window.form6);
    EXPECT_FALSE(window.form6.isVisible());
    EXPECT_EQ(window.form6.result(), QDialog::Accepted);
    EXPECT_EQ(window.form6.size(), QSize(634, 452));
    EXPECT_EQ(window.form6.windowTitle(), QStringLiteral("关于"));
    EXPECT_FALSE(window.form6.windowFlags() & Qt::WindowMinMaxButtonsHint);
}

// Run by the recording test, with a sound server.
TEST(PinyinTabWithDevice, AClickPlaysTheButtonsEmbeddedSoundToTheEnd) {
    skipWithoutAudioOutput();
    MainWindow window;
    auto* output = dynamic_cast<QtSoundOutput*>(&soundOutput());
    ASSERT_NE(output, nullptr) << "the program does not play through Qt Multimedia";
    auto* button = window.form1.ts2->findChild<QPushButton*>(QStringLiteral("btn_ve"));
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(output->playing(), QStringLiteral("VE"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return output->playing().isEmpty(); }, 8000));
}
