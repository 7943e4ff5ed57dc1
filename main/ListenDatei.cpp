#include "main/ListenDatei.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace {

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

std::string ordnerVon(const std::string& Datei)
{
    const std::string ordner = std::filesystem::path(Datei).parent_path().string();
    return ordner.empty() ? "." : ordner;
}

bool beschreibbar(const std::string& Ordner)
{
    std::error_code fehler;
    return std::filesystem::is_directory(Ordner, fehler) && access(Ordner.c_str(), W_OK) == 0;
}

bool vorhanden(const std::string& Datei)
{
    std::error_code fehler;
    return !Datei.empty() && std::filesystem::is_regular_file(Datei, fehler);
}

Liste lesen(const std::string& Datei)
{
    std::ifstream datei(Datei, std::ios::binary);
    if (!datei)
        return {};
    const std::string bytes{std::istreambuf_iterator<char>(datei),
                            std::istreambuf_iterator<char>()};
    if (datei.bad())
        return {};
    return ListeAusBytes(bytes);
}

// Written beside the target and renamed over it, so a failed write leaves the
// old file whole. Unbuffered, so a short write shows in write()'s count:
// a buffered short write slips through to the rename.
bool schreiben(const std::string& Datei, const std::string& Bytes)
{
    QSaveFile datei(QFile::decodeName(Datei.c_str()));
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (datei.write(Bytes.data(), qint64(Bytes.size())) != qint64(Bytes.size())) {
        datei.cancelWriting();
        return false;
    }
    return datei.commit();
}

} // namespace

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
    std::string bytes;
    for (const std::string& Zeile : Zeilen)
        bytes += Zeile + "\r\n";
    return bytes;
}

Liste ListeAusBytes(const std::string& Bytes) { return ZeilenTeilen(Bytes); }

Liste ListeLaden(const ListenOrte& Orte)
{
    const std::string neben = ListenDatei(Orte.Programmdatei);
    const std::string benutzer = BenutzerListenDatei(Orte.Konfigurationsordner);
    // Where the program's folder cannot be written, saving goes to the user's
    // file: reading the one beside the program would bring back an old list.
    if (!beschreibbar(ordnerVon(neben)) && vorhanden(benutzer))
        return lesen(benutzer);
    return lesen(vorhanden(neben) ? neben : benutzer);
}

void ListeSpeichern(const ListenOrte& Orte, const Liste& Zeilen)
{
    const std::string bytes = ListenBytes(Zeilen);
    if (schreiben(ListenDatei(Orte.Programmdatei), bytes))
        return;
    const std::string benutzer = BenutzerListenDatei(Orte.Konfigurationsordner);
    if (QDir().mkpath(QFile::decodeName(ordnerVon(benutzer).c_str())))
        schreiben(benutzer, bytes);
}
