// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/ListenSicherungen.h"

#include "contracts/ListenDatei.h"
#include "platform/Cp1252Text.h"
#include "platform/Files.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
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

bool nurZiffern(const std::string& Text, std::size_t Anfang, std::size_t Laenge)
{
    return std::all_of(Text.begin() + std::ptrdiff_t(Anfang),
                       Text.begin() + std::ptrdiff_t(Anfang + Laenge),
                       [](char c) { return c >= '0' && c <= '9'; });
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
    const std::vector<Sicherung> vorhandene = Vorhandene();
    if (!vorhandene.empty() && readFile(ordner_ + "/" + vorhandene.back().Name).bytes == bytes)
        return std::nullopt;
    for (int nummer = 1; nummer <= HoechsteNummer; ++nummer) {
        const std::string name = SicherungsName(Ortszeit, nummer);
        if (fs::exists(fs::symlink_status(ordner_ + "/" + name, fehler)))
            continue;
        if (!writeFileAtomically(ordner_ + "/" + name, bytes))
            return SchreibFehlerAus(ordner_, errno);
        Aufraeumen(name);
        return std::nullopt;
    }
    return SchreibFehler{textFileAsCp1252(ordner_), "alle Namen dieser Sekunde sind vergeben"};
}

std::vector<ListenSicherungen::Sicherung> ListenSicherungen::Vorhandene() const
{
    std::error_code fehler;
    std::vector<Sicherung> alle;
    for (const auto& eintrag : fs::directory_iterator(ordner_, fehler)) {
        const std::string name = eintrag.path().filename().string();
        if (!IstSicherungsName(name) || !eintrag.is_regular_file(fehler))
            continue;
        const auto geschrieben = eintrag.last_write_time(fehler);
        if (!fehler)
            alle.push_back({geschrieben, name});
    }
    std::sort(alle.begin(), alle.end(), [](const Sicherung& a, const Sicherung& b) {
        return std::tie(a.Geschrieben, a.Name) < std::tie(b.Geschrieben, b.Name);
    });
    return alle;
}

void ListenSicherungen::Aufraeumen(const std::string& Neu)
{
    // The list just kept stays, whatever times the others carry.
    std::vector<Sicherung> andere = Vorhandene();
    std::erase_if(andere, [&](const Sicherung& s) { return s.Name == Neu; });
    std::error_code fehler;
    for (std::size_t i = 0; i + Hoechstens < andere.size() + 1; ++i)
        fs::remove(ordner_ + "/" + andere[i].Name, fehler);
}
