// SPDX-License-Identifier: GPL-3.0-or-later
#include "export/Render.h"

#include "export/Graph.h"
#include "export/VectorLayout.h"
#include "platform/Cp1252Literal.h"
#include "platform/Cp1252Text.h"
#include "platform/PainterCanvas.h"
#include "raster/DeviceImage.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>

namespace {

// Converts the vector layout's units at vectorDpi into millimetres for the PDF page.
constexpr double mmPerInch = 25.4;

// Copies exactly size() bytes, so NUL bytes in PNG or PDF data are kept.
std::string bytesOf(const QByteArray& data) { return std::string(data.constData(), data.size()); }

// Drawn as the graph window draws its image, at the ratio, through a stamp.
RenderedPicture png(const ExportRequest& request, const std::vector<ZeichenSchritt>& steps,
                    const PlotInputs& fields)
{
    const int width = request.pixelWidth;
    const int height = request.pixelHeight;
    const QSize logical(width, height);
    // The image holds the logical size times the ratio in device pixels. A null image means it
    // could not be allocated.
    QImage image = deviceImage(logical, request.scale);
    if (image.isNull()) {
        // The message gives the device size, because that is what failed to fit.
        const QSize device = deviceSize(logical, request.scale);
        return {{},
                utf8FromCp1252("kein Speicher für ein Bild von "_cp1252) +
                    std::to_string(device.width()) + "x" + std::to_string(device.height()) +
                    " Pixeln"};
    }
    // Print colours start on white paper. Screen colours rely on drawBackground for their ground.
    if (request.colours == Colours::Print)
        image.fill(Qt::white); // paper
    Stamp stamp;
    // Drawing uses the logical width and height; the ratio is in the image, not in these sizes.
    paintOnImage(image, stamp, [&](TCanvas& canvas) {
        drawBackground(canvas, request.colours, width, height);
        drawSteps(canvas, steps, request.colours, width, height, fields);
    });

    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // Encoded into memory, so a failure here writes nothing to disk.
    if (!image.save(&buffer, "PNG"))
        return {{}, utf8FromCp1252("das PNG ließ sich nicht erzeugen"_cp1252)};
    return {bytesOf(data), {}};
}

// The frame inside its margin on a vector device; the background covers the
// margin too.
RenderedPicture vector(QPaintDevice& device, const QByteArray& data, const char* format,
                       const VectorLayout& layout, const ExportRequest& request,
                       const std::vector<ZeichenSchritt>& steps, const PlotInputs& fields)
{
    QPainter painter;
    // begin fails when the device cannot be painted on; no bytes are returned then.
    if (!painter.begin(&device))
        return {{},
                std::string("das ") + format + utf8FromCp1252(" ließ sich nicht erzeugen"_cp1252)};
    PainterCanvas canvas(painter);
    // A rectangle leaves out its right and bottom edge, which a vector
    // picture would show.
    drawBackground(canvas, request.colours, layout.pictureWidth() + 1, layout.pictureHeight() + 1);
    // The steps are drawn in frame coordinates, shifted by the margin, while the background above
    // is drawn from the origin and covers the margin.
    painter.translate(layout.margin, layout.margin);
    drawSteps(canvas, steps, request.colours, layout.frameWidth, layout.frameHeight, fields);
    // Ending the painter finishes the document into the buffer, so data is read only after it.
    painter.end();
    return {bytesOf(data), {}};
}

RenderedPicture svg(const ExportRequest& request, const std::vector<ZeichenSchritt>& steps,
                    const PlotInputs& fields)
{
    // The layout is derived from the frame width in cm.
    const VectorLayout layout = vectorLayout(request.frameWidthCm);
    QByteArray data;
    QBuffer buffer(&data);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setResolution(vectorDpi);
    // Size and view box are equal, so one unit of the picture is one unit of the layout.
    generator.setSize(QSize(layout.pictureWidth(), layout.pictureHeight()));
    generator.setViewBox(QRect(0, 0, layout.pictureWidth(), layout.pictureHeight()));
    generator.setTitle(QStringLiteral("Schaubild"));
    generator.setDescription(QStringLiteral("schaubild-export"));
    return vector(generator, data, "SVG", layout, request, steps, fields);
}

RenderedPicture pdf(const ExportRequest& request, const std::vector<ZeichenSchritt>& steps,
                    const PlotInputs& fields)
{
    const VectorLayout layout = vectorLayout(request.frameWidthCm);
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(vectorDpi);
    // The page equals the picture. A picture as wide as vectorDpi units comes out 25.4 mm wide.
    const QSizeF pageMm(layout.pictureWidth() * mmPerInch / vectorDpi,
                        layout.pictureHeight() * mmPerInch / vectorDpi);
    // ExactMatch keeps the custom page size instead of snapping it to a standard one, and the
    // empty margins put the picture at the page edge.
    writer.setPageLayout(
        QPageLayout(QPageSize(pageMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch),
                    QPageLayout::Portrait, QMarginsF()));
    writer.setTitle(QStringLiteral("Schaubild"));
    writer.setCreator(QStringLiteral("schaubild-export"));
    return vector(writer, data, "PDF", layout, request, steps, fields);
}

} // namespace

RenderedPicture renderPicture(const ExportRequest& request,
                              const std::vector<ZeichenSchritt>& steps, const PlotInputs& fields)
{
    // Dispatches on the format chosen by parseCommandLine.
    switch (request.format) {
    case Format::Png: return png(request, steps, fields);
    case Format::Svg: return svg(request, steps, fields);
    case Format::Pdf: return pdf(request, steps, fields);
    case Format::Tikz: break; // a worksheet format only
    }
    // For Tikz an empty picture with an empty error is returned. parseCommandLine refuses .tex in
    // the screen style.
    return {};
}
