// SPDX-License-Identifier: GPL-3.0-or-later
// The four windows as a screen reader finds them: accessibility_tree.py reads
// them through AT-SPI, in a session bus of its own on a private X server, and
// fails for a control without a name or a graph that says nothing of its lines.
#include "tests/support/Programmpfad.h"
#include "tests/support/Prozesse.h"
#include "tests/support/WarteBis.h"
#include "tests/support/XServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Processes whose environment holds the entry: what the run started and left.
int prozesseMit(const std::string& eintrag)
{
    int anzahl = 0;
    for (const auto& p : fs::directory_iterator("/proc")) {
        std::ifstream umgebung(p.path() / "environ", std::ios::binary);
        const std::string inhalt{std::istreambuf_iterator<char>(umgebung), {}};
        if (inhalt.find(std::string(1, '\0') + eintrag + '\0') != std::string::npos ||
            inhalt.starts_with(eintrag + '\0'))
            ++anzahl;
    }
    return anzahl;
}

} // namespace

TEST(Zugang, EveryControlOfTheFourWindowsHasANameAndTheGraphSaysWhatItShows)
{
    XServer x;
    const fs::path wurzel = fs::temp_directory_path() / ("zugang-" + std::to_string(::getpid()));
    fs::remove_all(wurzel);
    for (const char* ordner : {"programm", "laufzeit", "tmp"})
        fs::create_directories(wurzel / ordner);
    fs::permissions(wurzel / "laufzeit", fs::perms::owner_all);
    const fs::path programm = wurzel / "programm" / "schaubild";
    fs::copy_file(ProgrammPfad("SCHAUBILD_PROGRAMM"), programm);

    // Everything the run starts carries this entry, so that what it leaves is found.
    const std::string kennung = "SCHAUBILD_ZUGANG_LAUF=" + wurzel.string();
    const std::string w = wurzel.string();
    Aufruf aufruf{{"dbus-run-session", "--",
                   // Debian's AT-SPI modules are those of the system's Python.
                   "/usr/bin/python3", ProgrammPfad("ACCESSIBILITY_TREE"), programm.string(),
                   (wurzel / "programm").string()}};
    aufruf.umgebung = Aufruf::umgebungMit(
        {kennung, "DISPLAY=" + x.display(), "HOME=" + w, "XDG_RUNTIME_DIR=" + w + "/laufzeit",
         "XDG_CACHE_HOME=" + w + "/cache", "XDG_CONFIG_HOME=" + w + "/konfiguration",
         "XDG_DATA_HOME=" + w + "/daten", "TMPDIR=" + w + "/tmp"},
        {"DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "QT_QPA_PLATFORM", "QT_ACCESSIBILITY",
         "NO_AT_BRIDGE"});
    // The script's own limits end it well before.
    aufruf.frist = std::chrono::minutes(15);
    const Ergebnis e = FuehreAus(aufruf);

    EXPECT_EQ(e.status, 0) << e.ausgabe << e.fehlerausgabe;
    EXPECT_TRUE(WarteBis([&] { return prozesseMit(kennung) == 0; }))
        << prozesseMit(kennung) << " processes of the run are left";
    fs::remove_all(wurzel);
}
