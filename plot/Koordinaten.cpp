// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/Koordinaten.h"

#include <climits>
#include <cmath>

namespace {

// Rounds halves to even, then adds the offset in 64 bits so that the sum cannot wrap. For example,
// 2147483000.5 rounds to 2147483000, and with Versatz 1000 the sum 2147484000 exceeds INT_MAX, so
// the result is empty.
std::optional<int> Geprueft(Extended Wert, int Versatz)
{
    const Extended gerundet = std::rint(Wert);
    if (!(gerundet >= INT_MIN && gerundet <= INT_MAX)) // also catches NaN
        return std::nullopt;
    const long long pixel = static_cast<long long>(gerundet) + Versatz;
    if (pixel < INT_MIN || pixel > INT_MAX)
        return std::nullopt;
    return static_cast<int>(pixel);
}

} // namespace

std::optional<int> PixelXGeprueft(int W, Extended u, int L)
{
    return Geprueft(PixelXWert(W, u), L);
}

std::optional<int> PixelYGeprueft(int H, Extended v) { return Geprueft(PixelYWert(H, v), 0); }
