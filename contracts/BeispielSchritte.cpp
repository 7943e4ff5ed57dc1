// SPDX-License-Identifier: GPL-3.0-or-later
#include "contracts/BeispielSchritte.h"

using Art = BeispielSchritt::Art;

namespace beispiel {

// Each helper fills only the fields that its kind of step reads and leaves the others empty or
// false.
BeispielSchritt Schritt(Art Was) { return {Was, {}, false, {}}; }
BeispielSchritt Text(Art Was, std::string Text) { return {Was, std::move(Text), false, {}}; }
BeispielSchritt Schalter(Art Was, bool An) { return {Was, {}, An, {}}; }
BeispielSchritt Zeilen(Liste Zeilen) { return {Art::Zeilen, {}, false, std::move(Zeilen)}; }
BeispielSchritt Startwerte(std::string x1, std::string x2)
{
    // The two start values travel in Zeilen, and BeispielAusfuehren reads them as Zeilen[0] and
    // Zeilen[1].
    return {Art::Startwerte, {}, false, {std::move(x1), std::move(x2)}};
}

// The parts are concatenated in the given order, so a shared sequence of steps can head several
// examples.
Beispiel Folge(std::initializer_list<Beispiel> Teile)
{
    Beispiel b;
    for (const Beispiel& Teil : Teile)
        b.insert(b.end(), Teil.begin(), Teil.end());
    return b;
}

} // namespace beispiel

void BeispielAusfuehren(const Beispiel& Schritte, Hauptfenster& Form1,
                        const BeispielUmgebung& Umgebung)
{
    // The steps run strictly in order; each one either acts on the main window directly or calls a
    // hook of Umgebung.
    for (const BeispielSchritt& s : Schritte) {
        switch (s.Was) {
        case Art::ObenLinks: Form1.Verschieben(0, 0); break;
        case Art::Ableitung: Form1.CBAbleitungSetzen(s.An); break;
        case Art::Alle: Form1.CBAlleSetzen(s.An); break;
        case Art::Term: Form1.ComboBox1TextSetzen(s.Text); break;
        case Art::LEx: Form1.ELExSetzen(s.Text); break;
        case Art::LEy: Form1.ELEySetzen(s.Text); break;
        case Art::X0: Form1.Ex0Setzen(s.Text); break;
        case Art::Y0: Form1.Ey0Setzen(s.Text); break;
        case Art::Zeilen: Form1.FunktionslisteSetzen(s.Zeilen); break;
        // Zeichnen shows the main window after drawing; NurZeichnen draws without showing it.
        case Art::Zeichnen:
            Form1.Schaubild1Click(SenderArt::Nil);
            Form1.Anzeigen();
            break;
        case Art::NurZeichnen: Form1.Schaubild1Click(SenderArt::Nil); break;
        // A hook that was not set is an empty std::function, and calling it throws
        // std::bad_function_call.
        case Art::Listeneditor: Umgebung.Listebearbeiten(); break;
        case Art::Meldung: Umgebung.Meldung(s.Text); break;
        case Art::Oeffnen: Umgebung.Intervallhalbierung(); break;
        // at() throws std::out_of_range when a Startwerte step has fewer than two lines.
        case Art::Startwerte: Umgebung.Startwerte(s.Zeilen.at(0), s.Zeilen.at(1)); break;
        }
    }
}
