#pragma once
// The canvas over a QPainter: QImage for the screen and the clipboard,
// QPrinter for paper. Colours become QColor only in here.

#include "platform/Canvas.h"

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

private:
    QPainter& painter_;
};
