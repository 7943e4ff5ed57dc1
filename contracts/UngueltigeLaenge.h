// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The guard of the Enter key in the two unit-length fields.

#include <string>

// True (rejected) when the text is empty, does not end in a digit, or holds
// anything but digits, "," and "/".
bool UngueltigeLaenge(const std::string& Text);
