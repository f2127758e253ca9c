// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QHash>
#include <QMultiHash>
#include <QString>
#include <QStringView>

// Words with their pinyin ("银行" → "yín háng"), for reading running text.
// The embedded table "pywords" holds one word a line, "银行|yín háng";
// "pyclassical" the words and single characters that read otherwise in
// classical verse and prose ("为|wéi"). A 儿 that only adds 儿化 to the
// syllable before it reads "r" ("一会儿|yī huì r").
class WordDictionary {
public:
    // Throws AssetError naming `what` when a line is malformed or a word's
    // syllables do not match its characters.
    WordDictionary(QByteArrayView utf8, const QString& what);

    // The syllables of a word, separated by single spaces; empty when the
    // dictionary does not hold it.
    QStringView find(QStringView word) const { return m_words.value(word); }
    // The longest word, in UTF-16 code units.
    qsizetype longestWord() const { return m_longest; }
    qsizetype size() const { return m_words.size(); }
    // Whether some word reads the character in the neutral tone as `syllable`
    // (子 as "zi" in 桌子).
    bool readsNeutral(char32_t character, QStringView syllable) const {
        return m_neutral.contains(character, syllable.toString());
    }

    // The embedded dictionaries, each loaded on first use.
    static const WordDictionary& embedded();
    static const WordDictionary& classical();

private:
    QString m_text; // the views below point into it
    QHash<QStringView, QStringView> m_words;
    qsizetype m_longest = 0;
    QMultiHash<char32_t, QString> m_neutral;
};
