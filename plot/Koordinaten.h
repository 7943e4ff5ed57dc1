#pragma once
// Grid coordinates to pixels: u from -8 (left) to 8 (right), v from -6
// (bottom) to 6 (top) on a frame of W x H pixels.

#include "evaluator/mathKern.h"

#include <optional>

// Nearest integer, an exact half to the even neighbour. The value must round
// into the 32-bit range.
int Round(Extended Wert);

int PixelX(int W, Extended u);
int PixelY(int H, Extended v);

// PixelX(W, u) + L and PixelY(H, v) for values that may lie far outside the
// frame: nothing when the pixel lies beyond the 32-bit range.
std::optional<int> PixelXGeprueft(int W, Extended u, int L);
std::optional<int> PixelYGeprueft(int H, Extended v);
