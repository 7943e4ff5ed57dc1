/*
 * Checks that bytes may go into the memo: at most MaxEinleseBytes in all and MaxEinleseZeile per
 * line.
 */
#include "listeditor/EinleseGrenzen.h"

#include "platform/TextLines.h"

bool PasstInMemo(const std::string& Bytes)
{
    if (Bytes.size() > MaxEinleseBytes)
        return false;
    for (const std::string& Zeile : splitLines(Bytes, LineEnds::CrLfCrLf, LastLineEnd::Follows)) {
        if (Zeile.size() > MaxEinleseZeile)
            return false;
    }
    return true;
}
