// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a picture shows: the lines as the main window would draw them, in its
// order, with the colours, pens and sampling of the graph window or of the
// printed page. Texts are Windows-1252 bytes.

#include "contracts/Feldtexte.h"
#include "contracts/Liste.h"
#include "contracts/PlotInputs.h"
#include "export/CommandLine.h"
#include "plot/Zeichenfolge.h"
#include "plot/ZeichneSchaubild.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The main window showing the given lines. One line is the term field alone,
// drawn as typed. Several are the function list under "Alle", with the first
// in the term field, merged as every drawing merges them (lines trimmed,
// repeats gone). Blank lines are dropped first; none left: nothing to draw.
struct MainWindowLines {
    Liste list;
    std::string term;
    bool alle = false;
};
std::optional<MainWindowLines> mainWindowShowing(const Liste& given);

using PlotRoutine = std::function<decltype(ZeichneSchaubild)>;

// On screen colours the image filled black as the graph window fills it;
// paper is left as it is.
void drawBackground(TCanvas& canvas, Colours colours, int width, int height);

// The steps in a frame of width x height at the canvas's origin.
void drawSteps(TCanvas& canvas, const std::vector<ZeichenSchritt>& steps, Colours colours,
               int width, int height, const PlotInputs& fields,
               const PlotRoutine& plot = ZeichneSchaubild);
