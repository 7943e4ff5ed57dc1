#include "platform/SystemReason.h"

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
    case ENOSPC: return "kein Platz mehr auf dem Datenträger";
    case EDQUOT: return "Speicherkontingent erschöpft";
    case EFBIG: return "die Datei wäre größer als erlaubt";
    case EOVERFLOW: return "die Datei ist zu groß";
    case ENAMETOOLONG: return "der Name ist zu lang";
    case ELOOP: return "zu viele symbolische Verknüpfungen";
    case EIO: return "Ein-/Ausgabefehler";
    case EINVAL: return "ungültiger Wert";
    case EEXIST: return "ist schon vorhanden";
    case EBUSY: return "Gerät oder Datei ist belegt";
    case ETXTBSY: return "die Datei wird gerade ausgeführt";
    case EMFILE:
    case ENFILE: return "zu viele offene Dateien";
    case ENOMEM: return "nicht genug Arbeitsspeicher";
    case EAGAIN: return "gerade nicht verfügbar, später noch einmal versuchen";
    case ENXIO:
    case ENODEV: return "kein solches Gerät";
    case EXDEV: return "liegt auf einem anderen Dateisystem";
    case EBADF: return "ist nicht geöffnet";
    case EPIPE: return "niemand liest mehr";
    case ESTALE: return "die Netzwerkdatei ist nicht mehr gültig";
    case ETIMEDOUT: return "Zeitüberschreitung";
    case EOPNOTSUPP: return "vom Dateisystem nicht unterstützt";
    // Rare ones by their number, which a search finds: never the C
    // library's English text.
    default: return "Systemfehler " + std::to_string(error);
    }
}
