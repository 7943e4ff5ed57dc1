// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The examples of the help menus as data: each one a sequence of steps on the
// main window and the bisection tool, run in order. Setting a check box to
// the other state redraws at once, so the order of the steps decides what is
// drawn in between.

#include "contracts/Hauptfenster.h"

#include <functional>
#include <initializer_list>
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
        NurZeichnen,  // the draw command with Sender nil alone
        Listeneditor, // open the list editor
        Meldung,      // a message box with Text
        Oeffnen,      // open the bisection tool as its menu command does
        Startwerte,   // the bisection tool's two start values, Zeilen[0] and Zeilen[1]
    };
    Art Was;
    std::string Text;
    bool An = false;
    Liste Zeilen;
};

using Beispiel = std::vector<BeispielSchritt>;

// Steps written briefly.
namespace beispiel {
BeispielSchritt Schritt(BeispielSchritt::Art Was);
BeispielSchritt Text(BeispielSchritt::Art Was, std::string Text);
BeispielSchritt Schalter(BeispielSchritt::Art Was, bool An);
BeispielSchritt Zeilen(Liste Zeilen);
BeispielSchritt Startwerte(std::string x1, std::string x2);
// The parts one after the other.
Beispiel Folge(std::initializer_list<Beispiel> Teile);
} // namespace beispiel

// Where an example's steps go besides the main window; an example calls only
// those it needs.
struct BeispielUmgebung {
    std::function<void()> Listebearbeiten{};
    std::function<void(const std::string&)> Meldung{};
    std::function<void()> Intervallhalbierung{};
    std::function<void(const std::string& x1, const std::string& x2)> Startwerte{};
};

void BeispielAusfuehren(const Beispiel& Schritte, Hauptfenster& Form1,
                        const BeispielUmgebung& Umgebung);
