// SPDX-License-Identifier: GPL-3.0-or-later
#include "contracts/EinleseGrenzen.h"

#include "platform/Cp1252Literal.h"
#include "platform/TextLines.h"

bool PasstInMemo(const std::string& Bytes)
{
    // The total size is checked first, so text that is too large is refused without being split
    // into lines.
    if (Bytes.size() > MaxEinleseBytes)
        return false;
    for (const std::string& Zeile : splitLines(Bytes, LineEnds::CrLfCrLf, LastLineEnd::Follows)) {
        if (Zeile.size() > MaxEinleseZeile)
            return false;
    }
    return true;
}

std::string GrenzenText()
{
    const std::string hoechstens = "höchstens "_cp1252;
    // The limits are divided by 1024 in integers: 786432 bytes give 768 and 32768 bytes give 32.
    return hoechstens + std::to_string(MaxEinleseBytes / 1024) + " KiB, eine Zeile " + hoechstens +
        std::to_string(MaxEinleseZeile / 1024) + " KiB";
}

std::string EinfuegenZuGrossText()
{
    return "Der eingefügte Text ist zu groß ("_cp1252 + GrenzenText() + ").";
}
