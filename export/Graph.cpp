#include "export/Graph.h"

#include "contracts/Funktionsliste.h"
#include "plot/BildFarbe.h"

std::optional<MainWindowLines> mainWindowShowing(const Liste& given)
{
    const Liste lines = OhneLeereZeilen(given);
    if (lines.empty())
        return std::nullopt;
    if (lines.size() == 1)
        return MainWindowLines{lines, lines.front(), false};
    return MainWindowLines{ListeErgaenzt(lines, lines.front()), lines.front(), true};
}

void drawBackground(TCanvas& canvas, Colours colours, int width, int height)
{
    if (colours == Colours::Screen)
        BildFuellen(clBlack, height, width, canvas);
}

void drawSteps(TCanvas& canvas, const std::vector<ZeichenSchritt>& steps, Colours colours,
               int width, int height, const PlotInputs& fields, const PlotRoutine& plot)
{
    for (const ZeichenSchritt& step : steps) {
        if (colours == Colours::Screen)
            plot(step.Ableitung, step.Zeile, canvas, TPenStyle::psSolid, 1,
                 BildFarbe(step.Ableitung, BildschirmFarbe(step)), 0, height, width,
                 ProEinheitBildschirm, step.MitTerm, fields);
        else
            plot(step.Ableitung, step.Zeile, canvas, TPenStyle::psSolid, StiftBreiteAufPapier(step),
                 clBlack, 0, height, width, ProEinheitPapier, step.MitTerm, fields);
    }
}
