// SPDX-License-Identifier: GPL-3.0-or-later
// The real program under real X with its files on a full disk: the failed
// save is shown in a message box, and once there is room again the run ends
// with every line of the list on disk.
#include "tests/support/FileBytes.h"
#include "tests/support/KleinesDateisystem.h"
#include "tests/support/Programmpfad.h"
#include "tests/support/Prozesse.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WarteBis.h"
#include "tests/support/XServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A command's output; the display is the test's.
std::string ausgabe(std::vector<std::string> argumente)
{
    return FuehreAus(Aufruf{std::move(argumente)}).ausgabe;
}

std::string xdotool(std::vector<std::string> argumente)
{
    argumente.insert(argumente.begin(), "xdotool");
    return ausgabe(std::move(argumente));
}

// The first shown window whose name is exactly `name`, and whose window type
// is a dialog when asked for.
std::string sichtbaresFenster(const std::string& name, bool dialog = false)
{
    std::istringstream ids(xdotool({"search", "--onlyvisible", "--name", "^" + name + "$"}));
    for (std::string id; std::getline(ids, id);) {
        const bool istDialog = ausgabe({"xprop", "-id", id, "_NET_WM_WINDOW_TYPE"})
                                   .find("_NET_WM_WINDOW_TYPE_DIALOG") != std::string::npos;
        if (istDialog == dialog)
            return id;
    }
    return {};
}

class VollePlatte : public testing::Test {
protected:
    void SetUp() override
    {
        // The program lives on it too, beside its list: room for it (the
        // sanitizer build's is large) and 4 MiB besides.
        const auto programmMiB = fs::file_size(ProgrammPfad("SCHAUBILD_PROGRAMM")) >> 20;
        platte = std::make_unique<KleinesDateisystem>(wurzel.string(),
                                                      std::to_string(programmMiB + 5) + "m");
        if (!platte->gemountet())
            GTEST_SKIP() << "mounting a tmpfs needs root";
        ProgrammKopieren(wurzel);
        ::setenv("DISPLAY", x.display().c_str(), 1);
    }

    void TearDown() override
    {
        if (lauf > 0) {
            ::kill(lauf, SIGKILL);
            ::waitpid(lauf, nullptr, 0);
        }
        platte.reset();
    }

    void starten()
    {
        Aufruf aufruf{{(wurzel / "programm" / "schaubild").string()}};
        aufruf.umgebung = Aufruf::umgebungMit(
            {"QT_QPA_PLATFORM=xcb", "XDG_RUNTIME_DIR=" + (wurzel / "laufzeit").string(),
             "XDG_CONFIG_HOME=" + (wurzel / "konfiguration").string(),
             "XDG_DATA_HOME=" + (wurzel / "daten").string()});
        lauf = starte(aufruf, wurzel / "lauf.log");
    }

    fs::path liste() const { return wurzel / "programm" / "schaubild.ini"; }

    XServer x;
    TempFolder wurzel{"volle-platte"};
    std::unique_ptr<KleinesDateisystem> platte;
    pid_t lauf = -1;
};

} // namespace

TEST_F(VollePlatte, AFailedSaveIsShownAndTheListReachesTheDiskLater)
{
    std::string lang;
    for (int i = 1; i <= 400; ++i)
        lang += "1/3*x^3-3*x+" + std::to_string(i) + "\r\n";
    std::ofstream(liste(), std::ios::binary) << lang;
    starten();
    std::string eingabe;
    ASSERT_TRUE(WarteBis([&] { return !(eingabe = sichtbaresFenster("Eingabe")).empty(); }));
    platte->Fuellen(0);

    xdotool({"windowactivate", "--sync", eingabe});
    xdotool({"key", "ctrl+a"});
    xdotool({"type", "cos(x)"});
    xdotool({"key", "Return"});
    std::string meldung;
    ASSERT_TRUE(WarteBis([&] { return !(meldung = sichtbaresFenster("Schaubild", true)).empty(); }))
        << "no message box";
    EXPECT_EQ(fileBytes(liste()), lang);

    platte->leeren();
    xdotool({"windowactivate", "--sync", meldung});
    xdotool({"key", "Return"});
    ASSERT_TRUE(WarteBis([&] { return sichtbaresFenster("Schaubild", true).empty(); }));
    ASSERT_EQ(::kill(lauf, SIGTERM), 0);
    int status = -1;
    ASSERT_TRUE(WarteBis([&] { return ::waitpid(lauf, &status, WNOHANG) == lauf; }));
    lauf = -1;
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
    EXPECT_EQ(fileBytes(liste()), "cos(x)\r\n" + lang) << "the term drawn and the whole list";
}
