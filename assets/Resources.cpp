// SPDX-License-Identifier: MIT
#include "assets/Resources.h"

#include "assets/AssetError.h"

#include <QCoreApplication>
#include <QResource>

namespace {

struct Entry {
    const char* name;
    const char* path;
};

// The letter font and the pinyin font are the same file, stored once.
constexpr Entry kFixedEntries[] = {
    {"kt6763", ":/data/kt6763"},
    {"dh6763", ":/data/dh6763"},
    {"kttgh", ":/data/kttgh"},
    {"dhtgh", ":/data/dhtgh"},
    {"readings", ":/data/readings"},
    {"pywords", ":/data/pywords"},
    {"pyclassical", ":/data/pyclassical"},
    {"radicals", ":/data/radicals"},
    {"medians", ":/data/medians"},
    {"strokenames", ":/data/strokenames"},
    {"learnorder", ":/data/learnorder"},
    {"zqjall", ":/fonts/zqjall"},
    {"zqjdh", ":/fonts/zqjdh"},
    {"ywsx", ":/fonts/ywsx"},
    {"PingYinOK", ":/fonts/ywsx"},
};

} // namespace

const QStringList& soundNames() {
    static const QStringList names = {
        "A",  "AI",  "AN",   "ANG", "AO",   "B",   "C",   "CH", "CHI", "CI",  "D",  "E",  "EI",
        "EN", "ENG", "ER",   "F",   "G",    "H",   "I",   "IE", "IN",  "ING", "IU", "J",  "K",
        "L",  "M",   "N",    "O",   "ONG",  "OU",  "P",   "Q",  "R",   "RI",  "S",  "SH", "SHI",
        "SI", "T",   "U",    "UI",  "UN",   "V",   "VE",  "VN", "W",   "WU",  "X",  "Y",  "YE",
        "YI", "YIN", "YING", "YU",  "YUAN", "YUE", "YUN", "Z",  "ZH",  "ZHI", "ZI"};
    return names;
}

QString resourcePath(const QString& name) {
    for (const Entry& entry : kFixedEntries) {
        if (name.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(entry.path);
    }
    const QString upper = name.toUpper();
    if (soundNames().contains(upper))
        return QStringLiteral(":/sounds/") + upper;
    return {};
}

QByteArray readResource(const QString& name) {
    const QString path = resourcePath(name);
    if (path.isEmpty())
        throw AssetError(QCoreApplication::translate("AssetError", "未知的资源“%1”").arg(name));
    const QResource resource(path);
    if (!resource.isValid())
        throw AssetError(
            QCoreApplication::translate("AssetError", "缺少资源“%1”（%2）").arg(name, path));
    // Stored bytes are used in place, without a copy.
    if (resource.compressionAlgorithm() == QResource::Compression::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                       static_cast<qsizetype>(resource.size()));
    return resource.uncompressedData();
}

QStringList resourceNames() {
    QStringList names;
    for (const Entry& entry : kFixedEntries)
        names << QString::fromLatin1(entry.name);
    return names + soundNames();
}
