#include "listeditor/EinleseGrenzen.h"

bool PasstInMemo(const std::string& Bytes)
{
    if (Bytes.size() > MaxEinleseBytes)
        return false;
    std::size_t zeile = 0;
    for (char c : Bytes) {
        zeile = c == '\r' || c == '\n' ? 0 : zeile + 1;
        if (zeile > MaxEinleseZeile)
            return false;
    }
    return true;
}
