// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/Zeichenfolge.h"

std::vector<ZeichenSchritt> Zeichenfolge(const Liste& Funktionsliste, const std::string& Term,
                                         bool Alle, bool Ableitung, bool MitText)
{
    const Liste Zeilen = Alle ? Funktionsliste : Liste{Term};
    std::vector<ZeichenSchritt> Folge;
    for (size_t i = 0; i < Zeilen.size(); ++i) {
        const bool Erste = i == 0;
        if (Ableitung)
            Folge.push_back({true, Zeilen[i], Alle && Erste, false});
        Folge.push_back({false, Zeilen[i], Alle && Erste, MitText && Erste});
    }
    return Folge;
}

TColor BildschirmFarbe(const ZeichenSchritt& Schritt)
{
    return Schritt.ErsteListenzeile && !Schritt.Ableitung ? RGB(117, 207, 255) : clBlack;
}

int StiftBreiteAufPapier(const ZeichenSchritt& Schritt) { return Schritt.Ableitung ? 1 : 2; }
