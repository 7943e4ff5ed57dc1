// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: the term, the unit lengths and the centre, the two check
// boxes, the menu, and the draw command that every confirmed change ends in.

#include "contracts/Funktionsliste.h"
#include "contracts/Hauptfenster.h"
#include "main/Beispiele.h"
#include "main/ListenAblage.h"
#include "plot/Medium.h"
#include "plot/ZeichneSchaubild.h"

#include <QMainWindow>
#include <QPoint>

#include <functional>
#include <string>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class TForm2;

class TForm1 : public QMainWindow, public Hauptfenster {
public:
    // Loads the function list from its file; lists that commands replace
    // are kept in Sicherungsordner.
    TForm1(const ListenOrte& Orte, const std::string& Sicherungsordner);
    // Saves the function list to its file.
    ~TForm1() override;

    // The graph window every drawing goes to; set once after both exist.
    TForm2* Form2 = nullptr;

    QLabel* Label1;
    QComboBox* ComboBox1;
    QLabel* Label2;
    QLineEdit* ELEx;
    QLabel* Label3;
    QLineEdit* ELEy;
    QLabel* Label4;
    QLineEdit* Ex0;
    QLabel* Label5;
    QLineEdit* Ey0;
    QLabel* Label6;
    QCheckBox* CBAbleitung;
    QCheckBox* CBAlle;

    QMenu* Datei1;
    QAction* Listebearbeiten1;
    QAction* N1;
    QAction* Beenden1;
    QAction* Schaubild1;
    QMenu* Drucken1;
    QAction* Schaubilddrucken1;
    QAction* SchaubilddruckenmitText1;
    QAction* SchaubildinZwischenablagefrWordetc1;
    QMenu* Hilfe1;
    QAction* Beispiel21;
    QAction* Beispiel11;
    QAction* Beispiel31;
    QAction* Beispiel41;
    QAction* BeispielListe1;
    QAction* Beispielabschnittweisedefiniert1;
    QAction* BeispielM751;
    QAction* N2;
    QAction* ber1;
    QAction* Hinweise1;
    QAction* LezterFehler1;
    QAction* Intervallhalbierung;

    // The menu entry "Schaubild" passes itself, the other triggers nullptr.
    void Schaubild1Click(QObject* Sender);
    void Schaubild1Click(SenderArt Sender) override;
    void ListeErgaenzen(const std::string& S) override;
    void FormPaint();
    void Beenden1Click();

    // The help menu.
    void Beispiel21Click();
    void Beispiel11Click();
    void Beispiel31Click();
    void Beispiel41Click();
    void BeispielListe1Click();
    void Beispielabschnittweisedefiniert1Click();
    void BeispielM751Click();
    void ber1Click();
    void Hinweise1Click();
    void LezterFehler1Click();

    // The list editor's command, given at start-up; the list examples open it.
    std::function<void()> Listebearbeiten;

    // Prints the graph on one page of the default printer; the caption too
    // when Sender is SchaubilddruckenmitText1.
    void Schaubilddrucken1Click(QObject* Sender);
    // One line on the page of the running print job.
    void SchaubildDrucken(bool Ableitung, const std::string& Zeile, const Zeichenmittel& Mittel,
                          bool MitTerm);
    // Draws the graph black on white and lets the user mark the section to copy.
    void SchaubildinZwischenablagefrWordetc1Click();

    // What SchaubildDrucken hands each line to; tests record the calls.
    std::function<decltype(ZeichneSchaubild)> PlotRoutine = ZeichneSchaubild;

    // Gives a menu entry its command and enables it. A PlatformError ends the
    // command and shows in the error box.
    void Befehl(QAction* Eintrag, std::function<void()> Handler);

    Liste Funktionsliste() const override;
    void FunktionslisteSetzen(const Liste& Zeilen) override;
    void BenutzerlisteSetzen(const Liste& Zeilen) override;
    void ComboBox1TextSetzen(const std::string& Text) override;
    void ELExSetzen(const std::string& Text) override;
    void ELEySetzen(const std::string& Text) override;
    void Ex0Setzen(const std::string& Text) override;
    void Ey0Setzen(const std::string& Text) override;
    void CBAbleitungSetzen(bool Checked) override;
    void CBAlleSetzen(bool Checked) override;
    void Anzeigen() override;
    void Verbergen() override;
    bool Sichtbar() const override;
    void Verschieben(int Left, int Top) override;

    std::string ELExText() const override;
    std::string ELEyText() const override;
    std::string Ex0Text() const override;
    std::string Ey0Text() const override;
    std::string ComboBox1Text() const override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void ELExKeyDown();
    void ELEyKeyDown();

    void MenueAnlegen();
    void BeispielZeigen(const Beispiel& Schritte);
    void FelderAnlegen();
    // Shows the lines as the items of ComboBox1.
    void ListeAnzeigen(const Liste& Zeilen);
    // Shows the changed list; it is saved once the running commands end.
    void ListeGeaendert(const Liste& Zeilen, ListenAenderung Art);
    void ListeSichern();

    ListenAblage Ablage_;
    bool sichernAngefordert_ = false;
    // The items of ComboBox1 as they were set (only FunktionslisteSetzen sets
    // them), so reading a long list converts nothing.
    Liste zeilen_;
    // The page of the running print job, in device pixels.
    struct Druckseite {
        TCanvas& Canvas;
        int Breite;
        int Hoehe;
    };
    const Druckseite* druckseite_ = nullptr;
    bool zeichnenBeobachtet_ = false;
    // Another window of the program had the keyboard focus when this one was
    // last hidden.
    bool fokusAnderswo_ = false;
};
