// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bisection window's fields, table and messages as plain values.

#include "contracts/Halbierungsfenster.h"

#include <map>
#include <string>
#include <vector>

// Holds the bisection window's state as plain values: each field's text in a map, the table as a
// list of lines, and every message appended in call order, so a test can read back what was set or
// reported.
class FakeBisectionWindow : public Halbierungsfenster {
public:
    std::string Text(Feld f) const override
    {
        const auto it = fields.find(f);
        // A field that was never set reads as an empty string.
        return it == fields.end() ? std::string() : it->second;
    }
    void Setzen(Feld f, const std::string& Text) override { fields[f] = Text; }
    Liste Tabelle() const override { return table; }
    void TabelleSetzen(const Liste& Zeilen) override { table = Zeilen; }
    void Meldung(const std::string& Text) override { messages.push_back(Text); }

    std::map<Feld, std::string> fields;
    Liste table;
    std::vector<std::string> messages;
};
