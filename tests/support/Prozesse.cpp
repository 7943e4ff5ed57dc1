// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/Prozesse.h"

#include "tests/support/FileBytes.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

constexpr uid_t nobody = 65534;

// The texts as exec takes arguments and environment: pointers into them,
// ended by a null pointer.
std::vector<char*> zeiger(std::vector<std::string>& texte)
{
    // The pointers refer into the strings of `texte`, so they hold only while that vector lives
    // unchanged; kind keeps its own copies alive across the fork.
    std::vector<char*> z;
    for (auto& t : texte)
        z.push_back(t.data());
    z.push_back(nullptr);
    return z;
}

// The text before the first '='. An entry without '=' counts whole as its name, because find gives
// npos and substr then takes the rest: "PATH=/bin" gives "PATH".
std::string name(const std::string& eintrag) { return eintrag.substr(0, eintrag.find('=')); }

// The child's standard streams, and a descriptor it gets besides.
struct Stroeme {
    int ein;
    int aus;
    int fehler;
    // -1 means no extra descriptor; otherwise the child duplicates `weitergeben` onto descriptor
    // number `als`.
    int weitergeben = -1;
    int als = -1;
};

// Only async-signal-safe calls between fork and exec; a failed exec tells
// its errno through `meldung`.
[[noreturn]] void werde(const Aufruf& aufruf, const Stroeme& s, char* const* argv,
                        char* const* envp, int meldung)
{
    // Holds the first errno met; each later step runs only while it is still 0, so the parent
    // learns of the earliest failure.
    int fehler = 0;
    // As from a shell, whatever the test process ignores.
    if (::signal(SIGPIPE, SIG_DFL) == SIG_ERR)
        fehler = errno;
    // dup2 does not carry O_CLOEXEC over to the new descriptor, so the three streams survive exec
    // while the originals, opened with O_CLOEXEC, close.
    if (fehler || ::dup2(s.ein, STDIN_FILENO) < 0 || ::dup2(s.aus, STDOUT_FILENO) < 0 ||
        ::dup2(s.fehler, STDERR_FILENO) < 0 ||
        (s.weitergeben >= 0 && ::dup2(s.weitergeben, s.als) < 0) ||
        (!aufruf.ordner.empty() && ::chdir(aufruf.ordner.c_str()) != 0))
        fehler = errno;
    // Soft and hard limit are the same, so the child cannot raise it; a write past it raises
    // SIGXFSZ.
    const rlimit grenze{aufruf.dateiGrenze, aufruf.dateiGrenze};
    if (!fehler && aufruf.dateiGrenze != RLIM_INFINITY && ::setrlimit(RLIMIT_FSIZE, &grenze) != 0)
        fehler = errno;
    // Groups and gid are dropped before the uid, since after setuid the process may no longer
    // change them. Without root the child keeps this process's user.
    if (!fehler && aufruf.alsNiemand && ::geteuid() == 0 &&
        (::setgroups(0, nullptr) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0))
        fehler = errno;
    if (!fehler) {
        ::execvpe(argv[0], argv, envp);
        fehler = errno;
    }
    // On success the O_CLOEXEC pipe end closes at exec and nothing is written; here the errno goes
    // to the parent. _exit skips the atexit handlers and stdio buffers the fork copied.
    [[maybe_unused]] const auto geschrieben = ::write(meldung, &fehler, sizeof fehler);
    ::_exit(127);
}

pid_t kind(const Aufruf& aufruf, const Stroeme& stroeme)
{
    // Copies, so that zeiger can hand out writable char pointers without touching `aufruf`.
    std::vector<std::string> argumente = aufruf.argumente;
    std::vector<std::string> umgebung = aufruf.umgebung;
    const auto argv = zeiger(argumente);
    const auto envp = zeiger(umgebung);
    int meldung[2];
    if (argumente.empty() || ::pipe2(meldung, O_CLOEXEC) != 0)
        throw std::runtime_error("nothing to start");
    const pid_t pid = ::fork();
    if (pid == 0)
        werde(aufruf, stroeme, argv.data(), envp.data(), meldung[1]);
    ::close(meldung[1]);
    int fehler = 0;
    ssize_t gelesen;
    // 0 bytes: the exec succeeded and the pipe closed; more than 0: the child sent its errno.
    // Interrupted reads are retried.
    while ((gelesen = ::read(meldung[0], &fehler, sizeof fehler)) < 0 && errno == EINTR) {
    }
    ::close(meldung[0]);
    if (pid < 0)
        throw std::runtime_error(argumente[0] + " not started: cannot fork");
    if (gelesen > 0) {
        ::waitpid(pid, nullptr, 0);
        throw std::runtime_error(argumente[0] + " not started: " + std::strerror(fehler));
    }
    return pid;
}

int geoeffnet(const std::string& pfad, int art)
{
    // Mode 0600 counts only when O_CREAT makes the file.
    const int fd = ::open(pfad.c_str(), art | O_CLOEXEC, 0600);
    if (fd < 0)
        throw std::runtime_error("cannot open " + pfad);
    return fd;
}

} // namespace

std::vector<std::string> Aufruf::umgebungMit(const std::vector<std::string>& eintraege,
                                             const std::vector<std::string>& ohne)
{
    // Names in `eintraege` are dropped too, so they replace, not duplicate: with HOME=/root in the
    // environment and {"HOME=/x"}, only HOME=/x remains, at the end.
    std::vector<std::string> weg = ohne;
    for (const std::string& e : eintraege)
        weg.push_back(name(e));
    std::vector<std::string> umgebung;
    for (char** e = environ; *e; ++e)
        if (std::find(weg.begin(), weg.end(), name(*e)) == weg.end())
            umgebung.emplace_back(*e);
    umgebung.insert(umgebung.end(), eintraege.begin(), eintraege.end());
    return umgebung;
}

Ergebnis FuehreAus(const Aufruf& aufruf)
{
    // The child's streams, removed with them.
    const TempFolder ordner{"schaubild-lauf"};
    writeBytes(ordner / "ein", aufruf.eingabe);
    Stroeme s{geoeffnet(ordner / "ein", O_RDONLY), geoeffnet(ordner / "aus", O_WRONLY | O_CREAT),
              geoeffnet(ordner / "fehler", O_WRONLY | O_CREAT)};
    int schreibEnde = -1;
    int rohr[2];
    // If pipe2 fails, schreibEnde stays -1 and the check before the start throws.
    if (aufruf.eingabeSchreiben && ::pipe2(rohr, O_CLOEXEC) == 0) {
        ::close(s.ein);
        s.ein = rohr[0];
        schreibEnde = rohr[1];
    }
    // On /dev/full every write fails with ENOSPC. For LeserWeg the read end closes at once, so the
    // child's writes meet EPIPE or the SIGPIPE that werde set back to default.
    if (aufruf.ausgabe == Aufruf::Ausgabe::VollePlatte) {
        ::close(s.aus);
        s.aus = geoeffnet("/dev/full", O_WRONLY);
    } else if (aufruf.ausgabe == Aufruf::Ausgabe::LeserWeg && ::pipe2(rohr, O_CLOEXEC) == 0) {
        ::close(rohr[0]);
        ::close(s.aus);
        s.aus = rohr[1];
    }
    pid_t pid = -1;
    try {
        if (aufruf.eingabeSchreiben && schreibEnde < 0)
            throw std::runtime_error("no pipe for standard input");
        pid = kind(aufruf, s);
    } catch (...) {
        for (int fd : {s.ein, s.aus, s.fehler, schreibEnde})
            if (fd >= 0)
                ::close(fd);
        throw;
    }
    // The child holds its own duplicates; closing these leaves the child the only reader of the
    // stdin pipe.
    for (int fd : {s.ein, s.aus, s.fehler})
        ::close(fd);
    std::thread schreiber;
    if (schreibEnde >= 0) {
        // A program that ends before it read everything must not end the test.
        std::signal(SIGPIPE, SIG_IGN);
        // The thread is joined before FuehreAus returns, so the reference to `aufruf` stays valid.
        schreiber = std::thread([&aufruf, schreibEnde] {
            aufruf.eingabeSchreiben(schreibEnde);
            ::close(schreibEnde);
        });
    }

    Ergebnis ergebnis;
    const auto ende = std::chrono::steady_clock::now() + aufruf.frist;
    int status = 0;
    // waitpid gives 0 while the child runs; every 5 ms the deadline is checked and waehrenddessen
    // called.
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > ende) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            ergebnis.fristUeberschritten = true;
            break;
        }
        if (aufruf.waehrenddessen)
            aufruf.waehrenddessen();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (aufruf.waehrenddessen)
        aufruf.waehrenddessen();
    if (schreiber.joinable())
        schreiber.join();
    // Killed at the deadline or ended by a signal: status stays -1.
    if (!ergebnis.fristUeberschritten && WIFEXITED(status))
        ergebnis.status = WEXITSTATUS(status);
    // Read before `ordner` goes out of scope and removes the files.
    ergebnis.ausgabe = fileBytes(ordner / "aus");
    ergebnis.fehlerausgabe = fileBytes(ordner / "fehler");
    return ergebnis;
}

pid_t starte(const Aufruf& aufruf, const std::filesystem::path& log, int weitergeben, int als)
{
    // Every descriptor opened here, so any throw closes them all; `fehler` may be `aus` and is
    // then not added twice.
    std::vector<int> offen;
    const auto oeffne = [&](const std::filesystem::path& pfad, int art) {
        offen.push_back(geoeffnet(pfad.string(), art));
        return offen.back();
    };
    try {
        const int ein = oeffne("/dev/null", O_RDONLY);
        const int aus = oeffne(log, O_WRONLY | O_CREAT | O_APPEND);
        const int fehler = aufruf.fehlerLog.empty()
            ? aus
            : oeffne(aufruf.fehlerLog, O_WRONLY | O_CREAT | O_APPEND);
        const pid_t pid = kind(aufruf, {ein, aus, fehler, weitergeben, als});
        for (int fd : offen)
            ::close(fd);
        return pid;
    } catch (...) {
        for (int fd : offen)
            ::close(fd);
        throw;
    }
}

pid_t starte(std::vector<std::string> argumente, std::vector<std::string> umgebung,
             const std::filesystem::path& log, int weitergeben, int als)
{
    Aufruf aufruf{std::move(argumente)};
    aufruf.umgebung = std::move(umgebung);
    return starte(aufruf, log, weitergeben, als);
}

void beende(pid_t pid)
{
    // kill with 0 or -1 would signal the whole process group or every process, so such values do
    // nothing.
    if (pid <= 0)
        return;
    ::kill(pid, SIGTERM);
    // After SIGTERM it checks every 10 ms for up to ten seconds; waitpid also reaps, and an error
    // from it ends the loop as well.
    const auto grenze = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > grenze) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}
