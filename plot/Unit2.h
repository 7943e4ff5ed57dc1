#pragma once
// The graph window: borderless over the whole screen, with the image every
// screen drawing goes to and the "X" button that brings the main window back.

#include "platform/Canvas.h"
#include "platform/TImage.h"
#include "plot/Hauptfenster.h"
#include "plot/ZeichneSchaubild.h"

#include <QWidget>

#include <functional>
#include <string>

class QPushButton;

// Set when the "X" button has shown its note; lives for the whole run.
extern bool HinweisGezeigt;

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
    void SchaubildZeichnen(bool Ableitung, const std::string& Zeile, TPenStyle StiftStil,
                           TColor Farbe, int ProEinheit, bool MitTerm);

    void Image1Click();
    void BxClick();

    // What SchaubildZeichnen hands each line to; tests record the calls.
    std::function<decltype(ZeichneSchaubild)> PlotRoutine = ZeichneSchaubild;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormCreate();
    // Opens a canvas on the bitmap of Image1, made with the image's size on
    // first use; pen, brush and font carry over from the last drawing.
    void AufBildZeichnen(const std::function<void(TCanvas&)>& zeichnen);

    Hauptfenster& Form1;
    TPen pen_;
    TBrush brush_;
    TFont font_;
};
