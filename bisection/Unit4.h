// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bisection window: start values, one step per click, the step table,
// the magnifier and the prepared examples. It reaches the main window only
// through Hauptfenster.

#include "bisection/Zufall.h"
#include "contracts/BeispielSchritte.h"
#include "contracts/Halbierungsfenster.h"
#include "contracts/Hauptfenster.h"

#include <QMainWindow>

#include <functional>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;

class TForm4 : public QMainWindow, public Halbierungsfenster {
public:
    explicit TForm4(Hauptfenster& Form1);

    QLabel* Label1;
    QLineEdit* EStart1;
    QLineEdit* EStart2;
    QLabel* Label2;
    QLineEdit* Ey1;
    QLineEdit* Ey2;
    QLabel* Label3;
    QLineEdit* Exm;
    QLabel* Label4;
    QLineEdit* Eym;
    QPushButton* Bnext;
    QPushButton* BNeu;
    QPushButton* Button1;
    QPushButton* BLupe;
    QPlainTextEdit* Memo1;

    QAction* Datei1;
    QAction* Erluterung1;
    QMenu* Beispiele1;
    QAction* Beispiel12;
    QAction* Beispiel11;
    QAction* Beispiel21;
    QAction* Beispiel41;
    QAction* Beispiel51;

    // The handlers raise a PlatformError where a command ends with the error
    // box; the controls run them through runCommand.
    void IntervallhalbierungClick();
    void Button1Click();
    void BnextClick();
    void BNeuClick();
    void BLupeClick();
    void Datei1Click();
    void Erluterung1Click();
    void Beispiel12Click();
    void Beispiel11Click();
    void Beispiel21Click();
    void Beispiel41Click();
    void Beispiel51Click();

    // Where "Neuer Versuch" gets its draws, seeded anew for every attempt.
    std::function<Ziehung()> NeueZiehung = UhrZiehung;

    std::string Text(Feld f) const override;
    void Setzen(Feld f, const std::string& Text) override;
    Liste Tabelle() const override;
    void TabelleSetzen(const Liste& Zeilen) override;
    void Meldung(const std::string& Text) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MenueAnlegen();
    void FelderAnlegen();
    QLineEdit* Feldwidget(Feld f) const;
    void BeispielZeigen(const Beispiel& Schritte);

    Hauptfenster& Form1;
};
