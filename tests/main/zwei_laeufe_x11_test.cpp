// Two starts of the real program with the same list file under real X: the
// second shows the first run's main window and ends, and the list holds
// every term drawn.
#include "tests/support/FileBytes.h"
#include "tests/support/Programmpfad.h"
#include "tests/support/Prozesse.h"
#include "tests/support/XServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool warteBis(const std::function<bool()>& bedingung)
{
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < ende) {
        if (bedingung())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return bedingung();
}

// xdotool's output; the display is the test's.
std::string xdotool(std::vector<std::string> argumente)
{
    argumente.insert(argumente.begin(), "xdotool");
    return fuehreAus(Aufruf{argumente}).ausgabe;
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
        wurzel = fs::temp_directory_path() / ("zwei-laeufe-" + std::to_string(::getpid()));
        fs::remove_all(wurzel);
        fs::create_directories(wurzel / "programm");
        fs::create_directories(wurzel / "laufzeit");
        fs::permissions(wurzel / "laufzeit", fs::perms::owner_all);
        fs::copy_file(programmPfad("SCHAUBILD_PROGRAMM"), wurzel / "programm" / "schaubild");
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
        fs::remove_all(wurzel);
    }

    pid_t starten()
    {
        Aufruf aufruf{{(wurzel / "programm" / "schaubild").string()}};
        aufruf.umgebung = Aufruf::umgebungMit(
            {"QT_QPA_PLATFORM=xcb", "XDG_RUNTIME_DIR=" + (wurzel / "laufzeit").string(),
             "XDG_CONFIG_HOME=" + (wurzel / "konfiguration").string(),
             "XDG_DATA_HOME=" + (wurzel / "daten").string()});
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

    fs::path liste() const { return wurzel / "programm" / "schaubild.ini"; }

    XServer x;
    fs::path wurzel;
    pid_t erster = -1;
    pid_t zweiter = -1;
};

} // namespace

TEST_F(ZweiLaeufe, TheSecondStartShowsTheFirstRunAndEnds)
{
    erster = starten();
    std::string fenster;
    ASSERT_TRUE(warteBis([&] { return !(fenster = sichtbaresEingabefenster()).empty(); }));
    zeichnen(fenster, "x^2");
    ASSERT_TRUE(warteBis([&] { return fileBytes(liste()) == "x^2\r\n"; }));
    ASSERT_TRUE(warteBis([&] { return !sichtbaresEingabefenster().empty(); }));

    xdotool({"windowminimize", "--sync", fenster});
    ASSERT_TRUE(warteBis([&] { return sichtbaresEingabefenster().empty(); }));

    zweiter = starten();
    int status = -1;
    ASSERT_TRUE(warteBis([&] { return ::waitpid(zweiter, &status, WNOHANG) == zweiter; }));
    zweiter = -1;
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(warteBis([&] { return sichtbaresEingabefenster() == fenster; }))
        << "the first run's main window is shown";

    zeichnen(fenster, "x^3");
    ASSERT_TRUE(warteBis([&] { return fileBytes(liste()) == "x^3\r\nx^2\r\n"; }))
        << fileBytes(liste());
    ASSERT_EQ(::kill(erster, SIGTERM), 0);
    ASSERT_TRUE(warteBis([&] { return ::waitpid(erster, &status, WNOHANG) == erster; }));
    erster = -1;
    EXPECT_EQ(fileBytes(liste()), "x^3\r\nx^2\r\n") << "every term drawn";
}
