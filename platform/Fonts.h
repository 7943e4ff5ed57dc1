// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The faces of the windows, chosen from Debian's fonts so that captions and
// text fit their designed places.

#include <QFont>

// The forms' face: Liberation Sans at 10 pixels, as wide as the face the
// forms were designed with, so every caption fits its control.
QFont formFont();

// Courier New at the given pixel size (Liberation Mono has its metrics):
// fixed pitch, so columns line up.
QFont courierNewFont(int pixelSize);
