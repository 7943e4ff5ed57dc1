// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluator/mathKern.h"

#include <algorithm>

// Only byte 32 counts here, unlike Getrimmt, which also drops tabs and other control codes.
bool IstLeer(const std::string& Text) { return Text.find_first_not_of(' ') == std::string::npos; }

std::string Getrimmt(const std::string& Text)
{
    // Codes 0 to 32; the cast keeps bytes from 128 up, such as 183, from counting as negative
    // chars.
    const auto steuer = [](char c) { return static_cast<unsigned char>(c) <= 32; };
    const auto anfang = std::find_if_not(Text.begin(), Text.end(), steuer);
    const auto ende = std::find_if_not(Text.rbegin(), Text.rend(), steuer).base();
    // For an all-blank text anfang lands at the end and ende at the start, so the result is empty.
    return anfang < ende ? std::string(anfang, ende) : std::string();
}

bool TermZuLang(const std::string& Term)
{
    const auto Leer = static_cast<std::size_t>(std::count(Term.begin(), Term.end(), ' '));
    // Blanks do not count toward the limit, so "1 + 2" measures 3 characters.
    return Term.size() - Leer > MaxTermLaenge;
}
