// SPDX-License-Identifier: MIT
#include "ui/PagePreview.h"

#include "ui/Controls.h"
#include "ui/ImageBox.h"
#include "ui/ScrollBox.h"

#include <QFrame>

PagePreview makePagePreview(QWidget* tab, const char* panelName, const char* boxName,
                            const char* imageName) {
    PagePreview preview;
    preview.panel = makeControl<QFrame>(tab, panelName);
    preview.box = makeControl<ScrollBox>(preview.panel, boxName);
    preview.image = makeControl<ImageBox>(preview.box->client(), imageName);
    preview.image->resize(794, 1123);
    fillWith(preview.panel, preview.box);
    return preview;
}
