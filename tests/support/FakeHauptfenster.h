// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A main window without widgets for tests of the other windows. It behaves
// like the real one: the draw command merges the term field into the list by
// the real rule, a box set to the other state draws, and a blank term field
// gets the first list line when shown. Every drawing is recorded with what it
// saw, and what the window was asked to do is kept as a log of calls.

#include "contracts/Funktionsliste.h"
#include "contracts/Hauptfenster.h"
#include "evaluator/mathKern.h"

#include <string>
#include <utility>
#include <vector>

class FakeHauptfenster : public Hauptfenster {
public:
    struct Drawing {
        SenderArt Sender;
        Liste Zeilen;
        std::string Term;
        std::string ELEx;
        std::string ELEy;
        std::string Ex0;
        bool Alle;
    };

    void Schaubild1Click(SenderArt Sender) override
    {
        calls.push_back(Sender == SenderArt::Nil ? "Schaubild1Click nil" : "Schaubild1Click");
        draw(Sender);
    }
    void ListeErgaenzen(const std::string& S) override
    {
        calls.push_back("ListeErgaenzen " + S);
        merge(S);
    }
    Liste Funktionsliste() const override { return Zeilen; }
    void FunktionslisteSetzen(const Liste& Neu) override
    {
        Zeilen = Neu;
        gesetzt.push_back({Neu, false});
    }
    void BenutzerlisteSetzen(const Liste& Neu) override
    {
        Zeilen = Neu;
        gesetzt.push_back({Neu, true});
    }
    void ComboBox1TextSetzen(const std::string& Text) override { Term = Text; }
    void ELExSetzen(const std::string& Text) override { ELEx = Text; }
    void ELEySetzen(const std::string& Text) override { ELEy = Text; }
    void Ex0Setzen(const std::string& Text) override { Ex0 = Text; }
    void Ey0Setzen(const std::string& Text) override { Ey0 = Text; }
    void CBAbleitungSetzen(bool Checked) override
    {
        if (std::exchange(Ableitung, Checked) != Checked)
            draw(SenderArt::Nil);
    }
    void CBAlleSetzen(bool Checked) override
    {
        if (std::exchange(Alle, Checked) != Checked)
            draw(SenderArt::Nil);
    }
    void Anzeigen() override
    {
        calls.push_back("Anzeigen");
        show();
    }
    void Verbergen() override
    {
        calls.push_back("Verbergen");
        visible = false;
    }
    bool Sichtbar() const override { return visible; }
    void Verschieben(int Left, int Top) override
    {
        calls.push_back("Verschieben " + std::to_string(Left) + " " + std::to_string(Top));
        place = {Left, Top};
    }

    std::string ELExText() const override { return ELEx; }
    std::string ELEyText() const override { return ELEy; }
    std::string Ex0Text() const override { return Ex0; }
    std::string Ey0Text() const override { return Ey0; }
    std::string ComboBox1Text() const override { return Term; }

    Liste Zeilen;
    // Every list set as a whole, and whether as the user's.
    struct Gesetzt {
        Liste Zeilen;
        bool VomBenutzer;
        bool operator==(const Gesetzt&) const = default;
    };
    std::vector<Gesetzt> gesetzt;
    std::string Term;
    std::string ELEx = "1";
    std::string ELEy = "1";
    std::string Ex0 = "0";
    std::string Ey0 = "0";
    bool Ableitung = false;
    bool Alle = false;

    bool visible = true;
    // Every showing, also the one that ends a drawing.
    int shown = 0;
    std::pair<int, int> place{318, 163};
    std::vector<Drawing> drawings;
    // Only the calls from outside, for example "Verbergen", "Verschieben 0 0",
    // "ListeErgaenzen x^2"; the steps of a drawing are not logged.
    std::vector<std::string> calls;

private:
    void draw(SenderArt Sender)
    {
        merge(Term);
        visible = false;
        drawings.push_back({Sender, Zeilen, Term, ELEx, ELEy, Ex0, Alle});
        if (Sender == SenderArt::Nil)
            show();
    }
    void merge(const std::string& S) { Zeilen = ListeErgaenzt(Zeilen, S); }
    void show()
    {
        visible = true;
        ++shown;
        if (IstLeer(Term) && !Zeilen.empty())
            Term = Zeilen.front();
    }
};
