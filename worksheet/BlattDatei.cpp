// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/BlattDatei.h"

#include "platform/Cp1252Literal.h"
#include "platform/Cp1252Text.h"
#include "worksheet/BlattMalen.h"
#include "worksheet/PdfSchriftnamen.h"
#include "worksheet/SvgText.h"
#include "worksheet/TikzText.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <cmath>

namespace {

constexpr double mmJeZoll = 25.4;
// Device pixels of the PDF: fine enough that they round nothing visible.
constexpr int pdfDpi = 7200;
constexpr int maxPixel = 10000;
constexpr int pngQualitaet = 70;

// Copies exactly size bytes, so the zero bytes inside a PNG or PDF are kept.
std::string BytesVon(const QByteArray& data) { return std::string(data.constData(), data.size()); }

BlattDatei Png(const Blatt& blatt)
{
    const double pxJeMm = pngDpi / mmJeZoll;
    // Pixel sizes round up. Example: a 179 mm page at 150 dpi is 179 · 150 / 25.4 ≈ 1057.1, so
    // 1058 pixels.
    const double breite = std::ceil(blatt.breiteMm * pxJeMm);
    const double hoehe = std::ceil(blatt.hoeheMm * pxJeMm);
    // Checked before any image memory is taken. At 150 dpi the limit is about 1693 mm a side.
    if (breite > maxPixel || hoehe > maxPixel)
        return {{},
                utf8FromCp1252("das PNG hätte "_cp1252) + std::to_string(int(breite)) + "x" +
                    std::to_string(int(hoehe)) +
                    utf8FromCp1252(" Pixel; erlaubt sind je höchstens "_cp1252) +
                    std::to_string(maxPixel) + " (kleiner mit --x, --y oder --einheit-cm)"};
    // Without paper the PNG needs its alpha channel; with it, three bytes a
    // pixel are quicker to write.
    QImage bild(int(breite), int(hoehe),
                blatt.papier ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    // A null image means the pixels could not be allocated.
    if (bild.isNull())
        return {{}, utf8FromCp1252("kein Speicher für das Bild"_cp1252)};
    bild.fill(blatt.papier ? Qt::white : Qt::transparent);
    // pHYs: the true size in a word processor.
    const int punkteJeMeter = int(std::lround(pxJeMm * 1000));
    bild.setDotsPerMeterX(punkteJeMeter);
    bild.setDotsPerMeterY(punkteJeMeter);
    QPainter painter(&bild);
    BlattMalen(painter, blatt, pxJeMm);
    // The painter is ended before saving, so all painting is in the image when it is written.
    painter.end();
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // Quicker than zlib's default, for a file not much larger.
    if (!bild.save(&buffer, "PNG", pngQualitaet))
        return {{}, utf8FromCp1252("das PNG ließ sich nicht erzeugen"_cp1252)};
    return {BytesVon(data), {}};
}

BlattDatei Pdf(const Blatt& blatt)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(pdfDpi);
    // ExactMatch keeps the page at the picture's own size rather than snapping it to a nearby
    // standard size. Zero margins put millimetre 0 at the page's edge.
    writer.setPageLayout(
        QPageLayout(QPageSize(QSizeF(blatt.breiteMm, blatt.hoeheMm), QPageSize::Millimeter,
                              QString(), QPageSize::ExactMatch),
                    QPageLayout::Portrait, QMarginsF()));
    writer.setTitle(QStringLiteral("Schaubild"));
    writer.setCreator(QStringLiteral("schaubild-export"));
    QPainter painter;
    if (!painter.begin(&writer))
        return {{}, utf8FromCp1252("das PDF ließ sich nicht erzeugen"_cp1252)};
    // About 283.5 device pixels per millimetre.
    BlattMalen(painter, blatt, pdfDpi / mmJeZoll);
    painter.end();
    // The written bytes pass through SchriftnamenMarkiert, which tags the font names and shifts
    // the cross-reference offsets to match.
    return {SchriftnamenMarkiert(BytesVon(data)), {}};
}

} // namespace

BlattDatei BlattDateiSchreiben(const Blatt& blatt, Blattformat format)
{
    switch (format) {
    case Blattformat::Png: return Png(blatt);
    case Blattformat::Svg: return {SvgText(blatt), {}};
    case Blattformat::Pdf: return Pdf(blatt);
    case Blattformat::Tikz: return {TikzText(blatt), {}};
    }
    // A value outside the four formats yields empty bytes with an empty error.
    return {};
}
