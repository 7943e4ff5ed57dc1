// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/Graph.h"

#include "contracts/Funktionsliste.h"
#include "plot/BildFarbe.h"
#include "plot/Medium.h"

std::optional<MainWindowLines> mainWindowShowing(const Liste& given)
{
    // Blank lines are removed before the lines are counted, so a list of only blank lines gives
    // nothing.
    const Liste lines = OhneLeereZeilen(given);
    if (lines.empty())
        return std::nullopt;
    if (lines.size() == 1)
        return MainWindowLines{lines, lines.front(), false};
    // With several lines, ListeErgaenzt merges them with the first line as the term, and alle
    // marks the "Alle" drawing.
    return MainWindowLines{ListeErgaenzt(lines, lines.front()), lines.front(), true};
}

namespace {

Medium mediumFor(Colours colours)
{
    // Print colours draw on Medium::Papier.
    return colours == Colours::Screen ? Medium::Bildschirm : Medium::Papier;
}

} // namespace

void drawBackground(TCanvas& canvas, Colours colours, int width, int height)
{
    // Grund may give no colour. The canvas is then left as it is; BildFuellen takes the height
    // before the width.
    if (const std::optional<TColor> ground = Grund(mediumFor(colours)))
        BildFuellen(*ground, height, width, canvas);
}

void drawSteps(TCanvas& canvas, const std::vector<ZeichenSchritt>& steps, Colours colours,
               int width, int height, const PlotInputs& fields, const PlotRoutine& plot)
{
    for (const ZeichenSchritt& step : steps) {
        // Pens, widths, colours and sampling come from the medium and each step, so one step list
        // serves both colour sets.
        const Zeichenmittel with = MittelFuer(mediumFor(colours), step);
        plot(step.Ableitung, step.Zeile, canvas, with.StiftStil, with.StiftBreite, with.Farbe, 0,
             height, width, with.ProEinheit, step.MitTerm, fields);
    }
}
