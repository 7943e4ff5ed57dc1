#include "platform/Drucker.h"

#include "platform/PainterCanvas.h"
#include "platform/PlatformError.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <utility>

const std::string KeinDruckerText = "Es ist kein Drucker bereit. Es wurde nichts gedruckt.";

namespace {

// Without a printer Qt quietly falls back to a PDF file nobody asked for.
void aufStandarddrucker(const SeitenZeichnung& Zeichnen)
{
    if (QPrinterInfo::defaultPrinter().isNull())
        throw PlatformError(KeinDruckerText);
    QPrinter Drucker;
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
