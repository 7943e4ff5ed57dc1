// SPDX-License-Identifier: GPL-3.0-or-later
// The real program in a folder of its own: how its run ends on the signals of
// logging out, shutting down and Ctrl+C, and on a full file-size limit.
#include "tests/support/FileBytes.h"
#include "tests/support/PrivateCupsd.h"
#include "tests/support/Programmpfad.h"
#include "tests/support/Prozesse.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WarteBis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> eintraege(const fs::path& ordner)
{
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(ordner))
        namen.push_back(e.path().filename().string());
    std::sort(namen.begin(), namen.end());
    return namen;
}

// Waits up to 60 s (a loaded machine starts a debug build slowly).
class Programm : public testing::Test {
protected:
    void SetUp() override { ProgrammKopieren(wurzel); }

    void TearDown() override
    {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }

    fs::path programm() const { return wurzel / "programm" / "schaubild"; }
    fs::path liste() const { return wurzel / "programm" / "schaubild.ini"; }
    fs::path benutzerOrdner() const { return wurzel / "konfiguration" / "schaubild"; }

    // Starts the program offscreen; writes beyond `groesse` bytes fail.
    void starten(rlim_t groesse = RLIM_INFINITY)
    {
        Aufruf aufruf{{programm().string()}};
        aufruf.umgebung = Aufruf::umgebungMit(
            {"QT_QPA_PLATFORM=offscreen", "XDG_RUNTIME_DIR=" + (wurzel / "laufzeit").string(),
             "XDG_CONFIG_HOME=" + (wurzel / "konfiguration").string(),
             "XDG_CACHE_HOME=" + (wurzel / "cache").string()});
        aufruf.dateiGrenze = groesse;
        pid = starte(aufruf, wurzel / "lauf.log");
    }

    // How the run ended: waits up to 60 s.
    int ende()
    {
        int status = -1;
        WarteBis([&] { return ::waitpid(pid, &status, WNOHANG) == pid; });
        if (status != -1)
            pid = -1;
        return status;
    }

    // Short, so that the run's socket fits in the runtime folder.
    TempFolder wurzel{"programm-ende"};
    pid_t pid = -1;
};

} // namespace

// The first paint removes the blank lines, a change of the list that is saved
// at once; then the signal ends the run through the normal end.
TEST_F(Programm, SignalToEndSavesAndEndsInOrder)
{
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        writeBytes(liste(), "x^2\r\n\r\n  \r\nKreis  1,5 0 1/10 clred\r\n");
        starten();
        ASSERT_TRUE(WarteBis([&] {
            return fileBytes(liste()) == "x^2\r\nKreis  1,5 0 1/10 clred\r\n";
        })) << "the tidied list was not saved while the program ran";
        ASSERT_EQ(::kill(pid, signal), 0);
        const int status = ende();
        ASSERT_TRUE(WIFEXITED(status))
            << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(WEXITSTATUS(status), 128 + signal);
        EXPECT_EQ(fileBytes(liste()), "x^2\r\nKreis  1,5 0 1/10 clred\r\n");
        EXPECT_EQ(eintraege(wurzel / "programm"),
                  (std::vector<std::string>{"schaubild", "schaubild.ini"}));
    }
}

// Saving the tidied list needs more than 8 bytes: the write fails beside the
// program and in the user's file, the run goes on and the old file stays.
TEST_F(Programm, WriteBeyondTheFileSizeLimitFailsWithoutEndingTheRun)
{
    const std::string alt = "1/3*x^3-3*x\r\n\r\nx^2-3\r\n";
    writeBytes(liste(), alt);
    starten(8);
    // The user's folder is made once saving beside the program has failed.
    ASSERT_TRUE(WarteBis([&] {
        return fs::is_directory(benutzerOrdner()) || ::waitpid(pid, nullptr, WNOHANG) != 0;
    }));
    ASSERT_TRUE(fs::is_directory(benutzerOrdner())) << "the program ended before saving failed";
    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    const int status = ende();
    ASSERT_TRUE(WIFEXITED(status))
        << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
    EXPECT_EQ(fileBytes(liste()), alt);
    EXPECT_EQ(eintraege(wurzel / "programm"),
              (std::vector<std::string>{"schaubild", "schaubild.ini"}));
    EXPECT_TRUE(eintraege(benutzerOrdner()).empty());
}

// A sparse terabyte as the list file aborted every start, a FIFO blocked it:
// such a file is not read, the run goes on with an empty list, and the file
// stays as it was.
TEST_F(Programm, AListFileOfNoUseIsLeftAloneAndTheRunGoesOn)
{
    enum class Art { Terabyte, Fifo, DevZero };
    for (const Art art : {Art::Terabyte, Art::Fifo, Art::DevZero}) {
        const char* const was = art == Art::Terabyte ? "a sparse terabyte"
            : art == Art::Fifo                       ? "a FIFO"
                                                     : "a link to /dev/zero";
        SCOPED_TRACE(was);
        fs::remove_all(wurzel / "laufzeit");
        fs::create_directories(wurzel / "laufzeit");
        fs::permissions(wurzel / "laufzeit", fs::perms::owner_all);
        fs::remove(liste());
        if (art == Art::Terabyte) {
            writeBytes(liste(), "");
            fs::resize_file(liste(), std::uintmax_t(1) << 40);
        } else if (art == Art::Fifo) {
            ASSERT_EQ(::mkfifo(liste().c_str(), 0600), 0);
        } else {
            fs::create_symlink("/dev/zero", liste());
        }
        const auto geschrieben = fs::symlink_status(liste()).type() == fs::file_type::symlink
            ? fs::file_time_type{}
            : fs::last_write_time(liste());
        starten();
        // The run's lock is taken right before the list is loaded; an ended
        // run is left to ende().
        ASSERT_TRUE(WarteBis([&] {
            siginfo_t info{};
            return !eintraege(wurzel / "laufzeit").empty() ||
                (::waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
                 info.si_pid == pid);
        }));
        ASSERT_EQ(::kill(pid, SIGTERM), 0);
        const int status = ende();
        ASSERT_TRUE(WIFEXITED(status))
            << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
        EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
        if (art == Art::Terabyte) {
            EXPECT_EQ(fs::file_size(liste()), std::uintmax_t(1) << 40);
            EXPECT_EQ(fs::last_write_time(liste()), geschrieben);
        } else if (art == Art::Fifo) {
            EXPECT_EQ(fs::symlink_status(liste()).type(), fs::file_type::fifo);
            EXPECT_EQ(fs::last_write_time(liste()), geschrieben);
        } else {
            EXPECT_EQ(fs::read_symlink(liste()), "/dev/zero");
        }
        EXPECT_EQ(eintraege(wurzel / "programm"),
                  (std::vector<std::string>{"schaubild", "schaubild.ini"}));
    }
}

// SIGTERM while a print waits on a full queue: the sending stops, and the run
// ends the normal way at once, neither after the queue's half minute nor cut
// short by the alarm.
TEST_F(Programm, SigtermWhileAPrintWaitsOnAFullQueueEndsTheRunAtOnce)
{
    PrivateCupsd cupsd{"TestRaw", 20};
    cupsd.stopQueue();
    const fs::path ausgabe = wurzel / "ausgabe";
    Aufruf aufruf{{ProgrammPfad("DRUCKENDER_LAUF")}};
    aufruf.umgebung = Aufruf::umgebungMit({"QT_QPA_PLATFORM=offscreen"});
    aufruf.fehlerLog = wurzel / "fehler.log";
    pid = starte(aufruf, ausgabe);
    ASSERT_TRUE(WarteBis([&] { return fileBytes(ausgabe) == "wartet\n"; }))
        << fileBytes(wurzel / "fehler.log");
    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    int status = -1;
    ASSERT_TRUE(
        WarteBis([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, std::chrono::seconds(10)))
        << "still running 10 s after SIGTERM";
    pid = -1;
    EXPECT_EQ(fileBytes(ausgabe), "wartet\nbeendet\n")
        << "the alarm cut the end short: the sending thread went on";
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
    EXPECT_EQ(cupsd.jobNames().size(), 20u);
}

// A main thread that never returns to the event loop cannot end the run the
// normal way; the signal still ends it within 5 s, and the list saved after
// the last command is on disk.
TEST_F(Programm, SignalEndsARunWhoseMainThreadIsBlocked)
{
    const fs::path ausgabe = wurzel / "ausgabe";
    const std::string lauf = ProgrammPfad("BLOCKIERTER_LAUF");
    Aufruf aufruf{{lauf, programm().string(), (wurzel / "konfiguration").string(),
                   (wurzel / "daten").string()}};
    aufruf.umgebung = Aufruf::umgebungMit(
        {"QT_QPA_PLATFORM=offscreen", "XDG_RUNTIME_DIR=" + (wurzel / "laufzeit").string()});
    aufruf.fehlerLog = wurzel / "fehler.log";
    pid = starte(aufruf, ausgabe);
    ASSERT_TRUE(WarteBis([&] { return fileBytes(ausgabe) == "blockiert\n"; }))
        << "the run did not block";
    EXPECT_EQ(fileBytes(liste()), "x^2\r\n");
    const auto gesendet = std::chrono::steady_clock::now();
    ASSERT_EQ(::kill(pid, SIGTERM), 0);
    int status = -1;
    while (::waitpid(pid, &status, WNOHANG) == 0 &&
           std::chrono::steady_clock::now() - gesendet < std::chrono::seconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const auto dauer = std::chrono::steady_clock::now() - gesendet;
    ASSERT_NE(status, -1) << "still running 10 s after the signal";
    pid = -1;
    EXPECT_LT(dauer, std::chrono::seconds(5));
    ASSERT_TRUE(WIFEXITED(status))
        << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
    EXPECT_EQ(WEXITSTATUS(status), 128 + SIGTERM);
    EXPECT_EQ(fileBytes(liste()), "x^2\r\n");
    EXPECT_EQ(eintraege(wurzel / "programm"),
              (std::vector<std::string>{"schaubild", "schaubild.ini"}));
}
