// SPDX-License-Identifier: MIT
// Draws the desktop icon with the program's stroke font into an icon theme
// folder: momiao-icon packaging/icons
// writes hicolor/<n>x<n>/apps/momiao.png for each size and
// hicolor/scalable/apps/momiao.svg.
#include "assets/PrivateFonts.h"
#include "tools/app_icon/AppIcon.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <cstdio>

namespace {

constexpr int Sizes[] = {16, 32, 48, 64, 128, 256};

bool writeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: momiao-icon <icon theme folder>\n");
        return 2;
    }
    PrivateFonts fonts;
    const QList<IconShape> shapes = appIconShapes(loadPictureFont(fonts));
    const QString root = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/hicolor/");
    bool written = true;
    for (int size : Sizes) {
        const QString path = root + QStringLiteral("%1x%1/apps/momiao.png").arg(size);
        written = QDir().mkpath(QFileInfo(path).path()) && renderAppIcon(shapes, size).save(path) &&
                  written;
    }
    written =
        writeFile(root + QStringLiteral("scalable/apps/momiao.svg"), appIconSvg(shapes).toUtf8()) &&
        written;
    if (!written) {
        std::fprintf(stderr, "cannot write the icons under %s\n", argv[1]);
        return 1;
    }
    return 0;
}
