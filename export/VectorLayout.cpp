// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/VectorLayout.h"

#include <cmath>

namespace {

constexpr double cmPerInch = 2.54;

int pixels(double cm) { return static_cast<int>(std::lround(cm / cmPerInch * vectorDpi)); }

} // namespace

VectorLayout vectorLayout(double frameWidthCm)
{
    const int width = pixels(frameWidthCm);
    // Height is 12/16 of the width and the margin width/32: 16 cm gives 605 by 454 pixels, margin
    // 19.
    return {width, pixels(frameWidthCm * 12 / 16), static_cast<int>(std::lround(width / 32.0))};
}
