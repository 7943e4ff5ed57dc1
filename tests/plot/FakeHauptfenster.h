/*
 * Stands in for the main window in tests: every setter stores its text or flag in a public field
 * and the matching getter returns that field, so a test presets fields, runs the code and reads
 * them back. Clicks, list additions, moves, showing and hiding are appended as text to aufrufe in
 * the order they happen, while sichtbar follows the last Anzeigen or Verbergen.
 */
#pragma once
// A main window for tests of the other windows: texts and boxes as plain
// values, and what the window was asked to do as a log of calls.

#include "plot/Hauptfenster.h"

#include <string>
#include <vector>

struct FakeHauptfenster : Hauptfenster {
    Liste Zeilen;
    std::string ComboBox1 = "x";
    std::string ELEx = "1";
    std::string ELEy = "1";
    std::string Ex0 = "0";
    std::string Ey0 = "0";
    bool CBAbleitung = false;
    bool CBAlle = false;
    bool sichtbar = true;
    // For example "Verbergen", "Verschieben 0 0", "ListeErgaenzen x^2".
    std::vector<std::string> aufrufe;

    void Schaubild1Click(QObject* Sender) override
    {
        // A null Sender is logged with the suffix nil, so tests can tell the two kinds of call
        // apart.
        aufrufe.push_back(Sender ? "Schaubild1Click" : "Schaubild1Click nil");
    }
    // Only logged: Zeilen, which Funktionsliste returns, stays as it is.
    void ListeErgaenzen(const std::string& S) override { aufrufe.push_back("ListeErgaenzen " + S); }
    Liste Funktionsliste() const override { return Zeilen; }
    void FunktionslisteSetzen(const Liste& z) override { Zeilen = z; }
    void ComboBox1TextSetzen(const std::string& Text) override { ComboBox1 = Text; }
    void ELExSetzen(const std::string& Text) override { ELEx = Text; }
    void ELEySetzen(const std::string& Text) override { ELEy = Text; }
    void Ex0Setzen(const std::string& Text) override { Ex0 = Text; }
    void Ey0Setzen(const std::string& Text) override { Ey0 = Text; }
    bool CBAbleitungChecked() const override { return CBAbleitung; }
    void CBAbleitungSetzen(bool Checked) override { CBAbleitung = Checked; }
    bool CBAlleChecked() const override { return CBAlle; }
    void CBAlleSetzen(bool Checked) override { CBAlle = Checked; }
    void Anzeigen() override
    {
        sichtbar = true;
        aufrufe.push_back("Anzeigen");
    }
    void Verbergen() override
    {
        sichtbar = false;
        aufrufe.push_back("Verbergen");
    }
    bool Sichtbar() const override { return sichtbar; }
    // Only logged; no position is kept.
    void Verschieben(int Left, int Top) override
    {
        aufrufe.push_back("Verschieben " + std::to_string(Left) + " " + std::to_string(Top));
    }

    std::string ELExText() const override { return ELEx; }
    std::string ELEyText() const override { return ELEy; }
    std::string Ex0Text() const override { return Ex0; }
    std::string Ey0Text() const override { return Ey0; }
    std::string ComboBox1Text() const override { return ComboBox1; }
};
