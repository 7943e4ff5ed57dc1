// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The default printer, asked of the print scheduler on a thread of its own
// while the windows go on: a scheduler may take the connection and never
// answer. A search that takes more than a moment shows a modal dialog whose
// "Abbrechen" ends the wait.

#include <chrono>
#include <string>

enum class SearchOutcome {
    Found,
    NoPrinter, // the scheduler knows no default printer, or there is no scheduler
    Silent,    // no answer within the time allowed
    Cancelled, // the user stopped the wait
};

struct PrinterSearchResult {
    SearchOutcome outcome;
    std::string name; // when found
};

// A search given up on is left to end by itself.
PrinterSearchResult searchDefaultPrinter(std::chrono::milliseconds limit);
