#include "platform/RohReihe.h"

#include <thread>

Reihenausgang ReiheSenden(const std::vector<std::string>& Auftraege, const RohSender& Senden,
                          Reihenstand& Stand, std::chrono::milliseconds Geduld,
                          std::chrono::milliseconds Pause)
{
    using Uhr = std::chrono::steady_clock;
    for (const std::string& auftrag : Auftraege) {
        const Uhr::time_point ersterVersuch = Uhr::now();
        for (;;) {
            if (Stand.Abbrechen)
                return Reihenausgang::Abgebrochen;
            const RohAntwort antwort = Senden(auftrag);
            if (antwort == RohAntwort::Genommen)
                break;
            if (antwort == RohAntwort::Abgelehnt || Uhr::now() - ersterVersuch >= Geduld)
                return Reihenausgang::Abgelehnt;
            std::this_thread::sleep_for(Pause);
        }
        ++Stand.Gesendet;
    }
    return Reihenausgang::Gesendet;
}
