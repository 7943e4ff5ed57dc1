// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The decimal separator of the user's number settings.

// Read once with readDecimalSeparator, on first use.
char decimalSeparator();

// The separator of the locale that the environment selects for numbers
// (LC_ALL, LC_NUMERIC or LANG), read afresh; '.' when that locale is not
// available or its separator takes more than one byte.
char readDecimalSeparator();

// Replaces the separator for the rest of the run; tests use the comma.
void setDecimalSeparator(char separator);
