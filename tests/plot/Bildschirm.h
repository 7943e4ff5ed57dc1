// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A screen drawing on a QImage through the painter canvas: black background
// first, then each line in white, as the graph window draws it.

#include "platform/PainterCanvas.h"
#include "tests/support/PlotCall.h"

#include <QImage>
#include <QPainter>
#include <string>
#include <vector>

inline QImage Bildschirmzeichnung(const std::vector<std::string>& zeilen, const PlotInputs& felder,
                                  int breite = 1024, int hoehe = 768)
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    QPainter painter(&bild);
    PainterCanvas canvas(painter);
    canvas.Pen.Color = clBlack;
    canvas.Brush.SetColor(clBlack);
    canvas.Rectangle(0, 0, breite, hoehe);
    for (const auto& zeile : zeilen)
        plot({.Zeile = zeile, .Hoehe = hoehe, .Breite = breite}, canvas, felder);
    painter.end();
    return bild;
}
