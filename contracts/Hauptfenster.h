// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the other windows may do with the main window: its list and term
// field, the four number fields, the two check boxes, the draw command, and
// its place and visibility. The main window implements it; tests of the other
// windows use a small fake. Texts are Windows-1252 bytes.

#include "contracts/Liste.h"
#include "contracts/PlotInputs.h"

#include <string>

// The draw command's Sender as far as it matters: nil, or an object such as
// the magnifier's button.
enum class SenderArt { Nil, Objekt };

class Hauptfenster : public PlotInputs {
public:
    // The draw command. With Sender nil the main window comes back in front
    // when the drawing is done; with an object it stays hidden.
    virtual void Schaubild1Click(SenderArt Sender) = 0;
    // Merges S into the function list as its first lines.
    virtual void ListeErgaenzen(const std::string& S) = 0;

    // The items of ComboBox1; setting them leaves the term field's text alone.
    virtual Liste Funktionsliste() const = 0;
    // A list of the program's own (an example's, the bisection tool's).
    virtual void FunktionslisteSetzen(const Liste& Zeilen) = 0;
    // The lines the user wrote in the list editor: a later command that
    // replaces them keeps them first.
    virtual void BenutzerlisteSetzen(const Liste& Zeilen) = 0;
    // The term field's text (read through ComboBox1Text).
    virtual void ComboBox1TextSetzen(const std::string& Text) = 0;

    virtual void ELExSetzen(const std::string& Text) = 0;
    virtual void ELEySetzen(const std::string& Text) = 0;
    virtual void Ex0Setzen(const std::string& Text) = 0;
    virtual void Ey0Setzen(const std::string& Text) = 0;

    // Setting a box to the other state runs its click handler, a whole drawing.
    virtual void CBAbleitungSetzen(bool Checked) = 0;
    virtual void CBAlleSetzen(bool Checked) = 0;

    // Shows the window in front of the graph window, restored if minimised.
    virtual void Anzeigen() = 0;
    virtual void Verbergen() = 0;
    // Seen by the user: shown, not minimised, and on the screen as the window
    // system has it.
    virtual bool Sichtbar() const = 0;
    // Puts the window's frame at (Left, Top), also while it is being shown.
    virtual void Verschieben(int Left, int Top) = 0;
};
