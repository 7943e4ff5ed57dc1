// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RawPrint.h"

#include <cups/cups.h>

namespace {

const char* const jobName = "My Document";

// The scheduler's answers when it holds as many jobs as it may.
bool istVoll(ipp_status_t Status)
{
    // These three statuses give Full, which senders may retry; every other failure to create a job
    // gives Refused.
    return Status == IPP_STATUS_ERROR_NOT_POSSIBLE || Status == IPP_STATUS_ERROR_BUSY ||
        Status == IPP_STATUS_ERROR_TOO_MANY_JOBS;
}

RawAnswer senden(const std::string& printer, const char* data, int length)
{
    // Refused without contacting the scheduler; a null buffer with length 0 passes and sends an
    // empty job.
    if (printer.empty() || length < 0 || (data == nullptr && length > 0))
        return RawAnswer::Refused;
    const char* name = printer.c_str();
    // A job id of 0 means no job was created, and cupsLastError then tells why.
    const int auftrag = cupsCreateJob(CUPS_HTTP_DEFAULT, name, jobName, 0, nullptr);
    if (auftrag == 0)
        return istVoll(cupsLastError()) ? RawAnswer::Full : RawAnswer::Refused;
    // The final argument 1 marks this as the job's last document; a job that cannot start its
    // document is cancelled so it does not stay queued empty.
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, name, auftrag, jobName, CUPS_FORMAT_RAW, 1) !=
        HTTP_STATUS_CONTINUE) {
        cupsCancelJob2(CUPS_HTTP_DEFAULT, name, auftrag, 0);
        return RawAnswer::Refused;
    }
    // An empty job skips the write, but the document is still finished.
    const bool geschrieben = length == 0 ||
        cupsWriteRequestData(CUPS_HTTP_DEFAULT, data, std::size_t(length)) == HTTP_STATUS_CONTINUE;
    const bool abgeschlossen = cupsFinishDocument(CUPS_HTTP_DEFAULT, name) == IPP_STATUS_OK;
    // Part of a line is worth less than none: a job with lost bytes is not printed.
    if (!geschrieben || !abgeschlossen) {
        cupsCancelJob2(CUPS_HTTP_DEFAULT, name, auftrag, 0);
        return RawAnswer::Refused;
    }
    return RawAnswer::Taken;
}

} // namespace

bool printRaw(const std::string& printer, const char* data, int length)
{
    return senden(printer, data, length) == RawAnswer::Taken;
}

RawAnswer sendRawJob(const std::string& printer, const std::string& data)
{
    return senden(printer, data.data(), int(data.size()));
}

std::string defaultPrinter()
{
    // A null name asks for the default destination; the copy it returns is freed here after its
    // name is taken.
    cups_dest_t* ziel = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
    if (ziel == nullptr)
        return {};
    std::string name = ziel->name;
    cupsFreeDests(1, ziel);
    return name;
}

// With no default the name is empty and senden refuses at once.
RawAnswer printRawText(const std::string& Text) { return sendRawJob(defaultPrinter(), Text); }
