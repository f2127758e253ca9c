// SPDX-License-Identifier: MIT
#include "output/BatchExportList.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

const QString Supported = QStringLiteral("一永远秦");

struct ListCase {
    const char* name;
    const char* text;
    QStringList characters;
};

class BatchExportList : public ::testing::TestWithParam<ListCase> {};

} // namespace

TEST_P(BatchExportList, KeepsSupportedCharactersInOrderWithRepeats) {
    EXPECT_EQ(batchExportCharacters(QString::fromUtf8(GetParam().text), Supported),
              GetParam().characters);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, BatchExportList,
    ::testing::Values(ListCase{"lines", "永\n远\r\n\n一", {"永", "远", "一"}},
                      ListCase{"repeats", "永永远永", {"永", "永", "远", "永"}},
                      ListCase{"spaces_letters_unsupported", " 永 A9我,远\t", {"永", "远"}},
                      // A character beyond the basic plane shares no unit with the list.
                      ListCase{"surrogates", "\xF0\xA0\x80\x80永", {"永"}},
                      ListCase{"nothing_supported", "abc\n我们", {}}, ListCase{"empty", "", {}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(BatchExportListAll, AllAreTheSupportedCharactersInStoredOrder) {
    EXPECT_EQ(batchExportCharacters(Supported, Supported),
              (QStringList{QStringLiteral("一"), QStringLiteral("永"), QStringLiteral("远"),
                           QStringLiteral("秦")}));
}

TEST(BatchExportListAll, StoppedMessageNamesProblemFileAndCount) {
    const QString path = QDir::fromNativeSeparators(QStringLiteral("/pics/永.png"));
    const QString written = exportStoppedMessage(
        QStringLiteral("图片保存失败！\n/pics/永.png\nNo space left on device"), path, 12);
    EXPECT_EQ(written, QStringLiteral("图片保存失败！\n/pics/永.png\nNo space left on device\n"
                                      "已导出12张图片，导出已停止。"));
    // A picture that could not even be drawn gets its file added.
    EXPECT_EQ(exportStoppedMessage(QStringLiteral("暂时不能读取笔画数据！"), path, 0),
              QStringLiteral("暂时不能读取笔画数据！\n/pics/永.png\n已导出0张图片，导出已停止。"));
}
