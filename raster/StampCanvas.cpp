// SPDX-License-Identifier: GPL-3.0-or-later
#include "raster/StampCanvas.h"

#include "raster/FillPixels.h"
#include "raster/ThinLine.h"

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

// Replaces the colours of the operations by their levels and returns the
// colours of the levels (0xAARRGGBB).
std::vector<std::uint32_t> toLevels(std::vector<Operation>& operations)
{
    Palette palette;
    for (Operation& op : operations) {
        op.pen.Color = palette.level(op.pen.Color);
        op.brush.Color = palette.level(op.brush.Color);
        op.font.Color = palette.level(op.font.Color);
    }
    std::vector<std::uint32_t> colours;
    for (TColor c : palette.colours())
        colours.push_back(argb(c));
    return colours;
}

} // namespace

void Stamp::painterBegins(const QImage& image)
{
    unchanged_ = image.cacheKey() == keyAfter_ && image.constBits() == bitsAfter_;
}

void Stamp::painterEnded(const QImage& image)
{
    keyAfter_ = image.cacheKey();
    bitsAfter_ = image.constBits();
}

StampCanvas::StampCanvas(QPainter& painter, QImage& image, Stamp& stamp) :
    PainterCanvas(painter), image_(image), pixels_(image), stamp_(stamp),
    mostWritten_(std::size_t(pixels_.width) * std::size_t(pixels_.height) / 8),
    writesThinLines_(painter.worldTransform().type() == QTransform::TxNone &&
                     !painter.hasClipping() && !painter.testRenderHint(QPainter::Antialiasing) &&
                     painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
                     image.format() == QImage::Format_RGB32),
    writesShapes_(LineShapes::writable(painter, image))
{
    if (writesShapes_)
        stamp_.lines_.use(painter);
    if (!stamp_.unchanged_)
        forgetWritten();
    stamp_.unchanged_ = false;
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
    if (!written) {
        forgetWritten();
        PainterCanvas::drawLine(from, to);
    }
    if (!dueColours_.empty())
        linesOverDue_.push_back({from, to, Pen, written});
}

// A solid line straight into the image, where its pixels are known without the painter.
bool StampCanvas::writeLine(TPoint from, TPoint to, int width, std::uint32_t colour)
{
    if (writesThinLines_ && width == 1 && writeThinLine(pixels_, from, to, colour)) {
        recordBox(std::min(from.X, to.X), std::min(from.Y, to.Y), std::max(from.X, to.X),
                  std::max(from.Y, to.Y));
        return true;
    }
    QRect box;
    if (!writesShapes_ || !stamp_.lines_.write(pixels_, from, to, width, colour, &box))
        return false;
    recordBox(box.left(), box.top(), box.right(), box.bottom());
    return true;
}

void StampCanvas::record(std::int64_t offset, std::int64_t length, int rows)
{
    Stamp::Background& background = stamp_.background_;
    if (!background.known)
        return;
    background.written.push_back({offset, length, rows});
    background.count += std::size_t(length) * std::size_t(rows);
    if (background.count > mostWritten_)
        forgetWritten();
}

// The pixels from left to right and top to bottom, those in the image.
void StampCanvas::recordBox(int left, int top, int right, int bottom)
{
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, pixels_.width - 1);
    bottom = std::min(bottom, pixels_.height - 1);
    if (left <= right && top <= bottom)
        record(std::int64_t(top) * pixels_.stride + left, right - left + 1, bottom - top + 1);
}

// Where the painter paints is not kept: the next background covers all.
void StampCanvas::forgetWritten()
{
    Stamp::Background& background = stamp_.background_;
    background.known = false;
    background.written.clear();
    background.count = 0;
}

void StampCanvas::drawText(TPoint topLeft, const std::string& text)
{
    if (keep(Kind::Text, topLeft, {}, text))
        return;
    stampDueFrame();
    forgetWritten();
    PainterCanvas::drawText(topLeft, text);
}

void StampCanvas::drawEllipse(TPoint topLeft, TPoint bottomRight)
{
    if (keep(Kind::Ellipse, topLeft, bottomRight))
        return;
    stampDueFrame();
    forgetWritten();
    PainterCanvas::drawEllipse(topLeft, bottomRight);
}

// The rectangle from its stamp: the background of every drawing covers the
// whole image, which its stamp fills as one block of memory, or only where
// the last drawing wrote on a background of the same colour.
void StampCanvas::drawRectangle(TPoint topLeft, TPoint bottomRight)
{
    if (keep(Kind::Rectangle, topLeft, bottomRight))
        return;
    stampDueFrame();
    std::vector<Operation> rectangle = {
        {Kind::Rectangle, topLeft, bottomRight, {}, Pen, Brush, {}}};
    const std::vector<std::uint32_t> colours = toLevels(rectangle);
    renew(stamp_.rectangle_, rectangle);
    const Stamp::Kept& kept = stamp_.rectangle_;
    const bool whole = kept.pixels.size() == 1 &&
        kept.count == std::size_t(pixels_.width) * std::size_t(pixels_.height);
    if (!whole) {
        stampPixels(kept, colours);
        return;
    }
    const std::uint32_t colour = colours[kept.pixels.front().level - 1];
    Stamp::Background& background = stamp_.background_;
    if (background.known && background.colour == colour) {
        for (const Stamp::Background::Run& run : background.written)
            for (int row = 0; row < run.rows; ++row)
                fillPixels(pixels_.bits + run.offset + row * pixels_.stride,
                           std::size_t(run.length), colour, false);
    } else {
        stampPixels(kept, colours);
    }
    background.known = true;
    background.colour = colour;
    background.written.clear();
    background.count = 0;
}

void StampCanvas::repeatStarted()
{
    repeating_ = true;
    run_.clear();
}

void StampCanvas::repeatStopped()
{
    repeating_ = false;
    const std::vector<std::uint32_t> colours = toLevels(run_);
    // A frame still due has the old stamp's pixels.
    if (!fits(stamp_.frame_, run_))
        stampDueFrame();
    renew(stamp_.frame_, run_);
    run_.clear();

    // A frame still due is covered by this one, pixel for pixel: only the
    // lines drawn over it since stay, and they are in the image already.
    dueColours_ = colours;
    linesOverDue_.clear();
}

// Whether the kept stamp is that of the operations on this image and painter.
bool StampCanvas::fits(const Stamp::Kept& kept, const std::vector<Operation>& operations) const
{
    return operations == kept.operations && image_.size() == kept.size &&
        image_.devicePixelRatio() == kept.ratio && painter().worldTransform() == kept.transform &&
        textFont(1).key() == kept.face;
}

// Makes the stamp of the operations unless the kept one fits.
void StampCanvas::renew(Stamp::Kept& kept, std::vector<Operation>& operations)
{
    if (fits(kept, operations))
        return;
    kept.operations = std::move(operations);
    kept.size = image_.size();
    kept.ratio = image_.devicePixelRatio();
    kept.transform = painter().worldTransform();
    kept.face = textFont(1).key();
    makeStamp(kept);
}

void StampCanvas::stampPixels(const Stamp::Kept& kept, const std::vector<std::uint32_t>& colours)
{
    const bool pastCaches = kept.count > kPixelsInCaches;
    for (const Stamp::Pixels& p : kept.pixels) {
        fillPixels(pixels_.bits + p.offset, std::size_t(p.length), colours[p.level - 1],
                   pastCaches);
        record(p.offset, p.length, 1);
    }
}

// Stamps the due frame, then draws again the lines that came after it.
void StampCanvas::stampDueFrame()
{
    if (dueColours_.empty())
        return;
    stampPixels(stamp_.frame_, dueColours_);
    const TPen pen = Pen;
    for (const LineOverDue& line : linesOverDue_) {
        if (line.written) {
            writeLine(line.from, line.to, line.pen.Width, argb(line.pen.Color));
            continue;
        }
        Pen = line.pen;
        forgetWritten();
        PainterCanvas::drawLine(line.from, line.to);
    }
    Pen = pen;
    dueColours_.clear();
    linesOverDue_.clear();
}

// Paints the operations, their colours already grey levels, on a mask of the
// image's size and ratio, and keeps the pixels they covered with their last
// level.
void StampCanvas::makeStamp(Stamp::Kept& kept)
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
        for (const Operation& op : kept.operations) {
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
    kept.pixels.clear();
    kept.count = 0;
    const int stride = image_.bytesPerLine() / 4;
    const int width = mask.width();
    for (int y = 0; y < mask.height(); ++y) {
        const auto* zeile = reinterpret_cast<const std::uint32_t*>(mask.constScanLine(y));
        for (int x = 0; x < width;) {
            const std::uint8_t level = zeile[x] & 0xFF;
            int ende = x + 1;
            while (ende < width && zeile[ende] == zeile[x])
                ++ende;
            const std::int64_t offset = std::int64_t(y) * stride + x;
            if (level != 0 && !kept.pixels.empty() &&
                kept.pixels.back().offset + kept.pixels.back().length == offset &&
                kept.pixels.back().level == level)
                kept.pixels.back().length += ende - x;
            else if (level != 0)
                kept.pixels.push_back({offset, ende - x, level});
            if (level != 0)
                kept.count += std::size_t(ende - x);
            x = ende;
        }
    }
}
