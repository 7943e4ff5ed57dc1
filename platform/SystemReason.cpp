// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemReason.h"

#include "platform/Cp1252Text.h"

#include <cerrno>

std::string germanReason(int error)
{
    switch (error) {
    case EACCES:
    case EPERM: return "keine Berechtigung";
    case ENOENT: return "Datei oder Ordner nicht gefunden";
    case ENOTDIR: return "ein Teil des Pfades ist kein Ordner";
    case EISDIR: return "ist ein Ordner";
    case EROFS: return "das Dateisystem ist nur lesbar";
    case ENOSPC: return utf8FromCp1252("kein Platz mehr auf dem Datentr\xE4ger");
    case EDQUOT: return utf8FromCp1252("Speicherkontingent ersch\xF6pft");
    case EFBIG:
        return utf8FromCp1252("die Datei w\xE4re gr\xF6\xDF"
                              "er als erlaubt");
    case EOVERFLOW: return utf8FromCp1252("die Datei ist zu gro\xDF");
    case ENAMETOOLONG: return "der Name ist zu lang";
    case ELOOP: return utf8FromCp1252("zu viele symbolische Verkn\xFCpfungen");
    case EIO: return "Ein-/Ausgabefehler";
    case EINVAL: return utf8FromCp1252("ung\xFCltiger Wert");
    case EEXIST: return "ist schon vorhanden";
    case EBUSY: return utf8FromCp1252("Ger\xE4t oder Datei ist belegt");
    case ETXTBSY: return utf8FromCp1252("die Datei wird gerade ausgef\xFChrt");
    case EMFILE:
    case ENFILE: return "zu viele offene Dateien";
    case ENOMEM: return "nicht genug Arbeitsspeicher";
    case EAGAIN:
        return utf8FromCp1252("gerade nicht verf\xFCgbar, sp\xE4ter noch einmal versuchen");
    case ENXIO:
    case ENODEV: return utf8FromCp1252("kein solches Ger\xE4t");
    case EXDEV: return "liegt auf einem anderen Dateisystem";
    case EBADF:
        return utf8FromCp1252("ist nicht ge\xF6"
                              "ffnet");
    case EPIPE: return "niemand liest mehr";
    case ESTALE: return utf8FromCp1252("die Netzwerkdatei ist nicht mehr g\xFCltig");
    case ETIMEDOUT:
        return utf8FromCp1252("Zeit\xFC"
                              "berschreitung");
    case EOPNOTSUPP: return utf8FromCp1252("vom Dateisystem nicht unterst\xFCtzt");
    // Rare ones by their number, which a search finds: never the C
    // library's English text.
    default: return "Systemfehler " + std::to_string(error);
    }
}
