// SPDX-License-Identifier: GPL-3.0-or-later
#include "bisection/ZahlTextOhneExponent.h"

#include "evaluator/DezimalZiffern.h"
#include "evaluator/mathKern.h"
#include "platform/DecimalSeparator.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Whether the digits, read as the term language reads a number (rounded to
// the extended format, then kept as a double), give |x| again.
bool LiestSichAls(const Dezimalzahl& Zahl, double x)
{
    const std::string Text = Zahl.Ziffern + "e" +
        std::to_string(static_cast<long>(Zahl.Punkt) - static_cast<long>(Zahl.Ziffern.size()));
    Extended Wert = 0;
    std::from_chars(Text.data(), Text.data() + Text.size(), Wert);
    return static_cast<double>(Wert) == std::fabs(x);
}

std::string Festkommatext(const Dezimalzahl& Zahl)
{
    const Festkommaziffern z = Festkomma(Zahl);
    std::string Text = Zahl.Negativ ? "-" : "";
    Text += z.Ganz.empty() ? "0" : z.Ganz;
    if (!z.Bruch.empty())
        Text += decimalSeparator() + z.Bruch;
    return Text;
}

} // namespace

std::string ZahlTextOhneExponent(double x)
{
    std::string Text = ZahlText(x);
    if (Text.find('E') == std::string::npos)
        return Text;
    // At the latest all digits of the exact expansion read back exactly.
    const Dezimalzahl Exakt = ExaktDezimal(x);
    for (int Stellen = 1;; ++Stellen) {
        const Dezimalzahl Kurz =
            Gerundet(Exakt, Stellen, std::numeric_limits<int>::max(), Halbe::ZurGeraden);
        if (LiestSichAls(Kurz, x))
            return Festkommatext(Kurz);
    }
}
