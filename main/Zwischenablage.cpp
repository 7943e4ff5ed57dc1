// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard command of the main window; the marking and the copy are the
// graph window's.
#include "main/Unit1.h"

#include "platform/Cp1252Literal.h"
#include "platform/MessageBox.h"
#include "plot/Medium.h"
#include "plot/Unit2.h"
#include "plot/Zeichenfolge.h"

#include <QCheckBox>

void TForm1::SchaubildinZwischenablagefrWordetc1Click()
{
    Form2->SchaubildVorbereiten(*Grund(Medium::Zwischenablage));
    // Without "Alle" the copy draws the first list line after the merge, not
    // the field's text as typed.
    const Liste Zeilen = Funktionsliste();
    const std::string ErsteZeile = Zeilen.empty() ? std::string() : Zeilen.front();
    for (const ZeichenSchritt& Schritt :
         Zeichenfolge(Zeilen, ErsteZeile, CBAlle->isChecked(), CBAbleitung->isChecked(), false))
        Form2->SchaubildZeichnen(Schritt, Medium::Zwischenablage);
    Form2->AusschnittMarkieren();
    ShowMessage("Jetzt auf dem Schaubild die zwei Punkte setzten!\r"
                "1. Punkt: Rechtecksauschnitt links oben.\r"
                "2. Punkt: Rechtecksauschnitt rechts unten.\r"
                "\r"
                "Ziehen Sie Punkt 1 und Punkt 2 an die richtige Position!\r"
                "Dann: \"Kopieren in die Zwischeablage aufrufen!\r"
                "\r"
                "Bei Punkt 1 ist die linke obere Ecke maßgebend (°)\r"
                "Bei Punkt 2 ist die rechte untere Ecke maßgebend(.)"_cp1252);
    Verbergen();
}
