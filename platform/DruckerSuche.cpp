// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DruckerSuche.h"

#include "platform/RohDrucken.h"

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
    std::mutex Sperre;
    std::string Name;
    std::atomic<bool> Fertig{false};
};

} // namespace

Druckersuche StandardDruckerSuchen(std::chrono::milliseconds Frist)
{
    const auto antwort = std::make_shared<Antwort>();
    std::thread([antwort] {
        std::string name = StandardDrucker();
        std::lock_guard sperre(antwort->Sperre);
        antwort->Name = std::move(name);
        antwort->Fertig = true;
    }).detach();

    QEventLoop schleife;
    QElapsedTimer uhr;
    uhr.start();
    std::unique_ptr<QProgressDialog> hinweis;
    bool abgebrochen = false;
    QTimer takt;
    QObject::connect(&takt, &QTimer::timeout, [&] {
        if (antwort->Fertig || uhr.elapsed() >= Frist.count())
            schleife.quit();
        else if (!hinweis && uhr.elapsed() >= Augenblick)
            schleife.quit();
    });
    takt.start(20);
    // A moment without the user's input, as if the command ran to its end at once.
    schleife.exec(QEventLoop::ExcludeUserInputEvents);
    if (!antwort->Fertig && uhr.elapsed() < Frist.count()) {
        hinweis = std::make_unique<QProgressDialog>(
            QStringLiteral("Der Drucker wird gesucht \u2026"), QStringLiteral("Abbrechen"), 0, 0,
            QApplication::activeWindow());
        hinweis->setWindowTitle(QStringLiteral("Drucken"));
        hinweis->setWindowModality(Qt::ApplicationModal);
        hinweis->setMinimumDuration(0);
        QObject::connect(hinweis.get(), &QProgressDialog::canceled, [&] {
            abgebrochen = true;
            schleife.quit();
        });
        hinweis->show();
        schleife.exec();
    }
    if (abgebrochen)
        return {Suchausgang::Abgebrochen, {}};
    if (!antwort->Fertig)
        return {Suchausgang::Stumm, {}};
    std::lock_guard sperre(antwort->Sperre);
    if (antwort->Name.empty())
        return {Suchausgang::Keiner, {}};
    return {Suchausgang::Gefunden, antwort->Name};
}
