// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/RecordingCanvas.h"

void RecordingCanvas::record(Kind kind, TPoint a, TPoint b, const std::string& text)
{
    // The pen, brush and font are stored by value as they are at this call, so later changes do
    // not alter earlier entries.
    operations_.push_back({kind, a, b, text, Pen, Brush, Font});
}

// MoveTo draws nothing; both points hold the new position.
void RecordingCanvas::moved(TPoint to) { record(Kind::MoveTo, to, to); }

void RecordingCanvas::drawLine(TPoint from, TPoint to) { record(Kind::LineTo, from, to); }

void RecordingCanvas::drawText(TPoint topLeft, const std::string& text)
{
    record(Kind::TextOut, topLeft, topLeft, text);
}

void RecordingCanvas::drawEllipse(TPoint topLeft, TPoint bottomRight)
{
    record(Kind::Ellipse, topLeft, bottomRight);
}

void RecordingCanvas::drawRectangle(TPoint topLeft, TPoint bottomRight)
{
    record(Kind::Rectangle, topLeft, bottomRight);
}
