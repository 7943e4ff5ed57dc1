// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A series of raw jobs that must arrive whole and in order, such as the lines
// of a page: each job is sent once, and one that the scheduler refuses because
// its queue is full is sent again when the queue has drained. Qt-free; it runs
// on a thread of its own while a window shows how far it got.

#include "platform/RawPrint.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// Shared between the sending thread and the window.
struct SeriesProgress {
    std::atomic<std::size_t> sent{0}; // jobs the scheduler took
    std::atomic<bool> cancel{false};  // set by the window: send nothing more
};

enum class SeriesOutcome {
    Sent,      // every job was taken
    Cancelled, // stopped on request
    Refused,   // a job was refused, or the queue stayed full for patience
};

using RawSender = std::function<RawAnswer(const std::string& data)>;

// Sends the jobs in order and stops at the first refusal. While the queue is
// full it tries again every pause; patience is how long it may stay full
// without taking a job before the series gives up.
SeriesOutcome sendSeries(const std::vector<std::string>& jobs, const RawSender& send,
                         SeriesProgress& progress, std::chrono::milliseconds patience,
                         std::chrono::milliseconds pause);

// How far a page got.
struct PageOutcome {
    SeriesOutcome outcome;
    std::size_t lines = 0; // lines the scheduler took
    bool ended = false;    // the job that ends the page was taken
};

// Sends a page: every job but the last is a line, the last one ends the page
// (a form feed). A page that was begun is ended even when a line is refused or
// the user stops, with a single try, so that the next print starts on a sheet
// of its own.
PageOutcome sendPage(const std::vector<std::string>& jobs, const RawSender& send,
                     SeriesProgress& progress, std::chrono::milliseconds patience,
                     std::chrono::milliseconds pause);
