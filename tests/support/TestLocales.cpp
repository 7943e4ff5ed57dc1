// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/TestLocales.h"

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

std::string testLocale(const std::string& source)
{
    const std::string name = source + ".UTF-8";
    const char* folder = std::getenv("LOCPATH");
    // "de_DE" gives "de_DE.UTF-8"; a folder with LC_NUMERIC in LOCPATH counts as the compiled
    // locale.
    if (!folder || !std::filesystem::exists(std::string(folder) + "/" + name + "/LC_NUMERIC"))
        throw std::runtime_error("no test locale " + name +
                                 " in LOCPATH: ctest makes it (the fixture test_locales)");
    return name;
}

ProgramLocale::ProgramLocale(const std::string& name)
{
    // setlocale returns null for an unknown name and sets every category for the whole process.
    if (!std::setlocale(LC_ALL, name.c_str()))
        throw std::runtime_error("locale " + name + " is not available");
}

// Back to "C", not to whatever locale was set before.
ProgramLocale::~ProgramLocale() { std::setlocale(LC_ALL, "C"); }
