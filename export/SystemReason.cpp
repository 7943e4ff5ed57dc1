/*
 * Turns an errno value into a short German reason for error messages: a fixed set of file-system
 * errors get their own text, and any other value gets the C library's strerror text.
 */
#include "export/SystemReason.h"

#include "platform/Cp1252Text.h"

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
    // Texts with umlauts are written as Windows-1252 bytes and converted to UTF-8.
    case ENOSPC: return utf8FromCp1252("kein Platz mehr auf dem Datentr\xE4ger");
    case EDQUOT: return utf8FromCp1252("Speicherkontingent ersch\xF6pft");
    case EFBIG:
        return utf8FromCp1252("die Datei w\xE4re gr\xF6\xDF"
                              "er als erlaubt");
    case ENAMETOOLONG: return "der Name ist zu lang";
    case EIO: return "Ein-/Ausgabefehler";
    default: return std::strerror(error);
    }
}
