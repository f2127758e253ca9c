// SPDX-License-Identifier: MIT
#include "output/StrokeAnimationFile.h"

#include "output/AnimatedGif.h"
#include "output/AnimatedSvg.h"
#include "output/PngEncoder.h"
#include "output/WholeFileWrite.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>

QString animationExtension(AnimationType type) {
    switch (type) {
    case AnimationType::Apng:
        return QStringLiteral(".png");
    case AnimationType::Svg:
        return QStringLiteral(".svg");
    case AnimationType::Gif:
        break;
    }
    return QStringLiteral(".gif");
}

AnimationType animationTypeForPath(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("png"))
        return AnimationType::Apng;
    if (suffix == QLatin1String("svg"))
        return AnimationType::Svg;
    return AnimationType::Gif;
}

QString animationPathForType(const QString& chosenPath, AnimationType type) {
    const QString extension = animationExtension(type);
    return chosenPath.endsWith(extension, Qt::CaseInsensitive) ? chosenPath
                                                               : chosenPath + extension;
}

qint64 animationWorkingBytes(const AnimationRequest& request) {
    const qint64 side = std::max(1, request.clip.size);
    // A handful of full layers and the frames' changed rectangles.
    constexpr int Layers = 8;
    return side * side * 4 * Layers;
}

QByteArray encodeStrokeAnimation(const AnimationClipGlyph& glyph, const AnimationRequest& request) {
    switch (request.type) {
    case AnimationType::Gif:
        return encodeAnimatedGif(buildAnimationClip(glyph, request.clip),
                                 clipKeyColours(request.clip.look));
    case AnimationType::Apng: {
        AnimationClipSettings settings = request.clip;
        settings.transparent = true;
        const AnimationClip clip = buildAnimationClip(glyph, settings);
        QList<AnimatedPngFrame> frames;
        frames.reserve(clip.frames.size());
        for (const ClipFrame& frame : clip.frames)
            frames.append({frame.offset, frame.image, frame.delay});
        return encodeAnimatedPng(frames, clip.loops);
    }
    case AnimationType::Svg:
        return encodeAnimatedSvg(glyph, request.clip);
    }
    return {};
}

WriteResult writeStrokeAnimation(const AnimationClipGlyph& glyph, const QString& path,
                                 const AnimationRequest& request) {
    if (!glyph.problem.isEmpty())
        return WriteResult::failed(WriteResult::Kind::NotDrawn, glyph.problem);
    const QByteArray bytes = encodeStrokeAnimation(glyph, request);
    const WriteResult written =
        bytes.isEmpty() ? WriteResult::failed(
                              WriteResult::Kind::WriteFailed,
                              QCoreApplication::translate("StrokeAnimationFile", "动画无法编码"))
                        : writeWholeFile(path, [&bytes](QIODevice& file) {
                              return file.write(bytes) == bytes.size()
                                         ? WriteResult::ok()
                                         : WriteResult::failed(WriteResult::Kind::WriteFailed,
                                                               file.errorString());
                          });
    if (written)
        return written;
    return written.withMessage(
        QCoreApplication::translate("StrokeAnimationFile", "动画保存失败！\n%1\n%2")
            .arg(QDir::toNativeSeparators(path), written.message));
}
