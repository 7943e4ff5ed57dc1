// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PrinterSearch.h"

#include "platform/RawPrint.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace {

// How long a search may take before the dialog shows, in milliseconds.
constexpr qint64 Augenblick = 500;

// Outlives a wait that gave up: the thread still writes into it.
struct Antwort {
    // Guards name, which the search thread writes and this function reads once Fertig is seen
    // true.
    std::mutex Sperre;
    std::string name;
    // Set only after name is stored under the lock; each timer tick reads it without taking the
    // lock.
    std::atomic<bool> Fertig{false};
};

} // namespace

PrinterSearchResult searchDefaultPrinter(std::chrono::milliseconds limit)
{
    // Shared ownership: when this call returns Silent or Cancelled, the detached thread still
    // holds its own reference, so the object lives until defaultPrinter returns and the write is
    // done.
    const auto antwort = std::make_shared<Antwort>();
    std::thread([antwort] {
        std::string name = defaultPrinter();
        std::lock_guard sperre(antwort->Sperre);
        antwort->name = std::move(name);
        antwort->Fertig = true;
    }).detach();

    QEventLoop schleife;
    QElapsedTimer uhr;
    uhr.start();
    std::unique_ptr<QProgressDialog> hinweis;
    bool abgebrochen = false;
    QTimer takt;
    QObject::connect(&takt, &QTimer::timeout, [&] {
        // The first wait ends at an answer, at limit, or after Augenblick with no dialog yet; once
        // the dialog exists only an answer or limit ends the wait. Example: limit 10 s, answer at
        // 2 s: the first wait ends at 500 ms, the dialog shows, and the second wait ends near 2 s.
        if (antwort->Fertig || uhr.elapsed() >= limit.count())
            schleife.quit();
        else if (!hinweis && uhr.elapsed() >= Augenblick)
            schleife.quit();
    });
    // Polled every 20 ms, so an answer or the limit is noticed up to about one tick late.
    takt.start(20);
    // A moment without the user's input, as if the command ran to its end at once.
    schleife.exec(QEventLoop::ExcludeUserInputEvents);
    // True only when the first wait ended at Augenblick, with neither an answer nor the limit
    // reached.
    if (!antwort->Fertig && uhr.elapsed() < limit.count()) {
        // A range of 0 to 0 makes a busy indicator without a percentage; a minimum duration of 0
        // shows it at once.
        hinweis = std::make_unique<QProgressDialog>(QStringLiteral("Der Drucker wird gesucht …"),
                                                    QStringLiteral("Abbrechen"), 0, 0,
                                                    QApplication::activeWindow());
        hinweis->setWindowTitle(QStringLiteral("Drucken"));
        hinweis->setWindowModality(Qt::ApplicationModal);
        hinweis->setMinimumDuration(0);
        // Checked before Fertig below, so a stop counts even if the answer arrived in the same
        // moment.
        QObject::connect(hinweis.get(), &QProgressDialog::canceled, [&] {
            abgebrochen = true;
            schleife.quit();
        });
        hinweis->show();
        // A full loop this time, so the dialog's button takes clicks; the timer still ends it.
        schleife.exec();
    }
    if (abgebrochen)
        return {SearchOutcome::Cancelled, {}};
    // Neither an answer nor a stop: the limit passed.
    if (!antwort->Fertig)
        return {SearchOutcome::Silent, {}};
    std::lock_guard sperre(antwort->Sperre);
    // defaultPrinter gives an empty name when there is no default destination.
    if (antwort->name.empty())
        return {SearchOutcome::NoPrinter, {}};
    return {SearchOutcome::Found, antwort->name};
}
