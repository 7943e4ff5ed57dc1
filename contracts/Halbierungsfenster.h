// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the bisection steps read and write in the bisection window: its six
// edit fields, the step table and its messages. The window implements it;
// tests of the steps use a plain fake. Texts are Windows-1252 bytes.

#include "contracts/Liste.h"

#include <string>

enum class Feld { EStart1, EStart2, Ey1, Ey2, Exm, Eym };

class Halbierungsfenster {
public:
    virtual ~Halbierungsfenster() = default;
    virtual std::string Text(Feld f) const = 0;
    virtual void Setzen(Feld f, const std::string& Text) = 0;
    // The lines of Memo1.
    virtual Liste Tabelle() const = 0;
    virtual void TabelleSetzen(const Liste& Zeilen) = 0;
    // A modal message with one OK button.
    virtual void Meldung(const std::string& Text) = 0;
};
