// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Grid coordinates to pixels: u from -8 (left) to 8 (right), v from -6
// (bottom) to 6 (top) on a frame of W x H pixels.

#include "evaluator/mathKern.h"

#include <cmath>
#include <optional>

// Nearest integer, an exact half to the even neighbour. The value must round
// into the 32-bit range.
inline int Round(Extended Wert)
{
    // rint rounds in the default mode: to nearest, halves to even. Unlike
    // nearbyint it needs not keep the inexact flag, which costs a call.
    return static_cast<int>(std::rint(Wert));
}

// Product, then quotient, then sum, in extended, as written. Inline, as they
// are called for every point of a curve: an extended argument passed to a
// call goes through memory.
inline Extended PixelXWert(int W, Extended u) { return u * W / 16 + Extended(W) / 2; }
inline Extended PixelYWert(int H, Extended v) { return Extended(H) / 2 - v * H / 12; }

inline int PixelX(int W, Extended u) { return Round(PixelXWert(W, u)); }
inline int PixelY(int H, Extended v) { return Round(PixelYWert(H, v)); }

// PixelX(W, u) + L and PixelY(H, v) for values that may lie far outside the
// frame: nothing when the pixel lies beyond the 32-bit range.
std::optional<int> PixelXGeprueft(int W, Extended u, int L);
std::optional<int> PixelYGeprueft(int H, Extended v);
