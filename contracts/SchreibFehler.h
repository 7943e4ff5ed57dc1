// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a file of the program's own could not be written, as the messages tell
// it: the path and the reason, Windows-1252.

#include <string>

struct SchreibFehler {
    std::string Pfad;
    std::string Grund;
};

// The reason of an errno value, in German.
SchreibFehler SchreibFehlerAus(const std::string& Pfad, int Fehlernummer);
