// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture drawn offscreen into the bytes of its file: PNG as the graph
// window's image, SVG and PDF as vector pictures of true size. Needs a
// QGuiApplication for the fonts.

#include "contracts/PlotInputs.h"
#include "export/CommandLine.h"
#include "plot/Zeichenfolge.h"

#include <string>
#include <vector>

struct RenderedPicture {
    std::string bytes;
    // What went wrong, one line; empty when the bytes are the picture.
    std::string error;
};

RenderedPicture renderPicture(const ExportRequest& request,
                              const std::vector<ZeichenSchritt>& steps, const PlotInputs& fields);
