// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A top-level window's place, the top left corner of its frame, kept under
// weston's X window manager too (Xwayland under weston). That manager places
// a window only when it is mapped, where its X window stands then, and
// ignores moves of a mapped window; a window mapped again goes where the X
// server last saw its frame, and that frame includes an invisible shadow. So
// there each showing maps a new X window made at the window's place.

class QPoint;
class QWidget;

// Moves the window's frame to `place`, also while the window manager has yet
// to frame it; under weston a shown window is hidden and shown again there.
void placeWindow(QWidget& window, QPoint place);

// Gives the window the primary screen's geometry. Weston's window manager
// takes a window mapped at the screen's corner for one without a place and
// puts its frame where it likes: there the window is full screen instead.
void coverScreen(QWidget& window);

// The place last given with placeWindow under weston, where the frame's place
// as Qt learns it includes the shadow; pos() elsewhere.
QPoint windowPlace(const QWidget& window);
