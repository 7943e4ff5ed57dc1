// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/Knocks.h"

#include "platform/LocalSockets.h"

#include <QSocketNotifier>

void answerKnocksInLoop(const RunLock& lock, QObject* parent, const std::function<void()>& show)
{
    for (const int tuer : lock.listeningSockets()) {
        // The notifier, owned by parent, fires in the event loop whenever the socket becomes
        // readable.
        auto* melder = new QSocketNotifier(tuer, QSocketNotifier::Read, parent);
        QObject::connect(melder, &QSocketNotifier::activated, parent, [tuer, show] {
            // show runs only when answerKnocks reports true for this socket.
            if (answerKnocks(tuer))
                show();
        });
    }
}
