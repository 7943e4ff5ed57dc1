// SPDX-License-Identifier: GPL-3.0-or-later
// Drawings one after the other on one image with one stamp, whose background
// covers only what the drawing before wrote: every image is the one the same
// drawing gives on a copy of the image before it with a stamp of its own.
#include "GleichePixel.h"
#include "contracts/Feldtexte.h"
#include "plot/BildFarbe.h"
#include "plot/Zeichenfolge.h"
#include "plot/ZeichneSchaubild.h"
#include "raster/DeviceImage.h"

#include <QPainter>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Zeichnung = std::function<void(TCanvas&)>;
using Aenderung = std::function<void(QImage&)>;

constexpr TColor Hellblau = RGB(117, 207, 255);

Zeichnung liste(TColor hintergrund, std::vector<std::string> zeilen, int breite = 1,
                Feldtexte felder = {})
{
    return [=](TCanvas& canvas) {
        canvas.Pen.Color = hintergrund; // a background of one colour, without a frame
        BildFuellen(hintergrund, 768, 1024, canvas);
        for (const std::string& zeile : zeilen)
            ZeichneSchaubild(false, zeile, canvas, TPenStyle::psSolid, breite, Hellblau, 0, 768,
                             1024, ProEinheitBildschirm, false, felder);
    };
}

Feldtexte verschoben()
{
    Feldtexte felder;
    felder.ELEx = "1/2";
    felder.Ey0 = "1";
    return felder;
}

// Curves inside the image, which are written straight into it at the ratios 1 and 2.
const Zeichnung kListeA = liste(clBlack, {"x^2/16-4 [-8;8]", "-x^2/20+5 [-9;7]", "x/2+1 [-6;3]"});
// Curves that leave it, drawn there by the painter.
const Zeichnung kListeB = liste(clBlack, {"x^2-2", "1/x"}, 2, verschoben());
const Zeichnung kWeiss = liste(clWhite, {"x^2"});
// Text, a disc and a circle the painter paints, after the background and before it.
const Zeichnung kMitText = [](TCanvas& canvas) {
    kListeA(canvas);
    canvas.Font.Color = clWhite;
    canvas.TextOut(600, 100, "Hallo");
    canvas.Ellipse(200, 500, 260, 540);
    ZeichneSchaubild(false, "Kreis 1 2 1/2", canvas, TPenStyle::psSolid, 1, clWhite, 0, 768, 1024,
                     ProEinheitBildschirm, false, Feldtexte());
};
const Zeichnung kTextVorHintergrund = [](TCanvas& canvas) {
    canvas.TextOut(40, 40, "vorher");
    kListeB(canvas);
};
// Lines over the image as it is, without a background.
const Zeichnung kOhneHintergrund = [](TCanvas& canvas) {
    canvas.Pen = {clRed, TPenStyle::psSolid, 1};
    canvas.MoveTo(100, 100);
    canvas.LineTo(900, 700);
    canvas.Pen.Width = 3;
    canvas.LineTo(120, 650);
    ZeichneSchaubild(false, "x^2-4", canvas, TPenStyle::psSolid, 1, clWhite, 0, 768, 1024,
                     ProEinheitBildschirm, false, Feldtexte());
};

void paintersFlaeche(QImage& bild)
{
    QPainter painter(&bild);
    painter.fillRect(300, 200, 50, 40, Qt::yellow);
}
void einPixel(QImage& bild) { bild.setPixel(5, 700, qRgb(255, 0, 255)); }

} // namespace

TEST(BackgroundRedraw, EveryDrawingAsOnACopyWithAStampOfItsOwn)
{
    const struct {
        const char* name;
        std::vector<Zeichnung> zeichnungen;
        // Before the drawing of the same index; none where empty.
        std::vector<Aenderung> vorher;
    } faelle[] = {
        {"the same list again", {kListeA, kListeA, kListeA}, {}},
        {"another list between", {kListeA, kListeB, kListeA, kListeB}, {}},
        {"text and disc painted", {kListeA, kMitText, kListeA, kListeA}, {}},
        {"text before the background", {kListeA, kTextVorHintergrund, kListeA}, {}},
        {"no background", {kListeA, kOhneHintergrund, kListeA, kOhneHintergrund, kListeA}, {}},
        {"another colour", {kListeA, kWeiss, kListeA, kWeiss, kWeiss}, {}},
        {"painted on from outside", {kListeA, kListeA, kListeA}, {{}, paintersFlaeche, {}}},
        {"a pixel set from outside", {kListeA, kListeA}, {{}, einPixel}},
    };
    for (const auto& f : faelle) {
        for (const qreal verhaeltnis : {1.0, 1.5, 2.0}) {
            QImage bild = deviceImage({1024, 768}, verhaeltnis);
            bild.fill(Qt::green);
            Stamp stamp;
            for (std::size_t i = 0; i < f.zeichnungen.size(); ++i) {
                SCOPED_TRACE(testing::Message()
                             << f.name << ", ratio " << verhaeltnis << ", drawing " << i);
                if (i < f.vorher.size() && f.vorher[i])
                    f.vorher[i](bild);
                QImage frisch = bild.copy();
                Stamp eigener;
                paintOnImage(frisch, eigener, f.zeichnungen[i]);
                paintOnImage(bild, stamp, f.zeichnungen[i]);
                ASSERT_TRUE(GleichePixel(bild, frisch));
            }
        }
    }
}
