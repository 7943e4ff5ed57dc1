// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's texts for a test, with the order in which they were read.

#include "contracts/PlotInputs.h"

#include <string>
#include <vector>

struct MitgeleseneFeldtexte : PlotInputs {
    std::string ELEx = "1";
    std::string ELEy = "1";
    std::string Ex0 = "0";
    std::string Ey0 = "0";
    std::string ComboBox1;
    mutable std::vector<std::string> gelesen;

    std::string ELExText() const override { return lies("ELEx", ELEx); }
    std::string ELEyText() const override { return lies("ELEy", ELEy); }
    std::string Ex0Text() const override { return lies("Ex0", Ex0); }
    std::string Ey0Text() const override { return lies("Ey0", Ey0); }
    std::string ComboBox1Text() const override { return lies("ComboBox1", ComboBox1); }

private:
    std::string lies(const char* name, const std::string& text) const
    {
        gelesen.push_back(name);
        return text;
    }
};
