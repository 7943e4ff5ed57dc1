// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list editor's text: Windows-1252 bytes with "\n" between lines, as the
// memo holds it. The way from the function list into the memo and back, and
// the bytes of a saved list file.

#include "contracts/Liste.h"

#include <string>

// Every list line followed by a line break, so the text ends with one.
std::string MemoTextAusListe(const Liste& Zeilen);

// What "OK" makes of the memo: its non-blank lines, unchanged, become the
// list; the term field gets the first memo line, or stays empty when that
// line is blank.
struct OkErgebnis {
    Liste Funktionsliste;
    std::string Term;
};
OkErgebnis OkAusMemoText(const std::string& MemoText);

// The saved file: the memo's text with CR LF for each line break, nothing more.
std::string DateiBytesAusMemoText(const std::string& MemoText);

// A read file as memo text: CR LF, CR alone and LF alone each end a line; a
// file that a Linux editor saved as UTF-8 is converted.
std::string MemoTextAusDateiBytes(const std::string& Bytes);
