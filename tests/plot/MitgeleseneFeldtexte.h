// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Field texts that note which field a drawing reads, in order.

#include "contracts/Feldtexte.h"

#include <string>
#include <vector>

struct MitgeleseneFeldtexte : Feldtexte {
    // Mutable because the getters it records are const.
    mutable std::vector<std::string> gelesen;

    std::string ELExText() const override { return lies("ELEx", ELEx); }
    std::string ELEyText() const override { return lies("ELEy", ELEy); }
    std::string Ex0Text() const override { return lies("Ex0", Ex0); }
    std::string Ey0Text() const override { return lies("Ey0", Ey0); }
    std::string ComboBox1Text() const override { return lies("ComboBox1", ComboBox1); }

private:
    // Records the field's name, then returns its text, so reading ELEx and then Ex0 leaves gelesen
    // as ELEx, Ex0.
    std::string lies(const char* name, const std::string& text) const
    {
        gelesen.push_back(name);
        return text;
    }
};
