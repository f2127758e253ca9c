// SPDX-License-Identifier: MIT
#include "commands/SavePictureCommand.h"

#include "ui/Seams.h"

#include <QCoreApplication>
#include <QFileInfo>

QString pictureSavedMessage() {
    return QCoreApplication::translate("SavePictureCommand", "图片已保存！");
}

QString overwriteQuestion() {
    return QCoreApplication::translate("SavePictureCommand", "该文件名已存在，你确定要覆盖吗？");
}

bool saveStrokePictureAs(QWidget* parent, const GlyphSource& glyphs, const QString& character,
                         const PictureRequest& request) {
    // The character with the chosen type's extension is proposed: 永.png.
    // Qt's filter syntax separates the patterns with spaces.
    const std::optional<QString> chosen = dialogs().saveFileName(
        parent, QCoreApplication::translate("SavePictureCommand", "保存为图片"),
        character + pictureExtension(request.type),
        QCoreApplication::translate("SavePictureCommand", "图片(*.bmp *.jpg *.png)"));
    if (!chosen || chosen->isEmpty())
        return false;
    const QString path = picturePathForType(*chosen, request.type);
    if (QFileInfo::exists(path) &&
        dialogs().question(parent, overwriteQuestion()) != Dialogs::Answer::Yes)
        return false;
    const WriteResult saved = saveStrokePicture(glyphs, character, path, request);
    dialogs().message(parent, saved ? pictureSavedMessage() : saved.message);
    return bool(saved);
}
