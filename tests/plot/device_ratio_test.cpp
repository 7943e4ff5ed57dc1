// SPDX-License-Identifier: GPL-3.0-or-later
// Drawings at device pixel ratios: positions are the logical ones times the
// ratio, a 1-pixel line is as wide as the ratio, and text is rasterised per
// device pixel. The stamp of the frame changes no pixel at any ratio.
#include "GleichePixel.h"
#include "contracts/Feldtexte.h"
#include "platform/PainterCanvas.h"
#include "plot/BildFarbe.h"
#include "plot/Zeichenfolge.h"
#include "plot/ZeichneSchaubild.h"
#include "raster/DeviceImage.h"

#include <QPainter>

#include <algorithm>
#include <utility>

#include <gtest/gtest.h>

namespace {

constexpr TColor Hellblau = RGB(117, 207, 255);
const QRgb kSchwarz = qRgb(0, 0, 0);
const QRgb kGrau = qRgb(133, 133, 133);

// The main window's drawing of a list with derivatives, the first line light blue.
void zeichneListe(TCanvas& canvas, const Liste& zeilen, const Feldtexte& felder)
{
    BildFuellen(clBlack, 768, 1024, canvas);
    for (const ZeichenSchritt& s : Zeichenfolge(zeilen, "", true, true, false)) {
        const TColor farbe = s.ErsteListenzeile && !s.Ableitung ? Hellblau : clBlack;
        ZeichneSchaubild(s.Ableitung, s.Zeile, canvas, TPenStyle::psSolid, 1,
                         BildFarbe(s.Ableitung, farbe), 0, 768, 1024, ProEinheitBildschirm, false,
                         felder);
    }
}

// Device pixels that the fill leaves out at the edges keep this colour.
QImage leer(qreal verhaeltnis)
{
    QImage bild = deviceImage({1024, 768}, verhaeltnis);
    bild.fill(Qt::green);
    return bild;
}

QImage mitStempel(qreal verhaeltnis, const std::vector<Feldtexte>& zeichnungen, const Liste& zeilen)
{
    QImage bild = leer(verhaeltnis);
    Stamp stamp;
    for (const Feldtexte& felder : zeichnungen)
        paintOnImage(bild, stamp, [&](TCanvas& canvas) { zeichneListe(canvas, zeilen, felder); });
    return bild;
}

QImage ohneStempel(qreal verhaeltnis, const std::vector<Feldtexte>& zeichnungen,
                   const Liste& zeilen)
{
    QImage bild = leer(verhaeltnis);
    for (const Feldtexte& felder : zeichnungen) {
        QPainter painter(&bild);
        alignToDevicePixels(painter, verhaeltnis);
        PainterCanvas canvas(painter);
        zeichneListe(canvas, zeilen, felder);
    }
    return bild;
}

const Liste kListe = {"x^2", "Kreis 1 2 1/2", "-1/x [-6,5;-1]", "1/3*x^3-3*x",
                      "Kreis  2 0 1/10 clred"};

// The device pixels whose centres lie in the logical pixel c.
std::vector<int> geraetePixel(int c, qreal verhaeltnis)
{
    std::vector<int> pixel;
    for (int p = int(c * verhaeltnis) - 2; p <= int((c + 1) * verhaeltnis) + 2; ++p)
        if ((p + 0.5) / verhaeltnis >= c && (p + 0.5) / verhaeltnis < c + 1)
            pixel.push_back(p);
    return pixel;
}

} // namespace

TEST(DeviceRatio, ImageIsTheLogicalSizeTimesTheRatio)
{
    const struct {
        qreal verhaeltnis;
        QSize geraet;
    } faelle[] = {{1, {1024, 768}},
                  {1.25, {1280, 960}},
                  {1.5, {1536, 1152}},
                  {2, {2048, 1536}},
                  {1.25, {1280, 960}}};
    for (const auto& f : faelle) {
        const QImage bild = deviceImage({1024, 768}, f.verhaeltnis);
        EXPECT_EQ(bild.size(), f.geraet) << f.verhaeltnis;
        EXPECT_EQ(bild.devicePixelRatio(), f.verhaeltnis);
        EXPECT_EQ(bild.deviceIndependentSize(), QSizeF(1024, 768));
    }
    EXPECT_EQ(deviceImage({1366, 768}, 1.25).size(), QSize(1708, 960)) << "rounded up";
}

// The device pixels past the logical size, which no drawing reaches, are the
// window's black and not whatever the memory held: here, most likely, the
// white of an image just gone.
TEST(DeviceRatio, ImageStartsBlack)
{
    QImage(5, 5, QImage::Format_RGB32).fill(Qt::white);
    QImage bild = deviceImage({3, 3}, 1.5);
    ASSERT_EQ(bild.size(), QSize(5, 5));
    Stamp stempel;
    paintOnImage(bild, stempel, [](TCanvas& Canvas) { BildFuellen(clWhite, 3, 3, Canvas); });
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(bild.pixel(4, i), qRgb(0, 0, 0)) << i;
        EXPECT_EQ(bild.pixel(i, 4), qRgb(0, 0, 0)) << i;
    }
    EXPECT_EQ(bild.pixel(2, 2), qRgb(255, 255, 255)) << "filled inside";
}

TEST(DeviceRatio, StampedFramesGiveTheSamePixelsAsPaintingThemEachTime)
{
    Feldtexte anders;
    anders.ELEx = "1/2";
    anders.Ey0 = "1";
    // Two drawings on one image: the second has a frame of its own.
    const std::vector<Feldtexte> zeichnungen = {Feldtexte(), anders};
    for (const qreal verhaeltnis : {1.0, 1.25, 1.5, 2.0}) {
        SCOPED_TRACE(verhaeltnis);
        const QImage gestempelt = mitStempel(verhaeltnis, zeichnungen, kListe);
        EXPECT_TRUE(GleichePixel(gestempelt, ohneStempel(verhaeltnis, zeichnungen, kListe)));
    }
}

// Within one drawing a frame with other settings has a stamp of its own; the
// frame before it stays, under the curves drawn over it.
TEST(DeviceRatio, FramesOfOtherSettingsInOneDrawingKeepTheirOwnPixels)
{
    Feldtexte anders;
    anders.ELEx = "1/2";
    anders.Ey0 = "1";
    const Feldtexte standard;
    const auto zeichnung = [&](TCanvas& canvas) {
        BildFuellen(clBlack, 768, 1024, canvas);
        for (const Feldtexte* f : {&std::as_const(anders), &std::as_const(anders), &standard}) {
            ZeichneSchaubild(false, "1/3*x^3-3*x", canvas, TPenStyle::psSolid, 1, clWhite, 0, 768,
                             1024, ProEinheitBildschirm, false, *f);
            ZeichneSchaubild(true, "x^2", canvas, TPenStyle::psSolid, 1, clRed, 0, 768, 1024,
                             ProEinheitBildschirm, false, *f);
        }
    };
    for (const qreal verhaeltnis : {1.0, 2.0}) {
        SCOPED_TRACE(verhaeltnis);
        QImage gestempelt = leer(verhaeltnis);
        Stamp stamp;
        paintOnImage(gestempelt, stamp, zeichnung);
        QImage gemalt = leer(verhaeltnis);
        {
            QPainter painter(&gemalt);
            alignToDevicePixels(painter, verhaeltnis);
            PainterCanvas canvas(painter);
            zeichnung(canvas);
        }
        EXPECT_TRUE(GleichePixel(gestempelt, gemalt));
    }
}

// Rectangles from their stamp: a background in the colour of the pen or
// framed by another, wide or thin, over the whole image or a part of it, one
// after the other on one image, each drawn again with the stamp of the one
// before.
TEST(DeviceRatio, RectanglesAsPainted)
{
    const auto rechtecke = [](TCanvas& canvas) {
        const struct {
            TColor stift;
            int breite;
            TColor pinsel;
            TPoint a, b;
        } faelle[] = {
            {clBlack, 1, clWhite, {0, 0}, {1024, 768}},
            {clBlack, 1, clBlack, {0, 0}, {1024, 768}},
            {clRed, 2, Hellblau, {0, 0}, {1024, 768}},
            {clRed, 2, Hellblau, {0, 0}, {1024, 768}},
            {clWhite, 1, clWhite, {30, 20}, {101, 93}},
            {clRed, 3, clBlack, {500, 400}, {480, 380}},
            {clBlack, 1, clWhite, {700, 500}, {900, 700}},
        };
        for (const auto& f : faelle) {
            canvas.Pen = {f.stift, TPenStyle::psSolid, f.breite};
            canvas.Brush.SetColor(f.pinsel);
            canvas.Rectangle(f.a.X, f.a.Y, f.b.X, f.b.Y);
            canvas.MoveTo(10, 10);
            canvas.LineTo(600, 300); // over it, not under the next one's stamp
        }
    };
    for (const qreal verhaeltnis : {1.0, 1.5, 2.0}) {
        SCOPED_TRACE(verhaeltnis);
        QImage gestempelt = leer(verhaeltnis);
        QImage gemalt = leer(verhaeltnis);
        Stamp stamp;
        for (int mal = 0; mal < 2; ++mal) {
            paintOnImage(gestempelt, stamp, rechtecke);
            QPainter painter(&gemalt);
            alignToDevicePixels(painter, verhaeltnis);
            PainterCanvas canvas(painter);
            rechtecke(canvas);
        }
        EXPECT_TRUE(GleichePixel(gestempelt, gemalt));
    }
}

// A drawing covers what the drawing before painted (here the grid and curve
// before a list of a circle alone), and what else was painted in between.
TEST(DeviceRatio, TheBackgroundCoversWhatWasPaintedBefore)
{
    const Liste zeichnungen[] = {kListe, {"x^2"}, {"Kreis 1 2 1/2"}};
    const auto dazwischen = [](QImage& bild) {
        QPainter painter(&bild);
        painter.fillRect(300, 200, 50, 40, Qt::yellow);
    };
    for (const bool malenDazwischen : {false, true}) {
        for (const qreal verhaeltnis : {1.0, 2.0}) {
            SCOPED_TRACE(testing::Message() << verhaeltnis << " " << malenDazwischen);
            QImage gestempelt = leer(verhaeltnis);
            Stamp stamp;
            QImage gemalt = leer(verhaeltnis);
            for (const Liste& zeilen : zeichnungen) {
                if (malenDazwischen && &zeilen == &zeichnungen[2]) {
                    dazwischen(gestempelt);
                    dazwischen(gemalt);
                }
                paintOnImage(gestempelt, stamp,
                             [&](TCanvas& canvas) { zeichneListe(canvas, zeilen, Feldtexte()); });
                QPainter painter(&gemalt);
                alignToDevicePixels(painter, verhaeltnis);
                PainterCanvas canvas(painter);
                zeichneListe(canvas, zeilen, Feldtexte());
            }
            EXPECT_TRUE(GleichePixel(gestempelt, gemalt));
        }
    }
}

// Positions are the logical ones times the ratio, and a line of one logical
// pixel is as wide as the ratio: at 2 exactly the two device pixels of its
// logical pixel; at 1.25 and 1.5 one or two device pixels (Qt decides the
// halves), next to where the logical pixel begins.
TEST(DeviceRatio, ALineCoversTheDevicePixelsOfItsLogicalPixel)
{
    const int orte[] = {100, 103, 106, 109, 512, 767};
    for (const qreal verhaeltnis : {1.0, 1.25, 1.5, 2.0}) {
        SCOPED_TRACE(verhaeltnis);
        QImage bild = leer(verhaeltnis);
        Stamp stamp;
        paintOnImage(bild, stamp, [&](TCanvas& canvas) {
            canvas.Pen.Color = clWhite;
            for (const int c : orte) {
                canvas.MoveTo(c, 10);
                canvas.LineTo(c, 31);
                canvas.MoveTo(10, c);
                canvas.LineTo(31, c);
            }
        });
        const int quer = int(20 * verhaeltnis);
        for (const int c : orte) {
            std::vector<int> spalten, zeilen;
            for (int p = int(c * verhaeltnis) - 1; p <= int((c + 1) * verhaeltnis); ++p) {
                if (bild.pixel(p, quer) == qRgb(255, 255, 255))
                    spalten.push_back(p);
                if (bild.pixel(quer, p) == qRgb(255, 255, 255))
                    zeilen.push_back(p);
            }
            EXPECT_EQ(spalten, zeilen) << c;
            if (verhaeltnis == 1 || verhaeltnis == 2) {
                EXPECT_EQ(spalten, geraetePixel(c, verhaeltnis)) << c;
                continue;
            }
            ASSERT_FALSE(spalten.empty()) << c;
            EXPECT_LE(spalten.size(), 2u) << c;
            EXPECT_EQ(spalten.back() - spalten.front() + 1, int(spalten.size())) << c;
            EXPECT_LE(std::abs(spalten.front() - c * verhaeltnis), 1) << c;
        }
    }
}

// A frame alone at the ratio 2 against the frame at the ratio 1 with every
// pixel doubled: grid and axes are the same pixels, the labels are not.
TEST(DeviceRatio, LabelsAreNotMadeOfDoubledPixels)
{
    Feldtexte felder;
    const auto rahmen = [&](qreal verhaeltnis) {
        QImage bild = leer(verhaeltnis);
        Stamp stamp;
        paintOnImage(bild, stamp, [&](TCanvas& canvas) {
            BildFuellen(clBlack, 768, 1024, canvas);
            ZeichneSchaubild(false, "100", canvas, TPenStyle::psSolid, 1, clWhite, 0, 768, 1024, 50,
                             false, felder); // a curve outside the frame
        });
        return bild;
    };
    const QImage geraet = rahmen(2);
    const QImage verdoppelt = rahmen(1).scaled(2048, 1536); // nearest neighbour

    // Label boxes from their top-left corners: x labels on the middle row (the
    // one at the right edge lies outside the image), y labels on the middle column.
    std::vector<QRect> beschriftungen;
    for (int j = -8; j < 8; ++j)
        if (j != 0)
            beschriftungen.emplace_back(64 * (j + 8), 384, 22, 14);
    for (int j = -5; j <= 6; ++j)
        if (j != 0)
            beschriftungen.emplace_back(512, 384 - 64 * j, 14, 14);
    const auto inBeschriftung = [&](int x, int y) {
        return std::any_of(beschriftungen.begin(), beschriftungen.end(),
                           [&](const QRect& r) { return r.contains(x / 2, y / 2); });
    };

    long aussenAnders = 0;
    for (int y = 0; y < 1536; ++y)
        for (int x = 0; x < 2048; ++x)
            aussenAnders += !inBeschriftung(x, y) && geraet.pixel(x, y) != verdoppelt.pixel(x, y);
    EXPECT_EQ(aussenAnders, 0) << "grid and axes lie at twice their logical places";

    for (const QRect& r : beschriftungen) {
        long anders = 0;
        for (int y = 2 * r.top(); y < 2 * (r.bottom() + 1); ++y)
            for (int x = 2 * r.left(); x < 2 * (r.right() + 1); ++x)
                anders += geraet.pixel(x, y) != verdoppelt.pixel(x, y);
        EXPECT_GT(anders, 0) << "label at " << r.x() << "," << r.y();
    }
}
