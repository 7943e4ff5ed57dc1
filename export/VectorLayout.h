// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the frame lies in an SVG or PDF picture of true size.

// Device pixels per inch of vector pictures: the printed page's, so that
// pens, dots and labels keep their printed sizes.
inline constexpr int vectorDpi = 96;

struct VectorLayout {
    int frameWidth;
    int frameHeight;
    // Around the frame on every side: half a grid square, so that its border
    // lines show whole and the labels right of its last grid line too.
    int margin;

    int pictureWidth() const { return frameWidth + 2 * margin; }
    int pictureHeight() const { return frameHeight + 2 * margin; }
    friend bool operator==(const VectorLayout&, const VectorLayout&) = default;
};

// A frame of 16 x 12 square grid units, frameWidthCm wide.
VectorLayout vectorLayout(double frameWidthCm);
