// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Locales made for the test run, so that the tests do not depend on what the
// machine has generated. The fixture test_locales compiles them once per run
// into the folder that LOCPATH names for the tests that use them.

#include <string>

// The name to give setlocale for the locale source (such as "de_DE") in UTF-8.
std::string testLocale(const std::string& source);

// Sets the C library's locale as QApplication does, and back to "C" at the end
// of the scope.
class ProgramLocale {
public:
    explicit ProgramLocale(const std::string& name);
    ~ProgramLocale();
    ProgramLocale(const ProgramLocale&) = delete;
    ProgramLocale& operator=(const ProgramLocale&) = delete;
};
