// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A printed page, rendered back from its PDF with pdftoppm, and the checks
// that the graph of "x" lies where the page geometry puts the frame.

#include "tests/support/Prozesse.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

// The first page of the PDF at 96 dpi.
inline QImage GerendertePdfSeite(const QString& pdf, const QString& ausgabe)
{
    const Ergebnis pdftoppm =
        FuehreAus(Aufruf{{"pdftoppm", "-r", "96", "-png", "-singlefile", "-f", "1", "-l", "1",
                          pdf.toStdString(), ausgabe.toStdString()}});
    EXPECT_FALSE(pdftoppm.fristUeberschritten);
    EXPECT_EQ(pdftoppm.status, 0) << pdftoppm.fehlerausgabe;
    return QImage(ausgabe + ".png").convertToFormat(QImage::Format_RGB32);
}

// A4 at 96 dpi with the printable area `bereich` (767 x 1097): the frame is
// 606 x 481 from column 77 of it, one grid square 37.875 x 40.08 pixels.
inline void PruefeSeiteMitGeradeX(const QImage& bild, const QRect& bereich)
{
    ASSERT_EQ(bereich.size(), QSize(767, 1097));
    ASSERT_EQ(bild.size(), QSize(794, 1123));
    const int x0 = bereich.left() + 77;
    const int y0 = bereich.top();
    const auto grau = [&](int x, int y) { return qGray(bild.pixel(x0 + x, y0 + y)); };
    const auto dunkelNahe = [&](int x, int y) {
        return grau(x, y - 1) < 128 || grau(x, y) < 128 || grau(x, y + 1) < 128;
    };

    // The y-axis at column 303 and the x-axis at row 240, solid in silver.
    for (int y : {20, 100, 400})
        EXPECT_LT(grau(303, y), 230) << "y-axis at row " << y;
    for (int x : {20, 150, 500})
        EXPECT_LT(grau(x, 240), 230) << "x-axis at column " << x;
    // Inside grid squares, away from the curve: paper.
    EXPECT_GT(grau(20, 20), 240);
    EXPECT_GT(grau(580, 460), 240);
    // The curve y = x in black through (1|1) and (-2|-2).
    EXPECT_TRUE(dunkelNahe(341, 200));
    EXPECT_TRUE(dunkelNahe(227, 320));
    // Below the frame the page stays empty.
    for (int y = 490; y < 1097; y += 50)
        EXPECT_GT(grau(303, y), 240) << "row " << y;
}
