// SPDX-License-Identifier: MIT
// "批量导出" on tab 1: the dialog opens modally and draws with the tab's settings.
#include "app/BiShun.h"
#include "output/AllPicOut.h"
#include "tests/support/FileContents.h"
#include "tests/support/ScopedSeams.h"
#include "ui/RadioGroup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

void choose(RadioGroup* group, int index) {
    QTest::mouseClick(group->findChildren<QAbstractButton*>().at(index), Qt::LeftButton);
}

class BatchExportTab : public ::testing::Test {
protected:
    ScopedSeams seams;
    TForm1 form;
    TForm5 form5;
    QTemporaryDir dir;

    void SetUp() override {
        form.setBatchExportWindow(&form5);
        form.show();
        QApplication::setActiveWindow(&form);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }

    // Opens the dialog with "批量导出", runs `inside` while it is open, then closes it.
    void withDialog(const std::function<void()>& inside) {
        bool ran = false;
        QTimer::singleShot(0, &form5, [&] {
            EXPECT_EQ(QApplication::activeModalWidget(), &form5);
            inside();
            ran = true;
            form5.accept();
        });
        QTest::mouseClick(form.btn69, Qt::LeftButton);
        EXPECT_TRUE(ran);
        EXPECT_FALSE(form5.isVisible());
    }
};

} // namespace

TEST_F(BatchExportTab, ExportsWithTheTabsSettingsExactlyAsSaveWrites) {
    choose(form.rg1, 2); // 描红
    choose(form.rg2, 2); // png
    choose(form.rg3, 1); // 300 dpi
    form.chk2->setChecked(true);
    withDialog([&] {
        seams.dialogs.folders = {dir.path()};
        QTest::mouseClick(form5.btn1, Qt::LeftButton);
        form5.mmo1->setPlainText(QStringLiteral("永\n我"));
        QTest::mouseClick(form5.btn2, Qt::LeftButton);
    });
    EXPECT_EQ(seams.dialogs.messages, QStringList{QStringLiteral("导出完毕！")});
    EXPECT_EQ(form.state().LastChosenFolder, dir.path() + QLatin1Char('/'));

    form.edt1->setText(QStringLiteral("永"));
    seams.dialogs.fileNames = {dir.filePath(QStringLiteral("saved"))};
    QTest::mouseClick(form.btn2, Qt::LeftButton);
    const QByteArray exported = fileContents(dir.filePath(QStringLiteral("永.png")));
    EXPECT_FALSE(exported.isEmpty());
    EXPECT_EQ(exported, fileContents(dir.filePath(QStringLiteral("saved.png"))));
    EXPECT_FALSE(fileContents(dir.filePath(QStringLiteral("我.png"))).isEmpty());
}

TEST_F(BatchExportTab, TheDialogKeepsItsContentsBetweenOpenings) {
    withDialog([&] {
        seams.dialogs.folders = {dir.path()};
        QTest::mouseClick(form5.btn1, Qt::LeftButton);
        form5.mmo1->setPlainText(QStringLiteral("永远"));
        form5.rg1->setItemIndex(1);
    });
    withDialog([&] {
        EXPECT_EQ(form5.edt1->text(), dir.path() + QLatin1Char('/'));
        EXPECT_EQ(form5.mmo1->toPlainText(), QStringLiteral("永远"));
        EXPECT_EQ(form5.rg1->itemIndex(), 1);
    });
}
