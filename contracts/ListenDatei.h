// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file that keeps the function list between runs: one line per list line,
// Windows-1252 bytes, CR LF after every line.
//
// It lives beside the program; where that cannot be written (an installed
// program, a full disk), in the user's configuration folder instead. A program
// under /usr belongs to the package manager, also for root: its list lives in
// the user's folder only. A list that cannot be read is empty; a list that
// cannot be written anywhere is reported, and the files keep what they had. A
// file left alone for what it is (too large, no regular file, another user's
// link) is told of.

#include "contracts/Funktionsliste.h"
#include "contracts/SchreibFehler.h"
#include "platform/Files.h"

#include <optional>
#include <string>

// The program's path with its last four characters replaced by ".ini" when
// the name ends in a dot and three characters; otherwise ".ini" is appended.
std::string ListenDatei(const std::string& Programmdatei);

// "schaubild/schaubild.ini" in the given configuration folder (XDG config home).
std::string BenutzerListenDatei(const std::string& Konfigurationsordner);

// The file's bytes for a list, and a list for the file's bytes (a file that
// a Linux editor saved as UTF-8 is converted).
std::string ListenBytes(const Liste& Zeilen);
Liste ListeAusBytes(const std::string& Bytes);

struct ListenOrte {
    std::string Programmdatei;
    std::string Konfigurationsordner;
};

// The list file of one run: loaded once, saved after every change.
class ListenSpeicher {
public:
    explicit ListenSpeicher(const ListenOrte& Orte);

    // The list of whichever of the two files was written last (by their
    // modification times; the file beside the program on a tie). A file that
    // cannot be read is skipped and never replaced in this run; so is one
    // too large for the list editor, one that is no regular file (a FIFO, a
    // device) and another user's link in a folder all may write (see
    // Hinweis). Empty when nothing is read.
    Liste Laden();

    // Why Laden skipped a file, for the user; empty when it did not.
    // Windows-1252, "\r" between the files.
    const std::string& Hinweis() const { return hinweis_; }

    // Beside the program when that works, otherwise in the user's file; each
    // write replaces the file as a whole or leaves it as it was. Does nothing
    // when the list is what was last loaded or saved. When neither file took
    // the list: why the last one tried did not.
    std::optional<SchreibFehler> Speichern(const Liste& Zeilen);

private:
    struct Datei {
        std::string Pfad;
        bool Gesperrt = false;    // there, but could not be read
        bool Fremd = false;       // the package manager's folder: never touched
        bool Aufgeraeumt = false; // leftover temporaries removed
    };

    FileContent Lesen(Datei& Ort);

    Datei neben_;
    Datei benutzer_;
    std::optional<std::string> gespeichert_;
    std::string hinweis_;
};
