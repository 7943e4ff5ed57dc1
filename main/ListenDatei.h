#pragma once
// The file that keeps the function list between runs: one line per list line,
// Windows-1252 bytes, CR LF after every line.
//
// It lives beside the program. Where the program's folder cannot be written
// (an installed program), it lives in the user's configuration folder
// instead. Errors are swallowed: a list that cannot be read is empty, a list
// that cannot be written is lost for this run.

#include "main/Funktionsliste.h"

#include <string>

// The program's path with its last four characters replaced by ".ini" when
// the name ends in a dot and three characters; otherwise ".ini" is appended.
std::string ListenDatei(const std::string& Programmdatei);

// "schaubild/schaubild.ini" in the given configuration folder (XDG config home).
std::string BenutzerListenDatei(const std::string& Konfigurationsordner);

// The file's bytes for a list, and a list for the file's bytes.
std::string ListenBytes(const Liste& Zeilen);
Liste ListeAusBytes(const std::string& Bytes);

struct ListenOrte {
    std::string Programmdatei;
    std::string Konfigurationsordner;
};

// The user's file when the program's folder cannot be written and that file
// exists; otherwise the file beside the program when it exists, else the
// user's file. Empty when nothing is read.
Liste ListeLaden(const ListenOrte& Orte);

// Beside the program when that works, otherwise in the user's file. Each
// write replaces the file as a whole or leaves it as it was.
void ListeSpeichern(const ListenOrte& Orte, const Liste& Zeilen);
