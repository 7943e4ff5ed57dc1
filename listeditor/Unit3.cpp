// SPDX-License-Identifier: GPL-3.0-or-later
#include "listeditor/Unit3.h"

#include "contracts/EinleseGrenzen.h"
#include "listeditor/DruckZeilen.h"
#include "listeditor/LetzteDatei.h"
#include "listeditor/ListenText.h"
#include "listeditor/ReiheDrucken.h"
#include "placement/OuterSize.h"
#include "placement/PlaceWindow.h"
#include "platform/Controls.h"
#include "platform/Cp1252.h"
#include "platform/Cp1252Fields.h"
#include "platform/Cp1252Literal.h"
#include "platform/DocumentsFolder.h"
#include "platform/FileDialogs.h"
#include "platform/Files.h"
#include "platform/Fonts.h"
#include "platform/MessageBox.h"
#include "platform/PlainTextMemo.h"
#include "platform/PlatformError.h"
#include "platform/Printer.h"
#include "platform/RawPrint.h"
#include "platform/RunCommand.h"

#include <QFile>
#include <QFrame>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QVBoxLayout>

// Shared by the save and open dialogs; it starts empty, so the first dialog opens in the documents
// folder when one is known.
QString LetzteDatei;

namespace {

// Turns a QString path into the file system's bytes, the form the path helpers and file calls
// take; dateiName is the way back.
std::string dateiPfad(const QString& Name) { return QFile::encodeName(Name).toStdString(); }

SidebarFolder fruehereListen(const QString& Ordner)
{
    return {Ordner, fromCp1252("Frühere Listen"_cp1252)};
}

QString dateiName(const std::string& Pfad) { return QFile::decodeName(Pfad.c_str()); }

// Where the dialogs start: the folder of LetzteDatei, or the documents folder.
QString vorgabe() { return dateiName(DialogVorgabe(dateiPfad(LetzteDatei), documentsFolder())); }

// "Datei %s kann nicht ..." with the path as the box can show it.
std::string dateiFehler(const QString& Pfad, const char* Rest)
{
    // Rest follows the path directly, so it must begin with a blank.
    return "Datei " + toCp1252(Pfad) + Rest;
}

} // namespace

// Puts Knopf flush against Nachbar's right edge at the same top and height, keeping Knopf's own
// width; Nachbar must already be placed.
void Daneben(QWidget* Knopf, const QWidget* Nachbar)
{
    Knopf->setGeometry(Nachbar->x() + Nachbar->width(), Nachbar->y(), Knopf->width(),
                       Nachbar->height());
}

// The buttons are made with their widths only; their places and heights come from FormCreate,
// which runs last.
TForm3::TForm3(Hauptfenster& Hauptfenster1) :
    QWidget(nullptr, Qt::Window), Panel1(new QFrame(this)),
    BZurueck(makeButton(Panel1, "Alle Schaubilder zeigen", 0, 0, 115, 25)),
    BOk(makeButton(Panel1, "OK", 0, 0, 30, 25)),
    BAbbruch(makeButton(Panel1, "Abbruch", 0, 0, 50, 25)),
    BSpeichern(makeButton(Panel1, "Speichern", 0, 0, 65, 25)),
    BEinlesen(makeButton(Panel1, "Einlesen", 0, 0, 48, 25)),
    BDrucken(makeButton(Panel1, "Drucken", 0, 0, 57, 25)), Memo1(new PlainTextMemo(this)),
    Form1(Hauptfenster1)
{
    setWindowTitle(fromCp1252(
        "Liste (Hinweis: Klick auf Schaubild => Menü verschwindet bzw. erscheint)"_cp1252));
    setFont(formFont());
    // The run ends with the main window, even while the editor is open.
    setAttribute(Qt::WA_QuitOnClose, false);

    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel1->setFixedHeight(20);
    QFont fett = courierNewFont(13);
    fett.setBold(true);
    Memo1->setFont(fett);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setTabChangesFocus(true);
    // No label: the window's caption begins with it.
    nameControl(Memo1, "Liste");
    // Typed input is limited to Windows-1252 characters, the encoding that MemoText and
    // MemoTextSetzen convert through.
    acceptCp1252Only(Memo1);
    // A paste or a drop takes at most what "Einlesen" takes.
    static_cast<PlainTextMemo*>(Memo1)->setEinfuegeGrenze(
        {MaxEinleseBytes, PasstInMemo, EinfuegenZuGrossText()});

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(0);
    spalte->addWidget(Panel1);
    spalte->addWidget(Memo1);

    // Tab runs through the buttons in this order, which differs from their left-to-right order,
    // and ends in the memo.
    setTabOrder(BZurueck, BOk);
    setTabOrder(BOk, BSpeichern);
    setTabOrder(BSpeichern, BEinlesen);
    setTabOrder(BEinlesen, BAbbruch);
    setTabOrder(BAbbruch, BDrucken);
    setTabOrder(BDrucken, Memo1);

    const std::pair<QPushButton*, void (TForm3::*)()> knoepfe[] = {
        {BZurueck, &TForm3::BZurueckClick},   {BOk, &TForm3::BOkClick},
        {BAbbruch, &TForm3::BAbbruchClick},   {BSpeichern, &TForm3::BSpeichernClick},
        {BEinlesen, &TForm3::BEinlesenClick}, {BDrucken, &TForm3::BDruckenClick},
    };
    // Each click runs its member handler through runCommand; the lambda copies the member pointer,
    // so the local table need not outlive the constructor.
    for (const auto& [knopf, klick] : knoepfe)
        connect(knopf, &QPushButton::clicked, this,
                [this, klick] { runCommand([this, klick] { (this->*klick)(); }); });

    placeWindow(*this, QPoint(290, 397));
    keepOuterSize(*this, QSize(660, 375));
    FormCreate();
}

void TForm3::FormCreate()
{
    // Each Daneben reads the button placed just before it, so these lines must stay left to right.
    // Example: BZurueck 115 wide puts BOk at x 115 and BAbbruch at 145; every button gets the
    // panel's height.
    BZurueck->setGeometry(0, 0, BZurueck->width(), Panel1->height());
    Daneben(BOk, BZurueck);
    Daneben(BAbbruch, BOk);
    Daneben(BSpeichern, BAbbruch);
    Daneben(BEinlesen, BSpeichern);
    Daneben(BDrucken, BEinlesen);
}

void TForm3::Listebearbeiten1Click()
{
    // A pasted term may make the list larger than the memo shows without
    // freezing; part of it in the memo would lose the rest on "OK".
    const std::string Text = MemoTextAusListe(Form1.Funktionsliste());
    // Checked before the window shows or the memo changes, so a list that is too large leaves the
    // editor as it was.
    if (!PasstInMemo(Text))
        throw PlatformError("Die Liste ist zu groß für den Listeneditor ("_cp1252 + GrenzenText() +
                            ").");
    show();
    raise();
    activateWindow();
    Memo1->clear();
    MemoTextSetzen(Text);
}

void TForm3::BOkClick()
{
    const OkErgebnis ergebnis = OkAusMemoText(MemoText());
    // The term field first: setting the list leaves it alone, and the list is
    // never empty on its way to the new one.
    Form1.ComboBox1TextSetzen(ergebnis.Term);
    Form1.BenutzerlisteSetzen(ergebnis.Funktionsliste);
    // The editor only hides; the next Listebearbeiten1Click refills the memo from the main
    // window's list.
    hide();
}

void TForm3::BZurueckClick()
{
    // Turning "Alle" on draws at once, still with the old list.
    Form1.CBAlleSetzen(true);
    // Term, list and hiding as OK does them; then Schaubild1Click draws again with the new list.
    BOkClick();
    Form1.Schaubild1Click(SenderArt::Nil);
}

void TForm3::BAbbruchClick() { hide(); }

void TForm3::BSpeichernClick()
{
    // An empty result means the dialog was cancelled: nothing is written, yet LetzteDatei below
    // still drops its folder.
    const QString gewaehlt = chooseFileToSave(this, vorgabe(), fruehereListen(FruehereListen),
                                              QString::fromLatin1(ListenEndung));
    if (!gewaehlt.isEmpty() &&
        !writeFileAtomically(dateiPfad(gewaehlt), DateiBytesAusMemoText(MemoText()))) {
        std::string text = dateiFehler(gewaehlt, " kann nicht erstellt werden");
        const std::string verknuepfung = refusedLink(dateiPfad(gewaehlt));
        // A non-empty refusedLink result adds a second sentence naming that link.
        if (!verknuepfung.empty())
            text += "\rDie Verknüpfung "_cp1252 + toCp1252(dateiName(verknuepfung)) +
                " gehört einem anderen Benutzer und liegt in einem Ordner, in den alle "
                "schreiben dürfen."_cp1252;
        // Thrown before LetzteDatei is updated, so a failed save keeps the earlier preset.
        throw PlatformError(text);
    }
    LetzteDatei = dateiName(
        LetzteDateiNach(dateiPfad(LetzteDatei), !gewaehlt.isEmpty(), dateiPfad(gewaehlt)));
}

void TForm3::BEinlesenClick()
{
    const QString gewaehlt = chooseFileToOpen(this, vorgabe(), fruehereListen(FruehereListen));
    if (!gewaehlt.isEmpty()) {
        // Reads at most MaxEinleseBytes; a longer file reports TooLarge instead of failing, so it
        // gets the size message, not the open message.
        const FileContent datei = readFile(dateiPfad(gewaehlt), MaxEinleseBytes);
        if (datei.status != FileStatus::Ok && datei.status != FileStatus::TooLarge)
            throw PlatformError(dateiFehler(gewaehlt, " kann nicht geöffnet werden"_cp1252));
        // A file small enough in bytes may still hold a line too long for the memo; both cases
        // give the same message.
        if (datei.status == FileStatus::TooLarge || !PasstInMemo(datei.bytes))
            throw PlatformError(dateiFehler(gewaehlt, " ist zu groß"_cp1252));
        MemoTextSetzen(MemoTextAusDateiBytes(datei.bytes));
    }
    LetzteDatei = dateiName(
        LetzteDateiNach(dateiPfad(LetzteDatei), !gewaehlt.isEmpty(), dateiPfad(gewaehlt)));
}

void TForm3::BDruckenClick()
{
    // A page with lines missing is no print: a refused line ends it.
    const std::vector<std::string> auftraege = DruckAuftraege(Anzeigezeilen());
    // Blocks in an event loop until the thread sending the jobs ends.
    const PageOutcome seite = ReiheDrucken(this, auftraege, printRawText);
    // Any outcome but Refused, a cancel included, ends without a message.
    if (seite.outcome != SeriesOutcome::Refused)
        return;
    // Not even one line taken and no page ended counts as no printer at all.
    if (seite.lines == 0 && !seite.ended)
        throw PlatformError(noPrinterText);
    // The form feed is the last job, so size() - 1 counts only the text lines: 3 jobs mean 2
    // lines.
    throw PlatformError(TeilDruckText(seite.lines, auftraege.size() - 1, seite.ended));
}

std::string TForm3::MemoText() const
{
    // toPlainText would turn a no-break space into a blank.
    QString text = Memo1->document()->toRawText();
    // Raw text marks block ends with U+2029 and soft line breaks with U+2028; both become "\n" so
    // the memo text has plain line breaks.
    text.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    text.replace(QChar(QChar::LineSeparator), QLatin1Char('\n'));
    return toCp1252(text);
}

void TForm3::MemoTextSetzen(const std::string& Text) { Memo1->setPlainText(fromCp1252(Text)); }

// The memo's lines as wrapped on screen, one string per visual line, so the printout breaks where
// the window does. Example: the memo "ab\n" gives blocks "ab" and "", and so the lines {"ab", ""}.
std::vector<std::string> TForm3::Anzeigezeilen() const
{
    QTextDocument* dokument = Memo1->document();
    auto* anordnung = qobject_cast<QPlainTextDocumentLayout*>(dokument->documentLayout());
    std::vector<std::string> zeilen;
    for (QTextBlock absatz = dokument->begin(); absatz.isValid(); absatz = absatz.next()) {
        // Lays out blocks that have not been shown yet, so lineCount is known for every block, not
        // only the visible ones.
        anordnung->ensureBlockLayout(absatz);
        const QTextLayout* layout = absatz.layout();
        const QString text = absatz.text();
        // A block without a laid-out line still yields its text as one line, so no paragraph goes
        // missing from the print.
        if (layout->lineCount() == 0)
            zeilen.push_back(toCp1252(text));
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine zeile = layout->lineAt(i);
            zeilen.push_back(toCp1252(text.mid(zeile.textStart(), zeile.textLength())));
        }
    }
    return zeilen;
}
