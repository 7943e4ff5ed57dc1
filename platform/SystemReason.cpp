// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/SystemReason.h"

#include "platform/Cp1252Literal.h"
#include "platform/Cp1252Text.h"

#include <cerrno>

// The switch covers errno values only; any other int, including 0 or a negative one, takes the
// default, so 0 gives "Systemfehler 0".
std::string germanReason(int error)
{
    switch (error) {
    // EACCES and EPERM fall through to one phrase, so the message does not tell them apart.
    case EACCES:
    case EPERM: return "keine Berechtigung";
    case ENOENT: return "Datei oder Ordner nicht gefunden";
    case ENOTDIR: return "ein Teil des Pfades ist kein Ordner";
    case EISDIR: return "ist ein Ordner";
    case EROFS: return "das Dateisystem ist nur lesbar";
    // Phrases with umlauts or ß are written as Windows-1252 literals and go through
    // utf8FromCp1252; the plain ASCII ones are returned as they stand, since ASCII bytes read the
    // same in both encodings.
    case ENOSPC: return utf8FromCp1252("kein Platz mehr auf dem Datenträger"_cp1252);
    case EDQUOT: return utf8FromCp1252("Speicherkontingent erschöpft"_cp1252);
    case EFBIG: return utf8FromCp1252("die Datei wäre größer als erlaubt"_cp1252);
    case EOVERFLOW: return utf8FromCp1252("die Datei ist zu groß"_cp1252);
    case ENAMETOOLONG: return "der Name ist zu lang";
    case ELOOP: return utf8FromCp1252("zu viele symbolische Verknüpfungen"_cp1252);
    case EIO: return "Ein-/Ausgabefehler";
    case EINVAL: return utf8FromCp1252("ungültiger Wert"_cp1252);
    case EEXIST: return "ist schon vorhanden";
    case EBUSY: return utf8FromCp1252("Gerät oder Datei ist belegt"_cp1252);
    case ETXTBSY: return utf8FromCp1252("die Datei wird gerade ausgeführt"_cp1252);
    // The per-process limit and the system-wide limit on open files give the same text.
    case EMFILE:
    case ENFILE: return "zu viele offene Dateien";
    case ENOMEM: return "nicht genug Arbeitsspeicher";
    case EAGAIN:
        return utf8FromCp1252("gerade nicht verfügbar, später noch einmal versuchen"_cp1252);
    // ENXIO and ENODEV share the phrase for a missing device.
    case ENXIO:
    case ENODEV: return utf8FromCp1252("kein solches Gerät"_cp1252);
    case EXDEV: return "liegt auf einem anderen Dateisystem";
    case EBADF: return utf8FromCp1252("ist nicht geöffnet"_cp1252);
    case EPIPE: return "niemand liest mehr";
    case ESTALE: return utf8FromCp1252("die Netzwerkdatei ist nicht mehr gültig"_cp1252);
    case ETIMEDOUT: return utf8FromCp1252("Zeitüberschreitung"_cp1252);
    case EOPNOTSUPP: return utf8FromCp1252("vom Dateisystem nicht unterstützt"_cp1252);
    // Rare ones by their number, which a search finds: never the C
    // library's English text.
    default: return "Systemfehler " + std::to_string(error);
    }
}
