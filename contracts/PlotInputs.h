// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The texts of the main window that every drawing reads afresh.
// The main window implements this; tests give any texts.

#include <string>

class PlotInputs {
public:
    virtual ~PlotInputs() = default;
    virtual std::string ELExText() const = 0;
    virtual std::string ELEyText() const = 0;
    virtual std::string Ex0Text() const = 0;
    virtual std::string Ey0Text() const = 0;
    // The current term (text of ComboBox1), for the caption.
    virtual std::string ComboBox1Text() const = 0;
};
