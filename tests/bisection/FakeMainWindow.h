#pragma once
// A main window without widgets: its list, term field, number fields and
// check boxes as plain values, and every drawing recorded with what it saw.

#include "evaluator/mathKern.h"
#include "plot/Hauptfenster.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

struct Drawing {
    QObject* Sender;
    Liste Zeilen;
    std::string ELEx;
    std::string ELEy;
    std::string Ex0;
    bool Alle;
};

class FakeMainWindow : public Hauptfenster {
public:
    // The draw command merges the term field into the list, draws, and shows
    // the window again when Sender is nullptr.
    void Schaubild1Click(QObject* Sender) override
    {
        ListeErgaenzen(Term);
        visible = false;
        drawings.push_back({Sender, Zeilen, LEx, LEy, X0, Alle});
        if (Sender == nullptr)
            Anzeigen();
    }
    void ListeErgaenzen(const std::string& S) override
    {
        const std::string T = Getrimmt(S);
        if (IstLeer(T))
            return;
        Zeilen.erase(std::remove(Zeilen.begin(), Zeilen.end(), T), Zeilen.end());
        Zeilen.insert(Zeilen.begin(), T);
    }
    Liste Funktionsliste() const override { return Zeilen; }
    void FunktionslisteSetzen(const Liste& L) override { Zeilen = L; }
    void ComboBox1TextSetzen(const std::string& Text) override { Term = Text; }
    void ELExSetzen(const std::string& Text) override { LEx = Text; }
    void ELEySetzen(const std::string& Text) override { LEy = Text; }
    void Ex0Setzen(const std::string& Text) override { X0 = Text; }
    void Ey0Setzen(const std::string& Text) override { Y0 = Text; }
    bool CBAbleitungChecked() const override { return Ableitung; }
    void CBAbleitungSetzen(bool Checked) override
    {
        if (std::exchange(Ableitung, Checked) != Checked)
            Schaubild1Click(nullptr);
    }
    bool CBAlleChecked() const override { return Alle; }
    void CBAlleSetzen(bool Checked) override
    {
        if (std::exchange(Alle, Checked) != Checked)
            Schaubild1Click(nullptr);
    }
    // Shown, the window paints: a blank term field gets the first list line.
    void Anzeigen() override
    {
        visible = true;
        ++shown;
        if (IstLeer(Term) && !Zeilen.empty())
            Term = Zeilen.front();
    }
    void Verbergen() override { visible = false; }
    bool Sichtbar() const override { return visible; }
    void Verschieben(int Left, int Top) override { place = {Left, Top}; }

    std::string ELExText() const override { return LEx; }
    std::string ELEyText() const override { return LEy; }
    std::string Ex0Text() const override { return X0; }
    std::string Ey0Text() const override { return Y0; }
    std::string ComboBox1Text() const override { return Term; }

    Liste Zeilen;
    std::string Term;
    std::string LEx = "1";
    std::string LEy = "1";
    std::string X0 = "0";
    std::string Y0 = "0";
    bool Ableitung = false;
    bool Alle = false;
    bool visible = true;
    int shown = 0;
    std::pair<int, int> place{318, 163};
    std::vector<Drawing> drawings;
};
