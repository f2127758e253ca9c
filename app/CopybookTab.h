// SPDX-License-Identifier: MIT
#pragma once

#include "ui/PagePreview.h"

#include <QWidget>

class QTabWidget;

// What the two copybook tabs have in common: their settings stand over the
// preview of one page, which the tab keeps centred in its panel and pages by
// the mouse wheel, and whose first page waits until it is asked for (the
// window's first frame does not wait for it).
class CopybookTab : public QWidget {
    Q_OBJECT
public:
    // The preview placed in the middle of its panel, as the tab's size asks.
    void centrePreview();
    // A turn of the mouse wheel pages the preview up (`delta` > 0) or down.
    void turnWheel(int delta);
    // The first page into the preview, unless drawn before.
    void drawFirstPreview();
    // The page shown into the preview.
    virtual void preview() = 0;

protected:
    // An empty page `name` of `tabs` with its caption on the tab bar.
    CopybookTab(QTabWidget* tabs, const char* name, const QString& caption);

    PagePreview m_preview{}; // made with the tab's controls

private:
    bool m_previewPending = true; // the first page is still to be drawn
};
