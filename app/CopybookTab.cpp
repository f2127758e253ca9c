// SPDX-License-Identifier: MIT
#include "app/CopybookTab.h"

#include "ui/Controls.h"
#include "ui/ImageBox.h"
#include "ui/ScrollBox.h"

#include <QFrame>
#include <QTabWidget>

// Joins the tab bar on construction and draws its first preview at most once, through the derived
// class's preview(); centring and wheel paging need the derived class to have filled m_preview
// first.
CopybookTab::CopybookTab(QTabWidget* tabs, const char* name, const QString& caption)
    : QWidget(tabs) {
    setObjectName(QString::fromLatin1(name));
    tabs->addTab(this, caption);
}

void CopybookTab::centrePreview() {
    centreHorizontally(m_preview.image, m_preview.panel);
}

void CopybookTab::turnWheel(int delta) {
    m_preview.box->pageByWheel(delta);
}

void CopybookTab::drawFirstPreview() {
    if (!m_previewPending)
        return;
    m_previewPending = false;
    preview();
}
