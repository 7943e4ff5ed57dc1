// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The raw jobs that print the memo: one per display line, indented by six
// blanks and ended by CR LF, then a form feed that ejects the page.

#include <cstddef>
#include <string>
#include <vector>

// Anzeigezeilen: the memo's lines as it shows them (wrapped), Windows-1252
// bytes. An empty display line at the very end (after the last line break)
// is not printed.
std::vector<std::string> DruckAuftraege(const std::vector<std::string>& Anzeigezeilen);

// What the error box says when the printer took some of the page but not all:
// Gedruckt of the page's Zeilen lines, and whether the page was ended.
std::string TeilDruckText(std::size_t Gedruckt, std::size_t Zeilen, bool SeiteBeendet);
