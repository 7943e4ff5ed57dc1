// SPDX-License-Identifier: GPL-3.0-or-later
// The print commands of the main window.
#include "main/Unit1.h"

#include "platform/Printer.h"
#include "plot/DruckRahmen.h"
#include "plot/Medium.h"
#include "plot/Zeichenfolge.h"

#include <QCheckBox>

void TForm1::Schaubilddrucken1Click(QObject* Sender)
{
    printPage([&](TCanvas& Canvas, int Seitenbreite, int Seitenhoehe) {
        // Seite lives on this callback's stack, so druckseite_ may point to it only while this
        // page is drawn. SeiteVergessen's destructor resets the pointer to null on every exit,
        // exceptions included.
        const Druckseite Seite{Canvas, Seitenbreite, Seitenhoehe};
        druckseite_ = &Seite;
        struct SeiteVergessen {
            const Druckseite*& Zeiger;
            ~SeiteVergessen() { Zeiger = nullptr; }
        } vergessen{druckseite_};

        // With Alle checked, the combo box's term goes to ListeErgaenzen before the list is read
        // for drawing.
        if (CBAlle->isChecked())
            ListeErgaenzen(ComboBox1Text());
        for (const ZeichenSchritt& Schritt :
             Zeichenfolge(Funktionsliste(), ComboBox1Text(), CBAlle->isChecked(),
                          CBAbleitung->isChecked(), Sender == SchaubilddruckenmitText1))
            SchaubildDrucken(Schritt.Ableitung, Schritt.Zeile, MittelFuer(Medium::Papier, Schritt),
                             Schritt.MitTerm);
    });
}

void TForm1::SchaubildDrucken(bool Ableitung, const std::string& Zeile, const Zeichenmittel& Mittel,
                              bool MitTerm)
{
    // This reads druckseite_ and so may be called only from inside the printPage callback above,
    // while the pointer is set.
    const DruckRahmen Rahmen = RahmenAufSeite(druckseite_->Breite, druckseite_->Hoehe);
    PlotRoutine(Ableitung, Zeile, druckseite_->Canvas, Mittel.StiftStil, Mittel.StiftBreite,
                Mittel.Farbe, Rahmen.Links, Rahmen.Hoehe, Rahmen.Breite, Mittel.ProEinheit, MitTerm,
                *this);
}
