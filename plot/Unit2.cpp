// SPDX-License-Identifier: GPL-3.0-or-later
#include "plot/Unit2.h"

#include "evaluator/mathKern.h"
#include "placement/PlaceWindow.h"
#include "platform/Clipboard.h"
#include "platform/Controls.h"
#include "platform/Cp1252.h"
#include "platform/Cp1252Literal.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "plot/BildFarbe.h"
#include "raster/DeviceImage.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <utility>

bool HinweisGezeigt = false;

// The text is plain ASCII, so it reads the same in Windows-1252.
const std::string LeererAusschnittText =
    "Der Ausschnitt ist leer. Ziehen Sie die zwei Punkte auseinander!";

// ziehen1_ and ziehen2_ are declared after Button1 and Button2, so they get the buttons' pointers
// only once those are made. The corner buttons, the copy button and Image2 stay hidden until a
// section is marked or copied.
TForm2::TForm2(Hauptfenster& Hauptfenster1)
    // Never takes the focus: window managers lift a focused borderless
    // screen-sized window above all others, and the main window belongs in front.
    :
    QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus),
    Image1(new TImage(this)), Bx(makeButton(this, "X", 0, 0, 16, 16)), Image2(new TImage(this)),
    Button1(makeButton(this, "° links oben"_cp1252, 56, 80, 73, 25)),
    Button2(makeButton(this, "Rechst unten .", 640, 480, 75, 25)),
    Button3(makeButton(this, "Kopieren in die Zwischenablage", -8, 0, 187, 25)),
    Form1(Hauptfenster1)
{
    setWindowTitle(QStringLiteral("Schaubild"));
    setFont(formFont());
    // The run ends with the main window, even while the graph is shown.
    setAttribute(Qt::WA_QuitOnClose, false);
    QPalette farben = palette();
    farben.setColor(QPalette::Window, QColor(227, 227, 227)); // cl3DLight
    setPalette(farben);
    setAutoFillBackground(true);
    resize(745, 583);

    // What a screen reader says of the graph: its name, and the lines drawn
    // as its description.
    Image1->setAccessibleName(QStringLiteral("Schaubild"));
    Image1->OnClick = [this] { Image1Click(); };
    connect(Bx, &QPushButton::clicked, this, [this] { BxClick(); });
    // The corner buttons' mouse events pass through eventFilter to the drag handlers.
    Button1->installEventFilter(this);
    Button2->installEventFilter(this);
    connect(Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    Image2->setGeometry(248, 0, 105, 105);
    for (QWidget* verborgen : {static_cast<QWidget*>(Image2), static_cast<QWidget*>(Button1),
                               static_cast<QWidget*>(Button2), static_cast<QWidget*>(Button3)})
        verborgen->hide();
    // Runs after the children exist, because it sizes Image1.
    FormCreate();
}

void TForm2::FormCreate()
{
    coverScreen(*this);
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
    // The fill removes every earlier line, so the list of drawn lines is emptied with it and the
    // description follows.
    AufBildZeichnen([&](TCanvas& Canvas) { BildFuellen(Farbe, height(), width(), Canvas); });
    linien_.clear();
    BeschreibungErneuern();
    Form1.Verbergen();
}

void TForm2::SchaubildZeichnen(bool Ableitung, const std::string& Zeile, TPenStyle StiftStil,
                               TColor Farbe, int ProEinheit, bool MitTerm)
{
    // The older call: the colour is turned by BildFarbe and the pen is one pixel wide.
    LinieZeichnen(Ableitung, Zeile, {BildFarbe(Ableitung, Farbe), StiftStil, 1, ProEinheit},
                  MitTerm);
}

void TForm2::SchaubildZeichnen(const ZeichenSchritt& Schritt, Medium M)
{
    // The medium chooses the colour, pen style, pen width and samples per unit.
    LinieZeichnen(Schritt.Ableitung, Schritt.Zeile, MittelFuer(M, Schritt), Schritt.MitTerm);
}

void TForm2::LinieZeichnen(bool Ableitung, const std::string& Zeile, const Zeichenmittel& Mittel,
                           bool MitTerm)
{
    AufBildZeichnen([&](TCanvas& Canvas) {
        // Column 0 is the image's left edge.
        PlotRoutine(Ableitung, Zeile, Canvas, Mittel.StiftStil, Mittel.StiftBreite, Mittel.Farbe, 0,
                    height(), width(), Mittel.ProEinheit, MitTerm, Form1);
    });
    // The line is recorded only after PlotRoutine returns.
    linien_.push_back({Ableitung, Zeile});
    BeschreibungErneuern();
    Form1.Verbergen();
}

void TForm2::BeschreibungErneuern()
{
    // std::exchange sets the flag and returns its old value. While a refresh is pending, further
    // calls only return, so a long list schedules one refresh.
    if (std::exchange(beschreibungFaellig_, true))
        return;
    // A zero delay runs once control is back in the event loop; with this as context, the call is
    // dropped if the window goes first.
    QTimer::singleShot(0, this, [this] {
        // Cleared before the description is built, so a line drawn later schedules a new one.
        beschreibungFaellig_ = false;
        Image1->setAccessibleDescription(fromCp1252(SchaubildBeschreibung(linien_)));
    });
}

void TForm2::AufBildZeichnen(const std::function<void(TCanvas&)>& zeichnen)
{
    // Made on first use, from Image1's size and the window's device pixel ratio.
    if (Image1->Picture.isNull())
        Image1->Picture = deviceImage(Image1->size(), devicePixelRatioF());
    paintOnImage(Image1->Picture, stamp_, [&](TCanvas& Canvas) {
        // Pen, brush and font go in and come back, so state carries from one line to the next.
        Canvas.Pen = pen_;
        Canvas.Brush = brush_;
        Canvas.Font = font_;
        zeichnen(Canvas);
        pen_ = Canvas.Pen;
        brush_ = Canvas.Brush;
        font_ = Canvas.Font;
    });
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
        ShowMessage("Das Menü wird mit \"KLick auf beliebige Stelle des Schaubildes\" an der "
                    "alten Stelle eingeblendet."_cp1252);
        HinweisGezeigt = true;
    }
}

void TForm2::AusschnittMarkieren()
{
    Button1->show();
    Button2->show();
    Button3->show();
    // Keeps its column and moves to row 1.
    Button3->move(Button3->x(), 1);
}

void TForm2::Ziehen::Druecken(Qt::MouseButton Button, int X, int Y)
{
    // Only the left button starts a drag; anfang is the grab point in the button's own pixels.
    if (Button == Qt::LeftButton) {
        aktiv = true;
        anfang = QPoint(X, Y);
    }
}

void TForm2::Ziehen::Bewegen(int X, int Y) const
{
    if (aktiv)
        Ecke->move(Ecke->x() + X - anfang.x(), Ecke->y() + Y - anfang.y());
}

void TForm2::Ziehen::Loslassen(Qt::MouseButton Button)
{
    // A release of another button leaves the drag running.
    if (Button == Qt::LeftButton)
        aktiv = false;
}

void TForm2::Button1MouseDown(Qt::MouseButton Button, int X, int Y)
{
    ziehen1_.Druecken(Button, X, Y);
}
void TForm2::Button1MouseMove(int X, int Y) { ziehen1_.Bewegen(X, Y); }
void TForm2::Button1MouseUp(Qt::MouseButton Button) { ziehen1_.Loslassen(Button); }
void TForm2::Button2MouseDown(Qt::MouseButton Button, int X, int Y)
{
    ziehen2_.Druecken(Button, X, Y);
}
void TForm2::Button2MouseMove(int X, int Y) { ziehen2_.Bewegen(X, Y); }
void TForm2::Button2MouseUp(Qt::MouseButton Button) { ziehen2_.Loslassen(Button); }

bool TForm2::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type Art = event->type();
    const bool Maus = Art == QEvent::MouseButtonPress || Art == QEvent::MouseMove ||
        Art == QEvent::MouseButtonRelease;
    // Only press, move and release on the two corner buttons are passed on; all other events go
    // straight to the base class.
    if (Maus && (watched == Button1 || watched == Button2)) {
        const bool Eins = watched == Button1;
        const auto* Ereignis = static_cast<const QMouseEvent*>(event);
        // The position is relative to the watched button, as the drag handlers expect.
        const QPoint P = Ereignis->position().toPoint();
        if (Art == QEvent::MouseButtonPress)
            Eins ? Button1MouseDown(Ereignis->button(), P.x(), P.y())
                 : Button2MouseDown(Ereignis->button(), P.x(), P.y());
        else if (Art == QEvent::MouseMove)
            Eins ? Button1MouseMove(P.x(), P.y()) : Button2MouseMove(P.x(), P.y());
        else
            Eins ? Button1MouseUp(Ereignis->button()) : Button2MouseUp(Ereignis->button());
    }
    // The base class does not consume the event, so the buttons still get it.
    return QWidget::eventFilter(watched, event);
}

Ausschnitt TForm2::MarkierterAusschnitt() const
{
    // The section spans from Button1's top-left corner to Button2's bottom-right corner.
    return AusschnittZwischen(Button1->x(), Button1->y(), Button2->x() + Button2->width(),
                              Button2->y() + Button2->height());
}

// A section without area would put an empty picture on the clipboard; the
// buttons then stay for another try.
void TForm2::Button3Click()
{
    if (OhneFlaeche(MarkierterAusschnitt())) {
        ShowMessage(LeererAusschnittText);
        return;
    }
    // The buttons are hidden before the copy, so afterwards the window shows the graph alone.
    Button1->hide();
    Button2->hide();
    Button3->hide();
    AusschnittKopieren();
}

void TForm2::AusschnittKopieren()
{
    // Image2 takes Image1's place at the top left while the copy is shown.
    Image1->hide();
    Image2->show();
    const Ausschnitt A = MarkierterAusschnitt();
    Image2->setGeometry(0, 0, A.Breite, A.Hoehe);
    // With Image1 hidden, all around the copy shows black.
    QPalette Farben = palette();
    Farben.setColor(QPalette::Window, Qt::black);
    setPalette(Farben);
    // The marked section in the image's device pixels, shown at its logical size.
    const Ausschnitt G = InGeraetepixeln(A, Image1->Picture.devicePixelRatio());
    Image2->Picture = Image1->Picture.copy(G.Links, G.Oben, G.Breite, G.Hoehe);
    copyToClipboard(Image2->Picture);
    ShowMessage("Dieser Auschnitt ist in der Zwischenablage und kann z.B. in Word eingefügt "
                "werden."_cp1252);
    // Once the message returns, the full graph is shown again.
    Image1->show();
    Image2->hide();
}
