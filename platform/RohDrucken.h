#pragma once
// Raw print jobs through the print scheduler: bytes go to the printer as they
// are, without a driver's translation. Qt-free.

#include <string>

// Sends Anzahl bytes of Daten as one job named "My Document" in the raw format
// to the named queue. True exactly when the scheduler took every byte; a job
// that was started is always finished, or cancelled when its data is incomplete.
bool RohDrucken(const std::string& Druckername, const char* Daten, int Anzahl);

// The default destination as the print system names it (honouring LPDEST and
// PRINTER), or "" when there is none.
std::string StandardDrucker();

// Sends the text as one raw job to the default destination. Without one
// nothing is sent; failures are not reported.
void TextDrucken(const std::string& Text);
