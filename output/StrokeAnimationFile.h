// SPDX-License-Identifier: MIT
#pragma once

#include "output/WriteResult.h"
#include "strokes/AnimationClip.h"

#include <QByteArray>
#include <QString>

// The file types of a stroke animation.
enum class AnimationType { Gif, Apng, Svg };

// ".gif", ".png", ".svg".
QString animationExtension(AnimationType type);

// The type a chosen file name asks for by its extension; GIF for any other.
AnimationType animationTypeForPath(const QString& path);

// The chosen path with the type's extension, added when it has none.
QString animationPathForType(const QString& chosenPath, AnimationType type);

// Everything an animation file is made from besides its character.
struct AnimationRequest {
    AnimationClipSettings clip;
    AnimationType type = AnimationType::Gif;
};

// About how much memory writing one animation holds at its peak: its layers
// and frames at the picture's size.
qint64 animationWorkingBytes(const AnimationRequest& request);

// The file's bytes, or an empty array when it could not be encoded.
QByteArray encodeStrokeAnimation(const AnimationClipGlyph& glyph, const AnimationRequest& request);

// Draws and writes the animation through a temporary file that replaces
// `path` only when complete. Returns ok when the file was written,
// otherwise the message, with the path and the reason.
WriteResult writeStrokeAnimation(const AnimationClipGlyph& glyph, const QString& path,
                                 const AnimationRequest& request);
