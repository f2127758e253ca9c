// SPDX-License-Identifier: MIT
#include "assets/ApplicationFont.h"

#include "assets/AssetError.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStringList>

int registerApplicationFont(const QByteArray& fontFile, const QString& familyName) {
    const int handle = QFontDatabase::addApplicationFontFromData(fontFile);
    const QStringList families = QFontDatabase::applicationFontFamilies(handle);
    if (handle < 0 || families.isEmpty())
        throw AssetError(
            QCoreApplication::translate("AssetError", "字体“%1”无法载入").arg(familyName));
    if (!families.contains(familyName))
        QFont::insertSubstitution(familyName, families.constFirst());
    return handle;
}

void removeApplicationFont(int handle, const QString& familyName) {
    if (handle < 0)
        return;
    QFont::removeSubstitutions(familyName);
    QFontDatabase::removeApplicationFont(handle);
}
