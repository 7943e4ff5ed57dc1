// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window manager has done with a top-level window, asked of the X
// server rather than taken from Qt's own flags. Off X (offscreen, Wayland)
// the answers come from Qt and nothing is waited for.

class QWidget;

// A window just hidden may be mapped again only once the window manager has
// withdrawn it (ICCCM 4.1.4): mapped earlier, the late withdrawal takes the
// new mapping away. Waits for that, a second at most.
void waitUntilWithdrawn(const QWidget& window);

// Waits until a window just shown is mapped and viewable, a second at most.
void waitUntilViewable(const QWidget& window);

// Whether the X server shows the window: mapped, with its frame.
bool isViewable(const QWidget& window);

// Whether weston's X window manager (Xwayland under weston) manages the
// windows: it places a window only when it is mapped; see PlaceWindow.h.
bool isWestonWindowManager();

// Whether the window manager has moved the frame of a shown window away from
// the top left corner of the screen, where weston makes its frames: weston
// tells the X server where it placed a window only after the window has
// changed its size once.
bool frameLeftOrigin(const QWidget& window);
