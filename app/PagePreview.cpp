// SPDX-License-Identifier: MIT
#include "app/PagePreview.h"

#include "app/Controls.h"
#include "app/ImageBox.h"
#include "app/ScrollBox.h"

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
