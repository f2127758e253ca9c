// SPDX-License-Identifier: MIT
#include "commands/ChooseFolder.h"

#include "ui/Seams.h"

#include <QCoreApplication>
#include <QDir>

QString ChooseFolder(QWidget* owner, const QString& startFolder) {
    const std::optional<QString> chosen = dialogs().chooseFolder(
        owner, QCoreApplication::translate("ChooseFolder", "选择文件夹"), startFolder);
    if (!chosen || chosen->isEmpty())
        return {};
    return withTrailingSeparator(*chosen);
}
