// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printer: one page on the default printer with its default settings,
// without a dialog. Tests replace it or print into a PDF file.

#include "platform/Canvas.h"

#include <functional>
#include <string>

class QPrinter;

// Draws the page on its canvas; the size is the printable area in device pixels.
using PageDrawing = std::function<void(TCanvas& Canvas, int pageWidth, int pageHeight)>;

// What the error box says when no job can begin (Windows-1252).
extern const std::string noPrinterText;
// And when the print scheduler does not answer at all.
extern const std::string silentSchedulerText;

// Begins a job, draws its one page and ends the job. A job that cannot begin
// raises PlatformError(noPrinterText) before anything is drawn; an error
// while drawing still ends the job and then goes on to the caller. The
// scheduler is asked on a thread of its own; one that stays silent raises
// PlatformError(silentSchedulerText), and a search the user stops prints
// nothing and says nothing.
void printPage(const PageDrawing& draw);

// The same on a given printer.
void printPage(QPrinter& printer, const PageDrawing& draw);

// Replaces the default printer (tests); returns the way used until now.
using PagePrinter = std::function<void(const PageDrawing&)>;
PagePrinter replacePrinter(PagePrinter printer);
