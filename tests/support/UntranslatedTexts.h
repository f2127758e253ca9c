// SPDX-License-Identifier: MIT
#pragma once

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QObject>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QVariant>
#include <QWidget>
#include <algorithm>

// Finding interface texts that are still in Chinese once a translation is
// installed. Chinese that is content, not interface (the character being
// studied, a stroke's name, a term kept beside its English), is allowed by
// listing it.

// Whether `c` is Chinese: a Han character, or CJK or full-width punctuation
// ("，", "：", "（"), which English text never uses.
inline bool isChinese(uint c) {
    return QChar::script(c) == QChar::Script_Han || (c >= 0x3000 && c <= 0x303f) ||
           (c >= 0xff00 && c <= 0xffef);
}

// Whether `text` holds Chinese once every allowed piece is taken out.
inline bool holdsChineseBeyond(QString text, const QStringList& allowed) {
    for (const QString& piece : allowed)
        text.remove(piece);
    const QList<uint> codes = text.toUcs4();
    return std::any_of(codes.cbegin(), codes.cend(), isChinese);
}

// Every text `object` and its children show the user, visible or not, as
// "objectName.property: text": the text, title, window title, tool tip,
// status tip, What's This, placeholder and plain text properties, a combo
// box's items, a tab bar's tabs and every action's text and tool tip.
inline QStringList shownTexts(const QObject* root) {
    QStringList texts;
    const auto add = [&texts](const QObject* object, const QString& where, const QString& text) {
        if (!text.isEmpty())
            texts << QStringLiteral("%1 (%2).%3: %4")
                         .arg(object->objectName(),
                              QLatin1String(object->metaObject()->className()), where, text);
    };
    QList<const QObject*> objects{root};
    for (QObject* child : root->findChildren<QObject*>())
        objects << child;
    static const char* const Properties[] = {
        "text",      "title",     "windowTitle",     "toolTip",
        "statusTip", "whatsThis", "placeholderText", "plainText"};
    for (const QObject* object : std::as_const(objects)) {
        for (const char* name : Properties) {
            const QVariant value = object->property(name);
            if (value.metaType().id() == QMetaType::QString)
                add(object, QLatin1String(name), value.toString());
        }
        if (const auto* list = qobject_cast<const QComboBox*>(object))
            for (int i = 0; i < list->count(); ++i)
                add(object, QStringLiteral("item%1").arg(i), list->itemText(i));
        if (const auto* tabs = qobject_cast<const QTabBar*>(object))
            for (int i = 0; i < tabs->count(); ++i) {
                add(object, QStringLiteral("tab%1").arg(i), tabs->tabText(i));
                add(object, QStringLiteral("tab%1.toolTip").arg(i), tabs->tabToolTip(i));
            }
        if (const auto* widget = qobject_cast<const QWidget*>(object))
            for (const QAction* action : widget->actions()) {
                add(object, QStringLiteral("action.text"), action->text());
                add(object, QStringLiteral("action.toolTip"), action->toolTip());
            }
    }
    return texts;
}

// The texts of `root` and its children that still hold Chinese beyond the
// allowed content; empty when everything the user reads is translated.
inline QStringList untranslatedTexts(const QObject* root, const QStringList& allowed = {}) {
    QStringList found;
    for (const QString& text : shownTexts(root))
        if (holdsChineseBeyond(text, allowed))
            found << text;
    return found;
}
