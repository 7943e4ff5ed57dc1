// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Raw print jobs through the print scheduler: bytes go to the printer as they
// are, without a driver's translation. Qt-free.

#include <string>

// Sends length bytes of data as one job named "My Document" in the raw format
// to the named queue. True exactly when the scheduler took every byte; a job
// that was started is always finished, or cancelled when its data is incomplete.
bool printRaw(const std::string& printer, const char* data, int length);

// How the scheduler answered one raw job.
enum class RawAnswer {
    Taken,   // took every byte
    Full,    // refused it for now: too many jobs wait; worth sending again later
    Refused, // refused it otherwise, or the job failed
};

// printRaw of the whole text, telling a full queue from other refusals.
RawAnswer sendRawJob(const std::string& printer, const std::string& data);

// The default destination as the print system names it (honouring LPDEST and
// PRINTER), or "" when there is none.
std::string defaultPrinter();

// Sends the text as one raw job to the default destination. Without one
// nothing is sent, and that counts as a refusal.
RawAnswer printRawText(const std::string& Text);
