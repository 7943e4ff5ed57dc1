// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The function list's way to disk during a run. A command may change the list
// several times on its way (the bisection tool's opening sets it, draws and
// draws again); only the finished list is saved, once, after the command.
// Before a list of the user's on disk gives way to another as a whole, it is
// kept (see ListenSicherungen), so that it can be read back with "Einlesen";
// when it cannot be kept, it stays. Lists of the program's own (an example's,
// the bisection tool's) are not kept: the program makes them again, and a
// bisection's steps would push the user's lists out of the newest kept ones.

#include "contracts/ListenDatei.h"
#include "main/ListenSicherungen.h"

#include <ctime>
#include <optional>
#include <string>

enum class ListenAenderung {
    Ergaenzt,    // a merge of the term drawn, or the tidying of blank lines
    VomProgramm, // replaced by an example or the bisection tool
    VomBenutzer, // replaced by the lines the user wrote in the list editor
};

class ListenAblage {
public:
    ListenAblage(const ListenOrte& Orte, const std::string& Sicherungsordner);

    // The list of the list file: the user's.
    Liste Laden();
    // Why Laden left a list file alone, for the user; empty when it did not.
    const std::string& LadeHinweis() const { return speicher_.Hinweis(); }

    // The list as it stands after a change. A replacement first keeps the
    // user's list that is on disk (not when that is empty or what replaces
    // it); when that fails, a PlatformError says why and nothing changes.
    void Geaendert(const Liste& Zeilen, ListenAenderung Art, const std::tm& Ortszeit);

    // After a command: saves the list as it stands. When that fails, the
    // message for the user; once, until saving works again.
    std::optional<std::string> Sichern();

private:
    ListenSpeicher speicher_;
    ListenSicherungen sicherungen_;
    // What is on disk.
    Liste gesichert_;
    bool gesichertVomBenutzer_ = true;
    Liste aktuell_;
    bool aktuellVomBenutzer_ = true;
    bool fehlerGemeldet_ = false;
};
