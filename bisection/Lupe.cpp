// SPDX-License-Identifier: GPL-3.0-or-later
#include "bisection/Lupe.h"

#include "bisection/AlsDouble.h"
#include "bisection/Rechenterm.h"
#include "bisection/ZahlTextOhneExponent.h"
#include "evaluator/mathKern.h"

#include <cmath>

// Stufen runs from large to small and the first step strictly below a is returned, e.g. a = 12
// gives 10 and a = 10 gives 5.
double Lupenstufe(double a)
{
    static constexpr double Stufen[] = {5000000, 1000000, 500000, 100000, 50000, 10000, 5000,
                                        1000,    500,     100,    50,     10,    5,     1};
    for (const double Stufe : Stufen) {
        if (a > Stufe)
            return Stufe;
    }
    return a;
}

double AufRaster(double e, double m)
{
    // The product is formed in the extended format before GaussKlammer; e.g. e = 10 and m = 0.37
    // give 3.7, then 3, then 0.3.
    return static_cast<double>(GaussKlammer(static_cast<Extended>(m) * e) / e);
}

void Lupe(const Halbierungsfenster& Form4, Hauptfenster& Form1, SenderArt Sender)
{
    const double x1 = AlsDouble(ZahlWert(Form4.Text(Feld::EStart1)));
    const double x2 = AlsDouble(ZahlWert(Form4.Text(Feld::EStart2)));
    // Equal start values would make the width below zero and the quotient 4/0 unbounded.
    if (x1 == x2)
        return;
    const std::string Term = Rechenterm(Form1.ComboBox1Text());
    const double y1 = AlsDouble(TermWert(Term, x1));
    const double y2 = AlsDouble(TermWert(Term, x2));
    if (y1 == y2)
        return;
    // 4 divided by the width makes the interval about four units long; e.g. x1 = 1 and x2 = 1.01
    // give 400, which becomes the step 100.
    const double e = Lupenstufe(AlsDouble(4 / std::fabs(static_cast<Extended>(x2) - x1)));
    const double g = Lupenstufe(AlsDouble(4 / std::fabs(static_cast<Extended>(y2) - y1)));
    Form1.ELExSetzen(ZahlTextOhneExponent(e));
    Form1.ELEySetzen(ZahlTextOhneExponent(g));
    // The centre x is the interval's midpoint snapped to the grid of 1/e.
    Form1.Ex0Setzen(
        ZahlTextOhneExponent(AufRaster(e, AlsDouble((static_cast<Extended>(x1) + x2) / 2))));
    Form1.Schaubild1Click(Sender);
    Form1.Anzeigen();
}
