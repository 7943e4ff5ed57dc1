// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The painter canvas on an image, painting a repeated run of operations from
// a stamp: the pixels the run left the first time, written straight into the
// image. A list drawn line by line paints its grid and labels once, and of
// frames with only lines between them stamps only the last.

#include "platform/PainterCanvas.h"
#include "raster/LineShapes.h"
#include "raster/ThinLine.h"

#include <QImage>
#include <QString>
#include <QTransform>

#include <cstdint>
#include <string>
#include <vector>

// What a canvas kept of the last repeated run and of the last rectangle (the
// background of a drawing), their colours replaced by their order of
// appearance, and where it wrote since the background; lives as long as the
// image.
class Stamp {
public:
    struct Operation {
        enum class Kind { Line, Text, Ellipse, Rectangle } kind;
        TPoint a;
        TPoint b;
        std::string text;
        TPen pen;
        TBrush brush;
        TFont font;
        friend bool operator==(const Operation&, const Operation&) = default;
    };
    // Pixels in a row that ended with the same colour of the run (1 is the
    // first colour the run used), at their offset in the image; a run that
    // goes on at the start of the next row goes on in the same pixels.
    struct Pixels {
        std::int64_t offset;
        int length;
        std::uint8_t level;
    };

    // Before a painter begins on the image: the pixels written since the
    // last background count only while the image is as the last drawing
    // on it left it.
    void painterBegins(const QImage& image);
    // After the painter on the image ended.
    void painterEnded(const QImage& image);

private:
    friend class StampCanvas;
    // Operations and the pixels they left on an image of the size and ratio,
    // under the transform and with the face of the painter.
    struct Kept {
        std::vector<Operation> operations;
        QSize size;
        qreal ratio = 0;
        QTransform transform;
        QString face;
        std::vector<Pixels> pixels;
        std::size_t count = 0; // of all pixels
    };
    Kept frame_;
    Kept rectangle_;
    LineShapes lines_;
    // Since the last background that covered the whole image in one colour,
    // all else went into these pixels (or a superset of them) while the
    // painter painted nothing: the next background of that colour need
    // only cover them.
    struct Background {
        bool known = false;
        std::uint32_t colour = 0;
        // Pixels from the offset on, and as many in each row below.
        struct Run {
            std::int64_t offset;
            std::int64_t length;
            int rows;
        };
        std::vector<Run> written;
        std::size_t count = 0; // of all written pixels
    };
    Background background_;
    // The image as the last drawing left it, and whether Begin found it so
    // for the canvas coming.
    qint64 keyAfter_ = 0;
    const uchar* bitsAfter_ = nullptr;
    bool unchanged_ = false;
};

class StampCanvas : public PainterCanvas {
public:
    // The painter paints on the image, which has 32 bits per pixel.
    StampCanvas(QPainter& painter, QImage& image, Stamp& stamp);
    // Stamps the frame still due.
    ~StampCanvas() override;

protected:
    void drawLine(TPoint from, TPoint to) override;
    void drawText(TPoint topLeft, const std::string& text) override;
    void drawEllipse(TPoint topLeft, TPoint bottomRight) override;
    void drawRectangle(TPoint topLeft, TPoint bottomRight) override;
    void repeatStarted() override;
    void repeatStopped() override;

private:
    bool keep(Stamp::Operation::Kind kind, TPoint a, TPoint b, const std::string& text = {});
    bool fits(const Stamp::Kept& kept, const std::vector<Stamp::Operation>& operations) const;
    void renew(Stamp::Kept& kept, std::vector<Stamp::Operation>& operations);
    void makeStamp(Stamp::Kept& kept);
    void stampPixels(const Stamp::Kept& kept, const std::vector<std::uint32_t>& colours);
    void stampDueFrame();
    bool writeLine(TPoint from, TPoint to, int width, std::uint32_t colour);
    void record(std::int64_t offset, std::int64_t length, int rows);
    void recordBox(int left, int top, int right, int bottom);
    void forgetWritten();

    QImage& image_;
    const ImagePixels pixels_;
    Stamp& stamp_;
    // Past this many written pixels, filling the whole image is hardly slower.
    const std::size_t mostWritten_;
    // Solid lines of one pixel go straight into the image: the painter is
    // untransformed and unclipped (the ratio 1).
    const bool writesThinLines_;
    // Solid lines of any width go straight into the image from their shapes
    // (a whole ratio).
    const bool writesShapes_;
    bool repeating_ = false;
    std::vector<Stamp::Operation> run_;
    // The last frame, stamped only before something else than a line is
    // painted, before another frame with another stamp, or at the end: the
    // colours of its levels (none while no frame is due).
    std::vector<std::uint32_t> dueColours_;
    struct LineOverDue {
        TPoint from;
        TPoint to;
        TPen pen;
        bool written; // straight into the image, else painted
    };
    // Lines drawn since the due frame, to be drawn again over it.
    std::vector<LineOverDue> linesOverDue_;
};
