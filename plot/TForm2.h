#pragma once
// The graph window: borderless over the whole screen, with the image every
// screen drawing goes to and the "X" button that brings the main window back.

#include "platform/Canvas.h"
#include "plot/ZeichneSchaubild.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <string>

class QPushButton;
class TForm1;

// Brush colour := Farbe, then the rectangle (0, 0)-(Breite, Hoehe) outlined
// with the canvas's current pen.
void BildFuellen(TColor Farbe, int Hoehe, int Breite, TCanvas& Canvas);

// The colour of a line on the screen image: black and white exchanged, every
// derivative red.
TColor BildFarbe(bool Ableitung, TColor Farbe);

// Set when the "X" button has shown its note; lives for the whole run.
extern bool HinweisGezeigt;

// An image control: shows its bitmap and reports a click.
class TImage : public QWidget {
public:
    explicit TImage(QWidget* parent);

    QImage Picture;
    std::function<void()> OnClick;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

class TForm2 : public QWidget {
public:
    explicit TForm2(TForm1& Form1);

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

    TForm1& Form1;
    TPen pen_;
    TBrush brush_;
    TFont font_;
};
