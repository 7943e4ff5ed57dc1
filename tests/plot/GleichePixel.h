// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Two images equal pixel for pixel; on a difference, how many pixels differ
// and the first one.

#include <QImage>

#include <gtest/gtest.h>

inline testing::AssertionResult GleichePixel(const QImage& ist, const QImage& soll)
{
    // Both are converted to RGB32 so images of different formats compare by colour alone.
    const QImage a = ist.convertToFormat(QImage::Format_RGB32);
    const QImage b = soll.convertToFormat(QImage::Format_RGB32);
    // Sizes are checked first, because the pixel loop reads b at a's coordinates.
    if (a.size() != b.size())
        return testing::AssertionFailure()
            << a.width() << "x" << a.height() << " instead of " << b.width() << "x" << b.height();
    long anders = 0;
    QPoint erster;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && anders++ == 0)
                erster = QPoint(x, y);
    if (anders == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
        << anders << " pixels differ, the first at " << erster.x() << "," << erster.y() << ": "
        << std::hex << a.pixel(erster) << " instead of " << b.pixel(erster);
}
