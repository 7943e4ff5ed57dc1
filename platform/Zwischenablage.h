// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The system clipboard: a picture that other programs can paste. Tests
// replace it.

#include <functional>

class QImage;

void BildInZwischenablage(const QImage& Bild);

// Replaces the clipboard (tests); returns the way used until now.
using BildAblage = std::function<void(const QImage& Bild)>;
BildAblage replaceClipboard(BildAblage Ablage);
