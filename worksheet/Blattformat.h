// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files a worksheet picture goes into, and how closely each draws curves.

enum class Blattformat { Png, Svg, Pdf, Tikz };

// Pixels per inch of a worksheet PNG.
inline constexpr double pngDpi = 150;

// How finely a curve is drawn.
struct Feinheit {
    // How far its polyline may depart from the curve.
    double toleranzMm;
    // Where the curve swings up and down within a column this wide, the
    // column shows the band it fills, as the eye sees it.
    double spalteMm;
};

// 0.05 mm on paper; in a PNG a tenth of a pixel, and columns of a pixel.
constexpr Feinheit FeinheitFuer(Blattformat f)
{
    constexpr double pixelMm = 25.4 / pngDpi;
    return f == Blattformat::Png ? Feinheit{0.1 * pixelMm, pixelMm} : Feinheit{0.05, 0.05};
}
