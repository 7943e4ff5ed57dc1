// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the main window's fields LEx, LEy, M(x|y) and the term field,
// Windows-1252, for a drawing without the window: the export, the worksheet
// and tests. Given in the order of the window, from the left.

#include "contracts/PlotInputs.h"

#include <string>
#include <utility>

struct Feldtexte : PlotInputs {
    Feldtexte(std::string lex = "1", std::string ley = "1", std::string x0 = "0",
              std::string y0 = "0", std::string term = {}) :
        ELEx(std::move(lex)),
        ELEy(std::move(ley)), Ex0(std::move(x0)), Ey0(std::move(y0)), ComboBox1(std::move(term))
    {
    }

    std::string ELEx;
    std::string ELEy;
    std::string Ex0;
    std::string Ey0;
    // The term field: the text of the caption.
    std::string ComboBox1;

    std::string ELExText() const override { return ELEx; }
    std::string ELEyText() const override { return ELEy; }
    std::string Ex0Text() const override { return Ex0; }
    std::string Ey0Text() const override { return Ey0; }
    std::string ComboBox1Text() const override { return ComboBox1; }
};
