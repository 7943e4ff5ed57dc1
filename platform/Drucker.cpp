// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Drucker.h"

#include "platform/DruckerSuche.h"
#include "platform/PainterCanvas.h"
#include "platform/PlatformError.h"

#include <QPainter>
#include <QPrinter>

#include <utility>

const std::string KeinDruckerText = "Es ist kein Drucker bereit. Es wurde nichts gedruckt.";
const std::string DrucksystemStummText =
    "Das Drucksystem antwortet nicht. Es wurde nichts gedruckt.";

namespace {

using namespace std::chrono_literals;

// Long enough for a scheduler across the network, short enough to wait for.
constexpr std::chrono::milliseconds SuchFrist = 10s;

// Without a printer Qt quietly falls back to a PDF file nobody asked for.
void aufStandarddrucker(const SeitenZeichnung& Zeichnen)
{
    const Druckersuche suche = StandardDruckerSuchen(SuchFrist);
    switch (suche.Ausgang) {
    case Suchausgang::Abgebrochen: return;
    case Suchausgang::Stumm: throw PlatformError(DrucksystemStummText);
    case Suchausgang::Keiner: throw PlatformError(KeinDruckerText);
    case Suchausgang::Gefunden: break;
    }
    QPrinter Drucker;
    Drucker.setPrinterName(QString::fromLocal8Bit(suche.Name.c_str()));
    Drucker.setDocName(QStringLiteral("Schaubild"));
    SeiteDrucken(Drucker, Zeichnen);
}

SeitenDrucker& drucker()
{
    static SeitenDrucker current = aufStandarddrucker;
    return current;
}

} // namespace

void SeiteDrucken(const SeitenZeichnung& Zeichnen) { drucker()(Zeichnen); }

void SeiteDrucken(QPrinter& Drucker, const SeitenZeichnung& Zeichnen)
{
    QPainter painter;
    if (!painter.begin(&Drucker))
        throw PlatformError(KeinDruckerText);
    PainterCanvas Canvas(painter);
    try {
        Zeichnen(Canvas, Drucker.width(), Drucker.height());
    } catch (...) {
        // A job left open would keep the next one from beginning.
        painter.end();
        throw;
    }
    painter.end();
}

SeitenDrucker replacePrinter(SeitenDrucker next)
{
    return std::exchange(drucker(), std::move(next));
}
