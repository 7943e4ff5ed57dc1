// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The function list as plain lines of Windows-1252 bytes: the merge of the
// current term, the tidying before a paint, and the split into lines that the
// merge and the list file share.

#include "contracts/Liste.h"

#include <string>

// Lines end at CR LF, at a single CR or at a single LF; a line end at the
// very end gives no extra line, an empty text no line at all.
Liste ZeilenTeilen(const std::string& Text);

// The list after merging the text S: the lines of S trimmed first, then every
// old line that is not among them yet (compared untrimmed, added trimmed);
// blank lines are dropped.
Liste ListeErgaenzt(const Liste& Alt, const std::string& S);

// The list without its blank lines (empty or blanks only).
Liste OhneLeereZeilen(const Liste& Zeilen);
