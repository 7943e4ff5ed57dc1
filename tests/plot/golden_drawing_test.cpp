// SPDX-License-Identifier: GPL-3.0-or-later
// Whole screen drawings through the graph window at a pixel ratio of 1, each
// the same as before the graph was drawn at the screen's ratio.
#include "Golden.h"
#include "tests/support/FakeHauptfenster.h"

#include "plot/Unit2.h"
#include "plot/Zeichenfolge.h"

#include <gtest/gtest.h>

namespace {

constexpr TColor Hellblau = RGB(117, 207, 255);

struct Zeichnung {
    const char* golden;
    TColor hintergrund;
    Liste zeilen;
    bool ableitung;
    const char* lex;
};

// As the main window draws a list (the first line in light blue) or, on white,
// as the copy command does.
QImage zeichne(const Zeichnung& z)
{
    FakeHauptfenster form1;
    form1.ELEx = z.lex;
    TForm2 form2(form1);
    form2.SchaubildVorbereiten(z.hintergrund);
    for (const ZeichenSchritt& s : Zeichenfolge(z.zeilen, "", true, z.ableitung, false)) {
        TColor farbe = z.hintergrund == clWhite ? (s.Ableitung ? clBlack : clWhite) : clBlack;
        if (z.hintergrund == clBlack && s.ErsteListenzeile && !s.Ableitung)
            farbe = Hellblau;
        form2.SchaubildZeichnen(s.Ableitung, s.Zeile, TPenStyle::psSolid, farbe,
                                ProEinheitBildschirm, false);
    }
    return form2.Image1->Picture;
}

} // namespace

TEST(GoldenDrawing, ScreenAndCopyImagesAtRatioOneAreUnchanged)
{
    const Zeichnung faelle[] = {
        {"beispiel-liste.png",
         clBlack,
         {"x", "x^2", "x^3", "x^4", "x^5", "1/x", "1/x^2"},
         true,
         "1"},
        {"intervalle-kreise.png",
         clBlack,
         {"-1/x [-6,5;-1]", "-x [-1;1]", "-1/x [1;5,5]", "Kreis 1 2 1/2", "Kreis  2 0 1/10 clred",
          "sin(x) [2;", "Kreis -3 -1 1"},
         false,
         "1/2"},
        {"kopie.png", clWhite, {"1/3*x^3-3*x", "x^2 [-1;2]", "Kreis 1 1 1/4"}, true, "1"},
    };
    for (const Zeichnung& z : faelle) {
        const QImage bild = zeichne(z);
        EXPECT_EQ(bild.devicePixelRatio(), 1.0);
        EXPECT_TRUE(GleichWieGolden(bild, z.golden));
    }
}
