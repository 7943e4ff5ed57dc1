#pragma once
// Sends a series of raw jobs while the windows stay responsive: the jobs go out
// on a thread of their own, and a print that takes more than a moment shows a
// modal progress dialog whose "Abbrechen" sends nothing more.

#include "platform/RohReihe.h"

class QWidget;

// Sends through Senden (TextDrucken in the program). A queue may stay full
// for half a minute: a printer that takes no job for that long is not printing.
Reihenausgang ReiheDrucken(QWidget* Parent, const std::vector<std::string>& Auftraege,
                           const RohSender& Senden);
