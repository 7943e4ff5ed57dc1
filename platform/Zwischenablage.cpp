// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Zwischenablage.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include <utility>

namespace {

BildAblage& ablage()
{
    // The application owns the picture and offers it while it runs.
    static BildAblage current = [](const QImage& Bild) {
        QGuiApplication::clipboard()->setImage(Bild);
    };
    return current;
}

} // namespace

void BildInZwischenablage(const QImage& Bild) { ablage()(Bild); }

BildAblage replaceClipboard(BildAblage next) { return std::exchange(ablage(), std::move(next)); }
