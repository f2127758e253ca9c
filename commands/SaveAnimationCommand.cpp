// SPDX-License-Identifier: MIT
#include "commands/SaveAnimationCommand.h"

#include "commands/SavePictureCommand.h"
#include "ui/Seams.h"

#include <QCoreApplication>
#include <QFileInfo>

QString animationFileFilter() {
    return QCoreApplication::translate("SaveAnimationCommand",
                                       "GIF 动画(*.gif);;APNG 动画(*.png);;SVG 动画(*.svg)");
}

QString animationSavedMessage() {
    return QCoreApplication::translate("SaveAnimationCommand", "动画已保存！");
}

bool saveStrokeAnimationAs(QWidget* parent, const GlyphSource& glyphs, const PieceSource& pieces,
                           const QString& character, const QString& directions,
                           const AnimationClipSettings& settings) {
    const std::optional<QString> chosen = dialogs().saveFileName(
        parent, QCoreApplication::translate("SaveAnimationCommand", "导出动画"),
        character + QStringLiteral(".gif"), animationFileFilter());
    if (!chosen || chosen->isEmpty())
        return false;
    AnimationRequest request{settings, animationTypeForPath(*chosen)};
    const QString path = animationPathForType(*chosen, request.type);
    if (QFileInfo::exists(path) &&
        dialogs().question(parent, overwriteQuestion()) != Dialogs::Answer::Yes)
        return false;
    const AnimationClipGlyph glyph =
        animationClipGlyph(glyphs, character, directions, pieces, settings);
    const WriteResult saved = writeStrokeAnimation(glyph, path, request);
    dialogs().message(parent, saved ? animationSavedMessage() : saved.message);
    return bool(saved);
}
