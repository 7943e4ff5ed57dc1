// SPDX-License-Identifier: GPL-3.0-or-later
// The path of a program this build tree made, handed to the test by ctest:
// the tests' own code names no build tree, so that the sanitizer build links
// the same test objects as the normal one.
#pragma once

#include <cstdlib>
#include <stdexcept>
#include <string>

inline std::string ProgrammPfad(const char* variable)
{
    const char* pfad = std::getenv(variable);
    if (!pfad || !*pfad)
        throw std::runtime_error(std::string(variable) + " is not set: run the test through ctest");
    return pfad;
}
