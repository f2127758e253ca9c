// SPDX-License-Identifier: MIT
// "导出动画" on tab 1: the button and its menu, the file it writes through
// the save dialog and how it follows the tab's query type, size and loop.
#include "app/MainWindow.h"
#include "tests/support/FormControls.h"
#include "tests/support/ScopedSeams.h"
#include "ui/RadioGroup.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class AnimationExportTab : public ::testing::Test {
protected:
    ScopedSeams seams;
    MainWindow form;
    QTemporaryDir dir;

    void SetUp() override { ASSERT_TRUE(showActive(form)); }

    // Exports the animation of `text` as `name` in the temporary folder.
    QString exportAs(const QString& text, const QString& name) {
        control<QLineEdit>(form, "edt1")->setText(text);
        const QString path = dir.filePath(name);
        seams.dialogs.fileNames.push_back(path);
        QTest::mouseClick(control<QToolButton>(form, "btnSaveAnimation"), Qt::LeftButton);
        return path;
    }
};

} // namespace

TEST_F(AnimationExportTab, SitsUnderSaveWithSizeAndLoopInItsMenu) {
    EXPECT_EQ(control<QToolButton>(form, "btnSaveAnimation")->text(), QStringLiteral("导出动画"));
    EXPECT_FALSE(control<QToolButton>(form, "btnSaveAnimation")->toolTip().isEmpty());
    EXPECT_EQ(control<QToolButton>(form, "btnSaveAnimation")->parentWidget(),
              control<QGroupBox>(form, "grp2"));
    QStringList sizes;
    for (const QAction* size : control<QActionGroup>(form, "animationSizes")->actions())
        sizes << size->text();
    EXPECT_EQ(sizes, (QStringList{"200", "300", "400", "600", "800"}));
    EXPECT_EQ(control<QAction>(form, "actAnimationSize400"),
              control<QActionGroup>(form, "animationSizes")->checkedAction());
    EXPECT_EQ(control<QAction>(form, "actAnimationLoop")->text(), QStringLiteral("循环播放"));
    EXPECT_TRUE(control<QAction>(form, "actAnimationLoop")->isChecked());
    form.resize(994, 572);
    QTest::qWait(50);
    EXPECT_TRUE(control<QToolButton>(form, "btnSaveAnimation")->isVisible());
    EXPECT_GT(control<QToolButton>(form, "btnSaveAnimation")->geometry().top(),
              control<QPushButton>(form, "btn2")->geometry().bottom());
    EXPECT_GE(control<QToolButton>(form, "btnSaveAnimation")->height(),
              control<QToolButton>(form, "btnSaveAnimation")->minimumSizeHint().height());
}

TEST_F(AnimationExportTab, WritesTheCharactersGifProposingItsName) {
    const QString path = exportAs(QStringLiteral("永"), QStringLiteral("永.gif"));
    EXPECT_EQ(seams.dialogs.suggestedFileNames.value(0), QStringLiteral("永.gif"));
    EXPECT_EQ(seams.dialogs.messages, QStringList{QStringLiteral("动画已保存！")});
    QImageReader reader(path);
    EXPECT_EQ(reader.format(), QByteArray("gif"));
    EXPECT_EQ(reader.size(), QSize(400, 400));
    EXPECT_GT(reader.imageCount(), 50); // piece by piece, about 25 frames a second
    EXPECT_EQ(reader.loopCount(), -1);
}

TEST_F(AnimationExportTab, FollowsTheStepsSizeAndLoopChosen) {
    QTest::mouseClick(control<RadioGroup>(form, "rg11")->findChildren<QAbstractButton*>().at(2),
                      Qt::LeftButton); // 逐笔显示
    form.findChild<QAction*>(QStringLiteral("actAnimationSize200"))->trigger();
    control<QAction>(form, "actAnimationLoop")->trigger();
    const QString path = exportAs(QStringLiteral("永"), QStringLiteral("steps"));
    QImageReader reader(path + QStringLiteral(".gif")); // the extension is added
    EXPECT_EQ(reader.size(), QSize(200, 200));
    EXPECT_EQ(reader.imageCount(), 6); // the empty cell and five strokes
    EXPECT_EQ(reader.loopCount(), 0);
}

TEST_F(AnimationExportTab, RefusesWithoutACharacterAndAsksBeforeOverwriting) {
    QTest::mouseClick(control<QToolButton>(form, "btnSaveAnimation"), Qt::LeftButton);
    EXPECT_EQ(seams.dialogs.messages, QStringList{QStringLiteral("请先输入汉字！")});
    EXPECT_TRUE(seams.dialogs.suggestedFileNames.isEmpty());

    seams.dialogs.messages.clear();
    const QString path = exportAs(QStringLiteral("一"), QStringLiteral("一.gif"));
    const qint64 written = QFileInfo(path).size();
    ASSERT_GT(written, 0);
    seams.dialogs.answers.push_back(Dialogs::Answer::No);
    form.findChild<QAction*>(QStringLiteral("actAnimationSize800"))->trigger();
    exportAs(QStringLiteral("一"), QStringLiteral("一.gif"));
    EXPECT_EQ(seams.dialogs.questions.size(), 1);
    EXPECT_EQ(QFileInfo(path).size(), written);
}

namespace {

enum class Hue { Blue, Green, Black, Olive };

// How many pixels of the last frame are of `hue` (grid lines are thin, so
// mostly blended with the white).
int pixelsOf(const QString& path, Hue hue) {
    QImageReader reader(path);
    QImage last;
    for (QImage frame = reader.read(); !frame.isNull(); frame = reader.read())
        last = frame;
    int count = 0;
    for (int y = 0; y < last.height(); ++y)
        for (int x = 0; x < last.width(); ++x) {
            const QColor c = last.pixelColor(x, y);
            const int r = c.red(), g = c.green(), b = c.blue();
            switch (hue) {
            case Hue::Blue:
                count += b - std::max(r, g) > 100;
                break;
            case Hue::Green:
                count += g - std::max(r, b) > 30;
                break;
            case Hue::Black:
                count += std::max({r, g, b}) < 60;
                break;
            case Hue::Olive:
                count += std::min(r, g) - b > 30 && std::abs(r - g) < 30;
                break;
            }
        }
    return count;
}

} // namespace

// The file shows what the screen showed: blue strokes on a green grid; with
// "用笔顺图的颜色和标注" the sheet's black on its olive grid instead.
TEST_F(AnimationExportTab, LooksLikeTheScreensAnimationUnlessTheSheetsLookIsChosen) {
    EXPECT_FALSE(control<QAction>(form, "actAnimationSheetLook")->isChecked());
    const QString screen = exportAs(QStringLiteral("永"), QStringLiteral("screen.gif"));
    EXPECT_GT(pixelsOf(screen, Hue::Blue), 2000);
    EXPECT_GT(pixelsOf(screen, Hue::Green), 200);
    EXPECT_LT(pixelsOf(screen, Hue::Black), 50);
    EXPECT_LT(pixelsOf(screen, Hue::Olive), 50);

    control<QAction>(form, "actAnimationSheetLook")->trigger();
    const QString sheet = exportAs(QStringLiteral("永"), QStringLiteral("sheet.gif"));
    EXPECT_GT(pixelsOf(sheet, Hue::Black), 2000);
    EXPECT_GT(pixelsOf(sheet, Hue::Olive), 200);
    EXPECT_LT(pixelsOf(sheet, Hue::Blue), 50);
}
