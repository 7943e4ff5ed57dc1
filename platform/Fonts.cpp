// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Fonts.h"

QFont formFont()
{
    QFont font(QStringLiteral("Liberation Sans"));
    // The style hint steers Qt's font matching toward a sans serif face when the named family is
    // not installed.
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(10);
    return font;
}

QFont courierNewFont(int pixelSize)
{
    QFont font(QStringLiteral("Courier New"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    font.setPixelSize(pixelSize);
    return font;
}
