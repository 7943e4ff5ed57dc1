#include "plot/Koordinaten.h"

#include <climits>
#include <cmath>

namespace {

// Product, then quotient, then sum, in extended, as written.
Extended PixelXWert(int W, Extended u) { return u * W / 16 + Extended(W) / 2; }

Extended PixelYWert(int H, Extended v) { return Extended(H) / 2 - v * H / 12; }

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

int Round(Extended Wert)
{
    // rint rounds in the default mode: to nearest, halves to even. Unlike
    // nearbyint it needs not keep the inexact flag, which costs a call.
    return static_cast<int>(std::rint(Wert));
}

int PixelX(int W, Extended u) { return Round(PixelXWert(W, u)); }

int PixelY(int H, Extended v) { return Round(PixelYWert(H, v)); }

std::optional<int> PixelXGeprueft(int W, Extended u, int L)
{
    return Geprueft(PixelXWert(W, u), L);
}

std::optional<int> PixelYGeprueft(int H, Extended v) { return Geprueft(PixelYWert(H, v), 0); }
