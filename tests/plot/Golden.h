// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whole images compared with references rendered before the graph image was
// drawn at the screen's pixel ratio (tests/golden, from the code of commit
// 1ef6bc2). They are never made again from newer code: a difference is a fault.

#include "GleichePixel.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

inline QImage GoldenBild(const char* name)
{
    const QString pfad = QStringLiteral(SCHAUBILD_GOLDEN_DIR "/") + QString::fromUtf8(name);
    QImage bild(pfad);
    EXPECT_FALSE(bild.isNull()) << pfad.toStdString();
    return bild.convertToFormat(QImage::Format_RGB32);
}

inline testing::AssertionResult GleichWieGolden(const QImage& bild, const char* name)
{
    return GleichePixel(bild, GoldenBild(name)) << " (" << name << ")";
}
