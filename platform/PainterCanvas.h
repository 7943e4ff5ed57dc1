// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The canvas over a QPainter: QImage for the screen and the clipboard,
// QPrinter for paper. Colours become QColor only in here.

#include "platform/Canvas.h"

#include <QFont>

#include <optional>

class QPainter;

class PainterCanvas : public TCanvas {
public:
    // The caller begins and ends the painter; the canvas only draws with it.
    explicit PainterCanvas(QPainter& painter);

protected:
    void moved(TPoint to) override;
    void drawLine(TPoint from, TPoint to) override;
    void drawText(TPoint topLeft, const std::string& text) override;
    void drawEllipse(TPoint topLeft, TPoint bottomRight) override;
    void drawRectangle(TPoint topLeft, TPoint bottomRight) override;

    // The painter's face at the given size, as texts are drawn.
    QFont textFont(int points) const;
    const QPainter& painter() const { return painter_; }

private:
    QPainter& painter_;
    // The pen the painter has from the last line, while nothing else set one.
    std::optional<TPen> linePen_;
};
