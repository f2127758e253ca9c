// SPDX-License-Identifier: MIT
#include "pinyin/WordDictionary.h"

#include "assets/AssetError.h"
#include "assets/Resources.h"
#include "assets/TextCharacters.h"
#include "pinyin/PinyinSyllable.h"

#include <QCoreApplication>

namespace {

qsizetype codePoints(QStringView text) {
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        count += text[i].isLowSurrogate() ? 0 : 1;
    return count;
}

} // namespace

WordDictionary::WordDictionary(QByteArrayView utf8, const QString& what)
    : m_text(QString::fromUtf8(utf8)) {
    if (!m_text.isEmpty() && !m_text.endsWith(u'\n'))
        throw AssetError(what + QCoreApplication::translate("AssetError", "：最后一行没有结束"));
    const QStringView all(m_text);
    qsizetype start = 0;
    int line = 0;
    m_words.reserve(all.count(u'\n'));
    while (start < all.size()) {
        ++line;
        const qsizetype end = all.indexOf(u'\n', start);
        const QStringView entry = all.sliced(start, end - start);
        start = end + 1;
        const qsizetype bar = entry.indexOf(u'|');
        const QStringView word = entry.first(qMax<qsizetype>(bar, 0));
        const QStringView syllables = entry.sliced(bar + 1);
        if (bar <= 0 || codePoints(word) != syllables.count(u' ') + 1)
            throw AssetError(
                what + QCoreApplication::translate("AssetError", "：第 %1 行格式错误").arg(line));
        m_words.insert(word, syllables);
        qsizetype at = 0;
        for (const QStringView syllable : syllables.split(u' ')) {
            const char32_t character = codePointAt(word, at);
            at += characterLengthAt(word, at);
            if (toneOf(syllable) == 0 && !m_neutral.contains(character, syllable.toString()))
                m_neutral.insert(character, syllable.toString());
        }
        m_longest = qMax(m_longest, word.size());
    }
}

const WordDictionary& WordDictionary::embedded() {
    static const WordDictionary dictionary(
        readResource(QStringLiteral("pywords")),
        QCoreApplication::translate("AssetError", "词语拼音表 pywords"));
    return dictionary;
}

const WordDictionary& WordDictionary::classical() {
    static const WordDictionary dictionary(
        readResource(QStringLiteral("pyclassical")),
        QCoreApplication::translate("AssetError", "古诗文读音表 pyclassical"));
    return dictionary;
}
