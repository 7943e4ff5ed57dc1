// SPDX-License-Identifier: GPL-3.0-or-later
// The graph window against a fake main window.
#include "tests/support/FakeHauptfenster.h"

#include "evaluator/mathKern.h"
#include "platform/Cp1252.h"
#include "platform/MessageBox.h"
#include "plot/Unit2.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>
#include <memory>

namespace {

class Grafikfenster : public testing::Test {
protected:
    void SetUp() override
    {
        HinweisGezeigt = false;
        vorigeMeldung =
            replaceMessageShower([this](const std::string& t) { meldungen.push_back(t); });
        form2 = std::make_unique<TForm2>(form1);
    }

    void TearDown() override
    {
        form2.reset();
        replaceMessageShower(vorigeMeldung);
    }

    // One drawing of the term as the main window's draw command makes it.
    void zeichnen(const std::string& term)
    {
        form1.Term = term;
        form2->SchaubildVorbereiten(clBlack);
        form2->SchaubildZeichnen(false, term, TPenStyle::psSolid, clBlack, 50, false);
    }

    FakeHauptfenster form1;
    std::unique_ptr<TForm2> form2;
    std::vector<std::string> meldungen;
    MessageShower vorigeMeldung;
};

} // namespace

TEST_F(Grafikfenster, IsBorderlessOverTheWholeScreen)
{
    EXPECT_EQ(form2->windowTitle(), "Schaubild");
    EXPECT_TRUE(form2->windowFlags() & Qt::FramelessWindowHint);
    // Focused, a borderless screen-sized window is lifted above the main window.
    EXPECT_TRUE(form2->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_EQ(form2->geometry(), QRect(0, 0, 1024, 768));
    EXPECT_EQ(form2->Image1->geometry(), QRect(0, 0, 1024, 768));
    EXPECT_FALSE(form2->isVisible()) << "hidden until the first drawing";

    struct Knopf {
        QPushButton* button;
        QString text;
        QSize groesse;
    };
    const Knopf knoepfe[] = {
        {form2->Bx, "X", {16, 16}},
        {form2->Button1, QString::fromUtf8("\u00B0 links oben"), {73, 25}},
        {form2->Button2, "Rechst unten .", {75, 25}},
        {form2->Button3, "Kopieren in die Zwischenablage", {187, 25}},
    };
    for (const auto& k : knoepfe) {
        EXPECT_EQ(k.button->text(), k.text);
        EXPECT_EQ(k.button->size(), k.groesse) << k.text.toStdString();
    }
    EXPECT_EQ(form2->Button1->pos(), QPoint(56, 80));
    EXPECT_EQ(form2->Button2->pos(), QPoint(640, 480));
    EXPECT_EQ(form2->Button3->pos(), QPoint(-8, 0));
    EXPECT_EQ(form2->Image2->geometry(), QRect(248, 0, 105, 105));
    for (QWidget* verborgen :
         {static_cast<QWidget*>(form2->Image2), static_cast<QWidget*>(form2->Button1),
          static_cast<QWidget*>(form2->Button2), static_cast<QWidget*>(form2->Button3)})
        EXPECT_TRUE(verborgen->isHidden());
    EXPECT_TRUE(form1.calls.empty());
}

TEST_F(Grafikfenster, DrawingShowsItWithXAtTheTopRightAndHidesTheMainWindow)
{
    zeichnen("x");
    EXPECT_TRUE(form2->isVisible());
    EXPECT_EQ(form2->geometry(), QRect(0, 0, 1024, 768));
    EXPECT_EQ(form2->Bx->geometry(), QRect(1008, 0, 16, 16));
    EXPECT_TRUE(form2->Bx->isVisible());
    EXPECT_EQ(form2->Image1->Picture.size(), QSize(1024, 768));
    // The term joins the list first; the main window is hidden after each step.
    EXPECT_EQ(form1.calls,
              (std::vector<std::string>{"ListeErgaenzen x", "Verbergen", "Verbergen"}));
}

TEST_F(Grafikfenster, DrawingEmptiesTheLastErrorFirst)
{
    FehlerText = "alter Fehler";
    form2->SchaubildVorbereiten(clBlack);
    EXPECT_EQ(FehlerText, "");
}

// What a screen reader reads of the image, once the drawing has let events through.
TEST_F(Grafikfenster, TheGraphTellsAScreenReaderWhichLinesItShows)
{
    QAccessibleInterface* bild = QAccessible::queryAccessibleInterface(form2->Image1);
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(bild->text(QAccessible::Name), "Schaubild");
    const auto sagt = [&](const char* text) {
        return QTest::qWaitFor(
            [&] { return bild->text(QAccessible::Description) == fromCp1252(text); });
    };

    zeichnen("x^2");
    EXPECT_TRUE(sagt("Schaubild von f(x)=x^2"))
        << bild->text(QAccessible::Description).toStdString();
    // A list with derivatives, as "Alle" and "Auch Ableitung" draw it; the
    // multiplication dot is Windows-1252's.
    form2->SchaubildVorbereiten(clBlack);
    for (const auto& [ableitung, zeile] :
         {std::pair{true, "x"}, {false, "x"}, {true, "2\xB7x"}, {false, "2\xB7x"}})
        form2->SchaubildZeichnen(ableitung, zeile, TPenStyle::psSolid, clBlack, 50, false);
    EXPECT_TRUE(sagt("Schaubild von f1(x)=x und f1'(x), f2(x)=2\xB7x und f2'(x)"))
        << bild->text(QAccessible::Description).toStdString();
    // Redrawn, the graph no longer shows the list.
    zeichnen("sin(x)");
    EXPECT_TRUE(sagt("Schaubild von f(x)=sin(x)"))
        << bild->text(QAccessible::Description).toStdString();
}

TEST_F(Grafikfenster, PlotRoutineDrawsTheCurveOnTheImage)
{
    zeichnen("x");
    const QImage& bild = form2->Image1->Picture;
    // The curve through M(0|0) and (1|1), white on black; axes in the grey of a white line.
    EXPECT_EQ(bild.pixel(576, 320), qRgb(255, 255, 255));
    EXPECT_EQ(bild.pixel(448, 448), qRgb(255, 255, 255));
    EXPECT_EQ(bild.pixel(100, 100), qRgb(0, 0, 0));
    EXPECT_EQ(bild.pixel(300, 384), qRgb(133, 133, 133));
}

TEST_F(Grafikfenster, CanvasKeepsItsPenFromOneDrawingToTheNext)
{
    zeichnen("x");
    // The fill of the first drawing is outlined in the fresh canvas's black pen.
    EXPECT_EQ(form2->Image1->Picture.pixel(0, 200), qRgb(0, 0, 0));
    zeichnen("Kreis");
    // The next fill is outlined with the pen the last line left: the white curve pen.
    EXPECT_EQ(form2->Image1->Picture.pixel(0, 200), qRgb(255, 255, 255));
    EXPECT_EQ(form2->Image1->Picture.pixel(1, 200), qRgb(0, 0, 0));
}

TEST_F(Grafikfenster, ClicksOnTheGraphHideAndShowTheMainWindow)
{
    zeichnen("x");
    form1.Anzeigen();
    form1.calls.clear();
    const QImage vorher = form2->Image1->Picture;

    QTest::mouseClick(form2->Image1, Qt::LeftButton, {}, QPoint(300, 300));
    EXPECT_FALSE(form1.visible);
    QTest::mouseClick(form2->Image1, Qt::LeftButton, {}, QPoint(700, 100));
    EXPECT_TRUE(form1.visible);
    // Shown where it was, without a drawing.
    EXPECT_EQ(form1.calls, (std::vector<std::string>{"Verbergen", "Anzeigen"}));
    EXPECT_TRUE(form2->isVisible());
    EXPECT_EQ(form2->Image1->Picture, vorher);
}

TEST_F(Grafikfenster, XShowsTheMainWindowTopLeftWithItsNoteOnlyOnce)
{
    zeichnen("x");
    form1.calls.clear();

    QTest::mouseClick(form2->Bx, Qt::LeftButton);
    EXPECT_EQ(form1.calls, (std::vector<std::string>{"Anzeigen", "Verschieben 0 0"}));
    EXPECT_EQ(meldungen,
              std::vector<std::string>{"Das Men\xFC wird mit \"KLick auf beliebige Stelle des "
                                       "Schaubildes\" an der alten Stelle eingeblendet."});
    EXPECT_TRUE(HinweisGezeigt);

    form1.Verbergen();
    form1.calls.clear();
    QTest::mouseClick(form2->Bx, Qt::LeftButton);
    EXPECT_EQ(form1.calls, (std::vector<std::string>{"Anzeigen", "Verschieben 0 0"}));
    EXPECT_EQ(meldungen.size(), 1u);
}
