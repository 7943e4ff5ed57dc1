// SPDX-License-Identifier: GPL-3.0-or-later
#include "listeditor/ReiheDrucken.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>

#include <memory>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr std::chrono::milliseconds Geduld = 30s;
constexpr std::chrono::milliseconds Pause = 100ms;
// How long a print may take before the dialog shows, in milliseconds.
constexpr qint64 Augenblick = 500;

} // namespace

PageOutcome ReiheDrucken(QWidget* Parent, const std::vector<std::string>& Auftraege,
                         const RawSender& Senden)
{
    SeriesProgress stand;
    std::atomic<bool> fertig{false};
    PageOutcome ausgang{SeriesOutcome::Cancelled};
    std::thread sender([&] {
        ausgang = sendPage(Auftraege, Senden, stand, Geduld, Pause);
        fertig = true;
    });

    // The loop looks at the thread on every tick, so it cannot miss its end.
    QEventLoop schleife;
    QElapsedTimer uhr;
    uhr.start();
    std::unique_ptr<QProgressDialog> fortschritt;
    QTimer takt;
    QObject::connect(&takt, &QTimer::timeout, [&] {
        if (fertig) {
            schleife.quit();
        } else if (fortschritt) {
            fortschritt->setValue(int(stand.sent.load()));
        } else if (uhr.elapsed() >= Augenblick) {
            schleife.quit();
        }
    });
    takt.start(20);
    // A moment without the user's input, as if the command ran to its end at once.
    schleife.exec(QEventLoop::ExcludeUserInputEvents);
    if (!fertig) {
        fortschritt = std::make_unique<QProgressDialog>(QString(), QStringLiteral("Abbrechen"), 0,
                                                        int(Auftraege.size()), Parent);
        fortschritt->setWindowTitle(QStringLiteral("Drucken"));
        fortschritt->setWindowModality(Qt::ApplicationModal);
        fortschritt->setAutoReset(false);
        QObject::connect(fortschritt.get(), &QProgressDialog::canceled,
                         [&] { stand.cancel = true; });
        fortschritt->show();
        schleife.exec();
    }
    // The run may end while the jobs go out: the rest stays unsent.
    if (!fertig)
        stand.cancel = true;
    sender.join();
    return ausgang;
}
