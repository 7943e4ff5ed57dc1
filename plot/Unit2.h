// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The graph window: borderless over the whole screen, with the image every
// screen drawing goes to and the "X" button that brings the main window back.

#include "contracts/Hauptfenster.h"
#include "platform/Canvas.h"
#include "platform/TImage.h"
#include "plot/Ausschnitt.h"
#include "plot/Beschreibung.h"
#include "plot/Medium.h"
#include "plot/ZeichneSchaubild.h"
#include "raster/StampCanvas.h"

#include <QPoint>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class QPushButton;

// Set when the "X" button has shown its note; lives for the whole run.
extern bool HinweisGezeigt;

// Said instead of copying a section without area (Windows-1252).
extern const std::string LeererAusschnittText;

class TForm2 : public QWidget {
public:
    explicit TForm2(Hauptfenster& Form1);

    TImage* Image1;
    QPushButton* Bx;
    TImage* Image2;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* Button3;

    void SchaubildVorbereiten(TColor Farbe);
    // One line in the colour the command gives, which the image turns
    // (BildFarbe), with a pen one pixel wide.
    void SchaubildZeichnen(bool Ableitung, const std::string& Zeile, TPenStyle StiftStil,
                           TColor Farbe, int ProEinheit, bool MitTerm);
    // One step of a drawing with what the medium draws it with.
    void SchaubildZeichnen(const ZeichenSchritt& Schritt, Medium M);

    void Image1Click();
    void BxClick();

    // Shows the two corner buttons where they were last left, and the copy button.
    void AusschnittMarkieren();
    // Dragging a corner button with the left mouse button; X, Y in the button's pixels.
    void Button1MouseDown(Qt::MouseButton Button, int X, int Y);
    void Button1MouseMove(int X, int Y);
    void Button1MouseUp(Qt::MouseButton Button);
    void Button2MouseDown(Qt::MouseButton Button, int X, int Y);
    void Button2MouseMove(int X, int Y);
    void Button2MouseUp(Qt::MouseButton Button);
    void Button3Click();
    // Puts the marked section of Image1 on the clipboard, pixel for pixel.
    void AusschnittKopieren();

    // What SchaubildZeichnen hands each line to; tests record the calls.
    std::function<decltype(ZeichneSchaubild)> PlotRoutine = ZeichneSchaubild;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    // Opens a canvas on the bitmap of Image1, made with the image's size on
    // first use; pen, brush and font carry over from the last drawing.
    void AufBildZeichnen(const std::function<void(TCanvas&)>& zeichnen);
    void LinieZeichnen(bool Ableitung, const std::string& Zeile, const Zeichenmittel& Mittel,
                       bool MitTerm);
    // Gives Image1 the description of linien_ once the running command has
    // let events through: a long list is described once, not once a line.
    void BeschreibungErneuern();

    // The section between the corner buttons.
    Ausschnitt MarkierterAusschnitt() const;

    // One corner button dragged with the left mouse button: whether it is,
    // and where the mouse grabbed it. The button follows the mouse, so the
    // grabbed point stays under it.
    struct Ziehen {
        QPushButton* Ecke;
        bool aktiv = false;
        QPoint anfang;

        void Druecken(Qt::MouseButton Button, int X, int Y);
        void Bewegen(int X, int Y) const;
        void Loslassen(Qt::MouseButton Button);
    };

    Hauptfenster& Form1;
    TPen pen_;
    TBrush brush_;
    TFont font_;
    // The frame's pixels of the last line drawn on Image1.
    Stamp stamp_;
    // The lines on Image1 since it was last filled, for screen readers.
    std::vector<GezeichneteLinie> linien_;
    bool beschreibungFaellig_ = false;
    Ziehen ziehen1_{Button1, false, QPoint()};
    Ziehen ziehen2_{Button2, false, QPoint()};
};
