// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pens of the curves: colours that stay apart when printed in grey, and
// dash patterns where colours run out or are not wanted.

#include "worksheet/Blatt.h"

// Grey levels at least 40 apart.
inline constexpr Farbe Kurvenfarben[] = {
    {10, 30, 120}, {210, 30, 40}, {70, 170, 70}, {250, 180, 40}};

// The pen of the k-th curve of the picture (from 0); a derivative takes its
// function's colour, dashed.
Stift Kurvenstift(int k, bool ableitung, bool schwarzweiss, double breiteMm);
