// SPDX-License-Identifier: GPL-3.0-or-later
// "--version" of both programs: name, version, copyright and the licence in
// the GNU style, in the terminal and without a display.
#include "tests/support/Programmpfad.h"
#include "tests/support/Prozesse.h"

#include <gtest/gtest.h>

TEST(Version, BothProgramsNameTheirVersionAndTheLicenceWithoutADisplay)
{
    const std::string lizenz =
        "Copyright (C) 2026 Die Entwickler von Schaubild\n"
        "Lizenz GPLv3+: GNU GPL Version 3 oder neuer <https://gnu.org/licenses/gpl.html>.\n"
        "Dies ist freie Software: Sie können sie ändern und weitergeben.\n"
        "Es gibt KEINE GARANTIE, soweit gesetzlich zulässig.\n";
    for (const char* programm : {"schaubild", "schaubild-export"}) {
        SCOPED_TRACE(programm);
        const std::string variable =
            std::string(programm) == "schaubild" ? "SCHAUBILD_PROGRAMM" : "SCHAUBILD_EXPORT";
        // The three display variables are left out of the environment, so --version must work with
        // no display at all.
        const Ergebnis ergebnis =
            FuehreAus({.argumente = {ProgrammPfad(variable.c_str()), "--version"},
                       .umgebung = Aufruf::umgebungMit(
                           {}, {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})});
        EXPECT_EQ(ergebnis.status, 0);
        // Adjacent literals join at compile time: the output is the program name, a space, the
        // version and a newline, then the licence text.
        EXPECT_EQ(ergebnis.ausgabe, std::string(programm) + " " SCHAUBILD_VERSION "\n" + lizenz);
        // Nothing may go to standard error, not even a warning about the missing display.
        EXPECT_EQ(ergebnis.fehlerausgabe, "");
    }
}
