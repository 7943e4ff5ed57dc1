#pragma once
// The decimal separator of the user's number settings.

// Read once from the C library's locale (LC_NUMERIC as LC_ALL, LC_NUMERIC or
// LANG set it); '.' when that locale is not available.
char decimalSeparator();

// Replaces the separator for the rest of the run; tests use the comma.
void setDecimalSeparator(char separator);
