// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RohReihe.h"

#include <thread>

Reihenausgang ReiheSenden(const std::vector<std::string>& Auftraege, const RohSender& Senden,
                          Reihenstand& Stand, std::chrono::milliseconds Geduld,
                          std::chrono::milliseconds Pause)
{
    using Uhr = std::chrono::steady_clock;
    for (const std::string& auftrag : Auftraege) {
        // Geduld is measured from the first try of each job, so every taken job starts a new wait
        // for the next one.
        const Uhr::time_point ersterVersuch = Uhr::now();
        for (;;) {
            // Read before every try, retries included; a call to Senden already running is not
            // stopped.
            if (Stand.Abbrechen)
                return Reihenausgang::Abgebrochen;
            const RohAntwort antwort = Senden(auftrag);
            if (antwort == RohAntwort::Genommen)
                break;
            // Example: Geduld 30 s, Pause 500 ms: a job that stays full is tried about 60 times
            // before the series is refused.
            if (antwort == RohAntwort::Abgelehnt || Uhr::now() - ersterVersuch >= Geduld)
                return Reihenausgang::Abgelehnt;
            std::this_thread::sleep_for(Pause);
        }
        // The count goes on across calls; SeiteSenden reads it as the number of lines taken.
        ++Stand.Gesendet;
    }
    return Reihenausgang::Gesendet;
}

Seitenausgang SeiteSenden(const std::vector<std::string>& Auftraege, const RohSender& Senden,
                          Reihenstand& Stand, std::chrono::milliseconds Geduld,
                          std::chrono::milliseconds Pause)
{
    if (Auftraege.empty())
        return {Reihenausgang::Gesendet, 0, false};
    const std::vector<std::string> zeilen(Auftraege.begin(), Auftraege.end() - 1);
    const std::string& ende = Auftraege.back();
    // Zeilen is Stand.Gesendet after the lines, which equals the lines taken only when Stand
    // starts at 0 for this page.
    Seitenausgang seite{ReiheSenden(zeilen, Senden, Stand, Geduld, Pause), Stand.Gesendet, false};
    if (seite.Ausgang == Reihenausgang::Gesendet) {
        seite.Ausgang = ReiheSenden({ende}, Senden, Stand, Geduld, Pause);
        seite.Beendet = seite.Ausgang == Reihenausgang::Gesendet;
        // A refused page end returns at once; only a stop falls through to the single try below.
        if (seite.Ausgang != Reihenausgang::Abgebrochen)
            return seite;
    }
    // A single try even when the queue is full; nothing is sent when no line was taken. Example:
    // four lines, stop before the second: Zeilen 1, page end tried once.
    if (seite.Zeilen > 0 && Senden(ende) == RohAntwort::Genommen) {
        ++Stand.Gesendet;
        seite.Beendet = true;
    }
    return seite;
}
