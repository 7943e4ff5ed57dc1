// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Raw print jobs through the print scheduler: bytes go to the printer as they
// are, without a driver's translation. Qt-free.

#include <string>

// Sends Anzahl bytes of Daten as one job named "My Document" in the raw format
// to the named queue. True exactly when the scheduler took every byte; a job
// that was started is always finished, or cancelled when its data is incomplete.
bool RohDrucken(const std::string& Druckername, const char* Daten, int Anzahl);

// How the scheduler answered one raw job.
enum class RohAntwort {
    Genommen,  // took every byte
    Voll,      // refused it for now: too many jobs wait; worth sending again later
    Abgelehnt, // refused it otherwise, or the job failed
};

// RohDrucken of the whole text, telling a full queue from other refusals.
RohAntwort RohAuftrag(const std::string& Druckername, const std::string& Daten);

// The default destination as the print system names it (honouring LPDEST and
// PRINTER), or "" when there is none.
std::string StandardDrucker();

// Sends the text as one raw job to the default destination. Without one
// nothing is sent, and that counts as a refusal.
RohAntwort TextDrucken(const std::string& Text);
