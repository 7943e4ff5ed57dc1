// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The default printer, asked of the print scheduler on a thread of its own
// while the windows go on: a scheduler may take the connection and never
// answer. A search that takes more than a moment shows a modal dialog whose
// "Abbrechen" ends the wait.

#include <chrono>
#include <string>

enum class Suchausgang {
    Gefunden,
    Keiner,      // the scheduler knows no default printer, or there is no scheduler
    Stumm,       // no answer within the time allowed
    Abgebrochen, // the user stopped the wait
};

struct Druckersuche {
    Suchausgang Ausgang;
    std::string Name; // when found
};

// A search given up on is left to end by itself.
Druckersuche StandardDruckerSuchen(std::chrono::milliseconds Frist);
