// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/ZeichneSchaubild.h"

#include "plot/AchsenText.h"
#include "plot/Koordinaten.h"
#include "plot/KreisZeichnen.h"
#include "plot/ListenZeile.h"
#include "plot/Rahmen.h"

#include <cmath>

namespace {

// The grid beside white lines; beside any other colour it is clSilver.
constexpr TColor kGitterZuWeiss = RGB(133, 133, 133);

// The settings of the main window, each read on its own; a product beyond the
// extended range leaves the origin at its default 0. A scale beyond the range
// ends the drawing.
void EinstellungenLesen(const PlotInputs& Eingaben, Rahmen& R)
{
    const Extended LEx = ZahlWert(Eingaben.ELExText());
    const Extended LEy = ZahlWert(Eingaben.ELEyText());
    const Extended uNull = -ZahlWert(Eingaben.Ex0Text()) * LEx;
    R.uNull = std::isfinite(uNull) ? uNull : 0;
    const Extended vNull = -ZahlWert(Eingaben.Ey0Text()) * LEy;
    R.vNull = std::isfinite(vNull) ? vNull : 0;
    R.sx = LEx == 0 ? 1 : OhneUeberlauf(1 / LEx);
    R.sy = LEy == 0 ? 1 : OhneUeberlauf(1 / LEy);
}

void GitterZeichnen(const Rahmen& R)
{
    TCanvas& c = R.Canvas;
    c.Font.Size = 8;
    for (int i = 0; i <= 16; ++i) {
        c.Pen.Style = TPenStyle::psDot;
        c.MoveTo(i * R.W / 16 + R.L, 0);
        c.LineTo(i * R.W / 16 + R.L, R.H);
    }
    for (int j = 0; j <= 12; ++j) {
        c.Pen.Style = TPenStyle::psDot;
        c.MoveTo(R.L, j * R.H / 12);
        c.LineTo(R.L + R.W, j * R.H / 12);
    }
    c.Pen.Style = TPenStyle::psSolid;
    // Labels along the middle row and column; an axis only where the origin
    // lies exactly on a grid line.
    for (int j = -8; j <= 8; ++j) {
        const int spalte = PixelX(R.W, j) + R.L;
        if (j != 0)
            c.TextOut(spalte, R.H / 2, AchsenText(OhneUeberlauf((j - R.uNull) * R.sx), R.sx));
        if (j == R.uNull) {
            c.MoveTo(spalte, 0);
            c.LineTo(spalte, R.H);
        }
    }
    for (int j = -5; j <= 6; ++j) {
        const int zeile = PixelY(R.H, j);
        if (j != 0)
            c.TextOut(R.W / 2 + R.L, zeile, AchsenText(OhneUeberlauf((j - R.vNull) * R.sy), R.sy));
        if (j == R.vNull) {
            c.MoveTo(R.L, zeile);
            c.LineTo(R.L + R.W, zeile);
        }
    }
}

void KurveZeichnen(const Rahmen& R, const ZeilenTeile& Teile, bool Ableitung, int N)
{
    TCanvas& c = R.Canvas;
    Extended y = KurvenWert(R, Teile.Term, Ableitung, -8);
    bool penDown = std::fabs(y) <= 8;
    if (penDown)
        c.MoveTo(PixelX(R.W, -8) + R.L, PixelY(R.H, y));
    bool first = true;
    if (N <= 0)
        return; // no samples without a positive density

    const Extended anfang = OhneUeberlauf(OhneUeberlauf(Teile.Unten / R.sx) + R.uNull);
    const Extended ende = OhneUeberlauf(OhneUeberlauf(Teile.Oben / R.sx) + R.uNull);
    for (long long k = -8LL * N; k <= 8LL * N; ++k) {
        const Extended t = Extended(k) / N;
        if (anfang > t || ende < t) {
            // The last value may lie far off; a move beyond the pixel range
            // would draw nothing anyway and is left out.
            const auto spalte = PixelXGeprueft(R.W, t, R.L);
            const auto zeile = PixelYGeprueft(R.H, y);
            if (spalte && zeile)
                c.MoveTo(*spalte, *zeile);
            penDown = false;
        } else {
            y = KurvenWert(R, Teile.Term, Ableitung, t);
        }
        if (!(std::fabs(y) <= 6)) { // NaN counts as outside the frame
            penDown = false;
            continue;
        }
        const int px = PixelX(R.W, t) + R.L;
        const int py = PixelY(R.H, y);
        if (!penDown) {
            c.MoveTo(px, py);
            penDown = true;
        } else if (first) {
            c.MoveTo(px, py);
            first = false;
        } else {
            c.LineTo(px, py);
        }
    }
}

} // namespace

void ZeichneSchaubild(bool Ableitung, const std::string& Zeile, TCanvas& Canvas,
                      TPenStyle StiftStil, int StiftBreite, TColor Farbe, int Links, int Hoehe,
                      int Breite, int ProEinheit, bool MitTerm, const PlotInputs& Eingaben)
{
    ZeilenTeile teile = ZeileZerlegen(Zeile);
    Rahmen R{Canvas, Links, Hoehe, Breite, 1, 1, 0, 0};
    EinstellungenLesen(Eingaben, R);
    teile.Term = NamenErsetzen(teile.Term);

    Canvas.Font.Color = Farbe;
    Canvas.Brush.Style = TBrushStyle::bsClear; // texts without background
    Canvas.Pen.Color = Farbe == clWhite ? kGitterZuWeiss : clSilver;
    Canvas.Pen.Width = 1;

    if (teile.Term.starts_with("Kreis")) {
        const bool rot = teile.Term.find("clred") != std::string::npos;
        KreisZeichnen(R, teile.Term, rot ? clRed : clWhite);
        return;
    }
    if (!Ableitung) {
        Canvas.startRepeat();
        GitterZeichnen(R);
        Canvas.stopRepeat();
    }

    Canvas.Pen = {Farbe, StiftStil, StiftBreite};
    Canvas.Font.Color = Farbe;
    KurveZeichnen(R, teile, Ableitung, ProEinheit);

    Canvas.Font.Size = 12;
    if (MitTerm)
        Canvas.TextOut(Round(Breite * 0.25L) + Links, Round(Hoehe * 0.05L),
                       "f(x)=" + Eingaben.ComboBox1Text());
}
