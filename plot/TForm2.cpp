/*
 * Builds the graph window: a frameless widget that refuses focus, covers the primary screen and
 * holds a bitmap in Image1. SchaubildVorbereiten clears FehlerText, adds the combo box text to the
 * list, shows the window and fills the bitmap with the ground colour. Each SchaubildZeichnen call
 * then hands one line to PlotRoutine, which draws on the same bitmap. AufBildZeichnen is the only
 * path to the bitmap, and it carries pen, brush and font from one drawing to the next. A click on
 * the image toggles the main window; the "X" button brings it back and shows its note once per
 * run.
 */
#include "plot/TForm2.h"

#include "evaluator/mathKern.h"
#include "main/Unit1.h"
#include "platform/MessageBox.h"
#include "platform/PainterCanvas.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

bool HinweisGezeigt = false;

void BildFuellen(TColor Farbe, int Hoehe, int Breite, TCanvas& Canvas)
{
    Canvas.Brush.SetColor(Farbe);
    Canvas.Rectangle(0, 0, Breite, Hoehe);
}

TColor BildFarbe(bool Ableitung, TColor Farbe)
{
    // A derivative is red whatever Farbe is, because this test comes before the exchange.
    if (Ableitung)
        return clRed;
    if (Farbe == clBlack)
        return clWhite;
    if (Farbe == clWhite)
        return clBlack;
    // Any colour other than black or white passes unchanged.
    return Farbe;
}

TImage::TImage(QWidget* parent) : QWidget(parent) { }

void TImage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.drawImage(0, 0, Picture);
}

// Remembers whether the press was made with the left button.
void TImage::mousePressEvent(QMouseEvent* event) { pressed_ = event->button() == Qt::LeftButton; }

void TImage::mouseReleaseEvent(QMouseEvent* event)
{
    // A click needs a left press and a left release inside the control; a press dragged outside
    // and released there gives none.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint());
    // Reset, so that a later release without a press of its own is not a click.
    pressed_ = false;
    if (click && OnClick)
        OnClick();
}

namespace {

QPushButton* knopf(QWidget* parent, const char* text, int left, int top, int width, int height)
{
    // Created with the window as parent, so Qt deletes the button with the window.
    auto* button = new QPushButton(QString::fromUtf8(text), parent);
    button->setGeometry(left, top, width, height);
    return button;
}

} // namespace

TForm2::TForm2(TForm1& Form1)
    // Never takes the focus: window managers lift a focused borderless
    // screen-sized window above all others, and the main window belongs in front.
    :
    QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
    Image1(new TImage(this)), Bx(knopf(this, "X", 0, 0, 16, 16)), Image2(new TImage(this)),
    Button1(knopf(this, "\u00B0 links oben", 56, 80, 73, 25)),
    Button2(knopf(this, "Rechst unten .", 640, 480, 75, 25)),
    Button3(knopf(this, "Kopieren in die Zwischenablage", -8, 0, 187, 25)), Form1(Form1)
{
    setWindowTitle(QStringLiteral("Schaubild"));
    // The run ends with the main window, even while the graph is shown.
    setAttribute(Qt::WA_QuitOnClose, false);
    QPalette farben = palette();
    farben.setColor(QPalette::Window, QColor(227, 227, 227)); // cl3DLight
    setPalette(farben);
    setAutoFillBackground(true);
    resize(745, 583);

    Image1->OnClick = [this] { Image1Click(); };
    connect(Bx, &QPushButton::clicked, this, [this] { BxClick(); });
    Image2->setGeometry(248, 0, 105, 105);
    // These stay hidden; only Image1 and Bx show.
    for (QWidget* verborgen : {static_cast<QWidget*>(Image2), static_cast<QWidget*>(Button1),
                               static_cast<QWidget*>(Button2), static_cast<QWidget*>(Button3)})
        verborgen->hide();
    // Runs after the children exist, because it sizes Image1.
    FormCreate();
}

void TForm2::FormCreate()
{
    setGeometry(QGuiApplication::primaryScreen()->geometry());
    Image1->setGeometry(rect());
}

// Image1 fills the whole window.
void TForm2::resizeEvent(QResizeEvent*) { Image1->setGeometry(rect()); }

void TForm2::SchaubildVorbereiten(TColor Farbe)
{
    FehlerText.clear();
    Form1.ListeErgaenzen(Form1.ComboBox1Text());
    // Placed at the right edge of the current width on every drawing.
    Bx->move(width() - Bx->width(), 0);
    show();
    raise();
    // Fills the whole window rectangle with the ground colour; the outline uses the pen left by
    // the last drawing.
    AufBildZeichnen([&](TCanvas& Canvas) { BildFuellen(Farbe, height(), width(), Canvas); });
    // Hidden after the fill, so the graph is on screen before the main window goes.
    Form1.hide();
}

void TForm2::SchaubildZeichnen(bool Ableitung, const std::string& Zeile, TPenStyle StiftStil,
                               TColor Farbe, int ProEinheit, bool MitTerm)
{
    const TColor Stiftfarbe = BildFarbe(Ableitung, Farbe);
    AufBildZeichnen([&](TCanvas& Canvas) {
        // Starts at column 0 with a pen one pixel wide, over the window's current height and
        // width.
        PlotRoutine(Ableitung, Zeile, Canvas, StiftStil, 1, Stiftfarbe, 0, height(), width(),
                    ProEinheit, MitTerm, Form1);
    });
    Form1.hide();
}

void TForm2::AufBildZeichnen(const std::function<void(TCanvas&)>& zeichnen)
{
    // The bitmap is made once, with Image1's size at that moment; a later resize keeps the old
    // bitmap.
    if (Image1->Picture.isNull())
        Image1->Picture = QImage(Image1->size(), QImage::Format_RGB32);
    QPainter painter(&Image1->Picture);
    PainterCanvas Canvas(painter);
    Canvas.Pen = pen_;
    Canvas.Brush = brush_;
    Canvas.Font = font_;
    zeichnen(Canvas);
    // Copied back, so the next drawing starts with whatever the drawing routine left set.
    pen_ = Canvas.Pen;
    brush_ = Canvas.Brush;
    font_ = Canvas.Font;
    // The painter is ended before update, so the repaint shows the finished drawing.
    painter.end();
    Image1->update();
}

void TForm2::Image1Click()
{
    if (Form1.isVisible())
        Form1.hide();
    else
        Form1.Anzeigen();
}

void TForm2::BxClick()
{
    Form1.Anzeigen();
    Form1.Verschieben(0, 0);
    // The flag is global, so the note appears once per run, not once per window.
    if (!HinweisGezeigt) {
        ShowMessage("Das Men\xFC wird mit \"KLick auf beliebige Stelle des Schaubildes\" an der "
                    "alten Stelle eingeblendet.");
        HinweisGezeigt = true;
    }
}
