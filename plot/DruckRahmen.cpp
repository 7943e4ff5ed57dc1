// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/DruckRahmen.h"

namespace {

// Round(n * Zaehler / Nenner) in integers, so that a decimal factor such as
// 0.1 rounds its exact halves to even instead of its binary neighbour's.
int GerundetesProdukt(int n, long long Zaehler, long long Nenner)
{
    const long long Produkt = n * Zaehler;
    long long Quotient = Produkt / Nenner;
    long long Rest = Produkt % Nenner;
    if (Rest < 0) {
        Rest += Nenner;
        --Quotient;
    }
    if (2 * Rest > Nenner || (2 * Rest == Nenner && Quotient % 2 != 0))
        ++Quotient;
    return static_cast<int>(Quotient);
}

} // namespace

DruckRahmen RahmenAufSeite(int Seitenbreite, int Seitenhoehe)
{
    return {GerundetesProdukt(Seitenbreite, 1, 10), GerundetesProdukt(Seitenhoehe, 4389, 10000),
            GerundetesProdukt(Seitenbreite, 79, 100)};
}
