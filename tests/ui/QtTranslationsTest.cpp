// SPDX-License-Identifier: MIT
#include "ui/QtTranslations.h"

#include <QApplication>
#include <QColorDialog>
#include <QLabel>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

QStringList buttonTexts() {
    QMessageBox box(QMessageBox::Question, QStringLiteral("提示信息"), QStringLiteral("?"),
                    QMessageBox::Ok | QMessageBox::Cancel);
    return {box.button(QMessageBox::Ok)->text(), box.button(QMessageBox::Cancel)->text()};
}

QStringList colourDialogTexts() {
    QColorDialog dialog;
    QStringList texts{dialog.windowTitle()};
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        texts << label->text();
    return texts;
}

} // namespace

TEST(QtTranslations, MessageBoxesAndTheColourDialogReadInChinese) {
    ASSERT_EQ(buttonTexts(), (QStringList{QStringLiteral("OK"), QStringLiteral("Cancel")}));
    QTranslator* translator = installQtChineseTranslations(*qApp);
    ASSERT_NE(translator, nullptr) << "qt6-translations-l10n is not installed";

    EXPECT_EQ(buttonTexts(), (QStringList{QStringLiteral("确定"), QStringLiteral("取消")}));
    const QStringList colours = colourDialogTexts();
    EXPECT_EQ(colours.front(), QStringLiteral("选择颜色"));
    EXPECT_FALSE(colours.contains(QStringLiteral("&Basic colors")));
    // The file dialog's "类型" column: file types in Chinese (the folders'
    // name comes from QtDialogs, Qt's catalogue has none).
    const QString png = QMimeDatabase().mimeTypeForName(QStringLiteral("image/png")).comment();
    EXPECT_TRUE(png.contains(QStringLiteral("图像"))) << png.toStdString();

    QCoreApplication::removeTranslator(translator);
    delete translator;
    EXPECT_EQ(buttonTexts(), (QStringList{QStringLiteral("OK"), QStringLiteral("Cancel")}));
}
