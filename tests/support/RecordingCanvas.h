// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A canvas that keeps every operation with the pen, brush and font it was
// drawn with, so tests can read back a picture without rendering it.

#include "platform/Canvas.h"

#include <string>
#include <vector>

class RecordingCanvas : public TCanvas {
public:
    enum class Kind { MoveTo, LineTo, TextOut, Ellipse, Rectangle };

    struct Operation {
        Kind kind;
        // MoveTo: a is the new pen position. LineTo: from a to b.
        // TextOut: a is the top-left corner. Ellipse, Rectangle: corners a and b.
        TPoint a;
        TPoint b;
        std::string text;
        TPen pen;
        TBrush brush;
        TFont font;
    };

    const std::vector<Operation>& operations() const { return operations_; }
    void clear() { operations_.clear(); }

protected:
    void moved(TPoint to) override;
    void drawLine(TPoint from, TPoint to) override;
    void drawText(TPoint topLeft, const std::string& text) override;
    void drawEllipse(TPoint topLeft, TPoint bottomRight) override;
    void drawRectangle(TPoint topLeft, TPoint bottomRight) override;

private:
    void record(Kind kind, TPoint a, TPoint b, const std::string& text = {});

    std::vector<Operation> operations_;
};
