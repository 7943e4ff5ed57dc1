// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt tags a subset font's descriptor (/FontName /QMAAAA+DejaVuSans) but not
// the fonts that use it (/BaseFont /DejaVuSans), and readers take the name
// from the latter. This gives them the tag and moves the cross-reference
// table's offsets along.

#include <string>

// Unchanged when the file has no such names or no plain cross-reference table.
std::string SchriftnamenMarkiert(const std::string& pdf);
