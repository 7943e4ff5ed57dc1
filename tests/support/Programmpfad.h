// SPDX-License-Identifier: GPL-3.0-or-later
// The path of a program this build tree made, handed to the test by ctest:
// the tests' own code names no build tree, so that the sanitizer build links
// the same test objects as the normal one.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

inline std::string ProgrammPfad(const char* variable)
{
    const char* pfad = std::getenv(variable);
    if (!pfad || !*pfad)
        throw std::runtime_error(std::string(variable) + " is not set: run the test through ctest");
    return pfad;
}

// Schaubild copied to <root>/programm/schaubild, where it keeps its list
// beside itself, and a runtime folder <root>/laufzeit that only the user may
// enter, for tests that run the program in a folder of their own.
inline void ProgrammKopieren(const std::filesystem::path& root)
{
    namespace fs = std::filesystem;
    fs::create_directories(root / "programm");
    fs::create_directories(root / "laufzeit");
    fs::permissions(root / "laufzeit", fs::perms::owner_all);
    fs::copy_file(ProgrammPfad("SCHAUBILD_PROGRAMM"), root / "programm" / "schaubild");
}
