// SPDX-License-Identifier: MIT
#pragma once

#include <QSize>
#include <QString>

class QDialog;

// The designed client size of the About dialog.
inline constexpr QSize AboutClientSize{634, 452};

// Fills the About dialog: the two paragraphs of lbl1, the picture img1 and
// "确定" (btn1) at their designed places, and a link (lbl2) that swaps text
// and picture for the credits and licenses of the embedded data (mmo1). The
// picture and the credits are read when the dialog first shows them.
void buildAboutContent(QDialog* form6);

// The credits page: what the embedded fonts and sounds come from, followed by
// the full texts of their licenses.
QString aboutCreditsHtml();
