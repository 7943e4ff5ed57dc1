// SPDX-License-Identifier: GPL-3.0-or-later
// What the screen shows of the windows over the graph, on an X server without
// compositor: each window's inside in the root window's picture is what the
// window paints, also after the graph was drawn anew beneath it. The test
// program runs once on Xvfb and once on Xorg with the dummy driver.
#include "Bildschirm.h"
#include "bisection/Unit4.h"
#include "listeditor/Unit3.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include <memory>
#include <string>

namespace {

// A pixel of the screen that the window's own picture has, up to the
// rounding of colours on the way.
bool nahe(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 24 && std::abs(qGreen(a) - qGreen(b)) <= 24 &&
        std::abs(qBlue(a) - qBlue(b)) <= 24;
}

struct Befund {
    // Shares of the window's inside on the screen: pixels as the window
    // paints them, and light ones.
    double gleich = 0;
    double hell = 0;
};

Befund vergleichen(QWidget& fenster)
{
    const QImage soll = fenster.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // A window may reach beyond the screen's edge, as the bisection window does.
    const QRect innen = aufDemBildschirm(fenster).intersected(fenster.screen()->geometry());
    const QPoint ursprung = fenster.mapToGlobal(QPoint(0, 0));
    const QImage schirm = bildschirm(innen);
    Befund b;
    if (schirm.isNull())
        return b;
    long gleich = 0;
    long hell = 0;
    for (int y = 0; y < schirm.height(); ++y)
        for (int x = 0; x < schirm.width(); ++x) {
            const QRgb p = schirm.pixel(x, y);
            gleich +=
                nahe(p, soll.pixel(innen.x() - ursprung.x() + x, innen.y() - ursprung.y() + y));
            hell += qGray(p) >= 160;
        }
    const double flaeche = double(schirm.width()) * schirm.height();
    return {gleich / flaeche, hell / flaeche};
}

// Waits until the screen shows the window as the window paints itself; says
// what the screen showed last when it does not.
testing::AssertionResult aufDemSchirm(QWidget& fenster)
{
    Befund b;
    // The text cursor blinks, and a field's frame follows the focus.
    const bool gezeigt = QTest::qWaitFor(
        [&] {
            FensterverwalterFertig();
            b = vergleichen(fenster);
            return b.gleich >= 0.97;
        },
        Geduld);
    if (gezeigt)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
        << fenster.windowTitle().toStdString() << ": on the screen " << int(b.gleich * 100)
        << " % of the window's inside as it paints itself, " << int(b.hell * 100)
        << " % light pixels";
}

class Bildschirm : public Fenster {
protected:
    void TearDown() override
    {
        form4.reset();
        form3.reset();
        Fenster::TearDown();
    }

    // The four windows as the program makes them, drawn for real, the main
    // window on the screen.
    void SetUp() override
    {
        Fenster::SetUp();
        erstellen(false);
        form3 = std::make_unique<TForm3>(*form1);
        form4 = std::make_unique<TForm4>(*form1);
        form4->NeueZiehung = [] { return [] { return 1; }; };
        form1->Befehl(form1->Intervallhalbierung, [this] { form4->IntervallhalbierungClick(); });
        zeigen();
    }

    // Enter in the term field: the graph, and the main window over it.
    void zeichnen(const char* term)
    {
        setzeTerm(term);
        form1->Schaubild1Click(nullptr);
    }

    // A line drawn on the graph beneath the windows, which stay in front:
    // the graph window paints anew.
    void darunterZeichnen()
    {
        form2->SchaubildZeichnen(false, "x^3", TPenStyle::psSolid, clRed, 32, true);
    }

    std::unique_ptr<TForm3> form3;
    std::unique_ptr<TForm4> form4;
};

} // namespace

TEST_F(Bildschirm, TheMainWindowOverTheGraph)
{
    EXPECT_TRUE(aufDemSchirm(*form1)) << "before the first graph";
    zeichnen("1/3*x^3-3*x");
    EXPECT_TRUE(aufDemSchirm(*form1)) << "over the first graph";
    zeichnen("x^2");
    EXPECT_TRUE(aufDemSchirm(*form1)) << "over a new graph";
    // Drawn at once when the box is ticked, the window staying.
    form1->CBAbleitungSetzen(true);
    EXPECT_TRUE(aufDemSchirm(*form1)) << "over the graph with its derivative";
}

TEST_F(Bildschirm, TheListEditorOverTheGraph)
{
    zeichnen("x^2");
    form3->Listebearbeiten1Click();
    EXPECT_TRUE(aufDemSchirm(*form3)) << "over the graph";
    darunterZeichnen();
    EXPECT_TRUE(aufDemSchirm(*form3)) << "over the graph drawn anew";
}

TEST_F(Bildschirm, TheBisectionWindowOverTheGraph)
{
    setzeTerm("x^2-3");
    form1->Intervallhalbierung->trigger();
    EXPECT_TRUE(aufDemSchirm(*form4)) << "over the graph";
    // A step draws the midpoint and the interval on the graph.
    form4->BnextClick();
    EXPECT_TRUE(aufDemSchirm(*form4)) << "over the graph with the step";
}

TEST_F(Bildschirm, AMessageBoxOverTheGraph)
{
    zeichnen("x^2");
    replaceMessageShower(vorigeMeldung);
    testing::AssertionResult gezeigt = testing::AssertionFailure() << "no box";
    testing::AssertionResult neuGezeigt = testing::AssertionFailure() << "no box";
    QTimer kastenDa;
    QObject::connect(&kastenDa, &QTimer::timeout, [&] {
        auto* kasten = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!kasten)
            return;
        kastenDa.stop();
        gezeigt = aufDemSchirm(*kasten);
        darunterZeichnen();
        neuGezeigt = aufDemSchirm(*kasten);
        kasten->accept();
    });
    kastenDa.start(10);
    ShowMessage("Hinweis");
    EXPECT_TRUE(gezeigt) << "over the graph";
    EXPECT_TRUE(neuGezeigt) << "over the graph drawn anew";
}
