// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PainterCanvas.h"

#include "platform/Cp1252.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {

QColor toQColor(TColor c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The VCL leaves out the right and bottom edge; QPainter covers one pixel more
// than the rectangle's size, so the size shrinks by one. Corners may come in
// any order, as for the VCL.
QRect vclRect(TPoint a, TPoint b)
{
    const int left = std::min(a.X, b.X);
    const int top = std::min(a.Y, b.Y);
    const int right = std::max(a.X, b.X);
    const int bottom = std::max(a.Y, b.Y);
    return QRect(left, top, right - left - 1, bottom - top - 1);
}

QPen toQPen(const TPen& vcl)
{
    QPen pen(toQColor(vcl.Color));
    pen.setWidth(vcl.Width);
    pen.setStyle(vcl.Style == TPenStyle::psDot ? Qt::DotLine : Qt::SolidLine);
    // A flat cap leaves out the end pixel of a thin line, as LineTo does;
    // wide pens get round ends so the pieces of a curve join without notches.
    pen.setCapStyle(vcl.Width <= 1 ? Qt::FlatCap : Qt::RoundCap);
    return pen;
}

void setShapeTools(QPainter& painter, const QPen& pen, const TBrush& brush)
{
    painter.setPen(pen);
    if (brush.Style == TBrushStyle::bsSolid)
        painter.setBrush(toQColor(brush.Color));
    else
        painter.setBrush(Qt::NoBrush);
}

} // namespace

PainterCanvas::PainterCanvas(QPainter& painter) : painter_(painter) { }

void PainterCanvas::moved(TPoint) { }

void PainterCanvas::drawLine(TPoint from, TPoint to)
{
    // A curve is hundreds of lines in one pen.
    if (linePen_ != Pen) {
        painter_.setPen(toQPen(Pen));
        linePen_ = Pen;
    }
    if (from.X != to.X && from.Y != to.Y) {
        painter_.drawLine(from.X, from.Y, to.X, to.Y);
        return;
    }
    // At a device pixel ratio the painter is shifted onto the middle of the
    // logical pixels (alignToDevicePixels); along a grid line or an axis that
    // shift is taken back, so its dots and ends fall where its logical pixels
    // begin. No shift at the ratio 1.
    // Only that shift: a painter may be moved for other reasons too (the margin
    // of an exported picture).
    const qreal shift = 0.5 - 0.5 / painter_.device()->devicePixelRatio();
    const QPointF langs(from.Y == to.Y ? shift : 0, from.X == to.X ? shift : 0);
    painter_.drawLine(QPointF(from.X, from.Y) - langs, QPointF(to.X, to.Y) - langs);
}

QFont PainterCanvas::textFont(int points) const
{
    QFont font = painter_.font();
    font.setPointSize(points);
    // Crisp labels in the exact font colour, also on a copied bitmap.
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void PainterCanvas::drawText(TPoint topLeft, const std::string& text)
{
    const QFont font = textFont(Font.Size);
    painter_.setFont(font);
    const QString shown = fromCp1252(text);
    const QFontMetrics metrics(font, painter_.device());
    if (Brush.Style == TBrushStyle::bsSolid) {
        const QRect box(topLeft.X, topLeft.Y, metrics.horizontalAdvance(shown), metrics.height());
        painter_.fillRect(box, toQColor(Brush.Color));
    }
    painter_.setPen(toQColor(Font.Color));
    linePen_.reset();
    painter_.drawText(topLeft.X, topLeft.Y + metrics.ascent(), shown);
}

void PainterCanvas::drawEllipse(TPoint topLeft, TPoint bottomRight)
{
    const QRect rect = vclRect(topLeft, bottomRight);
    if (rect.width() < 0 || rect.height() < 0)
        return; // no area between the corners: nothing to draw
    setShapeTools(painter_, toQPen(Pen), Brush);
    linePen_.reset();
    painter_.drawEllipse(rect);
}

void PainterCanvas::drawRectangle(TPoint topLeft, TPoint bottomRight)
{
    const QRect rect = vclRect(topLeft, bottomRight);
    if (rect.width() < 0 || rect.height() < 0)
        return;
    QPen pen = toQPen(Pen);
    // Square corners, also when the pixel ratio widens the outline.
    pen.setJoinStyle(Qt::MiterJoin);
    setShapeTools(painter_, pen, Brush);
    linePen_.reset();
    painter_.drawRect(rect);
}
