#include "platform/SystemReason.h"

#include <cerrno>
#include <cstring>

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
    case ENAMETOOLONG: return "der Name ist zu lang";
    case EIO: return "Ein-/Ausgabefehler";
    default: return std::strerror(error);
    }
}
