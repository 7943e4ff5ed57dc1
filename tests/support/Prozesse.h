// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way the tests run other programs: to their end with what they
// printed (FuehreAus), or as servers started and stopped by PID (starte,
// beende). Children start with fork and exec.

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

struct Aufruf {
    // The program first, looked up on PATH; then its arguments.
    std::vector<std::string> argumente;
    // The whole environment, as "NAME=value" (see umgebungMit).
    std::vector<std::string> umgebung = umgebungMit({});
    // The working folder; empty: this process's.
    std::string ordner = {};
    std::string eingabe = {};
    // When set, standard input is a pipe instead, and this writes into its
    // end from a thread of its own while the program runs; the pipe closes
    // when it returns.
    std::function<void(int fd)> eingabeSchreiben = {};
    // Where standard output goes besides the file that FuehreAus keeps.
    enum class Ausgabe {
        Behalten,
        LeserWeg,    // a pipe whose reader has ended, as in "| true"
        VollePlatte, // /dev/full
    };
    Ausgabe ausgabe = Ausgabe::Behalten;
    // Runs as the user nobody when the test runs as root, so that permission
    // bits hold for it.
    bool alsNiemand = false;
    // RLIM_INFINITY: no limit on the size of the files written.
    rlim_t dateiGrenze = RLIM_INFINITY;
    // FuehreAus ends the program by SIGKILL after this time.
    std::chrono::milliseconds frist = std::chrono::seconds(60);
    // Called again and again while FuehreAus waits, for example to keep the
    // test's windows answering a program that waits for them.
    std::function<void()> waehrenddessen = {};
    // For starte: standard error in this file rather than in the log.
    std::filesystem::path fehlerLog = {};

    // This process's environment without the variables named in `ohne` and
    // with `eintraege` ("NAME=value") in place of those of the same names.
    static std::vector<std::string> umgebungMit(const std::vector<std::string>& eintraege,
                                                const std::vector<std::string>& ohne = {});
};

struct Ergebnis {
    // The exit status; -1 when the program ended by a signal or was ended at
    // the time limit.
    int status = -1;
    bool fristUeberschritten = false;
    std::string ausgabe;
    std::string fehlerausgabe;
};

// Runs the program to its end, standard input from `eingabe`. Throws
// std::runtime_error when it cannot run.
Ergebnis FuehreAus(const Aufruf& aufruf);

// Starts the program with standard input from /dev/null and its output in a
// log file (standard error too, unless fehlerLog names another); `weitergeben` (if not -1) becomes descriptor `als` in the child.
// Throws std::runtime_error when it cannot start.
pid_t starte(const Aufruf& aufruf, const std::filesystem::path& log, int weitergeben = -1,
             int als = -1);
pid_t starte(std::vector<std::string> argumente, std::vector<std::string> umgebung,
             const std::filesystem::path& log, int weitergeben = -1, int als = -1);

// Asks the process to end, forces it after ten seconds, and reaps it.
void beende(pid_t pid);
