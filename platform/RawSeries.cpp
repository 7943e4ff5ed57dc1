// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RawSeries.h"

#include <thread>

SeriesOutcome sendSeries(const std::vector<std::string>& jobs, const RawSender& send,
                         SeriesProgress& progress, std::chrono::milliseconds patience,
                         std::chrono::milliseconds pause)
{
    using clock = std::chrono::steady_clock;
    for (const std::string& auftrag : jobs) {
        // Patience is timed from the first try of each job, so a taken job starts a fresh wait for
        // the next.
        const clock::time_point ersterVersuch = clock::now();
        for (;;) {
            // Checked before every try, retries included; a send already under way is not
            // interrupted.
            if (progress.cancel)
                return SeriesOutcome::Cancelled;
            const RawAnswer antwort = send(auftrag);
            if (antwort == RawAnswer::Taken)
                break;
            // Example: patience 60 s, pause 1 s: one job stays full for at most about 60 tries
            // before the series is refused.
            if (antwort == RawAnswer::Refused || clock::now() - ersterVersuch >= patience)
                return SeriesOutcome::Refused;
            std::this_thread::sleep_for(pause);
        }
        // The count goes on across calls; sendPage reads it as the number of lines taken.
        ++progress.sent;
    }
    return SeriesOutcome::Sent;
}

PageOutcome sendPage(const std::vector<std::string>& jobs, const RawSender& send,
                     SeriesProgress& progress, std::chrono::milliseconds patience,
                     std::chrono::milliseconds pause)
{
    if (jobs.empty())
        return {SeriesOutcome::Sent, 0, false};
    const std::vector<std::string> zeilen(jobs.begin(), jobs.end() - 1);
    const std::string& ende = jobs.back();
    // lines is progress.sent after the lines, so it counts lines only when progress starts at 0
    // for the page.
    PageOutcome seite{sendSeries(zeilen, send, progress, patience, pause), progress.sent, false};
    if (seite.outcome == SeriesOutcome::Sent) {
        seite.outcome = sendSeries({ende}, send, progress, patience, pause);
        seite.ended = seite.outcome == SeriesOutcome::Sent;
        // A refused form feed returns at once; a stop falls through to the single try below.
        if (seite.outcome != SeriesOutcome::Cancelled)
            return seite;
    }
    // One try, no wait on a full queue; a page with no line taken is not ended. Example: five
    // lines, the third refused: lines is 2 and the form feed is sent once.
    if (seite.lines > 0 && send(ende) == RawAnswer::Taken) {
        ++progress.sent;
        seite.ended = true;
    }
    return seite;
}
