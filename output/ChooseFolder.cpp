// SPDX-License-Identifier: MIT
#include "output/ChooseFolder.h"

#include "ui/Seams.h"

#include <QDir>

QString withTrailingSeparator(const QString& folder) {
    QString path = QDir::toNativeSeparators(folder);
    if (!path.endsWith(QDir::separator()))
        path += QDir::separator();
    return path;
}

QString ChooseFolder(QWidget* owner, const QString& startFolder) {
    const std::optional<QString> chosen =
        dialogs().chooseFolder(owner, QStringLiteral("选择文件夹"), startFolder);
    if (!chosen || chosen->isEmpty())
        return {};
    return withTrailingSeparator(*chosen);
}
