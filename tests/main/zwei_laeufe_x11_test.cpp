// SPDX-License-Identifier: GPL-3.0-or-later
// Two starts of the real program with the same list file under real X: the
// second shows the first run's main window and ends, and the list holds
// every term drawn.
#include "main/RunLock.h"
#include "tests/support/FileBytes.h"
#include "tests/support/Programmpfad.h"
#include "tests/support/Prozesse.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WarteBis.h"
#include "tests/support/XServer.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <pwd.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// xdotool's output; the display is the test's.
std::string xdotool(std::vector<std::string> argumente)
{
    argumente.insert(argumente.begin(), "xdotool");
    return FuehreAus(Aufruf{argumente}).ausgabe;
}

// The main window as the X server sees it: mapped and viewable.
std::string sichtbaresEingabefenster()
{
    std::string id = xdotool({"search", "--onlyvisible", "--name", "^Eingabe$"});
    id = id.substr(0, id.find('\n'));
    return id;
}

class ZweiLaeufe : public testing::Test {
protected:
    void SetUp() override
    {
        ProgrammKopieren(wurzel);
        ::setenv("DISPLAY", x.display().c_str(), 1);
    }

    void TearDown() override
    {
        for (const pid_t p : {erster, zweiter}) {
            if (p > 0) {
                ::kill(p, SIGKILL);
                ::waitpid(p, nullptr, 0);
            }
        }
    }

    // Without a runtime folder the program takes <TMPDIR>/runtime-<user>.
    pid_t starten(bool mitLaufzeitordner = true)
    {
        Aufruf aufruf{{(wurzel / "programm" / "schaubild").string()}};
        std::vector<std::string> setzen{"QT_QPA_PLATFORM=xcb",
                                        "XDG_CACHE_HOME=" + (wurzel / "cache").string(),
                                        "XDG_CONFIG_HOME=" + (wurzel / "konfiguration").string(),
                                        "XDG_DATA_HOME=" + (wurzel / "daten").string()};
        std::vector<std::string> ohne;
        if (mitLaufzeitordner) {
            setzen.push_back("XDG_RUNTIME_DIR=" + (wurzel / "laufzeit").string());
        } else {
            ohne.push_back("XDG_RUNTIME_DIR");
            setzen.push_back("TMPDIR=" + (wurzel / "tmp").string());
        }
        aufruf.umgebung = Aufruf::umgebungMit(setzen, ohne);
        return starte(aufruf, wurzel / "lauf.log");
    }

    // Types the term into the shown main window and presses Enter, as the
    // keyboard does (keys sent to a window are not always taken).
    void zeichnen(const std::string& fenster, const char* term)
    {
        xdotool({"windowactivate", "--sync", fenster});
        xdotool({"key", "ctrl+a"});
        xdotool({"type", term});
        xdotool({"key", "Return"});
    }

    // With the first run's main window minimized, a second start shows it
    // and ends with status 0.
    void zweiterStartZeigtDenErsten(const std::string& fenster, bool mitLaufzeitordner)
    {
        xdotool({"windowminimize", "--sync", fenster});
        ASSERT_TRUE(WarteBis([&] { return sichtbaresEingabefenster().empty(); }));
        zweiter = starten(mitLaufzeitordner);
        int status = -1;
        ASSERT_TRUE(WarteBis([&] { return ::waitpid(zweiter, &status, WNOHANG) == zweiter; }));
        zweiter = -1;
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
        EXPECT_TRUE(WarteBis([&] { return sichtbaresEingabefenster() == fenster; }))
            << "the first run's main window is shown";
    }

    fs::path liste() const { return wurzel / "programm" / "schaubild.ini"; }

    XServer x;
    TempFolder wurzel{"zwei-laeufe"};
    pid_t erster = -1;
    pid_t zweiter = -1;
};

} // namespace

TEST_F(ZweiLaeufe, TheSecondStartShowsTheFirstRunAndEnds)
{
    erster = starten();
    std::string fenster;
    ASSERT_TRUE(WarteBis([&] { return !(fenster = sichtbaresEingabefenster()).empty(); }));
    zeichnen(fenster, "x^2");
    ASSERT_TRUE(WarteBis([&] { return fileBytes(liste()) == "x^2\r\n"; }));
    ASSERT_TRUE(WarteBis([&] { return !sichtbaresEingabefenster().empty(); }));

    zweiterStartZeigtDenErsten(fenster, true);

    zeichnen(fenster, "x^3");
    ASSERT_TRUE(WarteBis([&] { return fileBytes(liste()) == "x^3\r\nx^2\r\n"; }))
        << fileBytes(liste());
    ASSERT_EQ(::kill(erster, SIGTERM), 0);
    int status = -1;
    ASSERT_TRUE(WarteBis([&] { return ::waitpid(erster, &status, WNOHANG) == erster; }));
    erster = -1;
    EXPECT_EQ(fileBytes(liste()), "x^3\r\nx^2\r\n") << "every term drawn";
}

TEST_F(ZweiLaeufe, LaterStartsWhileTheFirstIsStoppedSaySoAndEnd)
{
    erster = starten();
    ASSERT_TRUE(WarteBis([&] { return !sichtbaresEingabefenster().empty(); }));
    ASSERT_EQ(::kill(erster, SIGSTOP), 0);
    // Until now the tenth start blocked in connect(), the ones before ended
    // silently; a start that blocks shows no box within the wait's limit.
    for (int start = 1; start <= 10; ++start) {
        zweiter = starten();
        std::string box;
        ASSERT_TRUE(WarteBis([&] {
            box = xdotool({"search", "--onlyvisible", "--pid", std::to_string(zweiter)});
            box = box.substr(0, box.find('\n'));
            return !box.empty();
        })) << "start "
            << start << " shows no message box";
        EXPECT_EQ(xdotool({"getwindowname", box}), "Schaubild\n") << "start " << start;
        xdotool({"windowactivate", "--sync", box});
        xdotool({"key", "Return"});
        int status = -1;
        ASSERT_TRUE(WarteBis([&] { return ::waitpid(zweiter, &status, WNOHANG) == zweiter; }))
            << "start " << start;
        zweiter = -1;
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 1) << "start " << start;
    }
    ASSERT_EQ(::kill(erster, SIGCONT), 0);
}

// Another user made <TMPDIR>/runtime-<user> first: the lock goes to the cache.
TEST_F(ZweiLaeufe, ARuntimeFolderOfAnotherUserStillKeepsToOneRun)
{
    const fs::path fremd =
        wurzel / "tmp" / ("runtime-" + std::string(::getpwuid(::geteuid())->pw_name));
    fs::create_directories(fremd);
    fs::permissions(fremd, fs::perms::owner_all);
    ASSERT_EQ(::chown(fremd.c_str(), 65534, 65534), 0) << "the user nobody";

    erster = starten(false);
    std::string fenster;
    ASSERT_TRUE(WarteBis([&] { return !(fenster = sichtbaresEingabefenster()).empty(); }));
    zweiterStartZeigtDenErsten(fenster, false);
    bool sperre = false;
    for (const auto& eintrag : fs::directory_iterator(wurzel / "cache" / "schaubild"))
        sperre = sperre || eintrag.path().extension() == ".lock";
    EXPECT_TRUE(sperre) << "the lock lies in the cache";
    EXPECT_TRUE(fs::is_empty(fremd));
}

// Symbolic links in place of both locks in the runtime folder (left by a
// program of the user's): the locks go to the cache, and a second start
// still shows the first run rather than a second main window.
TEST_F(ZweiLaeufe, LinksInPlaceOfTheLocksStillKeepToOneRun)
{
    const fs::path ziel = wurzel / "ziel";
    for (const fs::path& datei :
         {liste(), wurzel / "konfiguration" / "schaubild" / "schaubild.ini"})
        fs::create_symlink(ziel,
                           runLockName((wurzel / "laufzeit").string(), datei.string()) + ".lock");

    erster = starten();
    std::string fenster;
    ASSERT_TRUE(WarteBis([&] { return !(fenster = sichtbaresEingabefenster()).empty(); }));
    zweiterStartZeigtDenErsten(fenster, true);
    int sperren = 0;
    for (const auto& eintrag : fs::directory_iterator(wurzel / "cache" / "schaubild"))
        sperren += eintrag.path().extension() == ".lock";
    EXPECT_EQ(sperren, 2) << "the locks lie in the cache";
    EXPECT_FALSE(fs::exists(fs::symlink_status(ziel))) << "nothing made through the links";
}
