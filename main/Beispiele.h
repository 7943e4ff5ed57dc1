#pragma once
// The examples of the help menu as data: each one a sequence of steps on the
// main window, run in order. Setting a check box to the other state redraws
// at once, so the order of the steps decides what is drawn in between.

#include "plot/Hauptfenster.h"

#include <functional>
#include <string>
#include <vector>

struct BeispielSchritt {
    enum class Art {
        ObenLinks, // the main window to the top left corner
        Ableitung, // check or uncheck "Auch Ableitung"
        Alle,      // check or uncheck "Alle"
        Term,      // the term field's text
        LEx,       // the number fields
        LEy,
        X0,
        Y0,
        Zeilen,       // the function list replaced by Zeilen
        Zeichnen,     // the draw command with Sender nil, then show the main window
        Listeneditor, // open the list editor
        Meldung,      // a message box with Text
    };
    Art Was;
    std::string Text;
    bool An = false;
    Liste Zeilen;
};

using Beispiel = std::vector<BeispielSchritt>;

// The examples, one per menu entry.
const Beispiel& BeispielMitAbleitung();
const Beispiel& BeispielLaengeneinheiten();
const Beispiel& BeispielTangens();
const Beispiel& BeispielGaussKlammer();
const Beispiel& BeispielListe();
const Beispiel& BeispielAbschnittweise();
const Beispiel& BeispielM76();

// Where an example's steps go besides the main window.
struct BeispielUmgebung {
    std::function<void()> Listebearbeiten;
    std::function<void(const std::string&)> Meldung;
};

void BeispielAusfuehren(const Beispiel& Schritte, Hauptfenster& Form1,
                        const BeispielUmgebung& Umgebung);
