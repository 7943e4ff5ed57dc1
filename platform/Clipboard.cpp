// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include <utility>

namespace {

ClipboardCopier& ablage()
{
    // The application owns the picture and offers it while it runs.
    static ClipboardCopier current = [](const QImage& image) {
        QGuiApplication::clipboard()->setImage(image);
    };
    return current;
}

} // namespace

void copyToClipboard(const QImage& image) { ablage()(image); }

ClipboardCopier replaceClipboard(ClipboardCopier next)
{
    return std::exchange(ablage(), std::move(next));
}
