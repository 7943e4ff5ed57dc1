#include "plot/Unit2.h"

#include "evaluator/mathKern.h"
#include "platform/Controls.h"
#include "platform/MessageBox.h"
#include "platform/PainterCanvas.h"
#include "plot/BildFarbe.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

bool HinweisGezeigt = false;

TForm2::TForm2(Hauptfenster& Hauptfenster1)
    // Never takes the focus: window managers lift a focused borderless
    // screen-sized window above all others, and the main window belongs in front.
    :
    QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
    Image1(new TImage(this)), Bx(makeButton(this, "X", 0, 0, 16, 16)), Image2(new TImage(this)),
    Button1(makeButton(this, "\u00B0 links oben", 56, 80, 73, 25)),
    Button2(makeButton(this, "Rechst unten .", 640, 480, 75, 25)),
    Button3(makeButton(this, "Kopieren in die Zwischenablage", -8, 0, 187, 25)),
    Form1(Hauptfenster1)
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
    for (QWidget* verborgen : {static_cast<QWidget*>(Image2), static_cast<QWidget*>(Button1),
                               static_cast<QWidget*>(Button2), static_cast<QWidget*>(Button3)})
        verborgen->hide();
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
    Bx->move(width() - Bx->width(), 0);
    show();
    raise();
    AufBildZeichnen([&](TCanvas& Canvas) { BildFuellen(Farbe, height(), width(), Canvas); });
    Form1.Verbergen();
}

void TForm2::SchaubildZeichnen(bool Ableitung, const std::string& Zeile, TPenStyle StiftStil,
                               TColor Farbe, int ProEinheit, bool MitTerm)
{
    const TColor Stiftfarbe = BildFarbe(Ableitung, Farbe);
    AufBildZeichnen([&](TCanvas& Canvas) {
        PlotRoutine(Ableitung, Zeile, Canvas, StiftStil, 1, Stiftfarbe, 0, height(), width(),
                    ProEinheit, MitTerm, Form1);
    });
    Form1.Verbergen();
}

void TForm2::AufBildZeichnen(const std::function<void(TCanvas&)>& zeichnen)
{
    if (Image1->Picture.isNull())
        Image1->Picture = QImage(Image1->size(), QImage::Format_RGB32);
    QPainter painter(&Image1->Picture);
    PainterCanvas Canvas(painter);
    Canvas.Pen = pen_;
    Canvas.Brush = brush_;
    Canvas.Font = font_;
    zeichnen(Canvas);
    pen_ = Canvas.Pen;
    brush_ = Canvas.Brush;
    font_ = Canvas.Font;
    painter.end();
    Image1->update();
}

void TForm2::Image1Click()
{
    if (Form1.Sichtbar())
        Form1.Verbergen();
    else
        Form1.Anzeigen();
}

void TForm2::BxClick()
{
    Form1.Anzeigen();
    Form1.Verschieben(0, 0);
    if (!HinweisGezeigt) {
        ShowMessage("Das Men\xFC wird mit \"KLick auf beliebige Stelle des Schaubildes\" an der "
                    "alten Stelle eingeblendet.");
        HinweisGezeigt = true;
    }
}
