// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The files a worksheet picture goes into, and how closely each draws curves.

enum class Blattformat { Png, Svg, Pdf, Tikz };

// Pixels per inch of a worksheet PNG.
inline constexpr double pngDpi = 150;

// How far a curve's polyline may depart from the curve: 0.05 mm on paper,
// a tenth of a pixel in a PNG.
constexpr double ToleranzMm(Blattformat f)
{
    return f == Blattformat::Png ? 0.1 * 25.4 / pngDpi : 0.05;
}
