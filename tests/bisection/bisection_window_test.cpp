// SPDX-License-Identifier: GPL-3.0-or-later
#include "BeispielStand.h"
#include "GegebeneZiehung.h"
#include "bisection/Erlaeuterung.h"
#include "bisection/Schritte.h"
#include "bisection/Tabelle.h"
#include "bisection/Unit4.h"
#include "platform/Cp1252.h"
#include "platform/MessageBox.h"
#include "tests/support/FakeHauptfenster.h"

#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

namespace {

// Reads a line edit as Cp1252, so it compares directly with the byte strings the code writes, such
// as "1,5".
std::string text(const QLineEdit* feld) { return toCp1252(feld->text()); }

} // namespace

// Builds a TForm4 over a fake main window. It collects what the message and error boxes would
// show, and gives the window a generator factory that counts each seeding and draws from
// ziehungen.
class Bisektionsfenster : public testing::Test {
protected:
    void SetUp() override
    {
        // These two are shared beyond the fixture, so they are emptied before each test; otherwise
        // values left by an earlier test would carry into the next.
        ErsetzterStartwert.clear();
        VerbesserteListe.clear();
        // The showers in place before the test are kept so that TearDown can put them back.
        vorigeMeldung =
            replaceMessageShower([this](const std::string& t) { meldungen.push_back(t); });
        vorigerFehler = replaceErrorShower([this](const std::string& t) { fehler.push_back(t); });
        // The window is built only after both showers are replaced, so anything it reports already
        // lands in the collectors.
        form4 = std::make_unique<TForm4>(form1);
        // Each new attempt calls this factory once; saaten counts those calls, and the returned
        // function hands out the given draws.
        form4->NeueZiehung = [this] {
            ++saaten;
            return [this]() { return NaechsteZiehung(ziehungen); };
        };
    }

    void TearDown() override
    {
        // The window, whose callbacks reach into this fixture, is destroyed before the previous
        // showers are restored, undoing SetUp in reverse order.
        form4.reset();
        replaceMessageShower(vorigeMeldung);
        replaceErrorShower(vorigerFehler);
    }

    std::vector<std::string> tabelle() const { return form4->Tabelle(); }

    FakeHauptfenster form1;
    std::unique_ptr<TForm4> form4;
    std::deque<int> ziehungen;
    // How often the generator was seeded.
    int saaten = 0;
    std::vector<std::string> meldungen;
    std::vector<std::string> fehler;
    // Restored in TearDown so that later tests see the showers they had before.
    MessageShower vorigeMeldung;
    MessageShower vorigerFehler;
};

// Checks the form as built: its title, that it stays on top, its position, that it starts hidden,
// and the geometry of every control. Push buttons are also checked for their text, and line edits
// for being editable.
TEST_F(Bisektionsfenster, ControlsStandWhereTheFormPutsThem)
{
    EXPECT_EQ(form4->windowTitle(), "Intervallhalbierung");
    EXPECT_TRUE(form4->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(form4->pos(), QPoint(173, 7));
    EXPECT_FALSE(form4->isVisible());

    struct Steuerelement {
        QWidget* widget;
        QString text;
        QRect ort;
    };
    const Steuerelement elemente[] = {
        {form4->Label1, "Startwerte", {0, 0, 60, 20}},
        {form4->EStart1, "", {64, 0, 160, 20}},
        {form4->EStart2, "", {232, 0, 160, 21}},
        {form4->Ey1, "", {64, 24, 160, 21}},
        {form4->Ey2, "", {232, 24, 160, 21}},
        {form4->Exm, "", {152, 56, 160, 21}},
        {form4->Eym, "", {152, 80, 160, 21}},
        {form4->Bnext, "Berechne Mitte", {408, 0, 137, 25}},
        {form4->BNeu, "Verbessere Intervall", {416, 32, 129, 25}},
        {form4->Button1, "Neuer Versuch", {416, 64, 89, 20}},
        {form4->BLupe, "Lupe", {360, 80, 49, 20}},
        {form4->Memo1, "", {0, 112, 582, 406}},
    };
    for (const auto& e : elemente) {
        EXPECT_EQ(e.widget->geometry(), e.ort)
            << e.widget->metaObject()->className() << " " << e.text.toStdString();
        if (auto* knopf = qobject_cast<QPushButton*>(e.widget)) {
            EXPECT_EQ(knopf->text(), e.text);
        }
        if (auto* feld = qobject_cast<QLineEdit*>(e.widget)) {
            EXPECT_FALSE(feld->isReadOnly());
        }
    }
    // The labels are checked apart from the other controls: their text and position only.
    const std::pair<QLabel*, QString> beschriftungen[] = {
        {form4->Label2, "y-Werte"}, {form4->Label3, "Mitte x1="}, {form4->Label4, "y ="}};
    for (const auto& [label, beschriftung] : beschriftungen)
        EXPECT_EQ(label->text(), beschriftung);
    EXPECT_EQ(form4->Label1->text(), "Startwerte");
    EXPECT_EQ(form4->Label2->pos(), QPoint(0, 24));
    EXPECT_EQ(form4->Label3->pos(), QPoint(96, 56));
    EXPECT_EQ(form4->Label4->pos(), QPoint(128, 80));

    // Fixed-pitch fonts keep the padded columns of the start fields and the table aligned. NoWrap
    // keeps each table row on one line.
    EXPECT_EQ(form4->EStart1->font().pixelSize(), 16);
    EXPECT_TRUE(QFontInfo(form4->EStart1->font()).fixedPitch());
    EXPECT_EQ(form4->Memo1->font().pixelSize(), 13);
    EXPECT_TRUE(QFontInfo(form4->Memo1->font()).fixedPitch());
    EXPECT_EQ(form4->Memo1->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_FALSE(form4->Memo1->isReadOnly());
    EXPECT_TRUE(form4->Memo1->toPlainText().isEmpty());
}

TEST_F(Bisektionsfenster, TabOrderAndMenu)
{
    const QWidget* reihenfolge[] = {form4->EStart1, form4->Bnext, form4->Button1, form4->BLupe,
                                    form4->EStart2, form4->Ey1,   form4->Ey2,     form4->Exm,
                                    form4->Eym,     form4->BNeu,  form4->Memo1};
    // Labels stand in the chain too, but take no focus.
    auto naechstes = [](const QWidget* w) {
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus));
        return w;
    };
    // Compares each widget with its successor in the expected tab order; the streamed index shows
    // which step failed.
    for (std::size_t i = 1; i < std::size(reihenfolge); ++i)
        EXPECT_EQ(naechstes(reihenfolge[i - 1]), reihenfolge[i]) << i;

    // The top menu reads Zurück, Erläuterung, Beispiele. Zurück has no submenu, so triggering it
    // acts directly.
    QStringList oben;
    for (const QAction* eintrag : form4->menuBar()->actions())
        oben << eintrag->text();
    EXPECT_EQ(oben,
              (QStringList{QString::fromUtf8("Zur\u00FCck"), QString::fromUtf8("Erl\u00E4uterung"),
                           "Beispiele"}));
    EXPECT_EQ(form4->menuBar()->actions()[0], form4->Datei1);
    EXPECT_EQ(form4->menuBar()->actions()[1], form4->Erluterung1);
    EXPECT_EQ(form4->Datei1->menu(), nullptr) << "acts directly";
    QStringList beispiele;
    for (const QAction* eintrag : form4->Beispiele1->actions())
        beispiele << eintrag->text();
    EXPECT_EQ(beispiele,
              (QStringList{"Beispiel 1", "Beispiel 2", "Beispiel 3", "Beispiel 4", "Beispiel 5"}));
    // The action names do not follow menu position: Beispiel12 is "Beispiel 1" and Beispiel11 is
    // "Beispiel 2".
    EXPECT_EQ(form4->Beispiele1->actions(),
              (QList<QAction*>{form4->Beispiel12, form4->Beispiel11, form4->Beispiel21,
                               form4->Beispiel41, form4->Beispiel51}));
}

// The client area is 582×518, and the table fills the space below y 112. Growing the window by
// 100×50 grows the table from 582×406 to 682×456.
TEST_F(Bisektionsfenster, ClientAreaHasItsDesignedSizeAndTheTableGrowsWithIt)
{
    form4->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form4.get()));
    EXPECT_EQ(form4->centralWidget()->size(), QSize(582, 518));
    EXPECT_EQ(form4->Memo1->geometry(), QRect(0, 112, 582, 406));
    // The second show and exposure wait let the resize reach the layout before the geometry is
    // read.
    form4->resize(form4->width() + 100, form4->height() + 50);
    form4->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form4.get()));
    EXPECT_EQ(form4->Memo1->geometry(), QRect(0, 112, 682, 456));
}

// Opening keeps only the term in the list and draws it first with a Nil sender. It moves the main
// window to (0|0) and puts this window at y 768−200 = 568. Draw 1 gives start values 1 and 2,
// where x²−3 changes sign. It also clears the table and focuses the first start field.
TEST_F(Bisektionsfenster, OpeningDrawsTheTermAloneAndPlacesBothWindows)
{
    struct Fall {
        bool alle;
        std::size_t zeichnungen;
    };
    // Switching "Alle" on draws once more.
    for (const Fall& f : {Fall{false, 2}, Fall{true, 1}}) {
        // form4 lives across both cases, so its old field text "5" and table "alt" are set again
        // each time; the opening must replace them.
        form1 = FakeHauptfenster();
        form1.Term = "x^2-3";
        form1.Zeilen = {"x", "Kreis  1 0 1/10 clred", "x^2-3"};
        form1.Alle = f.alle;
        form4->EStart1->setText("5");
        form4->Memo1->setPlainText("alt");
        ziehungen = {1};
        form4->IntervallhalbierungClick();

        ASSERT_EQ(form1.drawings.size(), f.zeichnungen);
        EXPECT_EQ(form1.drawings[0].Zeilen, Liste{"x^2-3"});
        EXPECT_EQ(form1.drawings[0].Sender, SenderArt::Nil);
        EXPECT_EQ(form1.Zeilen, Liste{"x^2-3"});
        EXPECT_TRUE(form1.Alle);
        EXPECT_EQ(form1.place, std::make_pair(0, 0));
        EXPECT_TRUE(form4->isVisible());
        EXPECT_EQ(form4->pos(), QPoint(173, 768 - 200));
        EXPECT_EQ(text(form4->EStart1), "1");
        EXPECT_EQ(text(form4->EStart2), "2");
        EXPECT_TRUE(tabelle().empty());
        EXPECT_EQ(form4->focusWidget(), form4->EStart1);
        EXPECT_TRUE(ziehungen.empty());
    }
}

// For 1 and 2, "Berechne Mitte" writes 5 table rows, the second being the separator, which shows
// on screen as 65 em dashes. The midpoint 1,5 appears padded in Exm. Since f(1,5) = −0,75 has the
// sign of f(1), "Verbessere" moves start 1 to 1,5 and clears Exm. A second "Verbessere" with no
// new midpoint only shows a message.
TEST_F(Bisektionsfenster, ButtonsRunTheSteps)
{
    form1.Term = "x^2-3";
    form1.Zeilen = {"x^2-3"};
    form4->EStart1->setText("1");
    form4->EStart2->setText("2");
    QTest::mouseClick(form4->Bnext, Qt::LeftButton);
    ASSERT_EQ(tabelle().size(), 5u);
    EXPECT_EQ(tabelle()[1], Trennlinie);
    EXPECT_EQ(form4->Memo1->toPlainText().split('\n')[1], QString(65, QChar(0x2014)));
    EXPECT_EQ(text(form4->Exm), "              1,5   ");
    QTest::mouseClick(form4->BNeu, Qt::LeftButton);
    EXPECT_EQ(text(form4->EStart1), "1,5");
    EXPECT_EQ(text(form4->Exm), "");
    QTest::mouseClick(form4->BNeu, Qt::LeftButton);
    EXPECT_EQ(meldungen, std::vector<std::string>{"Zuerst Mitte berechnen"});

    // A new attempt seeds once. With draw −3 it gives start values −3 and −2, where x+2,5 goes
    // from −0,5 to 0,5. It also clears the table and the y field.
    ziehungen = {-3};
    form1.Term = "x+2,5";
    QTest::mouseClick(form4->Button1, Qt::LeftButton);
    EXPECT_EQ(saaten, 1);
    EXPECT_EQ(text(form4->EStart1), "-3");
    EXPECT_EQ(text(form4->EStart2), "-2");
    EXPECT_TRUE(tabelle().empty());
    EXPECT_EQ(text(form4->Ey1), "");
    EXPECT_TRUE(fehler.empty());
}

// Return in the second start field does nothing. In the first field, Return or Shift+Enter
// computes the midpoint and draws once each time, while any other key draws nothing.
TEST_F(Bisektionsfenster, EnterInTheFirstStartFieldOnlyComputesTheMidpoint)
{
    form1.Term = "x^2-3";
    form4->EStart1->setText("1");
    form4->EStart2->setText("2");
    QTest::keyClick(form4->EStart2, Qt::Key_Return);
    EXPECT_TRUE(tabelle().empty());
    EXPECT_TRUE(form1.drawings.empty());
    QTest::keyClick(form4->EStart1, Qt::Key_Return);
    EXPECT_EQ(tabelle().size(), 5u);
    EXPECT_EQ(form1.drawings.size(), 1u);
    QTest::keyClick(form4->EStart1, Qt::Key_Enter, Qt::ShiftModifier);
    EXPECT_EQ(form1.drawings.size(), 2u);
    QTest::keyClick(form4->EStart1, Qt::Key_A);
    EXPECT_EQ(form1.drawings.size(), 2u);
}

// exp(800) exceeds the double range. The error box gets the overflow text, and the table and main
// window stay unchanged. The magnifier fails the same way and leaves ELEx at 1.
TEST_F(Bisektionsfenster, OverflowShowsTheErrorBoxAndKeepsWhatWasWritten)
{
    form1.Term = "exp(x)";
    form4->EStart1->setText("800");
    form4->EStart2->setText("1");
    form4->Memo1->setPlainText("alt");
    QTest::mouseClick(form4->Bnext, Qt::LeftButton);
    EXPECT_EQ(fehler,
              std::vector<std::string>{"Gleitkomma\xFC"
                                       "berlauf"});
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(tabelle(), Liste{"alt"});
    EXPECT_TRUE(form1.drawings.empty());

    QTest::mouseClick(form4->BLupe, Qt::LeftButton);
    EXPECT_EQ(fehler.size(), 2u);
    EXPECT_EQ(form1.ELEx, "1");

    // The midpoint overflows: the start rows stay.
    form1.Term = "(x-0,1)*exp(1000*(1-x^2))";
    form4->EStart1->setText("-1");
    QTest::keyClick(form4->EStart1, Qt::Key_Return);
    EXPECT_EQ(fehler.size(), 3u);
    EXPECT_EQ(tabelle().size(), 4u);
}

// A term of 1001 characters makes each of the three buttons show the evaluator's message in the
// error box. The table, the start field and the main window stay as they were.
TEST_F(Bisektionsfenster, TermTooLongShowsTheEvaluatorsMessageInTheErrorBox)
{
    form1.Term = "x" + std::string(1000, '1');
    form4->EStart1->setText("1");
    form4->EStart2->setText("2");
    form4->Memo1->setPlainText("alt");
    QTest::mouseClick(form4->Bnext, Qt::LeftButton);
    QTest::mouseClick(form4->BLupe, Qt::LeftButton);
    QTest::mouseClick(form4->Button1, Qt::LeftButton);
    EXPECT_EQ(fehler, std::vector<std::string>(3, "Term zu lang (mehr als 1000 Zeichen)"));
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(tabelle(), Liste{"alt"});
    EXPECT_EQ(text(form4->EStart1), "1");
    EXPECT_TRUE(form1.drawings.empty());
}

// For start values 1,5 and 2, the magnifier sets unit lengths 5 and 1 and x-centre 1,6. It draws
// once with an object sender and leaves the main window visible.
TEST_F(Bisektionsfenster, MagnifierButtonSetsTheMainWindowsFields)
{
    form1.Term = "x^2-3";
    form4->EStart1->setText("1,5");
    form4->EStart2->setText("2");
    QTest::mouseClick(form4->BLupe, Qt::LeftButton);
    EXPECT_EQ(form1.ELEx, "5");
    EXPECT_EQ(form1.ELEy, "1");
    EXPECT_EQ(form1.Ex0, "1,6");
    ASSERT_EQ(form1.drawings.size(), 1u);
    EXPECT_EQ(form1.drawings[0].Sender, SenderArt::Objekt);
    EXPECT_TRUE(form1.visible);
}

TEST_F(Bisektionsfenster, ExplanationReplacesTheTableAtTheTopOfTheScreen)
{
    form1.Term = "x^2-3";
    form4->move(50, 400);
    form4->EStart1->setText("1");
    form4->EStart2->setText("2");
    QTest::mouseClick(form4->Bnext, Qt::LeftButton);
    form4->Erluterung1->trigger();
    EXPECT_EQ(form4->pos(), QPoint(50, 0));
    EXPECT_EQ(tabelle(), Erlaeuterung);
    ASSERT_EQ(Erlaeuterung.size(), 17u);
    EXPECT_EQ(Erlaeuterung[2].back(), ' ');
    EXPECT_EQ(Erlaeuterung[8], "");
    EXPECT_EQ(Erlaeuterung[12], "2. Klicke auf \"Intervallhalbierungsverfahren\"");
    EXPECT_EQ(Erlaeuterung[16],
              "3. Klicke nun abwechselnd auf \"Berechne Mitte\" und "
              "\"Verbessere die Startwerte\".");
    EXPECT_EQ(form4->Memo1->toPlainText().split('\n')[1],
              QString::fromUtf8("Funktion n\u00E4herungsweise zu berechnen."));

    form4->EStart1->setText("1,5");
    QTest::mouseClick(form4->Bnext, Qt::LeftButton);
    // A new midpoint replaces the explanation with a fresh table. For 1,5 and 2: f(1,5) = −0,75,
    // f(2) = 1, and the midpoint 1,75 gives 3,0625 − 3 = 0,0625.
    EXPECT_EQ(tabelle(),
              (Liste{Kopfzeile, Trennlinie, Wertzeile(1.5, -0.75), Wertzeile(2, 1),
                     Wertzeile(1.75, 0.0625)}));
}

// "Zurück" hides this window and shows the main window again.
TEST_F(Bisektionsfenster, BackHidesTheWindowAndShowsTheMainWindow)
{
    form4->show();
    form1.visible = false;
    form4->Datei1->trigger();
    EXPECT_FALSE(form4->isVisible());
    EXPECT_TRUE(form1.visible);
}

// Through the menu actions, examples 1 to 3 prepare the main window as in the tests without
// widgets. The window keeps its x of 20, moves to y 568, and clears the old table without showing
// a message.
TEST_F(Bisektionsfenster, ExamplesOneToThreeSetTermAndStartValues)
{
    struct Fall {
        QAction* eintrag;
        std::string term, start1, start2;
        int ziehung; // with a sign change of the term
    };
    const Fall faelle[] = {
        {form4->Beispiel12, "x^2 - 3", "1", "2", 1},
        {form4->Beispiel11, "1/8*x^4-2*x^2-x+1", "-4", "-3", 0},
        {form4->Beispiel21, "1/8*x^4-2*x^2-x+1", "-0,1", "1", 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.term);
        form1 = andererStand();
        form4->Memo1->setPlainText("alt");
        form4->move(20, 0);
        ziehungen = {f.ziehung};
        f.eintrag->trigger();
        PruefeVorbereitet(form1, f.term);
        EXPECT_EQ(form4->pos(), QPoint(20, 568));
        EXPECT_TRUE(form4->isVisible());
        EXPECT_TRUE(tabelle().empty());
        EXPECT_EQ(text(form4->EStart1), f.start1);
        EXPECT_EQ(text(form4->EStart2), f.start2);
        EXPECT_TRUE(meldungen.empty());
        EXPECT_TRUE(ziehungen.empty());
    }
}

TEST_F(Bisektionsfenster, ExampleFourShowsTheCurvesFirstThenPreparesTheTerm)
{
    form1.Term = "x-0,5";
    // Each opening draws until the term changes sign.
    ziehungen = {0, 4, 4};
    form4->Beispiel41->trigger();
    PruefeBeispielVier(form1, meldungen);
    EXPECT_EQ(text(form4->EStart1), "13");
    EXPECT_EQ(text(form4->EStart2), "15");
    EXPECT_EQ(form4->pos().y(), 568);
    EXPECT_TRUE(ziehungen.empty());
    // Each of the three openings seeds a new generator, one for each draw.
    EXPECT_EQ(saaten, 3) << "three openings, each with a new attempt";
}

TEST_F(Bisektionsfenster, ExampleFiveKeepsTheDrawnStartValues)
{
    form1.Term = "x";
    // sin(x) - 2x cos(x) changes sign between 1 and 2.
    ziehungen = {5, 1};
    // Both draws are used within one opening: 5 first, then 1, which yields the start values 1 and
    // 2.
    form4->Beispiel51->trigger();
    EXPECT_EQ(form1.Term, "sin(x) - 2*x*cos(x)");
    EXPECT_EQ(form1.Zeilen, Liste{"sin(x) - 2*x*cos(x)"});
    EXPECT_EQ(text(form4->EStart1), "1");
    EXPECT_EQ(text(form4->EStart2), "2");
    EXPECT_TRUE(ziehungen.empty());
}
