// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A series of raw jobs that must arrive whole and in order, such as the lines
// of a page: each job is sent once, and one that the scheduler refuses because
// its queue is full is sent again when the queue has drained. Qt-free; it runs
// on a thread of its own while a window shows how far it got.

#include "platform/RohDrucken.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Shared between the sending thread and the window.
struct Reihenstand {
    std::atomic<std::size_t> Gesendet{0}; // jobs the scheduler took
    std::atomic<bool> Abbrechen{false};   // set by the window: send nothing more
};

enum class Reihenausgang {
    Gesendet,    // every job was taken
    Abgebrochen, // stopped on request
    Abgelehnt,   // a job was refused, or the queue stayed full for Geduld
};

using RohSender = std::function<RohAntwort(const std::string& Daten)>;

// Sends the jobs in order and stops at the first refusal. While the queue is
// full it tries again every Pause; Geduld is how long it may stay full
// without taking a job before the series gives up.
Reihenausgang ReiheSenden(const std::vector<std::string>& Auftraege, const RohSender& Senden,
                          Reihenstand& Stand, std::chrono::milliseconds Geduld,
                          std::chrono::milliseconds Pause);

// How far a page got.
struct Seitenausgang {
    Reihenausgang Ausgang;
    std::size_t Zeilen = 0; // lines the scheduler took
    bool Beendet = false;   // the job that ends the page was taken
};

// Sends a page: every job but the last is a line, the last one ends the page
// (a form feed). A page that was begun is ended even when a line is refused or
// the user stops, with a single try, so that the next print starts on a sheet
// of its own.
Seitenausgang SeiteSenden(const std::vector<std::string>& Auftraege, const RohSender& Senden,
                          Reihenstand& Stand, std::chrono::milliseconds Geduld,
                          std::chrono::milliseconds Pause);
