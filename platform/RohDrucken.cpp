// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RohDrucken.h"

#include <cups/cups.h>

namespace {

const char* const Dokumentname = "My Document";

// The scheduler's answers when it holds as many jobs as it may.
bool istVoll(ipp_status_t Status)
{
    // Only these statuses count as a full queue, which the caller may send again later; any other
    // failure to create the job is a plain refusal.
    return Status == IPP_STATUS_ERROR_NOT_POSSIBLE || Status == IPP_STATUS_ERROR_BUSY ||
        Status == IPP_STATUS_ERROR_TOO_MANY_JOBS;
}

RohAntwort senden(const std::string& Druckername, const char* Daten, int Anzahl)
{
    // Refused before the scheduler is asked; Daten may be null only when Anzahl is 0, which sends
    // an empty job.
    if (Druckername.empty() || Anzahl < 0 || (Daten == nullptr && Anzahl > 0))
        return RohAntwort::Abgelehnt;
    const char* name = Druckername.c_str();
    // A job number of 0 means the job was not created, and cupsLastError then holds the
    // scheduler's answer.
    const int auftrag = cupsCreateJob(CUPS_HTTP_DEFAULT, name, Dokumentname, 0, nullptr);
    if (auftrag == 0)
        return istVoll(cupsLastError()) ? RohAntwort::Voll : RohAntwort::Abgelehnt;
    // The last argument 1 makes this the job's only document; if the document cannot start, the
    // created job is cancelled instead of left waiting.
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, name, auftrag, Dokumentname, CUPS_FORMAT_RAW, 1) !=
        HTTP_STATUS_CONTINUE) {
        cupsCancelJob2(CUPS_HTTP_DEFAULT, name, auftrag, 0);
        return RohAntwort::Abgelehnt;
    }
    // An empty job writes nothing but is still finished, so a started document is always closed
    // before any cancel.
    const bool geschrieben = Anzahl == 0 ||
        cupsWriteRequestData(CUPS_HTTP_DEFAULT, Daten, std::size_t(Anzahl)) == HTTP_STATUS_CONTINUE;
    const bool abgeschlossen = cupsFinishDocument(CUPS_HTTP_DEFAULT, name) == IPP_STATUS_OK;
    // Part of a line is worth less than none: a job with lost bytes is not printed.
    if (!geschrieben || !abgeschlossen) {
        cupsCancelJob2(CUPS_HTTP_DEFAULT, name, auftrag, 0);
        return RohAntwort::Abgelehnt;
    }
    return RohAntwort::Genommen;
}

} // namespace

bool RohDrucken(const std::string& Druckername, const char* Daten, int Anzahl)
{
    return senden(Druckername, Daten, Anzahl) == RohAntwort::Genommen;
}

RohAntwort RohAuftrag(const std::string& Druckername, const std::string& Daten)
{
    return senden(Druckername, Daten.data(), int(Daten.size()));
}

std::string StandardDrucker()
{
    // A null name asks for the default destination; the returned entry belongs to this function
    // and is freed once its name is copied.
    cups_dest_t* ziel = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (ziel == nullptr)
        return {};
    std::string name = ziel->name;
    cupsFreeDests(1, ziel);
    return name;
}

// With no default destination the name is empty, so senden refuses before any job is created.
RohAntwort TextDrucken(const std::string& Text) { return RohAuftrag(StandardDrucker(), Text); }
