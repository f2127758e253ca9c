// SPDX-License-Identifier: MIT
// Every text of translations/momiao_en.ts is translated, keeps the markers its
// source fills in, and holds no Chinese but content.
#include "tests/support/UntranslatedTexts.h"
#include "tests/translations/ContentInEnglish.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

struct Message {
    QString context;
    QString source;
    QStringList translations; // the translation; a plural's forms run together
    bool finished = true;
};

QList<Message> readMessages(const QString& path) {
    QFile file(path);
    QList<Message> messages;
    if (!file.open(QIODevice::ReadOnly))
        return messages;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("message")) {
            messages.push_back({context, {}, {}, true});
        } else if (xml.name() == QLatin1String("source")) {
            messages.back().source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            messages.back().finished = type.isEmpty();
            // A blank that is typed (a space) is a translation: a word English
            // does not say, such as the "页" after the page box.
            const QString typed = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            const QString text = typed.trimmed().isEmpty() ? typed : typed.trimmed();
            if (!text.isEmpty())
                messages.back().translations << text;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return messages;
}

// The forms of a plural message, each on its own.
QStringList numerusForms(const QString& path, const QString& source) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    QStringList forms;
    bool inMessage = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("source"))
            inMessage = xml.readElementText() == source;
        else if (inMessage && xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
            forms << xml.readElementText();
    }
    return forms;
}

// The markers a text's arguments fill: %1 … %99 and %n.
QStringList markers(const QString& text) {
    static const QRegularExpression marker(QStringLiteral("%(\\d+|n)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : marker.globalMatch(text))
        found << match.captured();
    found.sort();
    found.removeDuplicates();
    return found;
}

} // namespace

TEST(TranslationFile, EveryTextIsTranslatedWithItsMarkersAndNoChineseButContent) {
    const QString path = QStringLiteral(MOMIAO_TS_PATH);
    const QList<Message> messages = readMessages(path);
    // The file holds the texts of every window covered (well over a hundred).
    EXPECT_GT(messages.size(), 100);
    for (const Message& message : messages) {
        const std::string where =
            (message.context + QStringLiteral(": ") + message.source).toStdString();
        EXPECT_TRUE(message.finished) << where;
        ASSERT_FALSE(message.translations.isEmpty()) << where;
        QStringList forms = numerusForms(path, message.source);
        if (forms.isEmpty())
            forms = message.translations;
        for (const QString& form : std::as_const(forms)) {
            EXPECT_EQ(markers(form), markers(message.source))
                << where << " -> " << form.toStdString();
            EXPECT_FALSE(holdsChineseBeyond(form, chineseContentInEnglish()))
                << where << " -> " << form.toStdString();
        }
    }
}
