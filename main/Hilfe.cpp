// SPDX-License-Identifier: GPL-3.0-or-later
// The help menu of the main window: the examples, the about text, the notes
// on use and the last evaluation error.
#include "main/Beispiele.h"
#include "main/Unit1.h"
#include "platform/Cp1252Literal.h"

#include "evaluator/mathKern.h"
#include "platform/MessageBox.h"

#include <QAction>

namespace {

const char* const InfoText =
    "Schaubild\r\rZeichnet Schaubilder von Funktionen und ihren Ableitungen,\rganze "
    "Funktionslisten und Nullstellen Schritt für Schritt\rmit dem "
    "Intervallhalbierungsverfahren.\r\rViel Freude beim Entdecken!"_cp1252;

const char* const HinweiseText =
    "Bei Klick auf das Schaubild erscheint oder verschwindet das Menü.\r\rBeliebig viele "
    "Funktionen können gezeichnet werden. Siehe Liste.\rWenn Schaubild der Ableitung "
    "gewünscht: Kästchen aktivieren.\rDie Längeneinheiten der x- und y-Achse bei LEx "
    "und LEy eingeben.\rSoll O(0|0) nicht in der Mitte M(..|..) sein: Koordinaten von M "
    "ändern!\r\rFolgende Funktionen sind integriert.\r\rabs(x) wur(x)=sqrt(x) sgn(x)  "
    "Betrag,Wurzel,Signum\rint(x) rou(x)=round(x) exp(x)  Gaußsche Klammerfunktion,Runde, e "
    "hoch x\rln(x)  lg(x)  lb(x)   nat. Logarithmus,10-Logarithmus, 2-Lograithmus\r   "
    "trigonometrische Funktionen\rsin(x) cos(x) tan(x) im Bogenmaß\rsi_(x) co_(x) ta_(x) im "
    "Gradmaß (Hier Zum Beispiel LEx=1/90)\r       Arcus-Funktionen\r\natn(x) asn(x) acs(x) "
    "Ergebnis: Bogenmaß\rat_(x) as_(x) ac_(x) Ergebnis: Gradmaß\r\rWeitere Funktionen "
    "gewünsch: Spezialversion anfordern bei."_cp1252;

// FehlerText is appended directly after the closing colon, with no separator added.
const char* const FehlerVorspann = "Ein ungültiger Funktionswert z.B. ln(-1) wird auf Null "
                                   "gesetzt.\rBeim Schaubild berechnen wurde gemeldet:"_cp1252;

} // namespace

void TForm1::BeispielZeigen(const Beispiel& Schritte)
{
    // The wrapper captures this and reads Listebearbeiten when the example runs. A handler set
    // after this call is still used, and an empty one is skipped rather than called.
    BeispielAusfuehren(Schritte, *this,
                       {.Listebearbeiten =
                            [this] {
                                if (Listebearbeiten)
                                    Listebearbeiten();
                            },
                        .Meldung = ShowMessage});
}

// Each menu entry passes its example's static step list, which lives for the whole run.
void TForm1::Beispiel21Click() { BeispielZeigen(BeispielMitAbleitung()); }
void TForm1::Beispiel11Click() { BeispielZeigen(BeispielLaengeneinheiten()); }
void TForm1::Beispiel31Click() { BeispielZeigen(BeispielTangens()); }
void TForm1::Beispiel41Click() { BeispielZeigen(BeispielGaussKlammer()); }
void TForm1::BeispielListe1Click() { BeispielZeigen(BeispielListe()); }
void TForm1::Beispielabschnittweisedefiniert1Click() { BeispielZeigen(BeispielAbschnittweise()); }
void TForm1::BeispielM751Click() { BeispielZeigen(BeispielM76()); }

void TForm1::ber1Click() { ShowMessage(InfoText); }

void TForm1::Hinweise1Click()
{
    ShowMessage(HinweiseText);
    // After the notes it acts as a click on the graph, with no sender.
    Schaubild1Click(nullptr);
}

void TForm1::LezterFehler1Click()
{
    // An empty FehlerText means no evaluation error has been recorded since the run began.
    if (FehlerText.empty())
        ShowMessage("Es ist kein Fehler aufgetreten");
    else
        ShowMessage(FehlerVorspann + FehlerText);
}
