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

void setShapeTools(QPainter& painter, const TPen& pen, const TBrush& brush)
{
    painter.setPen(toQPen(pen));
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
    painter_.setPen(toQPen(Pen));
    painter_.drawLine(from.X, from.Y, to.X, to.Y);
}

void PainterCanvas::drawText(TPoint topLeft, const std::string& text)
{
    QFont font = painter_.font();
    font.setPointSize(Font.Size);
    // Crisp labels in the exact font colour, also on a copied bitmap.
    font.setStyleStrategy(QFont::NoAntialias);
    painter_.setFont(font);
    const QString shown = fromCp1252(text);
    const QFontMetrics metrics(font, painter_.device());
    if (Brush.Style == TBrushStyle::bsSolid) {
        const QRect box(topLeft.X, topLeft.Y, metrics.horizontalAdvance(shown), metrics.height());
        painter_.fillRect(box, toQColor(Brush.Color));
    }
    painter_.setPen(toQColor(Font.Color));
    painter_.drawText(topLeft.X, topLeft.Y + metrics.ascent(), shown);
}

void PainterCanvas::drawEllipse(TPoint topLeft, TPoint bottomRight)
{
    const QRect rect = vclRect(topLeft, bottomRight);
    if (rect.width() < 0 || rect.height() < 0)
        return; // no area between the corners: nothing to draw
    setShapeTools(painter_, Pen, Brush);
    painter_.drawEllipse(rect);
}

void PainterCanvas::drawRectangle(TPoint topLeft, TPoint bottomRight)
{
    const QRect rect = vclRect(topLeft, bottomRight);
    if (rect.width() < 0 || rect.height() < 0)
        return;
    setShapeTools(painter_, Pen, Brush);
    painter_.drawRect(rect);
}
