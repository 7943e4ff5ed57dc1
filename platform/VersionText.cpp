// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/VersionText.h"

#include "platform/Cp1252Literal.h"
#include "platform/Cp1252Text.h"

// SCHAUBILD_VERSION is joined to " " and "\n" as adjacent literals, so the first line is the name,
// a space and the version; the rest is a Windows-1252 literal turned into UTF-8.
std::string versionText(const std::string& Programm)
{
    return Programm + " " SCHAUBILD_VERSION "\n" +
        utf8FromCp1252("Copyright (C) 2026 Die Entwickler von Schaubild\n"
                       "Lizenz GPLv3+: GNU GPL Version 3 oder neuer "
                       "<https://gnu.org/licenses/gpl.html>.\n"
                       "Dies ist freie Software: Sie können sie ändern und weitergeben.\n"
                       "Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.\n"_cp1252);
}
