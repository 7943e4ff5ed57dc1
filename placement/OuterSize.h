// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's designed size is its outer size, title bar and borders included,
// as a form designer gives it.

class QSize;
class QWidget;

// Gives the window that size now; once the window manager has framed it, the
// inside shrinks by the frame. A frame of another size later is taken into
// account again; a size the user gives the window in between is kept.
void keepOuterSize(QWidget& window, QSize outer);
