// SPDX-License-Identifier: GPL-3.0-or-later
#include "contracts/UngueltigeLaenge.h"

#include <algorithm>

namespace {

bool istZiffer(char c) { return c >= '0' && c <= '9'; }

} // namespace

// For example "2,5" and "1/2" pass, "2," is rejected for its last character and "2.5" for its dot.
bool UngueltigeLaenge(const std::string& Text)
{
    if (Text.empty() || !istZiffer(Text.back()))
        return true;
    return !std::all_of(Text.begin(), Text.end(),
                        [](char c) { return istZiffer(c) || c == ',' || c == '/'; });
}
