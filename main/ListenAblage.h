#pragma once
// The function list's way to disk during a run. A command may change the list
// several times on its way (the bisection tool's opening sets it, draws and
// draws again); only the finished list is saved, once, after the command. A
// list of the user's that a command replaced as a whole is kept first (see
// ListenSicherungen), so that it can be read back with "Einlesen". Lists of
// the program's own (an example's, the bisection tool's) are not kept: the
// program makes them again, and a bisection's steps would push the user's
// lists out of the newest kept ones.

#include "contracts/ListenDatei.h"
#include "main/ListenSicherungen.h"

#include <ctime>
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

    // The list as it stands after a change.
    void Geaendert(const Liste& Zeilen, ListenAenderung Art);

    // After a command: keeps the list saved before it when the command
    // replaced a list of the user's (not when that was empty or is what the
    // command left), then saves the list as it stands.
    void Sichern(const std::tm& Ortszeit);

private:
    ListenSpeicher speicher_;
    ListenSicherungen sicherungen_;
    Liste gesichert_;
    bool gesichertVomBenutzer_ = true;
    Liste aktuell_;
    bool aktuellVomBenutzer_ = true;
    bool ersetzt_ = false;
};
