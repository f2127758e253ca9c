// SPDX-License-Identifier: MIT
// Draws the About dialog's picture with the program's stroke font:
//   momiao-about-picture assets/images/about.png
#include "assets/PrivateFonts.h"
#include "tools/about_picture/AboutPicture.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: momiao-about-picture <picture.png>\n");
        return 2;
    }
    PrivateFonts fonts;
    const QImage picture = drawAboutPicture(loadPictureFont(fonts));
    if (!picture.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
