// SPDX-License-Identifier: GPL-3.0-or-later
#include "bisection/Schritte.h"

#include "bisection/AlsDouble.h"
#include "bisection/FormatZahl.h"
#include "bisection/Rechenterm.h"
#include "bisection/Tabelle.h"
#include "evaluator/mathKern.h"
#include "platform/Cp1252Literal.h"
#include "platform/TextLines.h"

#include <cmath>

// BerechneMitte writes both values and VerbessereIntervall reads them; they keep the last
// midpoint's choice until the next midpoint overwrites it.
std::string ErsetzterStartwert;
std::string VerbesserteListe;

namespace {

// At most this many draws are tried when looking for k whose f(k) and f(k + 1) differ in sign.
constexpr int GetesteteZiehungen = 100;
// A function value whose absolute value is below this counts as a zero.
constexpr double Nullschwelle = 1e-11;

// The colour word that Kreiszeile appends to mark a circle red.
const std::string Rot = "clred";

// The whole table is read, extended by one line and written back.
void Anhaengen(Halbierungsfenster& Form4, const std::string& Zeile)
{
    Liste Tabelle = Form4.Tabelle();
    Tabelle.push_back(Zeile);
    Form4.TabelleSetzen(Tabelle);
}

// Reads a start value into x. A text that is no number gives false, after
// the message and the replacement value.
bool Startwert(Halbierungsfenster& Form4, Feld f, const char* Ersatz, double& x)
{
    // FehlerText is cleared first so that an error left by an earlier evaluation is not taken for
    // this start value.
    FehlerText.clear();
    x = AlsDouble(ZahlWert(Form4.Text(f)));
    if (FehlerText.empty())
        return true;
    Form4.Meldung(std::string("Fehler: Startwert ist keine Zahl!\r(Er wird auf ") + Ersatz +
                  " gesetzt. Ändere ihn gegebenenfalls."_cp1252);
    Form4.Setzen(f, Ersatz);
    return false;
}

} // namespace

void HauptfensterVorbereiten(Hauptfenster& Form1)
{
    Form1.FunktionslisteSetzen({Form1.ComboBox1Text()});
    Form1.Schaubild1Click(SenderArt::Nil);
    Form1.Verschieben(0, 0);
    Form1.CBAlleSetzen(true);
}

void NeuerVersuch(Halbierungsfenster& Form4, const Hauptfenster& Form1, const Ziehung& Ziehe)
{
    const std::string Term = Rechenterm(Form1.ComboBox1Text());
    int k = 0;
    bool Vorzeichenwechsel = false;
    // The search stops at the first sign change; e.g. for x² - 2 the draw k = 1 gives f(1) = -1
    // and f(2) = 2, and their product is negative.
    for (int i = 0; i < GetesteteZiehungen && !Vorzeichenwechsel; ++i) {
        k = Ziehe();
        Vorzeichenwechsel = TermWert(Term, k) * TermWert(Term, k + 1) < 0;
    }
    // After every draw has failed, one more draw is used anyway, so the new start values need not
    // enclose a zero.
    if (!Vorzeichenwechsel)
        k = Ziehe();
    Form4.Setzen(Feld::EStart1, std::to_string(k));
    Form4.Setzen(Feld::EStart2, std::to_string(k + 1));
    // The results and the table are cleared, so the next midpoint starts a fresh table with a
    // header.
    for (Feld f : {Feld::Ey1, Feld::Ey2, Feld::Exm, Feld::Eym})
        Form4.Setzen(f, "");
    Form4.TabelleSetzen({});
}

void BerechneMitte(Halbierungsfenster& Form4, Hauptfenster& Form1)
{
    double x1 = 0;
    double x2 = 0;
    // The || stops after the first failed start value, so one click shows at most one message.
    if (!Startwert(Form4, Feld::EStart1, "-10", x1) || !Startwert(Form4, Feld::EStart2, "10", x2))
        return;
    // Term stays unreplaced for the function list shown in the main window, while Rechnung is used
    // only for evaluation.
    const std::string Term = Form1.ComboBox1Text();
    const std::string Rechnung = Rechenterm(Term);
    const double y1 = AlsDouble(TermWert(Rechnung, x1));
    const double y2 = AlsDouble(TermWert(Rechnung, x2));

    // Rows are appended to a table that already starts with the header; otherwise the table is
    // rebuilt from both start values.
    if (!BeginntMitKopf(Form4.Tabelle()))
        Form4.TabelleSetzen(NeueTabelle(x1, y1, x2, y2));
    // The zero tests run before the sign test, so a start value that is already a zero ends the
    // step with a zero row.
    if (std::fabs(y1) < Nullschwelle) {
        Anhaengen(Form4, Nullzeile(x1));
        return;
    }
    if (std::fabs(y2) < Nullschwelle) {
        Anhaengen(Form4, Nullzeile(x2));
        return;
    }
    // Products in the extended format: a product of doubles could vanish.
    if (static_cast<Extended>(y1) * y2 > 0) {
        Form4.Meldung("Sie müssen zuerst zwei Werte suchen, bei denen f verschiedenes "
                      "Vorzeichen hat"_cp1252);
        return;
    }

    const double xm = AlsDouble((static_cast<Extended>(x1) + x2) / 2);
    const double ym = AlsDouble(TermWert(Rechnung, xm));
    const std::string Zeile = Wertzeile(xm, ym);
    // Clicking twice without narrowing the interval would compute the same row again, and that row
    // is not added a second time.
    if (!StehtInTabelle(Form4.Tabelle(), Zeile))
        Anhaengen(Form4, Zeile);
    // When y1 and ym have the same sign, or ym is 0, the interval continues from xm to x2 and x1
    // is replaced; e.g. y1 = -1 and ym = -0.25 give "x1".
    ErsetzterStartwert = static_cast<Extended>(y1) * ym >= 0 ? "x1" : "x2";

    Form1.Anzeigen();
    // The term field is emptied, the list gets the term and three red circles, and the new list is
    // drawn.
    Form1.ComboBox1TextSetzen("");
    Form1.FunktionslisteSetzen(
        {Term, Kreiszeile(xm, Rot), Kreiszeile(x1, Rot), Kreiszeile(x2, Rot)});
    Form1.Schaubild1Click(SenderArt::Nil);

    // The start value that goes is marked white in the narrowed interval.
    const bool x1Geht = ErsetzterStartwert == "x1";
    VerbesserteListe = joinLines({Term, Kreiszeile(xm, Rot), Kreiszeile(x1, x1Geht ? "" : Rot),
                                  Kreiszeile(x2, x1Geht ? Rot : "")},
                                 "\r\n", LastLineEnd::Absent);

    // Exm is filled only here, and VerbessereIntervall treats an empty Exm as the sign that no
    // midpoint has been computed yet.
    Form4.Setzen(Feld::Ey1, FormatZahl(y1));
    Form4.Setzen(Feld::Ey2, FormatZahl(y2));
    Form4.Setzen(Feld::Exm, FormatZahl(xm));
    Form4.Setzen(Feld::Eym, FormatZahl(ym));
}

void VerbessereIntervall(Halbierungsfenster& Form4, Hauptfenster& Form1)
{
    if (Form4.Text(Feld::Exm).empty()) {
        Form4.Meldung("Zuerst Mitte berechnen");
        return;
    }
    const bool x1Geht = ErsetzterStartwert.find("x1") != std::string::npos;
    // FormatZahl pads to the right with blanks, so the midpoint is trimmed before it becomes a
    // start value.
    Form4.Setzen(x1Geht ? Feld::EStart1 : Feld::EStart2, Getrimmt(Form4.Text(Feld::Exm)));
    Form4.Setzen(x1Geht ? Feld::Ey1 : Feld::Ey2, Form4.Text(Feld::Eym));
    // The midpoint fields are emptied, so a second click asks for a new midpoint before narrowing
    // again.
    Form4.Setzen(Feld::Exm, "");
    Form4.Setzen(Feld::Eym, "");
    // The list prepared in BerechneMitte is drawn, with the replaced start value's circle no
    // longer red.
    Form1.FunktionslisteSetzen(splitLines(VerbesserteListe, LineEnds::CrLf, LastLineEnd::Absent));
    Form1.Schaubild1Click(SenderArt::Nil);
}
