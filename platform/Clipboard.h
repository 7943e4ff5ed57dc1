// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system clipboard: a picture that other programs can paste. Tests
// replace it.

#include <functional>

class QImage;

void copyToClipboard(const QImage& image);

// Replaces the clipboard (tests); returns the way used until now.
using ClipboardCopier = std::function<void(const QImage& image)>;
ClipboardCopier replaceClipboard(ClipboardCopier copier);
