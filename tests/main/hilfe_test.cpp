// SPDX-License-Identifier: GPL-3.0-or-later
// The help menu driven through its entries, with the plot routine and the
// message boxes recorded.
#include "Fenster.h"

#include "evaluator/mathKern.h"
#include "listeditor/Unit3.h"
#include "platform/Cp1252.h"
#include "plot/ZeichneSchaubild.h"

#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

// The expected texts are typed here in UTF-8 and converted independently.
std::string cp1252(const char* utf8) { return toCp1252(QString::fromUtf8(utf8)); }

// Snapshot of the main window after a help entry, filled by zustand() in field order: term,
// function list, ELEx, ELEy, Ex0, Ey0 texts, then the derivative and "Alle" boxes.
struct Zustand {
    std::string term;
    Liste liste;
    std::string lex, ley, x0, y0;
    bool ableitung, alle;
};

class Hilfe : public Fenster {
protected:
    void SetUp() override
    {
        Fenster::SetUp();
        erstellen();
        // The list editor is replaced by a recorder that stores the function list at the moment
        // the editor would open. Tests can then see which lines an example hands over without
        // showing the editor window.
        form1->Listebearbeiten = [this] { editorZeilen.push_back(form1->Funktionsliste()); };
        // Each message is stored together with the number of draw calls recorded so far. That
        // count shows whether the drawing happened before or after the message box.
        replaceMessageShower([this](const std::string& t) {
            meldungen.push_back(t);
            zeilenBeiMeldung.push_back(aufrufe.size());
        });
        // The window is shown only after both recorders are installed, so editor calls and
        // messages from then on are captured.
        zeigen();
    }

    Zustand zustand() const
    {
        return {term(),
                form1->Funktionsliste(),
                form1->ELExText(),
                form1->ELEyText(),
                form1->Ex0Text(),
                form1->Ey0Text(),
                form1->CBAbleitung->isChecked(),
                form1->CBAlle->isChecked()};
    }

    // One entry per opening of the editor, holding the list at that moment; an empty vector means
    // the example never opened the editor.
    std::vector<Liste> editorZeilen;
    // Runs parallel to meldungen: entry n is aufrufe.size() at the time message n appeared.
    std::vector<std::size_t> zeilenBeiMeldung;
};

// Comparing field by field names the exact field that differs, and `wo` tags each failure with the
// case it belongs to.
void erwarteZustand(const Zustand& ist, const Zustand& soll, const std::string& wo)
{
    EXPECT_EQ(ist.term, soll.term) << wo;
    EXPECT_EQ(ist.liste, soll.liste) << wo;
    EXPECT_EQ(ist.lex, soll.lex) << wo;
    EXPECT_EQ(ist.ley, soll.ley) << wo;
    EXPECT_EQ(ist.x0, soll.x0) << wo;
    EXPECT_EQ(ist.y0, soll.y0) << wo;
    EXPECT_EQ(ist.ableitung, soll.ableitung) << wo;
    EXPECT_EQ(ist.alle, soll.alle) << wo;
}

// Lines are separated by a bare \r, as the application's message texts are; the text is converted
// with cp1252 where it is used.
const char* const ListeMeldung =
    "Das Kästchen \"Alle\" ist nun aktiviert.\rNun werden alle Funktionen der Liste "
    "gezeichnet.\rWenn Sie die Liste aufklappen sehen sie die Terme, deren Schaubilder hier "
    "gezeichnet sind.\rSie können einzelne Funktione auswählen und -\"Alle\" deaktiviert\"- "
    "einzeln zeigen.\r\rÜber Menü  \"Datei|Liste...\" können Sie Funktionen hinzufügen oder "
    "entfernen\rund Ihre Liste abspeichern.";

const char* const AbschnittMeldung =
    "Hinter dem Funktionsterm kann das Intervall [a;b], auf dem \rdie Funktion definiert ist, "
    "angegeben werden.\rIn der Liste sind die Abschnitte der Funktion angegeben.";

} // namespace

// Each example from the same start: term "t", list "alt", defaults elsewhere,
// both boxes off. What it leaves behind, what it draws and what it says.
TEST_F(Hilfe, EachExampleSetsUpTheMainWindowDrawsAndExplains)
{
    // eintrag is a pointer to a member of TForm1, so the table can name an action before any form
    // exists; it is applied to form1 with ->*.
    struct Fall {
        const char* name;
        QAction* TForm1::*eintrag;
        Zustand danach;
        std::vector<std::string> zeilen; // drawn lines, derivatives included
        std::vector<std::string> meldungen;
        std::vector<Liste> editor;
    };
    // Only this prefix of the Gauss message is compared, plus its closing ')'; the part in between
    // is not checked.
    const std::string gauss =
        cp1252("Die Gauß'sche Klammerfunktion heißt hier int(x).\rDef.: int(x) = größte ganze "
               "Zahl kleiner oder gleich x.\rBsp.: int(4,9) = 4 und hier int(-4,1) = - 5.\r"
               "          (");
    // A checked derivative box draws every term twice, once as derivative and once as function.
    // Beispiel21 therefore yields "t", "t" for the old term and then its new term twice, four
    // lines in all.
    const Fall faelle[] = {
        {"mit Ableitung",
         &TForm1::Beispiel21,
         {"x/(x+1)/(x-1)", {"x/(x+1)/(x-1)", "t", "alt"}, "1", "1", "0", "0", true, false},
         // Checking the box redraws the old term first.
         {"t", "t", "x/(x+1)/(x-1)", "x/(x+1)/(x-1)"},
         {cp1252("Das Kästchen \"auch Ableitung\" ist aktiviert.\rSie sehen das Schaubild der "
                 "Ableitung in roter Farbe.")},
         {}},
        {"veraenderte Laengeneinheiten",
         &TForm1::Beispiel11,
         {"1/50*exp(abs(x))*sin(Pi/2*x)",
          {"1/50*exp(abs(x))*sin(Pi/2*x)", "t", "alt"},
          "1/2",
          "2",
          "0",
          "0",
          true,
          false},
         {"t", "t", "1/50*exp(abs(x))*sin(Pi/2*x)", "1/50*exp(abs(x))*sin(Pi/2*x)"},
         {cp1252("Die Längeneinheit auf der x-Achse ist nun 0,5 cm, auf der y-Achse "
                 "2cm.\rZuerst LEx ändern, dann erst -falls nötig- LEy!\r(Bei Abschluß mit der "
                 "Eingabetaste bei LEx wird LEy angepaßt).")},
         {}},
        {"Tangens",
         &TForm1::Beispiel31,
         {"tan(Pi*x)", {"tan(Pi*x)", "t", "alt"}, "2", "1/2", "0", "0", true, false},
         {"t", "t", "tan(Pi*x)", "tan(Pi*x)"},
         {},
         {}},
        {"Gauss",
         &TForm1::Beispiel41,
         {"3*(x/2+1/3-int(x/2+1/3))",
          {"3*(x/2+1/3-int(x/2+1/3))", "t", "alt"},
          "1",
          "1",
          "0",
          "0",
          false,
          false},
         {"3*(x/2+1/3-int(x/2+1/3))"},
         {}, // checked below: the remark is ours
         {}},
        {"Liste",
         &TForm1::BeispielListe1,
         {"", {"x", "x^2", "x^3", "x^4", "x^5", "1/x", "1/x^2"}, "1", "1", "0", "0", false, true},
         // Checking "Alle" draws the old list with the blank term first.
         {"t", "alt", "x", "x^2", "x^3", "x^4", "x^5", "1/x", "1/x^2"},
         {cp1252(ListeMeldung)},
         {{"x", "x^2", "x^3", "x^4", "x^5", "1/x", "1/x^2"}}},
        {"abschnittweise",
         &TForm1::Beispielabschnittweisedefiniert1,
         {"", {"-1/x [-6,5;-1]", "-x [-1;1]", "-1/x [1;5,5]"}, "1", "1", "0", "0", false, true},
         // "Alle" is checked after the list is filled: that redraw shows it too.
         {"-1/x [-6,5;-1]", "-x [-1;1]", "-1/x [1;5,5]", "-1/x [-6,5;-1]", "-x [-1;1]",
          "-1/x [1;5,5]"},
         {cp1252(AbschnittMeldung)},
         {{"-1/x [-6,5;-1]", "-x [-1;1]", "-1/x [1;5,5]"}}},
        {"M( 7|6)",
         &TForm1::BeispielM751,
         {"x/(x-6)/(x-8) + 5",
          {"x/(x-6)/(x-8) + 5", "t", "alt"},
          "1",
          "1/4",
          "7",
          "6",
          false,
          false},
         {"x/(x-6)/(x-8) + 5"},
         {},
         {}},
    };
    // Examples change the fields (Beispiel11 leaves LEx at "1/2", for instance), so every case
    // first restores the common start.
    for (const Fall& f : faelle) {
        form1->CBAbleitung->setChecked(false);
        form1->CBAlle->setChecked(false);
        form1->FunktionslisteSetzen({"t", "alt"});
        setzeTerm("t");
        for (QLineEdit* feld : {form1->ELEx, form1->ELEy})
            feld->setText("1");
        for (QLineEdit* feld : {form1->Ex0, form1->Ey0})
            feld->setText("0");
        // The recorders are cleared after the reset, so any redraw caused by the reset itself is
        // not counted against the example.
        aufrufe.clear();
        meldungen.clear();
        editorZeilen.clear();
        zeilenBeiMeldung.clear();

        (form1.get()->*f.eintrag)->trigger();

        erwarteZustand(zustand(), f.danach, f.name);
        EXPECT_EQ(GezeichneteZeilen(), f.zeilen) << f.name;
        EXPECT_EQ(editorZeilen, f.editor) << f.name;
        // The Gauss message is checked only by its prefix and its last character, since the rest
        // is not fixed here.
        if (f.eintrag == &TForm1::Beispiel41) {
            ASSERT_EQ(meldungen.size(), 1u);
            EXPECT_EQ(meldungen[0].substr(0, gauss.size()), gauss);
            EXPECT_EQ(meldungen[0].back(), ')');
        } else {
            EXPECT_EQ(meldungen, f.meldungen) << f.name;
        }
        // Every message must see all expected lines already drawn. For "Liste" that count is nine:
        // "t", "alt" and the seven new entries.
        for (std::size_t n : zeilenBeiMeldung)
            EXPECT_EQ(n, f.zeilen.size()) << f.name << ": the message comes after the drawing";
        // An example never hides the main window.
        EXPECT_TRUE(form1->isVisible()) << f.name;
    }
}

TEST_F(Hilfe, OnlyTheDerivativeExampleMovesTheMainWindow)
{
    // Any position other than (0,0) shows which examples move the window.
    form1->move(318, 163);
    for (QAction* eintrag :
         {form1->Beispiel11, form1->Beispiel31, form1->Beispiel41, form1->BeispielListe1,
          form1->Beispielabschnittweisedefiniert1, form1->BeispielM751}) {
        eintrag->trigger();
        EXPECT_EQ(form1->pos(), QPoint(318, 163)) << eintrag->text().toStdString();
    }
    // Beispiel21 is triggered last, so that its move to (0,0) cannot hide a move made by any other
    // example.
    form1->Beispiel21->trigger();
    EXPECT_EQ(form1->pos(), QPoint(0, 0));
}

TEST_F(Hilfe, DerivativeBoxIsLeftAloneByTheGaussExample)
{
    form1->CBAbleitung->setChecked(true);
    aufrufe.clear();
    form1->Beispiel41->trigger();
    // Exactly two draw calls are made: the derivative, marked Ableitung and red, comes first and
    // the function itself second. This shows the box checked beforehand stays checked.
    ASSERT_EQ(aufrufe.size(), 2u);
    EXPECT_TRUE(aufrufe[0].Ableitung);
    EXPECT_EQ(aufrufe[0].Farbe, clRed);
    EXPECT_FALSE(aufrufe[1].Ableitung);
    EXPECT_EQ(aufrufe[1].Zeile, "3*(x/2+1/3-int(x/2+1/3))");
}

// Tangens sets LEx to 2 and LEy to 1/2 but keeps Ex0 and Ey0, so after M( 7|6) it is drawn around
// 7 and 6 instead of 0 and 0.
TEST_F(Hilfe, TangensAfterM76IsDrawnAroundM76)
{
    form1->BeispielM751->trigger();
    form1->Beispiel31->trigger();
    EXPECT_EQ(form1->Ex0Text(), "7");
    EXPECT_EQ(form1->Ey0Text(), "6");
    EXPECT_EQ(form1->ELExText(), "2");
    EXPECT_EQ(form1->ELEyText(), "1/2");
    EXPECT_EQ(term(), "tan(Pi*x)");
}

// The list examples leave the term blank, as in the table above. Hiding and showing again puts the
// first list line into the term field, for example "x".
TEST_F(Hilfe, ListExamplesLeaveTheFirstLineInTheTermFieldAfterThePaint)
{
    for (QAction* eintrag : {form1->BeispielListe1, form1->Beispielabschnittweisedefiniert1}) {
        eintrag->trigger();
        form1->hide();
        zeigen();
        EXPECT_EQ(term(), form1->Funktionsliste().front()) << eintrag->text().toStdString();
    }
}

// With "Alle" already on, no toggle redraws the old list. Each list is drawn once, unlike the nine
// and six lines of the table, where the box starts off.
TEST_F(Hilfe, ListExampleWithAlleCheckedDrawsOnlyOnce)
{
    form1->CBAlle->setChecked(true);
    aufrufe.clear();
    form1->BeispielListe1->trigger();
    EXPECT_EQ(GezeichneteZeilen(),
              (std::vector<std::string>{"x", "x^2", "x^3", "x^4", "x^5", "1/x", "1/x^2"}));
    aufrufe.clear();
    form1->Beispielabschnittweisedefiniert1->trigger();
    EXPECT_EQ(GezeichneteZeilen(),
              (std::vector<std::string>{"-1/x [-6,5;-1]", "-x [-1;1]", "-1/x [1;5,5]"}));
}

// Zero draws when the message appears, then exactly "x^2" afterwards: the drawing waits until the
// message box is closed.
TEST_F(Hilfe, HinweiseShowsItsTextFirstAndDrawsWhenTheBoxIsClosed)
{
    setzeTerm("x^2");
    form1->Hinweise1->trigger();
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(zeilenBeiMeldung[0], 0u) << "nothing drawn before the box is closed";
    EXPECT_EQ(meldungen[0],
              cp1252("Bei Klick auf das Schaubild erscheint oder verschwindet das Menü.\r\r"
                     "Beliebig viele Funktionen können gezeichnet werden. Siehe Liste.\r"
                     "Wenn Schaubild der Ableitung gewünscht: Kästchen aktivieren.\r"
                     "Die Längeneinheiten der x- und y-Achse bei LEx und LEy eingeben.\r"
                     "Soll O(0|0) nicht in der Mitte M(..|..) sein: Koordinaten von M ändern!\r\r"
                     "Folgende Funktionen sind integriert.\r\r"
                     "abs(x) wur(x)=sqrt(x) sgn(x)  Betrag,Wurzel,Signum\r"
                     "int(x) rou(x)=round(x) exp(x)  Gaußsche Klammerfunktion,Runde, e hoch x\r"
                     "ln(x)  lg(x)  lb(x)   nat. Logarithmus,10-Logarithmus, 2-Lograithmus\r"
                     "   trigonometrische Funktionen\r"
                     "sin(x) cos(x) tan(x) im Bogenmaß\r"
                     "si_(x) co_(x) ta_(x) im Gradmaß (Hier Zum Beispiel LEx=1/90)\r"
                     "       Arcus-Funktionen\r\n"
                     "atn(x) asn(x) acs(x) Ergebnis: Bogenmaß\r"
                     "at_(x) as_(x) ac_(x) Ergebnis: Gradmaß\r\r"
                     "Weitere Funktionen gewünsch: Spezialversion anfordern bei."));
    EXPECT_EQ(GezeichneteZeilen(), std::vector<std::string>{"x^2"});
    EXPECT_TRUE(form1->isVisible());
}

TEST_F(Hilfe, InfoOnlyShowsTheAboutText)
{
    form1->ber1->trigger();
    ASSERT_EQ(meldungen.size(), 1u);
    // Only the start of the about text is compared; the rest of it is not checked.
    EXPECT_EQ(meldungen[0].substr(0, 10), "Schaubild\r");
    EXPECT_TRUE(aufrufe.empty());
}

TEST_F(Hilfe, LetzterFehlerShowsTheLastEvaluationError)
{
    const std::string kein = "Es ist kein Fehler aufgetreten";
    const std::string vorspann =
        cp1252("Ein ungültiger Funktionswert z.B. ln(-1) wird auf Null gesetzt.\rBeim Schaubild "
               "berechnen wurde gemeldet:");
    // The real plot routine replaces the recorder, so the evaluation error comes from actually
    // evaluating the term.
    form2->PlotRoutine = ZeichneSchaubild;
    form1->LezterFehler1->trigger();
    setzeTerm("1/x");
    form1->Schaubild1Click(nullptr);
    form1->LezterFehler1->trigger();
    setzeTerm("x^2");
    form1->Schaubild1Click(nullptr);
    form1->LezterFehler1->trigger();
    // Before any plot the message says no error occurred. After 1/x it gives the prefix plus "Div.
    // durch Null", and after x^2 it is back to no error, so a plot without errors clears the last
    // error.
    EXPECT_EQ(meldungen, (std::vector<std::string>{kein, vorspann + "Div. durch Null", kein}));
}

TEST_F(Hilfe, ListExamplesOpenTheRealListEditorWithTheirLines)
{
    // The real list editor is built on form1 and wired in place of the recorder, so its memo shows
    // what an example hands over.
    TForm3 Form3(*form1);
    form1->Listebearbeiten = [&] { Form3.Listebearbeiten1Click(); };
    struct Fall {
        QAction* eintrag;
        QString zeilen;
    };
    const Fall faelle[] = {
        {form1->BeispielListe1, "x\nx^2\nx^3\nx^4\nx^5\n1/x\n1/x^2\n"},
        {form1->Beispielabschnittweisedefiniert1, "-1/x [-6,5;-1]\n-x [-1;1]\n-1/x [1;5,5]\n"},
    };
    for (const Fall& f : faelle) {
        f.eintrag->trigger();
        EXPECT_TRUE(Form3.isVisible()) << f.eintrag->text().toStdString();
        // The memo holds one line per entry, each ended by \n, the last one included.
        EXPECT_EQ(Form3.Memo1->toPlainText(), f.zeilen);
        // Hiding the editor lets the next case's visibility check detect a fresh opening.
        Form3.hide();
    }
}
