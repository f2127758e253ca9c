// SPDX-License-Identifier: MIT
// Every reading of the reading table in its pinyin band, as a proof-reader
// checks it: clear of the band's lines and ends, and all of one height.
#include "copybook/PinyinBand.h"

#include "assets/CharacterData.h"
#include "copybook/ChineseCopybookLayout.h"
#include "copybook/CopybookPages.h"
#include "copybook/PageNumberFont.h"
#include "tests/support/LetterFont.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

QStringList everySyllable() {
    QSet<QString> syllables;
    for (char32_t code = 0x3400; code < 0x32000; ++code)
        for (const QString& reading : readingsOf(code))
            syllables.insert(reading);
    QStringList sorted(syllables.cbegin(), syllables.cend());
    sorted.sort();
    return sorted;
}

TEST(PinyinBand, EveryReadingKeepsClearOfTheLinesAtOneHeight) {
    const QStringList syllables = everySyllable() + QStringList{QStringLiteral("huìr")};
    ASSERT_GT(syllables.size(), 1000);
    const PageNumberOutline outline = letterFontPageNumbers(loadedLetterFont());
    const QRectF x = outline(QStringLiteral("x"), QPointF()).boundingRect();
    for (const double screenPointsPerPixel : {0.75, 0.6}) {
        const ChineseCopybookLayout layout = chineseCopybookLayout(
            screenPointsPerPixel, copybookPagePoints(PictureResolution::Dpi300), true);
        const int line = layout.pinyinLine;
        const int width = layout.cell;
        SCOPED_TRACE(line);
        const qreal scale =
            pinyinScale(x, outline(PinyinExtremeLetters, QPointF()).boundingRect(), line);
        // The x fills nine tenths of the middle space or more.
        EXPECT_GE(scale * x.height(), 0.9 * line - 1e-9);
        EXPECT_LE(scale * x.height(), line + 1e-9);
        const QPainterPath placedX =
            pinyinInBand(outline(QStringLiteral("x"), QPointF()), x, scale, line, width);
        EXPECT_NEAR(placedX.boundingRect().bottom(), 2 * line, 1e-6);
        for (const QString& syllable : syllables) {
            SCOPED_TRACE(syllable.toStdString());
            const QPainterPath text = outline(syllable, QPointF());
            const QRectF placed = pinyinInBand(text, x, scale, line, width).boundingRect();
            // 0.3 mm clear of the first and fourth lines, 1 mm of the ends.
            EXPECT_GE(placed.top(), PinyinLineClearance - 1e-6);
            EXPECT_LE(placed.bottom(), 3 * line - PinyinLineClearance + 1e-6);
            EXPECT_GE(placed.left(), PinyinEndClearance - 1e-6);
            EXPECT_LE(placed.right(), width - PinyinEndClearance + 1e-6);
            // Of one height: the same scale from bottom to top for every reading
            // but the two whose marks over ê stand higher than any other.
            const qreal height = text.boundingRect().height();
            if (syllable == QStringLiteral("ế") || syllable == QStringLiteral("ề"))
                EXPECT_GT(placed.height(), 0.85 * height * scale);
            else
                EXPECT_NEAR(placed.height(), height * scale, 1e-6);
        }
    }
}

} // namespace
