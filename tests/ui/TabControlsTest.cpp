// SPDX-License-Identifier: MIT
#include "ui/ColorSwatch.h"
#include "ui/RadioGroup.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

TEST(RadioGroup, ItemIndexFollowsClicksAndSettingDoesNotSignal) {
    RadioGroup group(QStringLiteral("拆分方式"),
                     {QStringLiteral("跟随式"), QStringLiteral("笔画式"), QStringLiteral("描红")},
                     1, RadioGroup::Caption::Above);
    QSignalSpy clicked(&group, &RadioGroup::clicked);
    group.setItemIndex(1);
    EXPECT_EQ(group.itemIndex(), 1);
    EXPECT_EQ(clicked.count(), 0);
    EXPECT_EQ(group.items(), (QStringList{QStringLiteral("跟随式"), QStringLiteral("笔画式"),
                                          QStringLiteral("描红")}));

    group.show();
    QTest::mouseClick(group.findChildren<QRadioButton*>().at(2), Qt::LeftButton);
    EXPECT_EQ(group.itemIndex(), 2);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_EQ(clicked.first().first().toInt(), 2);
}

TEST(ColorSwatch, ClickAsksForAColourAndShowsTheOneSet) {
    ColorSwatch swatch(QColor(0x80, 0x80, 0x00));
    QSignalSpy clicked(&swatch, &ColorSwatch::clicked);
    swatch.show();
    QTest::mouseClick(&swatch, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    swatch.setColor(Qt::red);
    EXPECT_EQ(swatch.grab().toImage().pixel(swatch.width() / 2, swatch.height() / 2),
              qRgb(255, 0, 0));
}
