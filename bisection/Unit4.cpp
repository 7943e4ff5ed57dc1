// SPDX-License-Identifier: GPL-3.0-or-later
#include "bisection/Unit4.h"

#include "bisection/Beispiele.h"
#include "bisection/Erlaeuterung.h"
#include "bisection/Lupe.h"
#include "bisection/Schritte.h"
#include "contracts/EinleseGrenzen.h"
#include "placement/PlaceWindow.h"
#include "placement/WindowManager.h"
#include "platform/Controls.h"
#include "platform/Cp1252.h"
#include "platform/Cp1252Literal.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/PlainTextMemo.h"
#include "platform/RunCommand.h"
#include "platform/TextLines.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace {

// Breite and Hoehe are the size below the menu bar; the constructor adds the menu bar's height.
constexpr int Breite = 582;
constexpr int Hoehe = 518;
// The y at which the table starts in the central widget; the fields and buttons lie above it.
constexpr int TabelleOben = 112;
// Opened, only this much of the window stands above the screen's lower edge.
constexpr int SichtbarUnten = 200;

} // namespace

TForm4::TForm4(Hauptfenster& Hauptform) : Form1(Hauptform)
{
    setWindowTitle(QStringLiteral("Intervallhalbierung"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setFont(formFont());
    // The menu is built before the fields, and the window is placed before it is resized.
    MenueAnlegen();
    FelderAnlegen();
    placeWindow(*this, QPoint(173, 7));
    resize(Breite, Hoehe + menuBar()->sizeHint().height());
}

void TForm4::MenueAnlegen()
{
    QMenuBar* MainMenu1 = menuBar();
    // The menu texts contain umlauts, so they are written as Windows-1252 literals and converted.
    Datei1 = MainMenu1->addAction(fromCp1252("Zurück"_cp1252));
    Erluterung1 = MainMenu1->addAction(fromCp1252("Erläuterung"_cp1252));
    Beispiele1 = MainMenu1->addMenu(QStringLiteral("Beispiele"));
    Beispiel12 = Beispiele1->addAction(QStringLiteral("Beispiel 1"));
    Beispiel11 = Beispiele1->addAction(QStringLiteral("Beispiel 2"));
    Beispiel21 = Beispiele1->addAction(QStringLiteral("Beispiel 3"));
    Beispiel41 = Beispiele1->addAction(QStringLiteral("Beispiel 4"));
    Beispiel51 = Beispiele1->addAction(QStringLiteral("Beispiel 5"));

    // Each menu action is paired with the member function it runs.
    const std::pair<QAction*, void (TForm4::*)()> Befehle[] = {
        {Datei1, &TForm4::Datei1Click},         {Erluterung1, &TForm4::Erluterung1Click},
        {Beispiel12, &TForm4::Beispiel12Click}, {Beispiel11, &TForm4::Beispiel11Click},
        {Beispiel21, &TForm4::Beispiel21Click}, {Beispiel41, &TForm4::Beispiel41Click},
        {Beispiel51, &TForm4::Beispiel51Click},
    };
    // Handler is captured by value because Befehle is a local array that no longer exists when an
    // action fires.
    for (const auto& [Eintrag, Handler] : Befehle)
        connect(Eintrag, &QAction::triggered, this,
                [this, Handler] { runCommand([this, Handler] { (this->*Handler)(); }); });
}

void TForm4::FelderAnlegen()
{
    // The central widget is a child of the window, which owns it.
    auto* flaeche = new QWidget(this);
    setCentralWidget(flaeche);

    Label1 = makeLabel(flaeche, "Startwerte", 0, 0, false);
    Label1->resize(60, 20);
    EStart1 = makeEdit(flaeche, "", 64, 0, 160, 20);
    EStart1->setFont(courierNewFont(16));
    EStart2 = makeEdit(flaeche, "", 232, 0, 160, 21);
    Label2 = makeLabel(flaeche, "y-Werte", 0, 24, false);
    Ey1 = makeEdit(flaeche, "", 64, 24, 160, 21);
    Ey2 = makeEdit(flaeche, "", 232, 24, 160, 21);
    Label3 = makeLabel(flaeche, "Mitte x1=", 96, 56, false);
    Exm = makeEdit(flaeche, "", 152, 56, 160, 21);
    Label4 = makeLabel(flaeche, "y =", 128, 80, false);
    Eym = makeEdit(flaeche, "", 152, 80, 160, 21);
    Bnext = makeButton(flaeche, "Berechne Mitte", 408, 0, 137, 25);
    BNeu = makeButton(flaeche, "Verbessere Intervall", 416, 32, 129, 25);
    Button1 = makeButton(flaeche, "Neuer Versuch", 416, 64, 89, 20);
    BLupe = makeButton(flaeche, "Lupe", 360, 80, 49, 20);
    auto* memo = new PlainTextMemo(flaeche);
    // A paste or a drop takes at most what "Einlesen" of the list editor takes.
    memo->setEinfuegeGrenze({MaxEinleseBytes, PasstInMemo, EinfuegenZuGrossText()});
    Memo1 = memo;
    Memo1->setFont(courierNewFont(13));
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The table fills the width and everything below TabelleOben; the event filter keeps this when
    // the window is resized.
    Memo1->setGeometry(0, TabelleOben, Breite, Hoehe - TabelleOben);

    // Two fields share the labels "Startwerte" and "y-Werte"; the table has none.
    nameControl(EStart1, "Startwerte x1");
    nameControl(EStart2, "Startwerte x2");
    nameControl(Ey1, "y-Werte f(x1)");
    nameControl(Ey2, "y-Werte f(x2)");
    nameControl(Exm, Label3);
    nameControl(Eym, Label4);
    nameControl(Memo1, "Tabelle");

    // Tab goes from the first start value to the step buttons and the magnifier, then through the
    // remaining fields and the table.
    QWidget* Reihenfolge[] = {EStart1, Bnext, Button1, BLupe, EStart2, Ey1,
                              Ey2,     Exm,   Eym,     BNeu,  Memo1};
    // Each control is linked to the next one, which gives ten links for eleven controls.
    for (std::size_t i = 1; i < std::size(Reihenfolge); ++i)
        setTabOrder(Reihenfolge[i - 1], Reihenfolge[i]);

    const std::pair<QPushButton*, void (TForm4::*)()> Knoepfe[] = {
        {Bnext, &TForm4::BnextClick},
        {BNeu, &TForm4::BNeuClick},
        {Button1, &TForm4::Button1Click},
        {BLupe, &TForm4::BLupeClick},
    };
    for (const auto& [Knopf, Handler] : Knoepfe)
        connect(Knopf, &QPushButton::clicked, this,
                [this, Handler] { runCommand([this, Handler] { (this->*Handler)(); }); });
    // Enter in the first start value computes a midpoint, as the "Berechne Mitte" button does.
    EStart1->installEventFilter(this);
    // The table keeps its top and grows with the window.
    flaeche->installEventFilter(this);
}

// Enter is key code 13 whatever modifiers are held; the key still reaches
// the field afterwards.
bool TForm4::eventFilter(QObject* watched, QEvent* event)
{
    // The base class result is returned in both cases, so the event is not consumed.
    if (watched == EStart1 && isEnterKey(event))
        runCommand([this] { BnextClick(); });
    else if (watched == centralWidget() && event->type() == QEvent::Resize)
        Memo1->setGeometry(0, TabelleOben, centralWidget()->width(),
                           centralWidget()->height() - TabelleOben);
    return QMainWindow::eventFilter(watched, event);
}

// Chosen again in the main window, this window would ask for the focus at
// once, and the main window, shown again by the drawing, only when Qt sees
// it mapped: later, so that it would win. Shown anew, this window asks after
// it, as on first opening.
void TForm4::IntervallhalbierungClick()
{
    // A window that is already active stays shown; one that is visible but not active is hidden
    // first.
    if (isVisible() && !isActiveWindow())
        hide();
    HauptfensterVorbereiten(Form1);
    // The x stays and the window is moved so that only SichtbarUnten pixels show; e.g. a screen
    // 1080 high gives y = 880.
    placeWindow(*this,
                QPoint(windowPlace(*this).x(), screen()->geometry().height() - SichtbarUnten));
    // A window that is not visible, whether hidden above or never shown, passes through
    // waitUntilWithdrawn before show.
    if (!isVisible())
        waitUntilWithdrawn(*this);
    show();
    raise();
    activateWindow();
    // Every opening starts with a new attempt, which sets the start values and empties the table.
    Button1Click();
    EStart1->setFocus();
}

// NeueZiehung is called on each click, so each attempt gets its own generator.
void TForm4::Button1Click() { NeuerVersuch(*this, Form1, NeueZiehung()); }

void TForm4::BnextClick() { BerechneMitte(*this, Form1); }

void TForm4::BNeuClick() { VerbessereIntervall(*this, Form1); }

// Lupe passes SenderArt::Objekt as the sender, whereas the steps draw with SenderArt::Nil.
void TForm4::BLupeClick() { Lupe(*this, Form1, SenderArt::Objekt); }

void TForm4::Datei1Click()
{
    hide();
    Form1.Anzeigen();
}

void TForm4::Erluterung1Click()
{
    // The window moves to the top of the screen and keeps its x; the explanation replaces the step
    // table, so the next midpoint starts a new table.
    placeWindow(*this, QPoint(windowPlace(*this).x(), 0));
    TabelleSetzen(Erlaeuterung);
}

void TForm4::BeispielZeigen(const Beispiel& Schritte)
{
    // Only Meldung, Intervallhalbierung and Startwerte are set here; Listebearbeiten stays empty.
    BeispielAusfuehren(Schritte, Form1,
                       {.Meldung = [this](const std::string& Text) { Meldung(Text); },
                        .Intervallhalbierung = [this] { IntervallhalbierungClick(); },
                        .Startwerte =
                            [this](const std::string& x1, const std::string& x2) {
                                // The start values are written as text, just as the user would
                                // type them.
                                Setzen(Feld::EStart1, x1);
                                Setzen(Feld::EStart2, x2);
                            }});
}

// The action names do not follow the menu texts: Beispiel12 shows "Beispiel 1", which is index 0.
void TForm4::Beispiel12Click() { BeispielZeigen(HalbierungsBeispiele()[0]); }
void TForm4::Beispiel11Click() { BeispielZeigen(HalbierungsBeispiele()[1]); }
void TForm4::Beispiel21Click() { BeispielZeigen(HalbierungsBeispiele()[2]); }
void TForm4::Beispiel41Click() { BeispielZeigen(HalbierungsBeispiele()[3]); }
void TForm4::Beispiel51Click() { BeispielZeigen(HalbierungsBeispiele()[4]); }

// Each field maps to its line edit; any other value reaches the nullptr after the switch.
QLineEdit* TForm4::Feldwidget(Feld f) const
{
    switch (f) {
    case Feld::EStart1: return EStart1;
    case Feld::EStart2: return EStart2;
    case Feld::Ey1: return Ey1;
    case Feld::Ey2: return Ey2;
    case Feld::Exm: return Exm;
    case Feld::Eym: return Eym;
    }
    return nullptr;
}

// The text is converted to Windows-1252 bytes, the encoding in which the bisection code works.
std::string TForm4::Text(Feld f) const { return toCp1252(Feldwidget(f)->text()); }

void TForm4::Setzen(Feld f, const std::string& Text) { Feldwidget(f)->setText(fromCp1252(Text)); }

Liste TForm4::Tabelle() const
{
    // The plain text uses LF line ends, so the table is split at LF and written back joined by LF.
    return splitLines(toCp1252(Memo1->toPlainText()), LineEnds::Lf, LastLineEnd::Absent);
}

void TForm4::TabelleSetzen(const Liste& Zeilen)
{
    Memo1->setPlainText(fromCp1252(joinLines(Zeilen, "\n", LastLineEnd::Absent)));
}

void TForm4::Meldung(const std::string& Text) { ShowMessage(Text); }
