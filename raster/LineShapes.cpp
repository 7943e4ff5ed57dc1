// SPDX-License-Identifier: GPL-3.0-or-later
#include "raster/LineShapes.h"

#include "platform/PainterCanvas.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdlib>

bool LineShapes::writable(const QPainter& painter, const QImage& image)
{
    const qreal ratio = image.devicePixelRatio();
    // The ratio must be whole: 2 passes, 1.5 does not, since a logical move then shifts by a
    // fractional number of device pixels.
    return ratio >= 1 && ratio == std::floor(ratio) &&
        painter.worldTransform().type() <= QTransform::TxTranslate && !painter.hasClipping() &&
        !painter.testRenderHint(QPainter::Antialiasing) &&
        painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
        image.format() == QImage::Format_RGB32;
}

void LineShapes::use(const QPainter& painter)
{
    const int ratio = int(painter.device()->devicePixelRatio());
    // Same ratio and transform keep the cached shapes; any change drops them all, as their pixels
    // depend on both.
    if (ratio == ratio_ && painter.worldTransform() == transform_)
        return;
    ratio_ = ratio;
    transform_ = painter.worldTransform();
    shapes_.clear();
    runs_ = 0;
}

// The painter draws the line from a logical pixel with room for the pen all
// round, on a black image of the ratio; the white pixels are the shape.
const LineShapes::Shape& LineShapes::shape(const Key& key)
{
    const auto found = shapes_.find(key);
    if (found != shapes_.end())
        return found->second;

    // A margin of the pen width and two logical pixels around the line, so no stroked pixel falls
    // off the mask.
    const int rand = key.width + 2;
    // The start sits past the margin and, for a line going left, past its length; subtracting the
    // transform's whole shift keeps it there after the painter moves it. For dx = -3, width 2 and
    // no shift, x = 4 + 3 = 7 on a mask 11 logical pixels wide.
    const int x = rand + std::max(0, -key.dx) - int(std::floor(transform_.dx()));
    const int y = rand + std::max(0, -key.dy) - int(std::floor(transform_.dy()));
    QImage mask(ratio_ * (std::abs(key.dx) + 2 * rand), ratio_ * (std::abs(key.dy) + 2 * rand),
                QImage::Format_RGB32);
    mask.fill(Qt::black);
    mask.setDevicePixelRatio(ratio_);
    {
        QPainter painter(&mask);
        painter.setWorldTransform(transform_);
        PainterCanvas canvas(painter);
        canvas.Pen = {clWhite, TPenStyle::psSolid, key.width};
        canvas.MoveTo(x, y);
        canvas.LineTo(x + key.dx, y + key.dy);
    }

    // Bounds start inverted (top at the height, bottom at minus it) so the first run sets them.
    Shape shape{{}, mask.height(), -mask.height(), mask.width(), -mask.width()};
    const QRgb white = qRgb(255, 255, 255);
    const int width = mask.width();
    for (int row = 0; row < mask.height(); ++row) {
        const auto* pixels = reinterpret_cast<const QRgb*>(mask.constScanLine(row));
        for (int column = 0; column < width;) {
            if (pixels[column] != white) {
                ++column;
                continue;
            }
            // A run is a maximal stretch of white pixels in one device row.
            int end = column + 1;
            while (end < width && pixels[end] == white)
                ++end;
            // Row and column relative to the start's device pixel, ratio times its logical
            // position, so write can place the run from any start.
            const Run run{row - ratio_ * y, column - ratio_ * x, end - column};
            shape.runs.push_back(run);
            shape.top = std::min(shape.top, run.row);
            shape.bottom = std::max(shape.bottom, run.row);
            shape.left = std::min(shape.left, run.column);
            shape.right = std::max(shape.right, run.column + run.length - 1);
            column = end;
        }
    }
    // Curves of ever other lines would fill the memory.
    if (runs_ + shape.runs.size() > kMostRuns) {
        shapes_.clear();
        runs_ = 0;
    }
    runs_ += shape.runs.size();
    return shapes_.emplace(key, std::move(shape)).first->second;
}

bool LineShapes::write(const ImagePixels& image, TPoint from, TPoint to, int width,
                       std::uint32_t colour, QRect* box)
{
    const auto inside = [&](TPoint p) {
        // 64-bit products, so a far-off point cannot overflow when scaled by the ratio.
        return p.X >= 0 && std::int64_t(p.X) * ratio_ <= image.width && p.Y >= 0 &&
            std::int64_t(p.Y) * ratio_ <= image.height;
    };
    if (width < 1 || !inside(from) || !inside(to))
        return false;

    // The key holds only the offset between the ends and the width, so every parallel line of the
    // same length and width reuses one shape.
    const Shape& s = shape({to.X - from.X, to.Y - from.Y, width});
    const int x = from.X * ratio_;
    const int y = from.Y * ratio_;
    // Qt cuts a line that reaches near the image's edge before it rasterises
    // it, which moves its pixels inside too: such a line is left to it, with
    // room of a pen's width and a pixel to spare.
    const int room = ratio_ * (width + 1);
    // Lines near the edge return false and are left to the painter.
    if (x + s.left < room || x + s.right >= image.width - room || y + s.top < room ||
        y + s.bottom >= image.height - room)
        return false;
    std::uint32_t* const start = image.bits + y * image.stride + x;
    for (const Run& run : s.runs)
        std::fill_n(start + run.row * image.stride + run.column, run.length, colour);
    if (box)
        *box = QRect(QPoint(x + s.left, y + s.top), QPoint(x + s.right, y + s.bottom));
    return true;
}
