#pragma once
// The main window as the list editor sees it: a list, a term field and the
// box "Alle"; the draw command records the list it would draw. Like the real
// window, setting "Alle" to the other state draws at once.

#include "plot/Hauptfenster.h"

#include <string>
#include <vector>

class FakeHauptfenster : public Hauptfenster {
public:
    struct Zeichnung {
        Liste Funktionsliste;
        std::string Term;
        bool Alle;
    };

    Liste Zeilen;
    std::string Term;
    bool Alle = false;
    std::vector<Zeichnung> Zeichnungen;

    void Schaubild1Click(QObject*) override { Zeichnungen.push_back({Zeilen, Term, Alle}); }
    void ListeErgaenzen(const std::string&) override { }
    Liste Funktionsliste() const override { return Zeilen; }
    void FunktionslisteSetzen(const Liste& Neu) override { Zeilen = Neu; }
    void ComboBox1TextSetzen(const std::string& Text) override { Term = Text; }
    void ELExSetzen(const std::string&) override { }
    void ELEySetzen(const std::string&) override { }
    void Ex0Setzen(const std::string&) override { }
    void Ey0Setzen(const std::string&) override { }
    bool CBAbleitungChecked() const override { return false; }
    void CBAbleitungSetzen(bool) override { }
    bool CBAlleChecked() const override { return Alle; }
    void CBAlleSetzen(bool Checked) override
    {
        if (Checked == Alle)
            return;
        Alle = Checked;
        Schaubild1Click(nullptr);
    }
    void Anzeigen() override { }
    void Verbergen() override { }
    bool Sichtbar() const override { return true; }
    void Verschieben(int, int) override { }

    std::string ELExText() const override { return "1"; }
    std::string ELEyText() const override { return "1"; }
    std::string Ex0Text() const override { return "0"; }
    std::string Ey0Text() const override { return "0"; }
    std::string ComboBox1Text() const override { return Term; }
};
