// SPDX-License-Identifier: MIT
#pragma once

class ImageBox;
class QFrame;
class QWidget;
class ScrollBox;

// The preview of a copybook tab: a panel filled by a scroll box that holds the
// page image, an A4 sheet at 96 pixels per inch.
struct PagePreview {
    QFrame* panel;
    ScrollBox* box;
    ImageBox* image;
};

PagePreview makePagePreview(QWidget* tab, const char* panelName, const char* boxName,
                            const char* imageName);
