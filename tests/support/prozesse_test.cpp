// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' process runner against the shell and the system's small tools.
#include "tests/support/FileBytes.h"
#include "tests/support/Prozesse.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WarteBis.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// One case: a call with the status, standard output and error output it should give.
struct Fall {
    const char* name;
    Aufruf aufruf;
    int status;
    std::string ausgabe;
    std::string fehlerausgabe;
};

// The script goes through sh -c, so the shell parses it; the other cases give their arguments
// straight to the program.
Aufruf sh(const std::string& skript) { return Aufruf{{"sh", "-c", skript}}; }

// Takes the call by value and lets the lambda change that copy, so a case can set fields inside
// the array's initializer.
Aufruf mit(Aufruf aufruf, const std::function<void(Aufruf&)>& aendern)
{
    aendern(aufruf);
    return aufruf;
}

} // namespace

TEST(Prozesse, RunsToTheEndWithStatusAndOutput)
{
    const TempFolder eigener{"prozesse-test"};
    const std::string ordner = eigener.string();
    const Fall faelle[] = {
        {"status and both streams", sh("echo aus; echo fehler >&2; exit 3"), 3, "aus\n",
         "fehler\n"},
        {"arguments as given, no shell", Aufruf{{"printf", "%s|", "a b", "'c'"}}, 0, "a b|'c'|",
         ""},
        {"standard input", mit(Aufruf{{"cat"}}, [](Aufruf& a) { a.eingabe = "x^2\r\n"; }), 0,
         "x^2\r\n", ""},
        {"environment replaced and left out",
         mit(Aufruf{{"printenv", "HOME", "DISPLAY"}},
             [](Aufruf& a) { a.umgebung = Aufruf::umgebungMit({"HOME=/neu"}, {"DISPLAY"}); }),
         1, "/neu\n", ""},
        {"working folder", mit(Aufruf{{"pwd"}}, [&](Aufruf& a) { a.ordner = ordner; }), 0,
         ordner + "\n", ""},
        {"file size limit",
         mit(sh("trap \"\" XFSZ; head -c 100 /dev/zero > \"$0\" 2>/dev/null; wc -c < \"$0\""),
             [&](Aufruf& a) {
                 // After the script, this argument becomes the shell's $0; trap "" XFSZ keeps the
                 // shell from dying on SIGXFSZ, so head writes only as far as the limit and wc
                 // reports 10 bytes.
                 a.argumente.push_back(eigener / "gross");
                 // 100 bytes are asked for, 10 allowed.
                 a.dateiGrenze = 10;
             }),
         0, "10\n", ""},
        {"ended by a signal", sh("kill -TERM $$"), -1, "", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const Ergebnis e = FuehreAus(f.aufruf);
        // printenv exits with 1 when a variable is missing, so taking DISPLAY out gives status 1
        // with HOME still printed; a program ended by a signal gives -1.
        EXPECT_EQ(e.status, f.status);
        EXPECT_FALSE(e.fristUeberschritten);
        EXPECT_EQ(e.ausgabe, f.ausgabe);
        EXPECT_EQ(e.fehlerausgabe, f.fehlerausgabe);
    }
}

TEST(Prozesse, RunsAsNobodyWhenRoot)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can become nobody";
    const Ergebnis e = FuehreAus(mit(Aufruf{{"id", "-u"}}, [](Aufruf& a) { a.alsNiemand = true; }));
    // The test expects nobody's user id to be 65534.
    EXPECT_EQ(e.ausgabe, "65534\n");
}

TEST(Prozesse, EndsAProgramAtItsTimeLimitAndKeepsTheTestGoing)
{
    // The count shows waehrenddessen runs more than once while the program is awaited, not just at
    // its start or end.
    int gewartet = 0;
    const auto beginn = std::chrono::steady_clock::now();
    const Ergebnis e = FuehreAus(mit(Aufruf{{"sleep", "30"}}, [&](Aufruf& a) {
        a.frist = std::chrono::milliseconds(300);
        a.waehrenddessen = [&] { ++gewartet; };
    }));
    // Far below the 30 seconds of sleep, so the program was ended at its limit rather than waited
    // out.
    EXPECT_LT(std::chrono::steady_clock::now() - beginn, std::chrono::seconds(10));
    EXPECT_TRUE(e.fristUeberschritten);
    EXPECT_EQ(e.status, -1);
    EXPECT_GT(gewartet, 1);
}

TEST(Prozesse, AProgramThatCannotStartThrows)
{
    EXPECT_THROW(FuehreAus(Aufruf{{"schaubild-gibt-es-nicht"}}), std::runtime_error);
    // Both runners throw for a program they cannot start, instead of returning a status.
    EXPECT_THROW(starte(Aufruf{{"/nirgends/server"}}, "/dev/null"), std::runtime_error);
}

TEST(Prozesse, AServerRunsUntilItIsStopped)
{
    const TempFolder eigener{"prozesse-test"};
    const std::string log = eigener / "server.log";
    // exec replaces the shell by sleep, so the returned PID stays the running server; both output
    // streams land in the one log.
    const pid_t pid = starte(sh("echo bereit; echo fehler >&2; exec sleep 30"), log);
    EXPECT_TRUE(WarteBis([&] { return fileBytes(log) == "bereit\nfehler\n"; })) << fileBytes(log);
    // WNOHANG makes waitpid return 0 at once while the child is still running.
    EXPECT_EQ(::waitpid(pid, nullptr, WNOHANG), 0) << "still running";
    beende(pid);
    // A stopped but unreaped child would still answer kill with 0, so -1 shows beende also reaped
    // it.
    EXPECT_EQ(::kill(pid, 0), -1) << "stopped and reaped";
}
