// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/Unit1.h"

#include "contracts/UngueltigeLaenge.h"
#include "evaluator/mathKern.h"
#include "placement/OuterSize.h"
#include "placement/PlaceWindow.h"
#include "placement/WindowManager.h"
#include "platform/Canvas.h"
#include "platform/Commands.h"
#include "platform/Controls.h"
#include "platform/Cp1252.h"
#include "platform/Cp1252Fields.h"
#include "platform/Cp1252Literal.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/PlatformError.h"
#include "platform/RunCommand.h"
#include "plot/Medium.h"
#include "plot/Unit2.h"
#include "plot/Zeichenfolge.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <ctime>
#include <utility>

namespace {

QAction* eintrag(QMenu* menu, const char* text) { return menu->addAction(fromCp1252(text)); }

std::tm Ortszeit()
{
    const std::time_t jetzt = std::time(nullptr);
    std::tm ortszeit{};
    localtime_r(&jetzt, &ortszeit);
    return ortszeit;
}

} // namespace

TForm1::TForm1(const ListenOrte& Orte, const std::string& Sicherungsordner) :
    Ablage_(Orte, Sicherungsordner)
{
    setWindowTitle(QStringLiteral("Eingabe"));
    setFont(formFont());
    MenueAnlegen();
    FelderAnlegen();
    placeWindow(*this, QPoint(318, 163));
    keepOuterSize(*this, QSize(397, 98));
    ListeAnzeigen(Ablage_.Laden());
    // Over the window, once it is there.
    if (!Ablage_.LadeHinweis().empty())
        QTimer::singleShot(0, this, [Text = Ablage_.LadeHinweis()] { ShowMessage(Text); });
    // A message box closed while the main window is hidden behind the graph
    // would otherwise end the run; only this window's closing does.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

// A save that fails here was reported already: saving follows every command.
TForm1::~TForm1() { Ablage_.Sichern(); }

void TForm1::MenueAnlegen()
{
    QMenuBar* MainMenu1 = menuBar();
    Datei1 = MainMenu1->addMenu(QStringLiteral("Datei"));
    Listebearbeiten1 = eintrag(Datei1, "Liste ... ");
    N1 = Datei1->addSeparator();
    Beenden1 = eintrag(Datei1, "Beenden");
    Schaubild1 = MainMenu1->addAction(QStringLiteral("Schaubild"));
    Drucken1 = MainMenu1->addMenu(QStringLiteral("Drucken"));
    Schaubilddrucken1 = eintrag(Drucken1, "Schaubild drucken");
    SchaubilddruckenmitText1 = eintrag(Drucken1, "Schaubild drucken mit Text");
    SchaubildinZwischenablagefrWordetc1 =
        eintrag(Drucken1, "Schaubild in Zwischenablage (für Word etc.)"_cp1252);
    Hilfe1 = MainMenu1->addMenu(QStringLiteral("Hilfe"));
    Beispiel21 = eintrag(Hilfe1, "Beispiel  mit Ableitung");
    Beispiel11 = eintrag(Hilfe1, "Beispiel  veränderte Längeneinheiten"_cp1252);
    Beispiel31 = eintrag(Hilfe1, "Beispiel Tangens");
    Beispiel41 = eintrag(Hilfe1, "Beispiel Gauß'sche Klammerfunktion"_cp1252);
    BeispielListe1 = eintrag(Hilfe1, "Beispiel Liste");
    Beispielabschnittweisedefiniert1 = eintrag(Hilfe1, "Beispiel abschnittweise definiert");
    BeispielM751 = eintrag(Hilfe1, "Beispiel M( 7|6)");
    N2 = Hilfe1->addSeparator();
    ber1 = eintrag(Hilfe1, "Info...");
    Hinweise1 = eintrag(Hilfe1, "Hinweise");
    LezterFehler1 = eintrag(Hilfe1, "Letzter Fehler");
    Intervallhalbierung = MainMenu1->addAction(QStringLiteral("Intervallhalbierungsverfahren"));

    // An entry is enabled once its command is given (Befehl).
    for (QAction* Eintrag : Datei1->actions() + Drucken1->actions() + Hilfe1->actions())
        Eintrag->setEnabled(false);
    Intervallhalbierung->setEnabled(false);
    // The list editor's and the bisection tool's entries get theirs at start-up.
    const std::pair<QAction*, std::function<void()>> Befehle[] = {
        {Beenden1, [this] { Beenden1Click(); }},
        {Schaubild1, [this] { Schaubild1Click(Schaubild1); }},
        {Schaubilddrucken1, [this] { Schaubilddrucken1Click(Schaubilddrucken1); }},
        {SchaubilddruckenmitText1, [this] { Schaubilddrucken1Click(SchaubilddruckenmitText1); }},
        {SchaubildinZwischenablagefrWordetc1,
         [this] { SchaubildinZwischenablagefrWordetc1Click(); }},
        {Beispiel21, [this] { Beispiel21Click(); }},
        {Beispiel11, [this] { Beispiel11Click(); }},
        {Beispiel31, [this] { Beispiel31Click(); }},
        {Beispiel41, [this] { Beispiel41Click(); }},
        {BeispielListe1, [this] { BeispielListe1Click(); }},
        {Beispielabschnittweisedefiniert1, [this] { Beispielabschnittweisedefiniert1Click(); }},
        {BeispielM751, [this] { BeispielM751Click(); }},
        {ber1, [this] { ber1Click(); }},
        {Hinweise1, [this] { Hinweise1Click(); }},
        {LezterFehler1, [this] { LezterFehler1Click(); }},
    };
    for (const auto& [Eintrag, Handler] : Befehle)
        Befehl(Eintrag, Handler);
}

void TForm1::Befehl(QAction* Eintrag, std::function<void()> Handler)
{
    connect(Eintrag, &QAction::triggered, this,
            [Handler = std::move(Handler)] { runCommand(Handler); });
    Eintrag->setEnabled(true);
}

void TForm1::FelderAnlegen()
{
    auto* flaeche = new QWidget(this);
    setCentralWidget(flaeche);

    Label1 = makeLabel(flaeche, "f(x)=", 0, 0, true);
    ComboBox1 = new QComboBox(flaeche);
    ComboBox1->setEditable(true);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    // Typed text stays as typed: no completion from the list, and no item is
    // chosen behind the user's back when the field loses the focus.
    ComboBox1->setCompleter(nullptr);
    QObject::disconnect(ComboBox1->lineEdit(), SIGNAL(editingFinished()), ComboBox1, nullptr);
    ComboBox1->setFont(courierNewFont(13));
    acceptCp1252Only(ComboBox1);
    ComboBox1->setGeometry(32, 0, 353, 21);

    Label2 = makeLabel(flaeche, "LEx=", 0, 24, true);
    ELEx = makeEdit(flaeche, "1", 32, 24, 41, 21);
    Label3 = makeLabel(flaeche, "LEy=", 72, 24, true);
    ELEy = makeEdit(flaeche, "1", 104, 24, 41, 21);
    Label4 = makeLabel(flaeche, "M(", 144, 24, true);
    Ex0 = makeEdit(flaeche, "0", 162, 24, 32, 21);
    Label5 = makeLabel(flaeche, "|", 194, 24, false);
    QFont gross = Label5->font();
    gross.setPixelSize(24);
    Label5->setFont(gross);
    Label5->adjustSize();
    Ey0 = makeEdit(flaeche, "0", 202, 24, 32, 21);
    Label6 = makeLabel(flaeche, ")", 234, 24, true);
    CBAbleitung = makeCheckBox(flaeche, "Auch Ableitung", 240, 28, 97, 17);
    CBAlle = makeCheckBox(flaeche, "Alle", 344, 28, 41, 17);

    // The centre's fields stand between "M(", "|" and ")": their names say
    // which coordinate each holds.
    nameControl(ComboBox1, Label1);
    nameControl(ELEx, Label2);
    nameControl(ELEy, Label3);
    nameControl(Ex0, "M(x0");
    nameControl(Ey0, "M(y0");

    setTabOrder(ELEx, ELEy);
    setTabOrder(ELEy, CBAbleitung);
    setTabOrder(CBAbleitung, ComboBox1);
    setTabOrder(ComboBox1, Ex0);
    setTabOrder(Ex0, Ey0);
    setTabOrder(Ey0, CBAlle);

    for (QWidget* feld :
         {static_cast<QWidget*>(ComboBox1), static_cast<QWidget*>(ELEx),
          static_cast<QWidget*>(ELEy), static_cast<QWidget*>(Ex0), static_cast<QWidget*>(Ey0)})
        feld->installEventFilter(this);
    // Each trigger is a command of its own: an error ends it in the error box.
    const auto zeichnen = [this] { runCommand([this] { Schaubild1Click(nullptr); }); };
    // A list item chosen by the user; setting the index from code does not draw.
    connect(ComboBox1, &QComboBox::activated, this, zeichnen);
    // toggled, not clicked: a box set from code to the other state draws too.
    connect(CBAbleitung, &QCheckBox::toggled, this, zeichnen);
    connect(CBAlle, &QCheckBox::toggled, this, zeichnen);
}

void TForm1::Schaubild1Click(QObject* Sender)
{
    Schaubild1Click(Sender == nullptr ? SenderArt::Nil : SenderArt::Objekt);
}

void TForm1::Schaubild1Click(SenderArt Sender)
{
    try {
        Form2->SchaubildVorbereiten(*Grund(Medium::Bildschirm));
        for (const ZeichenSchritt& Schritt :
             Zeichenfolge(Funktionsliste(), ComboBox1Text(), CBAlle->isChecked(),
                          CBAbleitung->isChecked(), false))
            Form2->SchaubildZeichnen(Schritt, Medium::Bildschirm);
    } catch (const PlatformError&) {
        // A drawing that an error ends gives the main window back as one
        // that finished does, once the error has been read.
        if (Sender == SenderArt::Nil)
            afterErrorBox([this] { Anzeigen(); });
        throw;
    }
    if (Sender == SenderArt::Nil)
        Anzeigen();
}

void TForm1::ListeErgaenzen(const std::string& S)
{
    ListeGeaendert(ListeErgaenzt(Funktionsliste(), S), ListenAenderung::Ergaenzt);
}

void TForm1::FormPaint()
{
    const Liste Zeilen = Funktionsliste();
    const Liste Bereinigt = OhneLeereZeilen(Zeilen);
    if (Bereinigt != Zeilen)
        ListeGeaendert(Bereinigt, ListenAenderung::Ergaenzt);
    if (IstLeer(ComboBox1Text()))
        ComboBox1->setEditText(Bereinigt.empty() ? QStringLiteral("1/3*x^3-3*x")
                                                 : fromCp1252(Bereinigt.front()));
    ComboBox1->setFocus();
}

void TForm1::Beenden1Click() { close(); }

void TForm1::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        QCoreApplication::quit();
}

// Hidden and shown again within one command, the window would race the window
// manager's handling of the hiding; so each change waits for it. A command
// started in another window of the program leaves the keyboard focus there.
void TForm1::Anzeigen()
{
    // Right after a message box no window is active yet: the focus goes back
    // where it was when the window was hidden.
    const QWidget* Aktiv = QApplication::activeWindow();
    const bool FokusLassen = Aktiv ? Aktiv != this : fokusAnderswo_;
    // Withdrawn by the window manager while Qt still takes it as shown.
    if (isVisible() && !isViewable(*this))
        hide();
    if (!isVisible())
        waitUntilWithdrawn(*this);
    setWindowState(windowState() & ~Qt::WindowMinimized);
    // Read by Qt's X plugin at every showing (the widget attribute only when
    // the window is made): the window manager is asked not to focus it.
    if (windowHandle())
        windowHandle()->setProperty("_q_showWithoutActivating", FokusLassen);
    show();
    waitUntilViewable(*this);
    raise();
    if (!FokusLassen)
        activateWindow();
}

void TForm1::Verschieben(int Left, int Top) { placeWindow(*this, QPoint(Left, Top)); }

Liste TForm1::Funktionsliste() const { return zeilen_; }

void TForm1::FunktionslisteSetzen(const Liste& Zeilen)
{
    ListeGeaendert(Zeilen, ListenAenderung::VomProgramm);
}

void TForm1::BenutzerlisteSetzen(const Liste& Zeilen)
{
    ListeGeaendert(Zeilen, ListenAenderung::VomBenutzer);
}

// Every change is saved as soon as the command that made it has ended: a run
// that ends without closing the window (a crash, a lost X connection) keeps
// its list, and a list on its way to another is never saved.
void TForm1::ListeGeaendert(const Liste& Zeilen, ListenAenderung Art)
{
    Ablage_.Geaendert(Zeilen, Art, Ortszeit());
    ListeAnzeigen(Zeilen);
    if (std::exchange(sichernAngefordert_, true))
        return;
    afterCommands([fenster = QPointer<TForm1>(this)] {
        if (fenster)
            fenster->ListeSichern();
    });
}

void TForm1::ListeSichern()
{
    sichernAngefordert_ = false;
    if (const auto Meldung = Ablage_.Sichern())
        showError(*Meldung);
}

void TForm1::ListeAnzeigen(const Liste& Zeilen)
{
    const QString Term = ComboBox1->currentText();
    QStringList Texte;
    Texte.reserve(qsizetype(Zeilen.size()));
    for (const std::string& Zeile : Zeilen)
        Texte.append(fromCp1252(Zeile));
    ComboBox1->clear();
    // All at once: item by item costs a model update per line.
    ComboBox1->addItems(Texte);
    ComboBox1->setEditText(Term);
    zeilen_ = Zeilen;
}

std::string TForm1::ELExText() const { return toCp1252(ELEx->text()); }
std::string TForm1::ELEyText() const { return toCp1252(ELEy->text()); }
std::string TForm1::Ex0Text() const { return toCp1252(Ex0->text()); }
std::string TForm1::Ey0Text() const { return toCp1252(Ey0->text()); }
void TForm1::ComboBox1TextSetzen(const std::string& Text)
{
    ComboBox1->setEditText(fromCp1252(Text));
}
void TForm1::ELExSetzen(const std::string& Text) { ELEx->setText(fromCp1252(Text)); }
void TForm1::ELEySetzen(const std::string& Text) { ELEy->setText(fromCp1252(Text)); }
void TForm1::Ex0Setzen(const std::string& Text) { Ex0->setText(fromCp1252(Text)); }
void TForm1::Ey0Setzen(const std::string& Text) { Ey0->setText(fromCp1252(Text)); }
void TForm1::CBAbleitungSetzen(bool Checked) { CBAbleitung->setChecked(Checked); }
void TForm1::CBAlleSetzen(bool Checked) { CBAlle->setChecked(Checked); }
void TForm1::Verbergen()
{
    if (const QWidget* Aktiv = QApplication::activeWindow(); Aktiv && isVisible())
        fokusAnderswo_ = Aktiv != this;
    hide();
}
// What the user sees: a minimised window and one the window manager has
// taken off the screen are not seen, and a click on the graph brings them back.
bool TForm1::Sichtbar() const { return isVisible() && !isMinimized() && isViewable(*this); }

std::string TForm1::ComboBox1Text() const { return toCp1252(ComboBox1->currentText()); }

void TForm1::ELExKeyDown()
{
    if (UngueltigeLaenge(ELExText()))
        return;
    ELEy->setText(ELEx->text());
    Schaubild1Click(nullptr);
}

void TForm1::ELEyKeyDown()
{
    if (!UngueltigeLaenge(ELEyText()))
        Schaubild1Click(nullptr);
}

bool TForm1::event(QEvent* event)
{
    // Clicks on the graph while a message box was open made the window
    // manager raise the graph over this window: it comes back in front.
    if (event->type() == QEvent::WindowUnblocked && isVisible())
        raise();
    return QMainWindow::event(event);
}

// Enter is key code 13 whatever modifiers are held; the key still reaches
// the field afterwards.
bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        FormPaint();
    } else if (isEnterKey(event)) {
        runCommand([this, watched] {
            if (watched == ELEx)
                ELExKeyDown();
            else if (watched == ELEy)
                ELEyKeyDown();
            else if (watched == ComboBox1 || watched == Ex0 || watched == Ey0)
                Schaubild1Click(nullptr);
        });
    }
    return QMainWindow::eventFilter(watched, event);
}

// The window paints itself when it is shown and whenever it is uncovered:
// that is when the list is tidied and the term field takes the focus.
void TForm1::showEvent(QShowEvent* event)
{
    if (!zeichnenBeobachtet_) {
        windowHandle()->installEventFilter(this);
        zeichnenBeobachtet_ = true;
    }
    QMainWindow::showEvent(event);
}
