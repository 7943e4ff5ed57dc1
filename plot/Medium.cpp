// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/Medium.h"

#include "plot/BildFarbe.h"

Zeichenmittel MittelFuer(Medium M, const ZeichenSchritt& Schritt)
{
    switch (M) {
    case Medium::Bildschirm:
        return {BildFarbe(Schritt.Ableitung, BildschirmFarbe(Schritt)), TPenStyle::psSolid, 1,
                ProEinheitBildschirm};
    case Medium::Zwischenablage:
        // The copy's command gives its lines white and its derivatives black,
        // which the image turns as on the screen.
        return {BildFarbe(Schritt.Ableitung, Schritt.Ableitung ? clBlack : clWhite),
                TPenStyle::psSolid, 1, ProEinheitBildschirm};
    case Medium::Papier:
        return {clBlack, TPenStyle::psSolid, StiftBreiteAufPapier(Schritt), ProEinheitPapier};
    }
    return {};
}

std::optional<TColor> Grund(Medium M)
{
    switch (M) {
    case Medium::Bildschirm: return clBlack;
    case Medium::Zwischenablage: return clWhite;
    case Medium::Papier: break;
    }
    return std::nullopt;
}
