// SPDX-License-Identifier: MIT
// Tab 3's words as a teacher uses them: "内容" with "字块不跨页" and the
// worksheets' "答案页" and "答案红色", and word lists opened from and saved to text files.
#include "app/MainWindow.h"
#include "copybook/ChineseCopybookSettings.h"
#include "tests/support/FormControls.h"
#include "tests/support/ScopedSeams.h"
#include "ui/ImageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTabWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class CopybookWordsTab : public ::testing::Test {
protected:
    ScopedSeams seams;
    MainWindow form;
    QTemporaryDir dir;
    QComboBox* content = nullptr;
    QCheckBox* answers = nullptr;
    QLineEdit* text = nullptr;
    QLabel* pageCount = nullptr;

    void SetUp() override {
        ASSERT_TRUE(showActive(form));
        control<QTabWidget>(form, "pgc1")->setCurrentWidget(control<QWidget>(form, "ts3"));
        content = control<QComboBox>(form, "cbbContent");
        answers = control<QCheckBox>(form, "chkAnswerPage");
        text = control<QLineEdit>(form, "edt2");
        pageCount = control<QLabel>(form, "lbl24");
        ASSERT_TRUE(content && answers && text && pageCount);
    }

    QString file(const QString& name, const QByteArray& bytes) const {
        const QString path = dir.filePath(name);
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return path;
    }
    void click(const char* button) {
        QPushButton* pushed = control<QPushButton>(form, button);
        ASSERT_TRUE(pushed) << button;
        pushed->click();
    }
};

TEST_F(CopybookWordsTab, ContentChoicesWithTheAnswerPageForWorksheetsOnly) {
    EXPECT_EQ(itemsOf(content), (QStringList{"单字", "词语", "看拼音写词语", "看词语写拼音"}));
    EXPECT_EQ(content->currentIndex(), 0);
    EXPECT_EQ(answers->text(), QStringLiteral("答案页"));
    EXPECT_FALSE(answers->isChecked());
    EXPECT_FALSE(answers->isEnabled());
    EXPECT_EQ(control<QPushButton>(form, "btnOpenWordList")->text(), QStringLiteral("打开…"));
    EXPECT_EQ(control<QPushButton>(form, "btnSaveWordList")->text(), QStringLiteral("另存为…"));
    EXPECT_EQ(control<QLabel>(form, "lblContent")->text(), QStringLiteral("内容："));

    // Six words, three rows each: 18 rows, two pages; one worksheet, two with answers.
    text->setText(QStringLiteral("春天 花朵、小鸟，大海 白云 蓝天"));
    content->setCurrentIndex(1);
    EXPECT_EQ(pageCount->text(), QStringLiteral("共：2 页A4纸"));
    EXPECT_FALSE(answers->isEnabled());
    content->setCurrentIndex(2);
    EXPECT_TRUE(answers->isEnabled());
    EXPECT_EQ(pageCount->text(), QStringLiteral("共：1 页A4纸"));
    answers->setChecked(true);
    EXPECT_EQ(pageCount->text(), QStringLiteral("共：2 页A4纸"));
    content->setCurrentIndex(0);
    EXPECT_FALSE(answers->isEnabled());
    // Twelve characters, three rows each: 36 rows, three pages.
    EXPECT_EQ(pageCount->text(), QStringLiteral("共：3 页A4纸"));
    EXPECT_FALSE(control<ImageBox>(form, "img2")->picture().isNull());
    EXPECT_TRUE(seams.dialogs.messages.isEmpty()) << seams.dialogs.messages.join(' ').toStdString();
}

// "字块不跨页" for single characters, whose blocks may break across pages:
// ticked, a character's rows that would not fit start the next page, and
// the page count and the preview follow. "答案红色" only with answer pages.
TEST_F(CopybookWordsTab, WholeBlocksForCharactersAndRedAnswersForAnswerPages) {
    auto* whole = control<QCheckBox>(form, "chkWholeBlocks");
    auto* red = control<QCheckBox>(form, "chkAnswerRed");
    auto* rows = control<QComboBox>(form, "cbb9");
    auto* preview = control<ImageBox>(form, "img2");
    ASSERT_TRUE(whole && red && rows && preview);
    EXPECT_EQ(whole->text(), QStringLiteral("字块不跨页"));
    EXPECT_EQ(red->text(), QStringLiteral("答案红色"));
    EXPECT_FALSE(whole->isChecked());
    EXPECT_FALSE(red->isChecked());
    EXPECT_TRUE(whole->isEnabled());
    EXPECT_FALSE(red->isEnabled());

    // Four rows each: 40 rows over pages of 15, so 四 starts on page 1 and
    // ends on page 2; kept whole, three characters a page.
    text->setText(QStringLiteral("一二三四五六七八九十"));
    rows->setCurrentIndex(3);
    EXPECT_EQ(pageCount->text(), QStringLiteral("共：3 页A4纸"));
    const QImage cut = preview->picture().copy();
    whole->setChecked(true);
    EXPECT_EQ(pageCount->text(), QStringLiteral("共：4 页A4纸"));
    EXPECT_NE(preview->picture(), cut);
    whole->setChecked(false);
    EXPECT_EQ(pageCount->text(), QStringLiteral("共：3 页A4纸"));
    EXPECT_EQ(preview->picture(), cut);
    whole->setChecked(true);

    // Words never break, worksheets hold whole items: there the box is
    // greyed, and its choice comes back with single characters.
    content->setCurrentIndex(1);
    EXPECT_FALSE(whole->isEnabled());
    EXPECT_FALSE(whole->isChecked());
    content->setCurrentIndex(2);
    EXPECT_FALSE(whole->isEnabled());
    EXPECT_FALSE(red->isEnabled());
    answers->setChecked(true);
    EXPECT_TRUE(red->isEnabled());
    red->setChecked(true);
    answers->setChecked(false);
    EXPECT_FALSE(red->isEnabled());
    EXPECT_FALSE(red->isChecked());
    answers->setChecked(true);
    EXPECT_TRUE(red->isChecked());
    // The answer page's characters in red on the preview, or not at all.
    const auto redPixels = [&] {
        const QImage shown = preview->picture().convertToFormat(QImage::Format_RGB32);
        int count = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                count += shown.pixel(x, y) == AnswerRed.rgb();
        return count;
    };
    control<QLineEdit>(form, "edt4")->setText(QStringLiteral("2"));
    EXPECT_GT(redPixels(), 100);
    red->setChecked(false);
    EXPECT_EQ(redPixels(), 0);
    red->setChecked(true);
    content->setCurrentIndex(0);
    EXPECT_TRUE(whole->isChecked());
    EXPECT_FALSE(red->isEnabled());
    EXPECT_TRUE(seams.dialogs.messages.isEmpty()) << seams.dialogs.messages.join(' ').toStdString();
}

// A word list in UTF-8 or GB 18030, one word a line: its lines become spaces
// in the one-line box, and saving writes the box in UTF-8.
TEST_F(CopybookWordsTab, WordListsOpenAndSave) {
    const QString utf8 =
        file("utf8.txt",
             QByteArray("\xEF\xBB\xBF") + QStringLiteral("春天\r\n花朵、小鸟\n\n大海\n").toUtf8());
    QStringEncoder gb("GB18030");
    const QString gb18030 = file("gb.txt", gb.encode(QStringLiteral("白云\n蓝天")));
    seams.dialogs.openFileNames = {utf8, gb18030, std::nullopt};
    click("btnOpenWordList");
    EXPECT_EQ(text->text(), QStringLiteral("春天 花朵、小鸟 大海"));
    click("btnOpenWordList");
    EXPECT_EQ(text->text(), QStringLiteral("白云 蓝天"));
    click("btnOpenWordList"); // cancelled: the box keeps its text
    EXPECT_EQ(text->text(), QStringLiteral("白云 蓝天"));
    EXPECT_TRUE(seams.dialogs.messages.isEmpty());

    const QString saved = dir.filePath(QStringLiteral("词语.txt"));
    text->setText(QStringLiteral("王小明 长(zhǎng)大"));
    seams.dialogs.fileNames = {saved};
    click("btnSaveWordList");
    QFile written(saved);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()), QStringLiteral("王小明 长(zhǎng)大"));
    written.close();
    // An existing file is replaced only when the user agrees.
    text->setText(QStringLiteral("春天"));
    seams.dialogs.fileNames = {saved};
    seams.dialogs.answers = {Dialogs::Answer::No};
    click("btnSaveWordList");
    EXPECT_EQ(seams.dialogs.questions.size(), 1);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(written.readAll()), QStringLiteral("王小明 长(zhǎng)大"));
    EXPECT_TRUE(seams.dialogs.messages.isEmpty());
}

// What is no word list is named in a message and leaves the box as it was.
TEST_F(CopybookWordsTab, FilesThatAreNoWordListsAreRefusedWithAMessage) {
    const QByteArray binary("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    const QList<std::pair<QString, const char*>> cases{
        {file("picture.png", binary), "不是文本文件"},
        {file("notes.txt", QByteArray(1024 * 1024 + 1, 'a')), "超过 1 MB"},
        {file("invalid.txt", QByteArray("\xFF\xFF\xFF\x30")), "不是文本文件"},
        {dir.filePath(QStringLiteral("missing.txt")), "无法打开"},
    };
    const QString before = text->text();
    for (const auto& [path, said] : cases) {
        SCOPED_TRACE(path.toStdString());
        seams.dialogs.messages.clear();
        seams.dialogs.openFileNames = {path};
        click("btnOpenWordList");
        ASSERT_EQ(seams.dialogs.messages.size(), 1);
        EXPECT_TRUE(seams.dialogs.messages[0].contains(QString::fromUtf8(said)))
            << seams.dialogs.messages[0].toStdString();
        EXPECT_EQ(text->text(), before);
    }
    // Exactly 1 MB is still read, as far as the box holds, and the user is told.
    seams.dialogs.messages.clear();
    seams.dialogs.openFileNames = {file("long.txt", QByteArray(1024 * 1024, 'a'))};
    click("btnOpenWordList");
    ASSERT_EQ(seams.dialogs.messages.size(), 1);
    EXPECT_TRUE(seams.dialogs.messages[0].contains(QStringLiteral("太长")));
    EXPECT_EQ(text->text().size(), text->maxLength());
}

} // namespace

// "答案页" belongs to the worksheets: elsewhere greyed, unticked and saying
// why; the choice comes back with a worksheet.
TEST_F(CopybookWordsTab, TheAnswerPageIsOfferedForWorksheetsOnlyAndSaysWhy) {
    EXPECT_FALSE(answers->isEnabled());
    EXPECT_FALSE(answers->isChecked());
    EXPECT_TRUE(answers->toolTip().contains(QStringLiteral("看拼音写词语")))
        << answers->toolTip().toStdString();
    content->setCurrentIndex(2); // 看拼音写词语
    ASSERT_TRUE(answers->isEnabled());
    answers->setChecked(true);
    content->setCurrentIndex(0); // 单字
    EXPECT_FALSE(answers->isEnabled());
    EXPECT_FALSE(answers->isChecked()); // not shown ticked where it does nothing
    content->setCurrentIndex(3);        // 看词语写拼音
    EXPECT_TRUE(answers->isEnabled());
    EXPECT_TRUE(answers->isChecked());
}
