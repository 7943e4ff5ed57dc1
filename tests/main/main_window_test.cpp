// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fenster.h"
#include "tests/support/FileBytes.h"

#include "platform/Cp1252.h"
#include "platform/PlatformError.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <QWindow>

#include <functional>

#include <functional>

#include <chrono>
#include <filesystem>

namespace {

// Captions of a menu's entries in order, with each separator written as "-", so a whole menu can
// be compared in one line.
std::vector<std::string> texte(const QMenu* menu)
{
    std::vector<std::string> t;
    for (const QAction* a : menu->actions())
        t.push_back(a->isSeparator() ? "-" : a->text().toStdString());
    return t;
}

} // namespace

// Position, size and title must match the designed values before the window is shown.
TEST_F(Fenster, MainWindowHoldsItsControlsWhereDesigned)
{
    erstellen();
    EXPECT_EQ(form1->windowTitle(), "Eingabe");
    EXPECT_EQ(form1->pos(), QPoint(318, 163));
    EXPECT_EQ(form1->size(), QSize(397, 98));

    struct Feld {
        QWidget* widget;
        QString text;
        QRect ort;
    };
    // Each field with its designed geometry and, for line edits and check boxes, its starting
    // text.
    const Feld felder[] = {
        {form1->ComboBox1, "", {32, 0, 353, 21}},
        {form1->ELEx, "1", {32, 24, 41, 21}},
        {form1->ELEy, "1", {104, 24, 41, 21}},
        {form1->Ex0, "0", {162, 24, 32, 21}},
        {form1->Ey0, "0", {202, 24, 32, 21}},
        {form1->CBAbleitung, "Auch Ableitung", {240, 28, 97, 17}},
        {form1->CBAlle, "Alle", {344, 28, 41, 17}},
    };
    // Geometry is checked for every field; the text is checked only when the cast shows the widget
    // is a line edit or a check box.
    for (const auto& f : felder) {
        EXPECT_EQ(f.widget->geometry(), f.ort) << f.text.toStdString();
        if (auto* edit = qobject_cast<QLineEdit*>(f.widget)) {
            EXPECT_EQ(edit->text(), f.text);
        }
        if (auto* box = qobject_cast<QCheckBox*>(f.widget)) {
            EXPECT_EQ(box->text(), f.text);
            EXPECT_FALSE(box->isChecked());
            EXPECT_EQ(box->layoutDirection(), Qt::RightToLeft) << "caption left of the box";
        }
    }
    EXPECT_EQ(form1->ComboBox1->currentText(), "");

    struct Beschriftung {
        QLabel* label;
        QString text;
        QPoint ort;
        bool fett;
    };
    // Each label with its text, position and whether it is bold.
    const Beschriftung beschriftungen[] = {
        {form1->Label1, "f(x)=", {0, 0}, true},  {form1->Label2, "LEx=", {0, 24}, true},
        {form1->Label3, "LEy=", {72, 24}, true}, {form1->Label4, "M(", {144, 24}, true},
        {form1->Label5, "|", {194, 24}, false},  {form1->Label6, ")", {234, 24}, true},
    };
    for (const auto& b : beschriftungen) {
        EXPECT_EQ(b.label->text(), b.text);
        EXPECT_EQ(b.label->pos(), b.ort) << b.text.toStdString();
        EXPECT_EQ(b.label->font().bold(), b.fett) << b.text.toStdString();
    }
    // Only the separator label uses a 24-pixel font.
    EXPECT_EQ(form1->Label5->font().pixelSize(), 24);

    // The term field asks for Courier New at 13 pixels. QFontInfo checks that the font actually
    // resolved is fixed-pitch even when that family is missing, and the failure message names the
    // family used instead.
    const QFont schrift = form1->ComboBox1->font();
    EXPECT_EQ(schrift.family(), "Courier New");
    EXPECT_EQ(schrift.pixelSize(), 13);
    EXPECT_TRUE(QFontInfo(schrift).fixedPitch())
        << "resolved to " << QFontInfo(schrift).family().toStdString();
    // NoInsert keeps the combo box from adding typed text itself, so only the window's own code
    // fills the list.
    EXPECT_TRUE(form1->ComboBox1->isEditable());
    EXPECT_EQ(form1->ComboBox1->insertPolicy(), QComboBox::NoInsert);
}

TEST_F(Fenster, ShownTheFrameHasTheDesignedSizeAndTheInsideWhatRemains)
{
    erstellen();
    zeigen();
    // The offscreen screen draws no frame but counts one of 2 pixels.
    const QMargins rahmen = form1->windowHandle()->frameMargins();
    // frameGeometry includes the margins the screen reports, so the designed size applies to the
    // outer frame.
    EXPECT_EQ(form1->frameGeometry().size(), QSize(397, 98));
    // The inside is the designed size minus those margins.
    EXPECT_EQ(form1->size(), QSize(397, 98).shrunkBy(rahmen));
    EXPECT_EQ(form1->pos(), QPoint(318, 163));
}

TEST_F(Fenster, TabOrderRunsThroughTheFieldsAsDesigned)
{
    erstellen();
    const std::vector<QWidget*> erwartet{form1->ELEx,      form1->ELEy, form1->CBAbleitung,
                                         form1->ComboBox1, form1->Ex0,  form1->Ey0,
                                         form1->CBAlle};
    std::vector<QWidget*> reihe;
    // Walks the focus chain from ELEx and records each expected widget the first time it is met,
    // skipping all other widgets.
    QWidget* w = form1->ELEx;
    // The 100-step bound stops the walk if the chain never reaches every expected field.
    for (int schritt = 0; schritt < 100 && reihe.size() < erwartet.size();
         ++schritt, w = w->nextInFocusChain()) {
        if (std::find(erwartet.begin(), erwartet.end(), w) != erwartet.end() &&
            std::find(reihe.begin(), reihe.end(), w) == reihe.end())
            reihe.push_back(w);
    }
    EXPECT_EQ(reihe, erwartet);
}

TEST_F(Fenster, MenuHoldsEveryEntryWithItsCaption)
{
    erstellen();
    std::vector<std::string> oben;
    for (const QAction* a : form1->menuBar()->actions())
        oben.push_back(a->text().toStdString());
    EXPECT_EQ(oben,
              (std::vector<std::string>{"Datei", "Schaubild", "Drucken", "Hilfe",
                                        "Intervallhalbierungsverfahren"}));
    // Both entries act directly from the menu bar and have no submenu.
    EXPECT_EQ(form1->Schaubild1->menu(), nullptr);
    EXPECT_EQ(form1->Intervallhalbierung->menu(), nullptr);

    // Each separator shows as "-" in the captions compared.
    EXPECT_EQ(texte(form1->Datei1), (std::vector<std::string>{"Liste ... ", "-", "Beenden"}));
    EXPECT_EQ(texte(form1->Drucken1),
              (std::vector<std::string>{"Schaubild drucken", "Schaubild drucken mit Text",
                                        "Schaubild in Zwischenablage (f\u00FCr Word etc.)"}));
    EXPECT_EQ(texte(form1->Hilfe1),
              (std::vector<std::string>{
                  "Beispiel  mit Ableitung", "Beispiel  ver\u00E4nderte L\u00E4ngeneinheiten",
                  "Beispiel Tangens", "Beispiel Gau\u00DF'sche Klammerfunktion", "Beispiel Liste",
                  "Beispiel abschnittweise definiert", "Beispiel M( 7|6)", "-", "Info...",
                  "Hinweise", "Letzter Fehler"}));
    // N1 and N2 are the separators seen in the caption lists.
    EXPECT_TRUE(form1->N1->isSeparator());
    EXPECT_TRUE(form1->N2->isSeparator());

    // Every entry here has its command from the start.
    for (QAction* fertig :
         {form1->Schaubild1, form1->Beenden1, form1->Schaubilddrucken1,
          form1->SchaubilddruckenmitText1, form1->SchaubildinZwischenablagefrWordetc1,
          form1->Beispiel21, form1->Beispiel11, form1->Beispiel31, form1->Beispiel41,
          form1->BeispielListe1, form1->Beispielabschnittweisedefiniert1, form1->BeispielM751,
          form1->ber1, form1->Hinweise1, form1->LezterFehler1})
        EXPECT_TRUE(fertig->isEnabled()) << fertig->text().toStdString();
    // The other windows' entries get their commands at start-up.
    for (QAction* spaeter : {form1->Listebearbeiten1, form1->Intervallhalbierung})
        EXPECT_FALSE(spaeter->isEnabled()) << spaeter->text().toStdString();
}

TEST_F(Fenster, FirstPaintWithoutListFileShowsTheDefaultTermAndDrawsNothing)
{
    erstellen();
    zeigen();
    // With no list file, the term field shows the default term.
    EXPECT_EQ(term(), "1/3*x^3-3*x");
    EXPECT_EQ(form1->ComboBox1->count(), 0);
    // The term field has the focus after the first paint.
    EXPECT_EQ(form1->focusWidget(), form1->ComboBox1);
    EXPECT_FALSE(form2->isVisible());
    // Showing the window draws nothing.
    EXPECT_TRUE(aufrufe.empty());
}

TEST_F(Fenster, FirstPaintTidiesTheLoadedListAndShowsItsFirstLine)
{
    // The file mixes LF and CRLF line ends and includes empty and whitespace-only lines.
    writeBytes(ListenDatei(orte.Programmdatei), "\n\nx^2\n  \n\r\nx\r\n");
    erstellen();
    // Both kinds of line end split lines, and nothing is tidied until the window is painted.
    EXPECT_EQ(form1->Funktionsliste(), (Liste{"", "", "x^2", "  ", "", "x"})) << "loaded as it is";
    zeigen();
    // Painting removes the empty and whitespace-only lines and puts the first remaining line into
    // the term field.
    EXPECT_EQ(form1->Funktionsliste(), (Liste{"x^2", "x"}));
    EXPECT_EQ(term(), "x^2");
}

TEST_F(Fenster, EveryPaintRemovesBlankLinesAndRefillsABlankTermField)
{
    erstellen();
    zeigen();
    form1->FunktionslisteSetzen({"", "x^3", "", "   ", "x"});
    // A whitespace-only term counts as blank and is refilled at the next paint.
    setzeTerm("  ");
    // Hiding and showing again brings the paint on which the tidying happens.
    form1->hide();
    zeigen();
    EXPECT_EQ(form1->Funktionsliste(), (Liste{"x^3", "x"}));
    EXPECT_EQ(term(), "x^3");
}

TEST_F(Fenster, SettingTheListLeavesTheTermFieldAlone)
{
    erstellen();
    setzeTerm("x^5");
    form1->FunktionslisteSetzen({"a", "b"});
    // Replacing the list, even with an empty one, never touches the term field.
    EXPECT_EQ(term(), "x^5");
    form1->FunktionslisteSetzen({});
    EXPECT_EQ(term(), "x^5");
}

TEST_F(Fenster, EnterInTheTermFieldDrawsItOnceAndBringsTheMainWindowBack)
{
    erstellen();
    zeigen();
    setzeTerm("x^2-3");
    QTest::keyClick(form1->ComboBox1, Qt::Key_Return);

    // Exactly one call to the plot routine, with the fields shown below.
    ASSERT_EQ(aufrufe.size(), 1u);
    const PlotAufruf& a = aufrufe[0];
    EXPECT_FALSE(a.Ableitung);
    EXPECT_EQ(a.Zeile, "x^2-3");
    EXPECT_EQ(a.StiftStil, TPenStyle::psSolid);
    EXPECT_EQ(a.StiftBreite, 1);
    EXPECT_EQ(a.Farbe, clWhite);
    EXPECT_EQ(a.Links, 0);
    EXPECT_EQ(a.Hoehe, 768);
    EXPECT_EQ(a.Breite, 1024);
    EXPECT_EQ(a.ProEinheit, 50);
    EXPECT_FALSE(a.MitTerm);
    EXPECT_FALSE(a.Form1Sichtbar) << "the main window is hidden while drawing";

    // The drawn term goes into the list.
    EXPECT_EQ(form1->Funktionsliste(), Liste{"x^2-3"});
    EXPECT_TRUE(form2->isVisible());
    EXPECT_TRUE(form1->isVisible());
    // Activation arrives through the event queue, so pending events are processed before the
    // check.
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), form1.get());
}

// Five fields, each with five Enter variants including keypad and modifier combinations, give 25
// checks.
TEST_F(Fenster, EnterWithAnyModifierDrawsFromEveryField)
{
    erstellen();
    zeigen();
    setzeTerm("x");
    struct Taste {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
    };
    const Taste tasten[] = {{Qt::Key_Return, Qt::NoModifier},
                            {Qt::Key_Enter, Qt::KeypadModifier},
                            {Qt::Key_Return, Qt::ShiftModifier},
                            {Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier},
                            {Qt::Key_Return, Qt::AltModifier}};
    for (QWidget* feld : {static_cast<QWidget*>(form1->ComboBox1),
                          static_cast<QWidget*>(form1->ELEx), static_cast<QWidget*>(form1->ELEy),
                          static_cast<QWidget*>(form1->Ex0), static_cast<QWidget*>(form1->Ey0)}) {
        for (const Taste& t : tasten) {
            // Cleared for each key, so every press must draw exactly once on its own.
            aufrufe.clear();
            QTest::keyClick(feld, t.key, t.mods);
            EXPECT_EQ(aufrufe.size(), 1u) << feld->metaObject()->className() << " key " << t.key;
        }
    }
}

TEST_F(Fenster, OtherKeysOnlyEdit)
{
    erstellen();
    zeigen();
    for (QWidget* feld : {static_cast<QWidget*>(form1->ComboBox1),
                          static_cast<QWidget*>(form1->ELEx), static_cast<QWidget*>(form1->Ex0)})
        QTest::keyClicks(feld, "2\t ");
    QTest::keyClick(form1->ELEx, Qt::Key_Escape);
    EXPECT_TRUE(aufrufe.empty());
    EXPECT_FALSE(form2->isVisible());
}

TEST_F(Fenster, EnterInELExCopiesAnAcceptedLengthToELEyAndDraws)
{
    erstellen();
    zeigen();
    setzeTerm("x");
    form1->ELEx->setText("1/2");
    QTest::keyClick(form1->ELEx, Qt::Key_Return);
    EXPECT_EQ(form1->ELEy->text(), "1/2");
    ASSERT_EQ(aufrufe.size(), 1u);
    EXPECT_EQ(aufrufe[0].LEy, "1/2") << "copied before the drawing reads it";
    EXPECT_TRUE(form1->isVisible());
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), form1.get());
}

TEST_F(Fenster, EnterInAUnitLengthFieldWithARejectedTextDoesNothing)
{
    erstellen();
    zeigen();
    // A decimal point, a negative number, an empty text and an incomplete fraction are each
    // rejected in both length fields.
    for (const char* text : {"1.5", "-2", "", "1/"}) {
        form1->ELEx->setText(text);
        QTest::keyClick(form1->ELEx, Qt::Key_Return);
        form1->ELEy->setText(text);
        QTest::keyClick(form1->ELEy, Qt::Key_Return);
        // ELEy is reset after each round so that later checks begin from an accepted value.
        form1->ELEy->setText("1");
        EXPECT_TRUE(aufrufe.empty()) << text;
    }
    EXPECT_FALSE(form2->isVisible());
    EXPECT_TRUE(form1->isVisible());
}

TEST_F(Fenster, EnterInELEyDrawsAndLeavesELExAlone)
{
    erstellen();
    zeigen();
    form1->ELEy->setText("2");
    QTest::keyClick(form1->ELEy, Qt::Key_Return);
    EXPECT_EQ(aufrufe.size(), 1u);
    // ELEx keeps its text, so copying goes only from ELEx to ELEy.
    EXPECT_EQ(form1->ELEx->text(), "1");
    EXPECT_EQ(form1->ELEy->text(), "2");
}

TEST_F(Fenster, ChecksAndEnterInTheCentreFieldsDrawAndShowTheMainWindowAgain)
{
    const struct {
        const char* fall;
        std::function<void(TForm1&)> ausloesen;
    } faelle[] = {
        {"click on Alle",
         [](TForm1& f) {
             // Clicks the centre of the box, where the click toggles it.
             QTest::mouseClick(f.CBAlle, Qt::LeftButton, {}, f.CBAlle->rect().center());
         }},
        {"click on Auch Ableitung",
         [](TForm1& f) {
             QTest::mouseClick(f.CBAbleitung, Qt::LeftButton, {}, f.CBAbleitung->rect().center());
         }},
        {"Enter in Ex0", [](TForm1& f) { QTest::keyClick(f.Ex0, Qt::Key_Return); }},
        {"Enter in Ey0", [](TForm1& f) { QTest::keyClick(f.Ey0, Qt::Key_Return); }},
    };
    // Each case builds its own windows and resets them at the end, so the calls and visibility of
    // one case cannot leak into the next.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        erstellen();
        zeigen();
        setzeTerm("x");
        f.ausloesen(*form1);
        ASSERT_FALSE(aufrufe.empty());
        // The last call shows the main window hidden during drawing, even though it is visible
        // again afterwards.
        EXPECT_FALSE(aufrufe.back().Form1Sichtbar) << "hidden while drawing";
        EXPECT_TRUE(form1->isVisible());
        EXPECT_TRUE(form2->isVisible());
        aufrufe.clear();
        form2.reset();
        form1.reset();
    }
}

TEST_F(Fenster, MenuEntrySchaubildLeavesTheMainWindowHidden)
{
    erstellen();
    zeigen();
    setzeTerm("x^2");
    form1->Schaubild1->trigger();
    // The menu entry draws the current term, and the main window stays hidden after drawing.
    EXPECT_EQ(GezeichneteZeilen(), std::vector<std::string>{"x^2"});
    EXPECT_FALSE(form1->isVisible());
    EXPECT_TRUE(form2->isVisible());
}

// An overflow in the plot routine ends the drawing with the error box, from
// every trigger of the main window; the grid drawn before it stays, and once
// the box is closed the main window is back as after a finished drawing.
TEST_F(Fenster, OverflowWhileDrawingShowsTheErrorBoxAndKeepsWhatWasDrawn)
{
    erstellen(false);
    zeigen();
    std::vector<bool> sichtbarImFehlerfenster;
    // Besides the message, the handler records whether the main window was visible at that moment.
    replaceErrorShower([&](const std::string& t) {
        fehler.push_back(t);
        sichtbarImFehlerfenster.push_back(form1->isVisible());
    });
    // 1.1e4932 / (1/2) lies beyond the extended range.
    form1->ELEx->setText("2");
    form1->ELEy->setText("2");
    // The list holds "x" and then the overflowing term. With index 0 current, Key_Down in the
    // first case chooses the overflowing line.
    form1->FunktionslisteSetzen({"x", "1,1e4932"});
    form1->ComboBox1->setCurrentIndex(0);
    const struct {
        const char* ausloeser;
        std::function<void()> tun;
        // The pixel expected on the x-axis, unless a case gives another.
        QRgb achse = qRgb(133, 133, 133); // the grid beside white lines
    } faelle[] = {
        {"list item chosen", [&] { QTest::keyClick(form1->ComboBox1, Qt::Key_Down); }},
        {"Enter in ComboBox1", [&] { QTest::keyClick(form1->ComboBox1, Qt::Key_Return); }},
        {"Enter in ELEx", [&] { QTest::keyClick(form1->ELEx, Qt::Key_Return); }},
        {"Enter in ELEy", [&] { QTest::keyClick(form1->ELEy, Qt::Key_Return); }},
        {"Enter in Ex0", [&] { QTest::keyClick(form1->Ex0, Qt::Key_Return); }},
        {"Enter in Ey0", [&] { QTest::keyClick(form1->Ey0, Qt::Key_Return); }},
        {"Auch Ableitung", [&] { form1->CBAbleitung->setChecked(true); }},
        // The first line under "Alle" is light blue, its grid clSilver.
        {"Alle", [&] { form1->CBAlle->setChecked(true); }, qRgb(192, 192, 192)},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.ausloeser);
        fehler.clear();
        sichtbarImFehlerfenster.clear();
        // Filling the image with red means that black at (100, 100) proves the image was cleared
        // in this run.
        form2->Image1->Picture.fill(Qt::red);
        // The previous case may have left the window hidden, so each case starts with it shown.
        form1->show();
        f.tun();
        EXPECT_EQ(fehler, std::vector<std::string>{GleitkommaueberlaufText});
        EXPECT_EQ(sichtbarImFehlerfenster, std::vector<bool>{false}) << "hidden behind the box";
        EXPECT_TRUE(form1->isVisible()) << "back after the box";
        // The term field ends up holding the overflowing term.
        EXPECT_EQ(term(), "1,1e4932");
        const QImage& bild = form2->Image1->Picture;
        EXPECT_EQ(bild.pixel(100, 100), qRgb(0, 0, 0)) << "the image was cleared";
        // Row 384 is half of the 768-pixel height, where the x-axis lies with the centre at zero.
        EXPECT_EQ(bild.pixel(300, 384), f.achse) << "the x-axis stays";
    }
}

TEST_F(Fenster, OverflowAfterTheMenuEntrySchaubildLeavesTheMainWindowHidden)
{
    erstellen();
    zeigen();
    // Every call to the plot routine now overflows.
    form2->PlotRoutine = [](auto&&...) { Gleitkommaueberlauf(); };
    form1->Schaubild1->trigger();
    EXPECT_EQ(fehler, std::vector<std::string>{GleitkommaueberlaufText});
    // Even after the error box, the menu entry's rule holds and the main window stays hidden.
    EXPECT_FALSE(form1->isVisible());
}

TEST_F(Fenster, AlleDrawsEveryListLineFirstInLightBlue)
{
    struct Case {
        bool ableitung;
        std::vector<std::pair<bool, std::string>> zeilen;
        std::vector<TColor> farben;
    };
    // Without the derivative, the term is drawn first in light blue and each list line in white.
    // With it, each line's derivative comes in red just before that line.
    const Case cases[] = {
        {false, {{false, "x^3"}, {false, "x"}, {false, "x^2"}}, {Hellblau, clWhite, clWhite}},
        {true,
         {{true, "x^3"}, {false, "x^3"}, {true, "x"}, {false, "x"}, {true, "x^2"}, {false, "x^2"}},
         {clRed, Hellblau, clRed, clWhite, clRed, clWhite}},
    };
    for (const auto& c : cases) {
        erstellen();
        zeigen();
        form1->FunktionslisteSetzen({"x", "x^2"});
        form1->CBAbleitung->setChecked(c.ableitung);
        setzeTerm("x^3");
        // Signals are blocked so that ticking Alle does not draw now; only the drawing started by
        // Enter is counted.
        form1->CBAlle->blockSignals(true);
        form1->CBAlle->setChecked(true);
        form1->CBAlle->blockSignals(false);
        aufrufe.clear();

        QTest::keyClick(form1->ComboBox1, Qt::Key_Return);

        // The entered term is put at the front of the list before the drawing of all lines.
        EXPECT_EQ(form1->Funktionsliste(), (Liste{"x^3", "x", "x^2"}));
        ASSERT_EQ(aufrufe.size(), c.zeilen.size());
        for (size_t i = 0; i < aufrufe.size(); ++i) {
            EXPECT_EQ(aufrufe[i].Ableitung, c.zeilen[i].first) << i;
            EXPECT_EQ(aufrufe[i].Zeile, c.zeilen[i].second) << i;
            EXPECT_EQ(aufrufe[i].Farbe, c.farben[i]) << i;
            EXPECT_EQ(aufrufe[i].ProEinheit, 50);
            EXPECT_FALSE(aufrufe[i].MitTerm);
        }
        form2.reset();
        form1.reset();
    }
}

TEST_F(Fenster, DerivativeComesInRedBeforeTheTerm)
{
    erstellen();
    zeigen();
    setzeTerm("  x^2  ");
    // Blocking signals sets the box without drawing, so only the Enter in Ex0 draws.
    form1->CBAbleitung->blockSignals(true);
    form1->CBAbleitung->setChecked(true);
    form1->CBAbleitung->blockSignals(false);
    QTest::keyClick(form1->Ex0, Qt::Key_Return);
    ASSERT_EQ(aufrufe.size(), 2u);
    EXPECT_TRUE(aufrufe[0].Ableitung);
    EXPECT_EQ(aufrufe[0].Farbe, clRed);
    EXPECT_FALSE(aufrufe[1].Ableitung);
    EXPECT_EQ(aufrufe[1].Farbe, clWhite);
    // The term goes to the plot routine untrimmed; the list gets it trimmed.
    EXPECT_EQ(aufrufe[0].Zeile, "  x^2  ");
    EXPECT_EQ(aufrufe[1].Zeile, "  x^2  ");
    EXPECT_EQ(form1->Funktionsliste(), Liste{"x^2"});
    EXPECT_EQ(term(), "  x^2  ");
}

TEST_F(Fenster, AlleWithEmptyListAndBlankTermShowsOnlyTheBlackImage)
{
    erstellen();
    zeigen();
    setzeTerm("");
    form1->CBAlle->setChecked(true);
    // A blank term and an empty list give no plot calls, yet the graph window still opens.
    EXPECT_TRUE(aufrufe.empty());
    ASSERT_TRUE(form2->isVisible());
    const QImage& bild = form2->Image1->Picture;
    ASSERT_EQ(bild.size(), QSize(1024, 768));
    // The image is 1024 x 768 and black at its corners, its centre and one other point.
    for (QPoint p : {QPoint(0, 0), QPoint(512, 384), QPoint(1023, 767), QPoint(100, 700)})
        EXPECT_EQ(bild.pixel(p), qRgb(0, 0, 0)) << p.x() << "," << p.y();
}

TEST_F(Fenster, CheckBoxSetFromCodeRedrawsAtOnceOnlyWhenItsStateChanges)
{
    erstellen();
    zeigen();
    setzeTerm("x");
    for (QCheckBox* box : {form1->CBAbleitung, form1->CBAlle}) {
        aufrufe.clear();
        // The redraw happens inside setChecked, before it returns, not later from the event loop.
        box->setChecked(true);
        EXPECT_FALSE(aufrufe.empty())
            << box->text().toStdString() << ": drawn before setChecked returns";
        const size_t nachEinschalten = aufrufe.size();
        // Setting the same state again emits no change, so nothing is drawn.
        box->setChecked(true);
        EXPECT_EQ(aufrufe.size(), nachEinschalten) << box->text().toStdString() << ": same state";
        box->setChecked(false);
        EXPECT_GT(aufrufe.size(), nachEinschalten) << box->text().toStdString();
    }
}

TEST_F(Fenster, CheckBoxClickedByTheUserRedraws)
{
    erstellen();
    zeigen();
    setzeTerm("x");
    // The click lands at the box's centre, which toggles it.
    QTest::mouseClick(form1->CBAlle, Qt::LeftButton, {}, form1->CBAlle->rect().center());
    EXPECT_TRUE(form1->CBAlle->isChecked());
    EXPECT_EQ(GezeichneteZeilen(), std::vector<std::string>{"x"});
}

TEST_F(Fenster, TypedTextNeverBecomesAnItemByItself)
{
    erstellen();
    zeigen();
    // The text is cleared first so that only the typed characters remain.
    form1->ComboBox1->lineEdit()->clear();
    QTest::keyClicks(form1->ComboBox1, "  x^5  ");
    QTest::keyClick(form1->ComboBox1, Qt::Key_Return);
    // Only the window's own code adds the term to the list, trimmed; the field keeps the spaces.
    EXPECT_EQ(form1->Funktionsliste(), Liste{"x^5"});
    EXPECT_EQ(term(), "  x^5  ");

    // Nor is it completed from the list.
    QApplication::setActiveWindow(form1.get());
    // The focus is needed because completion acts only in a focused field.
    form1->ComboBox1->setFocus();
    ASSERT_TRUE(form1->ComboBox1->hasFocus());
    form1->ComboBox1->lineEdit()->clear();
    // Completion from "x" would give "x^5"; what is drawn must be "x" exactly as typed.
    QTest::keyClicks(form1->ComboBox1, "x");
    QTest::keyClick(form1->ComboBox1, Qt::Key_Return);
    EXPECT_EQ(aufrufe.back().Zeile, "x");
    EXPECT_EQ(form1->Funktionsliste(), (Liste{"x", "x^5"}));
}

TEST_F(Fenster, ChoosingAListItemDrawsItButSettingItFromCodeDoesNot)
{
    erstellen();
    zeigen();
    form1->FunktionslisteSetzen({"x", "x^2"});
    // Setting the index from code never draws, whatever the index.
    form1->ComboBox1->setCurrentIndex(0);
    form1->ComboBox1->setCurrentIndex(1);
    form1->ComboBox1->setCurrentIndex(0);
    EXPECT_TRUE(aufrufe.empty());

    // Choosing by key draws "x^2" and moves it to the front of the list.
    QTest::keyClick(form1->ComboBox1, Qt::Key_Down);
    EXPECT_EQ(GezeichneteZeilen(), std::vector<std::string>{"x^2"});
    EXPECT_EQ(form1->Funktionsliste(), (Liste{"x^2", "x"}));
}

TEST_F(Fenster, LeavingTheTermFieldWithAnItemsTextDrawsNothing)
{
    erstellen();
    zeigen();
    form1->FunktionslisteSetzen({"x", "x^2"});
    form1->ComboBox1->setCurrentIndex(0);
    setzeTerm("x^2");
    // Leaving the field whose text matches an item must not count as choosing that item.
    emit form1->ComboBox1->lineEdit()->editingFinished();
    EXPECT_TRUE(aufrufe.empty());
    EXPECT_EQ(term(), "x^2");
}

TEST_F(Fenster, QuitClosesTheMainWindowAndSavesTheList)
{
    erstellen();
    zeigen();
    setzeTerm("x^2");
    // Two drawings put "x^2" and then the circle line at the front of the list.
    QTest::keyClick(form1->ComboBox1, Qt::Key_Return);
    setzeTerm("Kreis  1,5 0 1/10 clred");
    QTest::keyClick(form1->ComboBox1, Qt::Key_Return);
    // Text typed but never drawn is not part of the list.
    setzeTerm("typed, never drawn");
    ASSERT_TRUE(form2->isVisible());

    // The event loop ends with the main window, though the graph window is shown.
    bool beendet = true;
    // A five-second safety timer ends the loop and marks a failure if quitting does not end it
    // first.
    QTimer notbremse;
    notbremse.setSingleShot(true);
    QObject::connect(&notbremse, &QTimer::timeout, [&] {
        beendet = false;
        QCoreApplication::quit();
    });
    notbremse.start(5000);
    // The trigger is queued with zero delay so that it runs inside exec, where ending the loop can
    // be observed.
    QTimer::singleShot(0, form1.get(), [this] { form1->Beenden1->trigger(); });
    QCoreApplication::exec();
    EXPECT_TRUE(beendet);
    EXPECT_FALSE(form1->isVisible());
    form2.reset();
    form1.reset();
    // The saved file holds the list newest first, with CRLF after each line and without the
    // undrawn text.
    EXPECT_EQ(fileBytes(ListenDatei(orte.Programmdatei)), "Kreis  1,5 0 1/10 clred\r\nx^2\r\n");

    // A restart loads the same list, and the first paint puts its first line into the term field.
    erstellen();
    EXPECT_EQ(form1->Funktionsliste(), (Liste{"Kreis  1,5 0 1/10 clred", "x^2"}));
    zeigen();
    EXPECT_EQ(term(), "Kreis  1,5 0 1/10 clred");
}

TEST_F(Fenster, ListWithCharactersOfTheCodePageSurvivesARestart)
{
    erstellen();
    form1->FunktionslisteSetzen({"2\xB7x", "Gau\xDF"});
    // The byte from the list is shown as the Unicode character the code page maps it to.
    EXPECT_EQ(form1->ComboBox1->itemText(0), QString::fromUtf8("2\u00B7x"));
    form2.reset();
    form1.reset();
    // On disk the original code page bytes come back unchanged.
    EXPECT_EQ(fileBytes(ListenDatei(orte.Programmdatei)), "2\xB7x\r\nGau\xDF\r\n");
    erstellen();
    EXPECT_EQ(form1->Funktionsliste(), (Liste{"2\xB7x", "Gau\xDF"}));
}

TEST_F(Fenster, UnwritableProgramFolderLosesNothingAndSaysNothing)
{
    // A regular file stands where a folder would be needed, so nothing can be written under the
    // program path.
    writeBytes(ordner.path().toStdString() + "/datei", "kein Ordner");
    orte.Programmdatei = ordner.path().toStdString() + "/datei/schaubild";
    erstellen();
    form1->FunktionslisteSetzen({"x^3", "x"});
    form2.reset();
    form1.reset();
    // The failure to write there produces no message.
    EXPECT_TRUE(meldungen.empty());
    erstellen();
    // The list still comes back on the next start.
    EXPECT_EQ(form1->Funktionsliste(), (Liste{"x^3", "x"}));
}

// A list file too large for a list (10 MB on one line froze "Liste ...") is
// not read and stays as it is; the run starts with an empty list and says why
// over its window.
TEST_F(Fenster, ListFileTooLargeForAListIsLeftAloneAndToldOf)
{
    const std::string datei = ListenDatei(orte.Programmdatei);
    // Ten million bytes on one line exceed both limits named in the message.
    writeBytes(datei, std::string(10'000'000, 'x'));
    erstellen();
    zeigen();
    // The message arrives later through the event loop, so the test waits up to ten seconds.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !meldungen.empty(); }, 10'000));
    EXPECT_EQ(meldungen,
              std::vector<std::string>{
                  "Die Listendatei " + datei +
                  " ist zu gro\xDF f\xFCr eine Liste (h\xF6"
                  "chstens 768 KiB, eine Zeile h\xF6"
                  "chstens 32 KiB). Schaubild liest sie nicht und \xE4ndert sie nicht."});
    EXPECT_EQ(form1->Funktionsliste(), Liste{});
    form1->FunktionslisteSetzen({"x^2"});
    form2.reset();
    form1.reset();
    // The oversized file stays byte for byte as it was.
    EXPECT_EQ(fileBytes(datei), std::string(10'000'000, 'x'));
    // The new list goes to the configuration folder instead.
    EXPECT_EQ(fileBytes(orte.Konfigurationsordner + "/schaubild/schaubild.ini"), "x^2\r\n");
}

// The list is on disk as soon as it changes, not only when the window closes;
// a change that leaves the list as it was writes nothing.
TEST_F(Fenster, EveryChangeOfTheListIsSavedAtOnce)
{
    const std::string datei = ListenDatei(orte.Programmdatei);
    // The trailing empty line is removed on the first paint and the file is saved at once.
    writeBytes(datei, "x\r\n\r\n");
    erstellen();
    zeigen();
    EXPECT_EQ(fileBytes(datei), "x\r\n");

    setzeTerm("x^2");
    QTest::keyClick(form1->ComboBox1, Qt::Key_Return);
    EXPECT_EQ(fileBytes(datei), "x^2\r\nx\r\n");

    // The write time is set an hour back, so any new write would move it forward.
    const auto vorher = std::filesystem::last_write_time(datei);
    std::filesystem::last_write_time(datei, vorher - std::chrono::hours(1));
    // Drawing the same term again leaves the list as it was, so the file is not written and its
    // write time stays.
    QTest::keyClick(form1->ComboBox1, Qt::Key_Return);
    EXPECT_EQ(std::filesystem::last_write_time(datei), vorher - std::chrono::hours(1));

    // Setting the list from code also saves it at once.
    form1->FunktionslisteSetzen({"Kreis  1,5 0 1/10 clred"});
    EXPECT_EQ(fileBytes(datei), "Kreis  1,5 0 1/10 clred\r\n");
}
