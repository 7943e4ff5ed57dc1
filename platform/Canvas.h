// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A drawing surface with the operations and pixel rules of the VCL's TCanvas.
// The plot routine draws only through this, so screen, printer, clipboard and
// tests share one routine.

#include <cstdint>
#include <string>

// VCL colour value $00BBGGRR.
using TColor = std::uint32_t;

constexpr TColor RGB(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clSilver = 0xC0C0C0;

enum class TPenStyle { psSolid, psDot };
enum class TBrushStyle { bsSolid, bsClear };

struct TPen {
    TColor Color = clBlack;
    TPenStyle Style = TPenStyle::psSolid;
    int Width = 1;
    friend bool operator==(const TPen&, const TPen&) = default;
};

struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = TBrushStyle::bsSolid;
    // As in the VCL, giving the brush a colour makes it solid again.
    void SetColor(TColor c)
    {
        Color = c;
        Style = TBrushStyle::bsSolid;
    }
    friend bool operator==(const TBrush&, const TBrush&) = default;
};

struct TFont {
    TColor Color = clBlack;
    int Size = 8; // points
    friend bool operator==(const TFont&, const TFont&) = default;
};

struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

class TCanvas {
public:
    virtual ~TCanvas() = default;

    TPen Pen;
    TBrush Brush;
    TFont Font;

    TPoint PenPos() const { return penPos_; }

    void MoveTo(int X, int Y)
    {
        penPos_ = {X, Y};
        moved(penPos_);
    }
    // A line from the pen position to (X, Y), without its end pixel.
    void LineTo(int X, int Y)
    {
        const TPoint from = penPos_;
        penPos_ = {X, Y};
        drawLine(from, penPos_);
    }
    // Text with its top-left corner at (X, Y); no background while the brush is clear.
    void TextOut(int X, int Y, const std::string& Text) { drawText({X, Y}, Text); }
    // Right and bottom edge (X2, Y2) are left out, as in the VCL.
    void Ellipse(int X1, int Y1, int X2, int Y2) { drawEllipse({X1, Y1}, {X2, Y2}); }
    void Rectangle(int X1, int Y1, int X2, int Y2) { drawRectangle({X1, Y1}, {X2, Y2}); }

    // Brackets operations that come again unchanged (the frame of every list
    // line): a canvas may paint a repeat from the pixels it kept of the first
    // run. What ends up on the canvas, and in which order, stays the same.
    void startRepeat() { repeatStarted(); }
    void stopRepeat() { repeatStopped(); }

protected:
    virtual void moved(TPoint to) = 0;
    virtual void drawLine(TPoint from, TPoint to) = 0;
    virtual void drawText(TPoint topLeft, const std::string& text) = 0; // Windows-1252 bytes
    virtual void drawEllipse(TPoint topLeft, TPoint bottomRight) = 0;
    virtual void drawRectangle(TPoint topLeft, TPoint bottomRight) = 0;
    virtual void repeatStarted() { }
    virtual void repeatStopped() { }

private:
    TPoint penPos_;
};
