// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sends the raw jobs of a page while the windows stay responsive: the jobs go out
// on a thread of their own, and a print that takes more than a moment shows a
// modal progress dialog whose "Abbrechen" sends nothing more.

#include "platform/RawSeries.h"

class QWidget;

// Sends the page through Senden (printRawText in the program); the last job
// ends the page. A queue may stay full for half a minute: a printer that takes
// no job for that long is not printing.
PageOutcome ReiheDrucken(QWidget* Parent, const std::vector<std::string>& Auftraege,
                         const RawSender& Senden);
