// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The list editor: the main window's function list as plain text, written
// back by "OK", saved to and read from files, printed as raw text.

#include "contracts/Hauptfenster.h"

#include <QString>
#include <QWidget>

#include <string>
#include <vector>

class QFrame;
class QPlainTextEdit;
class QPushButton;

// The file the save and open dialogs last ended with; shared by both for the
// whole run.
extern QString LetzteDatei;

class TForm3 : public QWidget {
public:
    explicit TForm3(Hauptfenster& Form1);

    QFrame* Panel1;
    QPushButton* BZurueck;
    QPushButton* BOk;
    QPushButton* BAbbruch;
    QPushButton* BSpeichern;
    QPushButton* BEinlesen;
    QPushButton* BDrucken;
    QPlainTextEdit* Memo1;

    // The folder of the kept lists, offered in the file dialogs' side bar.
    QString FruehereListen;

    // Shows the editor with the function list, one list line per text line.
    void Listebearbeiten1Click();

    void BZurueckClick();
    void BOkClick();
    void BAbbruchClick();
    void BSpeichernClick();
    void BEinlesenClick();
    void BDruckenClick();

    // The memo's text as Windows-1252 bytes, "\n" between lines.
    std::string MemoText() const;
    void MemoTextSetzen(const std::string& Text);
    // The memo's lines as it shows them now, wrapped at its width.
    std::vector<std::string> Anzeigezeilen() const;

private:
    void FormCreate();

    Hauptfenster& Form1;
};

// Places a button directly right of its neighbour, as high as it.
void Daneben(QWidget* Knopf, const QWidget* Nachbar);
