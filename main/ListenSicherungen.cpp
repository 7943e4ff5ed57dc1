// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/ListenSicherungen.h"

#include "contracts/ListenDatei.h"
#include "platform/Cp1252Text.h"
#include "platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr char Vorsilbe[] = "Liste ";
constexpr char Endung[] = ".txt";
// "2026-12-17 08-15-00"
constexpr std::size_t ZeitLaenge = 19;
constexpr int HoechsteNummer = 99;

// Names made at a local time up to this much ahead of the keeping's count as
// of the past: a change of time zone or of summer time shifts local times by
// hours.
constexpr int NachsichtStunden = 26;

bool nurZiffern(const std::string& Text, std::size_t Anfang, std::size_t Laenge)
{
    return std::all_of(Text.begin() + std::ptrdiff_t(Anfang),
                       Text.begin() + std::ptrdiff_t(Anfang + Laenge),
                       [](char c) { return c >= '0' && c <= '9'; });
}

int zahl(const std::string& Name, std::size_t Anfang, std::size_t Laenge)
{
    return std::stoi(Name.substr(Anfang, Laenge));
}

// The name of a kept list tells a time that a clock can show.
bool echteZeit(const std::string& Name)
{
    const std::size_t t = sizeof Vorsilbe - 1;
    const int monat = zahl(Name, t + 5, 2);
    const int tag = zahl(Name, t + 8, 2);
    return monat >= 1 && monat <= 12 && tag >= 1 && tag <= 31 && zahl(Name, t + 11, 2) <= 23 &&
        zahl(Name, t + 14, 2) <= 59 && zahl(Name, t + 17, 2) <= 60;
}

// The latest name of a kept list that tells a time of the past: that of
// Ortszeit plus the leeway, with the highest number.
std::string spaetesterName(const std::tm& Ortszeit)
{
    std::tm spaeter = Ortszeit;
    spaeter.tm_hour += NachsichtStunden;
    // Normalises the fields without a time zone's say.
    const std::time_t sekunden = ::timegm(&spaeter);
    ::gmtime_r(&sekunden, &spaeter);
    return SicherungsName(spaeter, HoechsteNummer);
}

} // namespace

std::string SicherungsOrdner(const std::string& Datenordner) { return Datenordner + "/schaubild"; }

std::string SicherungsName(const std::tm& Ortszeit, int Nummer)
{
    char zeit[96];
    std::snprintf(zeit, sizeof zeit, "%04d-%02d-%02d %02d-%02d-%02d", Ortszeit.tm_year + 1900,
                  Ortszeit.tm_mon + 1, Ortszeit.tm_mday, Ortszeit.tm_hour, Ortszeit.tm_min,
                  Ortszeit.tm_sec);
    std::string name = Vorsilbe + std::string(zeit);
    if (Nummer > 1) {
        char nummer[16];
        std::snprintf(nummer, sizeof nummer, "_%02d", Nummer);
        name += nummer;
    }
    return name + Endung;
}

bool IstSicherungsName(const std::string& Name)
{
    const std::size_t vorne = sizeof Vorsilbe - 1;
    const std::size_t hinten = sizeof Endung - 1;
    if (!Name.starts_with(Vorsilbe) || !Name.ends_with(Endung))
        return false;
    const std::size_t mitte = Name.size() - vorne - hinten;
    if (mitte != ZeitLaenge && mitte != ZeitLaenge + 3)
        return false;
    const std::string zeit = Name.substr(vorne, mitte);
    const bool zeitPasst = nurZiffern(zeit, 0, 4) && zeit[4] == '-' && nurZiffern(zeit, 5, 2) &&
        zeit[7] == '-' && nurZiffern(zeit, 8, 2) && zeit[10] == ' ' && nurZiffern(zeit, 11, 2) &&
        zeit[13] == '-' && nurZiffern(zeit, 14, 2) && zeit[16] == '-' && nurZiffern(zeit, 17, 2);
    return zeitPasst && (mitte == ZeitLaenge || (zeit[19] == '_' && nurZiffern(zeit, 20, 2)));
}

ListenSicherungen::ListenSicherungen(std::string Ordner) : ordner_(std::move(Ordner)) { }

std::optional<SchreibFehler> ListenSicherungen::Behalten(const Liste& Zeilen,
                                                         const std::tm& Ortszeit)
{
    std::error_code fehler;
    fs::create_directories(ordner_, fehler);
    if (fehler)
        // A file in the folder's place is "File exists" to the library.
        return SchreibFehlerAus(ordner_,
                                fehler == std::errc::file_exists ? ENOTDIR : fehler.value());
    const std::string bytes = ListenBytes(Zeilen);
    const std::string spaetestens = spaetesterName(Ortszeit);
    const std::vector<Sicherung> vorhandene = Vorhandene(spaetestens);
    if (!vorhandene.empty() && readFile(ordner_ + "/" + vorhandene.back().Name).bytes == bytes)
        return std::nullopt;
    for (int nummer = 1; nummer <= HoechsteNummer; ++nummer) {
        const std::string name = SicherungsName(Ortszeit, nummer);
        if (fs::exists(fs::symlink_status(ordner_ + "/" + name, fehler)))
            continue;
        if (!writeFileAtomically(ordner_ + "/" + name, bytes))
            return SchreibFehlerAus(ordner_, errno);
        Aufraeumen(name, spaetestens);
        return std::nullopt;
    }
    return SchreibFehler{textFileAsCp1252(ordner_), "alle Namen dieser Sekunde sind vergeben"};
}

std::vector<ListenSicherungen::Sicherung>
ListenSicherungen::Vorhandene(const std::string& Spaetestens) const
{
    std::error_code fehler;
    std::vector<Sicherung> alle;
    for (const auto& eintrag : fs::directory_iterator(ordner_, fehler)) {
        const std::string name = eintrag.path().filename().string();
        if (!IstSicherungsName(name) || !eintrag.is_regular_file(fehler))
            continue;
        const auto geschrieben = eintrag.last_write_time(fehler);
        if (!fehler)
            alle.push_back({echteZeit(name) && name <= Spaetestens, geschrieben, name});
    }
    // The names sort by their times; the others come first, by their writing.
    std::sort(alle.begin(), alle.end(), [](const Sicherung& a, const Sicherung& b) {
        if (a.ZeitImNamen != b.ZeitImNamen)
            return b.ZeitImNamen;
        if (a.ZeitImNamen)
            return a.Name < b.Name;
        return std::tie(a.Geschrieben, a.Name) < std::tie(b.Geschrieben, b.Name);
    });
    return alle;
}

void ListenSicherungen::Aufraeumen(const std::string& Neu, const std::string& Spaetestens)
{
    // The list just kept stays, whatever times the others carry.
    std::vector<Sicherung> andere = Vorhandene(Spaetestens);
    std::erase_if(andere, [&](const Sicherung& s) { return s.Name == Neu; });
    std::error_code fehler;
    for (std::size_t i = 0; i + Hoechstens < andere.size() + 1; ++i)
        fs::remove(ordner_ + "/" + andere[i].Name, fehler);
}
