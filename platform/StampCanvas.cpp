#include "platform/StampCanvas.h"

#include "platform/ThinLine.h"

#include <QPainter>

#include <algorithm>

namespace {

using Operation = Stamp::Operation;
using Kind = Operation::Kind;

// The colours of a run as grey levels 1, 2, ... in the order met, so that a
// frame drawn in other colours has the same stamp, and the last colour
// painted on a pixel can be read back from a mask.
class Palette {
public:
    TColor level(TColor colour)
    {
        auto found = std::find(colours_.begin(), colours_.end(), colour);
        if (found == colours_.end())
            found = colours_.insert(found, colour);
        const auto level = static_cast<unsigned>(found - colours_.begin() + 1);
        return RGB(level, level, level);
    }
    const std::vector<TColor>& colours() const { return colours_; }

private:
    std::vector<TColor> colours_;
};

std::uint32_t argb(TColor c) { return 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | (c >> 16); }

} // namespace

StampCanvas::StampCanvas(QPainter& painter, QImage& image, Stamp& stamp) :
    PainterCanvas(painter), image_(image), pixels_(image), stamp_(stamp),
    writesThinLines_(painter.worldTransform().type() == QTransform::TxNone &&
                     !painter.hasClipping() && !painter.testRenderHint(QPainter::Antialiasing) &&
                     painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
                     image.format() == QImage::Format_RGB32),
    writesShapes_(LineShapes::Writable(painter, image))
{
    if (writesShapes_)
        stamp_.lines_.Use(painter);
}

bool StampCanvas::keep(Kind kind, TPoint a, TPoint b, const std::string& text)
{
    if (repeating_)
        run_.push_back({kind, a, b, text, Pen, Brush, Font});
    return repeating_;
}

StampCanvas::~StampCanvas() { stampDueFrame(); }

void StampCanvas::drawLine(TPoint from, TPoint to)
{
    if (keep(Kind::Line, from, to))
        return;
    const bool written =
        Pen.Style == TPenStyle::psSolid && writeLine(from, to, Pen.Width, argb(Pen.Color));
    if (!written)
        PainterCanvas::drawLine(from, to);
    if (!dueColours_.empty())
        linesOverDue_.push_back({from, to, Pen, written});
}

// A solid line straight into the image, where its pixels are known without the painter.
bool StampCanvas::writeLine(TPoint from, TPoint to, int width, std::uint32_t colour)
{
    if (writesThinLines_ && width == 1 && WriteThinLine(pixels_, from, to, colour))
        return true;
    return writesShapes_ && stamp_.lines_.Write(pixels_, from, to, width, colour);
}

void StampCanvas::drawText(TPoint topLeft, const std::string& text)
{
    if (keep(Kind::Text, topLeft, {}, text))
        return;
    stampDueFrame();
    PainterCanvas::drawText(topLeft, text);
}

void StampCanvas::drawEllipse(TPoint topLeft, TPoint bottomRight)
{
    if (keep(Kind::Ellipse, topLeft, bottomRight))
        return;
    stampDueFrame();
    PainterCanvas::drawEllipse(topLeft, bottomRight);
}

void StampCanvas::drawRectangle(TPoint topLeft, TPoint bottomRight)
{
    if (keep(Kind::Rectangle, topLeft, bottomRight))
        return;
    stampDueFrame();
    PainterCanvas::drawRectangle(topLeft, bottomRight);
}

void StampCanvas::beginRepeat()
{
    repeating_ = true;
    run_.clear();
}

void StampCanvas::endRepeat()
{
    repeating_ = false;
    Palette palette;
    for (Operation& op : run_) {
        op.pen.Color = palette.level(op.pen.Color);
        op.brush.Color = palette.level(op.brush.Color);
        op.font.Color = palette.level(op.font.Color);
    }
    const QString face = textFont(1).key();
    const QTransform transform = painter().worldTransform();
    if (run_ != stamp_.operations_ || image_.size() != stamp_.size_ ||
        image_.devicePixelRatio() != stamp_.ratio_ || transform != stamp_.transform_ ||
        face != stamp_.face_) {
        // A frame still due has the old stamp's pixels.
        stampDueFrame();
        stamp_.operations_ = std::move(run_);
        stamp_.size_ = image_.size();
        stamp_.ratio_ = image_.devicePixelRatio();
        stamp_.transform_ = transform;
        stamp_.face_ = face;
        makeStamp();
    }
    run_.clear();

    // A frame still due is covered by this one, pixel for pixel: only the
    // lines drawn over it since stay, and they are in the image already.
    dueColours_.clear();
    for (TColor c : palette.colours())
        dueColours_.push_back(argb(c));
    linesOverDue_.clear();
}

// Stamps the due frame, then draws again the lines that came after it.
void StampCanvas::stampDueFrame()
{
    if (dueColours_.empty())
        return;
    for (const Stamp::Pixels& p : stamp_.pixels_)
        std::fill_n(pixels_.bits + p.offset, p.length, dueColours_[p.level - 1]);
    const TPen pen = Pen;
    for (const LineOverDue& line : linesOverDue_) {
        if (line.written) {
            writeLine(line.from, line.to, line.pen.Width, argb(line.pen.Color));
            continue;
        }
        Pen = line.pen;
        PainterCanvas::drawLine(line.from, line.to);
    }
    Pen = pen;
    dueColours_.clear();
    linesOverDue_.clear();
}

// Paints the run, its colours already grey levels, on a mask of the image's
// size and ratio, and keeps the pixels it covered with their last level.
void StampCanvas::makeStamp()
{
    // The image's own format, so that Qt rasterises the run as it would on the image.
    QImage mask(image_.size(), image_.format());
    mask.fill(0);
    mask.setDevicePixelRatio(image_.devicePixelRatio());
    {
        QPainter onMask(&mask);
        onMask.setFont(painter().font());
        onMask.setWorldTransform(painter().worldTransform());
        PainterCanvas canvas(onMask);
        for (const Operation& op : stamp_.operations_) {
            canvas.Pen = op.pen;
            canvas.Brush = op.brush;
            canvas.Font = op.font;
            switch (op.kind) {
            case Kind::Line:
                canvas.MoveTo(op.a.X, op.a.Y);
                canvas.LineTo(op.b.X, op.b.Y);
                break;
            case Kind::Text: canvas.TextOut(op.a.X, op.a.Y, op.text); break;
            case Kind::Ellipse: canvas.Ellipse(op.a.X, op.a.Y, op.b.X, op.b.Y); break;
            case Kind::Rectangle: canvas.Rectangle(op.a.X, op.a.Y, op.b.X, op.b.Y); break;
            }
        }
    }
    stamp_.pixels_.clear();
    const int stride = image_.bytesPerLine() / 4;
    for (int y = 0; y < mask.height(); ++y) {
        const auto* zeile = reinterpret_cast<const std::uint32_t*>(mask.constScanLine(y));
        for (int x = 0; x < mask.width();) {
            const std::uint8_t level = zeile[x] & 0xFF;
            int ende = x + 1;
            while (ende < mask.width() && zeile[ende] == zeile[x])
                ++ende;
            if (level != 0)
                stamp_.pixels_.push_back({std::int64_t(y) * stride + x, ende - x, level});
            x = ende;
        }
    }
}
