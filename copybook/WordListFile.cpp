// SPDX-License-Identifier: MIT
#include "copybook/WordListFile.h"

#include "output/HeadlessTool.h"
#include "output/WholeFileWrite.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QRegularExpression>

namespace {

QString tooLarge(const QString& name) {
    return QCoreApplication::translate("WordListFile",
                                       "“%1”太大（超过 1 MB），不像是词语表，没有打开。")
        .arg(name);
}

QString notText(const QString& path) {
    return QCoreApplication::translate("WordListFile",
                                       "“%1”不是文本文件（UTF-8 或 GB 18030 编码），没有打开。")
        .arg(QFileInfo(path).fileName());
}

// Text files hold no control characters but tabs, line breaks and form feeds.
bool hasBinaryCharacters(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() < 0x20 && c != u'\t' && c != u'\n' && c != u'\r' && c != u'\f')
            return true;
    return false;
}

} // namespace

WordListRead readWordList(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{},
                QCoreApplication::translate("WordListFile", "无法打开“%1”：%2")
                    .arg(name, file.errorString())};
    if (file.size() > LargestWordListFile)
        return {{}, tooLarge(name)};
    const QByteArray bytes = file.read(LargestWordListFile + 1);
    if (file.error() != QFileDevice::NoError)
        return {{},
                QCoreApplication::translate("WordListFile", "无法读取“%1”：%2")
                    .arg(name, file.errorString())};
    if (bytes.size() > LargestWordListFile)
        return {{}, tooLarge(name)};
    return wordListOf(bytes, path);
}

WordListRead wordListOf(const QByteArray& bytes, const QString& path) {
    const std::optional<QString> text = decodeUtf8OrGb18030(bytes);
    if (!text || hasBinaryCharacters(*text))
        return {{}, notText(path)};
    static const QRegularExpression breaks(QStringLiteral("[\\r\\n\\t\\f]+"));
    return {QString(*text).replace(breaks, QStringLiteral(" ")).trimmed(), {}};
}

WriteResult writeWordList(const QString& path, const QString& text) {
    const WriteResult written = writeWholeFile(path, [&text](QIODevice& device) {
        const QByteArray bytes = text.toUtf8();
        return device.write(bytes) == bytes.size()
                   ? WriteResult::ok()
                   : WriteResult::failed(WriteResult::Kind::WriteFailed, device.errorString());
    });
    if (written)
        return written;
    return written.withMessage(QCoreApplication::translate("WordListFile", "无法保存“%1”：%2")
                                   .arg(QFileInfo(path).fileName(), written.message));
}
