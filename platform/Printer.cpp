// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Printer.h"

#include "platform/PainterCanvas.h"
#include "platform/PlatformError.h"
#include "platform/PrinterSearch.h"

#include <QPainter>
#include <QPrinter>

#include <utility>

const std::string noPrinterText = "Es ist kein Drucker bereit. Es wurde nichts gedruckt.";
const std::string silentSchedulerText =
    "Das Drucksystem antwortet nicht. Es wurde nichts gedruckt.";

namespace {

using namespace std::chrono_literals;

// Long enough for a scheduler across the network, short enough to wait for.
constexpr std::chrono::milliseconds SuchFrist = 10s;

// Without a printer Qt quietly falls back to a PDF file nobody asked for.
void aufStandarddrucker(const PageDrawing& draw)
{
    const PrinterSearchResult suche = searchDefaultPrinter(SuchFrist);
    switch (suche.outcome) {
    case SearchOutcome::Cancelled: return;
    case SearchOutcome::Silent: throw PlatformError(silentSchedulerText);
    case SearchOutcome::NoPrinter: throw PlatformError(noPrinterText);
    case SearchOutcome::Found: break;
    }
    QPrinter printer;
    printer.setPrinterName(QString::fromLocal8Bit(suche.name.c_str()));
    printer.setDocName(QStringLiteral("Schaubild"));
    printPage(printer, draw);
}

PagePrinter& drucker()
{
    static PagePrinter current = aufStandarddrucker;
    return current;
}

} // namespace

void printPage(const PageDrawing& draw) { drucker()(draw); }

void printPage(QPrinter& printer, const PageDrawing& draw)
{
    QPainter painter;
    if (!painter.begin(&printer))
        throw PlatformError(noPrinterText);
    PainterCanvas Canvas(painter);
    try {
        draw(Canvas, printer.width(), printer.height());
    } catch (...) {
        // A job left open would keep the next one from beginning.
        painter.end();
        throw;
    }
    painter.end();
}

PagePrinter replacePrinter(PagePrinter next) { return std::exchange(drucker(), std::move(next)); }
