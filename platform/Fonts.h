#pragma once
// The designed faces, by faces with their metrics (Liberation Sans for Arial
// and MS Sans Serif, Liberation Mono for Courier New), so that captions and
// text fit their designed places.

#include <QFont>

// The forms' face: MS Sans Serif, 8 pt.
QFont formFont();

// Courier New at the given pixel size: fixed pitch, so columns line up.
QFont courierNewFont(int pixelSize);
