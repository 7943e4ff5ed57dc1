// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A worksheet picture in the bytes of its file. PNG and PDF need a
// QGuiApplication for the fonts.

#include "worksheet/Blatt.h"
#include "worksheet/Blattformat.h"

#include <string>

struct BlattDatei {
    std::string bytes;
    // What went wrong, one line; empty when the bytes are the picture.
    std::string error;
};

BlattDatei BlattDateiSchreiben(const Blatt& blatt, Blattformat format);
