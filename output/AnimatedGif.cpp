// SPDX-License-Identifier: MIT
#include "output/AnimatedGif.h"

#include <QHash>
#include <climits>
#include <cmath>
#include <gif_lib.h>
#include <memory>

QList<QColor> clipKeyColours(const SheetSettings& look) {
    QList<QColor> colours{look.gridColor, look.mainColor};
    if (look.showOutline || look.splitMode == SplitMode::Tracing)
        colours << look.traceColor;
    if (look.highlightNewStroke)
        colours << look.highlightColor;
    if (look.colorRadical)
        colours << look.radicalColor;
    QList<QColor> distinct;
    for (const QColor& colour : colours)
        if (!distinct.contains(colour) && colour != QColor(Qt::white))
            distinct << colour;
    return distinct;
}

QList<QRgb> clipPalette(const QList<QColor>& keyColours, const QColor& background) {
    QList<QRgb> palette{background.rgb()};
    if (keyColours.isEmpty())
        return palette;
    const int levels = 255 / int(keyColours.size());
    for (const QColor& colour : keyColours)
        for (int j = 1; j <= levels; ++j) {
            const double t = double(j) / levels;
            auto mix = [t](int from, int to) { return int(std::lround(from + (to - from) * t)); };
            palette << qRgb(mix(background.red(), colour.red()),
                            mix(background.green(), colour.green()),
                            mix(background.blue(), colour.blue()));
        }
    return palette;
}

namespace {

// The nearest palette entry of each colour met, remembered: a clip has few
// distinct colours, and the same ones in every frame.
class PaletteIndex {
public:
    explicit PaletteIndex(const QList<QRgb>& palette) : m_palette(palette) {}

    GifPixelType operator()(QRgb pixel) {
        pixel &= RGB_MASK;
        const auto known = m_index.constFind(pixel);
        if (known != m_index.constEnd())
            return *known;
        int best = 0;
        long bestDistance = LONG_MAX;
        for (int i = 0; i < m_palette.size(); ++i) {
            const long dr = qRed(pixel) - qRed(m_palette[i]);
            const long dg = qGreen(pixel) - qGreen(m_palette[i]);
            const long db = qBlue(pixel) - qBlue(m_palette[i]);
            const long distance = dr * dr + dg * dg + db * db;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = i;
            }
        }
        m_index.insert(pixel, GifPixelType(best));
        return GifPixelType(best);
    }

private:
    const QList<QRgb>& m_palette;
    QHash<QRgb, GifPixelType> m_index;
};

int appendToBytes(GifFileType* gif, const GifByteType* data, int length) {
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

struct ColourMapFree {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

bool putLoopExtension(GifFileType* gif) {
    static const char application[] = "NETSCAPE2.0";
    const GifByteType forever[3] = {1, 0, 0}; // sub-block 1: loop count 0, for ever
    return EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
           EGifPutExtensionBlock(gif, 11, application) == GIF_OK &&
           EGifPutExtensionBlock(gif, 3, forever) == GIF_OK &&
           EGifPutExtensionTrailer(gif) == GIF_OK;
}

bool putFrame(GifFileType* gif, const ClipFrame& frame, int delay, PaletteIndex& index) {
    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = delay;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) != GIF_OK)
        return false;
    const QImage& image = frame.image;
    if (EGifPutImageDesc(gif, frame.offset.x(), frame.offset.y(), image.width(), image.height(),
                         false, nullptr) != GIF_OK)
        return false;
    QList<GifPixelType> line(image.width());
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = index(row[x]);
        if (EGifPutLine(gif, line.data(), image.width()) != GIF_OK)
            return false;
    }
    return true;
}

} // namespace

QByteArray encodeAnimatedGif(const AnimationClip& clip, const QList<QColor>& keyColours) {
    if (clip.frames.isEmpty())
        return {};
    const QList<QRgb> palette = clipPalette(keyColours, clip.background);
    QList<GifColorType> colours(256, GifColorType{255, 255, 255});
    for (qsizetype i = 0; i < palette.size() && i < 256; ++i)
        colours[i] = GifColorType{GifByteType(qRed(palette[i])), GifByteType(qGreen(palette[i])),
                                  GifByteType(qBlue(palette[i]))};
    const std::unique_ptr<ColorMapObject, ColourMapFree> map(GifMakeMapObject(256, colours.data()));

    QByteArray bytes;
    int error = 0;
    GifFileType* gif = EGifOpen(&bytes, appendToBytes, &error);
    if (!gif || !map)
        return {};
    EGifSetGifVersion(gif, true);
    bool written =
        EGifPutScreenDesc(gif, clip.size.width(), clip.size.height(), 8, 0, map.get()) == GIF_OK &&
        (!clip.loops || putLoopExtension(gif));
    PaletteIndex index(palette);
    // Hundredths of a second, rounded from the running total.
    long shown = 0, elapsed = 0;
    for (const ClipFrame& frame : clip.frames) {
        if (!written)
            break;
        elapsed += frame.delay;
        const long until = std::lround(elapsed / 10.0);
        written = putFrame(gif, frame, int(until - shown), index);
        shown = until;
    }
    if (EGifCloseFile(gif, &error) != GIF_OK)
        written = false;
    return written ? bytes : QByteArray();
}
