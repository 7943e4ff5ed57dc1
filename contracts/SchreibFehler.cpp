// SPDX-License-Identifier: GPL-3.0-or-later
#include "contracts/SchreibFehler.h"

#include "platform/Cp1252Text.h"
#include "platform/SystemReason.h"

SchreibFehler SchreibFehlerAus(const std::string& Pfad, int Fehlernummer)
{
    // Paths and reasons are UTF-8; the boxes show Windows-1252.
    return {textFileAsCp1252(Pfad), textFileAsCp1252(germanReason(Fehlernummer))};
}
