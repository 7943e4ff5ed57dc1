// SPDX-License-Identifier: GPL-3.0-or-later
// A whole screen drawing of the example list (seven lines with their
// derivatives, as the main window draws them) on the recording canvas and on
// a 1920 x 1080 image, once with the compiled evaluator and once with the
// text walk it replaced, side by side in one run. Then the same drawing on
// 1920 x 1080 logical pixels at the ratios 1 and 2, through the plain painter
// canvas (the painting before stamps, which repaints every frame) and through
// the stamp canvas the graph window uses, beside the plot routine alone on a
// canvas that draws nothing (the floor for both). The stamp canvas stamps
// only the last of the frames with lines between them, fills the background
// from a stamp of its rectangle (past the caches at the ratio 2) or, on the
// image as its last drawing left it, only where that drawing wrote, and writes
// the curves straight into the image: at the ratio 1 by the thin-line rule,
// at the ratio 2 from the shapes the painter gave each line once. The first
// drawing on an image paints the stamps and learns the shapes.
//
// CPU medians of one run (Release as the test command builds it, 9
// repetitions, load average 0.7 on the two cores):
//   no canvas 1.34 ms; ratio 1: painter 9.59 ms, stamps 2.45 ms (0.26),
//   first drawing 14.4 ms; ratio 2: painter 52.5 ms, stamps 5.36 ms (0.10),
//   first drawing 46.2 ms.
// The machine's speed varies by half with the load of others, and the plot
// routine's extended arithmetic with the code's layout (linked by ld instead
// of lld, the same code measured ratios up to a tenth higher); the rows only
// compare within one run. What stays
// beside the floor is the background (a whole fill waits for memory: about
// 0.5 ms at the ratio 1, 1.5 ms at 2) and the curves' writes and what records
// them; at the ratio 1 the floor alone is 0.12 to 0.18 of the painter canvas.
//
// The plot routine and AbleitungsWert evaluate through TermWert, which the
// benchmark turns to the text walk and back.
#include "evaluator/mathKernIntern.h"
#include "platform/PainterCanvas.h"
#include "plot/BildFarbe.h"
#include "plot/ZeichneSchaubild.h"
#include "raster/DeviceImage.h"
#include "tests/evaluator/reference/DirectEvaluator.h"
#include "tests/support/RecordingCanvas.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

void mitTextWalk(bool textWalk) { TermWertAuswertung = textWalk ? directTermWert : ProgrammWert; }

struct Eingaben : PlotInputs {
    std::string ELExText() const override { return "1"; }
    std::string ELEyText() const override { return "1"; }
    std::string Ex0Text() const override { return "0"; }
    std::string Ey0Text() const override { return "0"; }
    std::string ComboBox1Text() const override { return "x"; }
};

const std::vector<std::string> BeispielListe = {"x", "x^2", "x^3", "x^4", "x^5", "1/x", "1/x^2"};

// The main window's drawing of all lines with derivatives.
void zeichneListe(TCanvas& canvas, int breite, int hoehe)
{
    static const Eingaben eingaben;
    FehlerText.clear();
    BildFuellen(clBlack, hoehe, breite, canvas);
    for (const std::string& zeile : BeispielListe) {
        for (const bool ableitung : {true, false})
            ZeichneSchaubild(ableitung, zeile, canvas, TPenStyle::psSolid, 1,
                             BildFarbe(ableitung, clBlack), 0, hoehe, breite, 50, false, eingaben);
    }
}

void aufAufzeichnung(benchmark::State& state, bool textWalk)
{
    mitTextWalk(textWalk);
    for (auto _ : state) {
        RecordingCanvas canvas;
        zeichneListe(canvas, 1920, 1080);
        benchmark::DoNotOptimize(canvas.operations().data());
    }
}

void aufBild(benchmark::State& state, bool textWalk)
{
    mitTextWalk(textWalk);
    QImage bild(1920, 1080, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&bild);
        PainterCanvas canvas(painter);
        zeichneListe(canvas, bild.width(), bild.height());
        painter.end();
        benchmark::DoNotOptimize(bild.constBits());
    }
}

// A canvas that draws nothing: what the plot routine costs by itself.
class OhneZeichnen : public TCanvas {
protected:
    void moved(TPoint) override { }
    void drawLine(TPoint, TPoint) override { }
    void drawText(TPoint, const std::string&) override { }
    void drawEllipse(TPoint, TPoint) override { }
    void drawRectangle(TPoint, TPoint) override { }
};

void ohneCanvas(benchmark::State& state)
{
    mitTextWalk(false);
    OhneZeichnen canvas;
    for (auto _ : state)
        zeichneListe(canvas, 1920, 1080);
}

// The drawing at a pixel ratio, through the plain painter canvas or with
// stamps: those kept from the drawing before (a redraw), or new ones (the
// first drawing on an image, which paints its stamps and learns its lines).
enum class Weg { Painter, Stempel, NeueStempel };

void aufGeraet(benchmark::State& state, qreal verhaeltnis, Weg weg)
{
    mitTextWalk(false);
    QImage bild = deviceImage({1920, 1080}, verhaeltnis);
    Stamp stamp;
    for (auto _ : state) {
        if (weg == Weg::NeueStempel)
            stamp = Stamp();
        if (weg != Weg::Painter) {
            paintOnImage(bild, stamp, [](TCanvas& canvas) { zeichneListe(canvas, 1920, 1080); });
        } else {
            QPainter painter(&bild);
            PainterCanvas canvas(painter);
            zeichneListe(canvas, 1920, 1080);
        }
        benchmark::DoNotOptimize(bild.constBits());
    }
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::RegisterBenchmark("recording canvas/TermWert", aufAufzeichnung, false);
    benchmark::RegisterBenchmark("recording canvas/direct", aufAufzeichnung, true);
    benchmark::RegisterBenchmark("1920x1080 image/TermWert", aufBild, false);
    benchmark::RegisterBenchmark("1920x1080 image/direct", aufBild, true);
    benchmark::RegisterBenchmark("no canvas", ohneCanvas);
    for (const qreal verhaeltnis : {1.0, 2.0}) {
        const std::string zeile = "ratio " + std::to_string(int(verhaeltnis));
        benchmark::RegisterBenchmark((zeile + "/painter canvas").c_str(), aufGeraet, verhaeltnis,
                                     Weg::Painter);
        benchmark::RegisterBenchmark((zeile + "/stamp canvas").c_str(), aufGeraet, verhaeltnis,
                                     Weg::Stempel);
        benchmark::RegisterBenchmark((zeile + "/stamp canvas, first drawing").c_str(), aufGeraet,
                                     verhaeltnis, Weg::NeueStempel);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
