// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A worksheet picture as a tikzpicture for \input in a LaTeX document that
// loads tikz: in the function's own coordinates, so that (2,1) is the point
// x = 2, y = 1 of the graph.

#include "worksheet/Blatt.h"

#include <string>

std::string TikzText(const Blatt& blatt);
