// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/Anklopfen.h"

#include "platform/LocalSockets.h"

#include <QSocketNotifier>

void AnklopfenBeantworten(const LaufSperre& Sperre, QObject* Eltern,
                          const std::function<void()>& Zeigen)
{
    for (const int tuer : Sperre.Tueren()) {
        auto* melder = new QSocketNotifier(tuer, QSocketNotifier::Read, Eltern);
        QObject::connect(melder, &QSocketNotifier::activated, Eltern, [tuer, Zeigen] {
            // Zeigen runs only when answerKnocks reports true for this socket.
            if (answerKnocks(tuer))
                Zeigen();
        });
    }
}
