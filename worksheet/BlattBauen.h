// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A worksheet picture built from the lines to draw: their terms evaluated,
// their curves sampled, with grid, axes, labels and names.

#include "contracts/Feldtexte.h"
#include "plot/Zeichenfolge.h"
#include "worksheet/Blatt.h"
#include "worksheet/BlattEinstellungen.h"
#include "worksheet/Blattformat.h"

#include <string>
#include <vector>

struct GebautesBlatt {
    Blatt blatt;
    // The last error of a field, or of a line undefined wherever it was
    // evaluated; empty when every line was drawn.
    std::string fehler;
    // What the picture leaves out, UTF-8: names without a place.
    std::vector<std::string> hinweise = {};
};

// The section x from -8 to 8 and y from -6 to 6 as the fields move and scale it.
Spanne XAusFeldern(const Feldtexte& f);
Spanne YAusFeldern(const Feldtexte& f);

GebautesBlatt BlattBauen(const std::vector<ZeichenSchritt>& schritte, const Feldtexte& felder,
                         const BlattEinstellungen& e, Feinheit feinheit);
