// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lists that a command replaced, kept in a folder of the user's own as text
// files that "Einlesen" of the list editor reads back: one list line per
// line, CR LF, Windows-1252, named after the local time of keeping, for
// example "Liste 2026-12-17 08-15-00.txt". The newest 20 by the time in their
// names stay. A name whose time is no time or lies in the future (a clock set
// too far forward, then corrected) counts as older than every other, and
// among those the one written longest ago goes first: the copies the user
// made last stay, whatever the clock said before.

#include "contracts/Liste.h"
#include "contracts/SchreibFehler.h"

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// "schaubild" in the given data folder (XDG data home).
std::string SicherungsOrdner(const std::string& Datenordner);

// The name of a kept list; Nummer 1 gives none, 2 to 99 tell lists of the
// same second apart ("_02" and on: "_" sorts after ".", so the names sort by
// age).
std::string SicherungsName(const std::tm& Ortszeit, int Nummer);
bool IstSicherungsName(const std::string& Name);

class ListenSicherungen {
public:
    static constexpr std::size_t Hoechstens = 20;

    explicit ListenSicherungen(std::string Ordner);

    // Writes the list under a new name of the time, then removes the oldest
    // kept lists beyond Hoechstens; a list that the newest kept one holds
    // already is not written again. Why nothing could be kept, if so.
    std::optional<SchreibFehler> Behalten(const Liste& Zeilen, const std::tm& Ortszeit);

private:
    struct Sicherung {
        bool ZeitImNamen; // a time of the past (or of now) in the name
        std::filesystem::file_time_type Geschrieben;
        std::string Name;
    };
    // The kept lists of the folder, the oldest first; a name later than
    // Spaetestens tells no time of the past.
    std::vector<Sicherung> Vorhandene(const std::string& Spaetestens) const;
    void Aufraeumen(const std::string& Neu, const std::string& Spaetestens);

    std::string ordner_;
};
