// SPDX-License-Identifier: GPL-3.0-or-later
#include "contracts/ListenDatei.h"

#include "contracts/EinleseGrenzen.h"
#include "platform/Cp1252Literal.h"
#include "platform/Cp1252Text.h"
#include "platform/TextLines.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace {

// True when the fourth character from the end is a dot and none of the last three is a dot or a
// slash, so "/opt/sb/schaubild.exe" counts and "/opt/sb/schaubild" does not.
bool endetAufErweiterung(const std::string& Pfad)
{
    if (Pfad.size() < 4 || Pfad[Pfad.size() - 4] != '.')
        return false;
    for (size_t i = Pfad.size() - 3; i < Pfad.size(); ++i) {
        if (Pfad[i] == '.' || Pfad[i] == '/')
            return false;
    }
    return true;
}

// Only the prefix is checked, so a program under /usr/local also counts as the package manager's.
bool VomPaketverwalter(const std::string& Programmdatei)
{
    return Programmdatei.starts_with("/usr/");
}

// Any error gives no time. In Laden an empty optional compares below every time, so a user's file
// with a time beats a beside-file without one.
std::optional<std::filesystem::file_time_type> geschrieben(const std::string& Pfad)
{
    std::error_code fehler;
    const auto zeit = std::filesystem::last_write_time(Pfad, fehler);
    if (fehler)
        return std::nullopt;
    return zeit;
}

} // namespace

// "/opt/sb/schaubild.exe" and "/opt/sb/schaubild" both give "/opt/sb/schaubild.ini".
std::string ListenDatei(const std::string& Programmdatei)
{
    if (endetAufErweiterung(Programmdatei))
        return Programmdatei.substr(0, Programmdatei.size() - 4) + ".ini";
    return Programmdatei + ".ini";
}

std::string BenutzerListenDatei(const std::string& Konfigurationsordner)
{
    return Konfigurationsordner + "/schaubild/schaubild.ini";
}

std::string ListenBytes(const Liste& Zeilen)
{
    return joinLines(Zeilen, "\r\n", LastLineEnd::Follows);
}

Liste ListeAusBytes(const std::string& Bytes) { return ZeilenTeilen(textFileAsCp1252(Bytes)); }

ListenSpeicher::ListenSpeicher(const ListenOrte& Orte) :
    neben_{ListenDatei(Orte.Programmdatei)}, benutzer_{
                                                 BenutzerListenDatei(Orte.Konfigurationsordner)}
{
    // Only the file beside the program can be marked Fremd; the user's file never is.
    neben_.Fremd = VomPaketverwalter(Orte.Programmdatei);
}

Liste ListenSpeicher::Laden()
{
    // Saving may have gone to either file, so the one written last holds the
    // list the user saw last.
    hinweis_.clear();
    // A Fremd file is not read at all, so it gets neither a Gesperrt mark nor a line in the hint.
    const FileContent inhaltNeben = neben_.Fremd ? FileContent{} : Lesen(neben_);
    const FileContent inhaltBenutzer = Lesen(benutzer_);

    const FileContent* gelesen = nullptr;
    if (inhaltNeben.status == FileStatus::Ok)
        gelesen = &inhaltNeben;
    // The user's file replaces the beside-file only with a strictly later time, so a tie keeps the
    // beside-file.
    if (inhaltBenutzer.status == FileStatus::Ok &&
        (!gelesen || geschrieben(benutzer_.Pfad) > geschrieben(neben_.Pfad)))
        gelesen = &inhaltBenutzer;

    // Remembering the bytes read lets Speichern skip writing a list that comes back unchanged.
    gespeichert_ = gelesen ? gelesen->bytes : std::string();
    return gelesen ? ListeAusBytes(gelesen->bytes) : Liste{};
}

FileContent ListenSpeicher::Lesen(Datei& Ort)
{
    std::string warum;
    FileContent inhalt;
    // A refused link is not read, so inhalt keeps its default contents.
    if (!refusedLink(Ort.Pfad).empty()) {
        warum = " ist eine Verknüpfung eines anderen Benutzers in einem Ordner, in den alle "
                "schreiben dürfen"_cp1252;
    } else {
        // Larger lists would freeze the list editor, and their lines could
        // never be drawn.
        inhalt = readFile(Ort.Pfad, MaxEinleseBytes);
        if (inhalt.status == FileStatus::TooLarge ||
            (inhalt.status == FileStatus::Ok && !PasstInMemo(inhalt.bytes)))
            warum = " ist zu groß für eine Liste ("_cp1252 + GrenzenText() + ")";
        // A FIFO would block the reading, a device such as /dev/zero never end.
        if (inhalt.status == FileStatus::NotRegular)
            warum = " ist keine gewöhnliche Datei"_cp1252;
    }
    // An unreadable file is locked against saving although it gets no hint. Any other status that
    // is not Ok leaves the file unlocked, so Speichern may still write it.
    Ort.Gesperrt = !warum.empty() || inhalt.status == FileStatus::Unreadable;
    if (warum.empty())
        return inhalt;
    // Both files may be refused in one Laden, so each later reason starts on a new line.
    if (!hinweis_.empty())
        hinweis_ += "\r";
    hinweis_ += "Die Listendatei " + textFileAsCp1252(Ort.Pfad) + warum +
        ". Schaubild liest sie nicht und ändert sie nicht."_cp1252;
    return {};
}

std::optional<SchreibFehler> ListenSpeicher::Speichern(const Liste& Zeilen)
{
    std::string bytes = ListenBytes(Zeilen);
    // Before any Laden, gespeichert_ holds no value and never equals the bytes, so the first
    // Speichern always writes.
    if (gespeichert_ == bytes)
        return std::nullopt;
    // A file that could not be read may hold a list: it is never replaced.
    SchreibFehler fehlschlag{textFileAsCp1252(benutzer_.Pfad),
                             "die Datei ist vorhanden, aber nicht lesbar"};
    // The beside-file is tried first. The default failure is returned only when both files are
    // skipped without a write attempt.
    for (Datei* datei : {&neben_, &benutzer_}) {
        if (datei->Gesperrt || datei->Fremd)
            continue;
        if (datei == &benutzer_) {
            std::error_code fehler;
            // The configuration folder may not exist yet. An error here is ignored, because the
            // write that follows then fails and reports its own errno.
            std::filesystem::create_directories(std::filesystem::path(datei->Pfad).parent_path(),
                                                fehler);
        }
        if (!writeFileAtomically(datei->Pfad, bytes)) {
            // errno is read straight after the failed write. A failure of the second file replaces
            // that of the first.
            fehlschlag = SchreibFehlerAus(datei->Pfad, errno);
            continue;
        }
        gespeichert_ = std::move(bytes);
        // Leftovers of a run killed while saving; once a run is enough.
        if (!datei->Aufgeraeumt) {
            removeStaleTemporaries(datei->Pfad);
            datei->Aufgeraeumt = true;
        }
        return std::nullopt;
    }
    return fehlschlag;
}
