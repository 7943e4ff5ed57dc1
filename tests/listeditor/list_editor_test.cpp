// SPDX-License-Identifier: GPL-3.0-or-later
#include "listeditor/Unit3.h"

#include "DialogAntwort.h"
#include "contracts/EinleseGrenzen.h"
#include "listeditor/DruckZeilen.h"
#include "listeditor/ListenText.h"
#include "listeditor/ReiheDrucken.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"
#include "platform/RawPrint.h"
#include "platform/RunCommand.h"
#include "tests/support/EigeneEinstellungen.h"
#include "tests/support/FakeHauptfenster.h"
#include "tests/support/PrivateCupsd.h"
#include "tests/support/Prozesse.h"

#include <QAbstractItemView>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontInfo>
#include <QFrame>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QWindow>

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <grp.h>
#include <iterator>
#include <memory>
#include <mutex>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Reads the whole file as raw bytes through stream-buffer iterators, so CR, LF and high bytes come
// back unchanged; a file that cannot be opened yields an empty string.
std::string dateiInhalt(const QString& Pfad)
{
    std::ifstream datei(Pfad.toStdString(), std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

// Creates or truncates the file and writes the bytes in binary mode; an empty string leaves an
// empty file, which is how a plain file is put where a folder is expected.
void dateiSchreiben(const QString& Pfad, const std::string& Bytes)
{
    std::ofstream datei(Pfad.toStdString(), std::ios::binary);
    datei << Bytes;
}

// The most memory the process has held so far.
long spitzeKiB()
{
    rusage verbrauch{};
    getrusage(RUSAGE_SELF, &verbrauch);
    return verbrauch.ru_maxrss;
}

} // namespace

// Each test gets a fresh editor bound to the fake main window form1. Message and error boxes are
// rerouted into meldungen and fehler, so a test can check each text without a modal box blocking
// it.
class Listeneditor : public testing::Test {
protected:
    void SetUp() override
    {
        // Without the temporary folder no path from pfad() would be usable, so setup stops here.
        ASSERT_TRUE(ordner.isValid());
        EigeneEinstellungen();
        // LetzteDatei outlives a single test, so it is cleared to keep the dialogs from starting
        // at a file that an earlier test used.
        LetzteDatei.clear();
        vorigeMeldung =
            replaceMessageShower([this](const std::string& t) { meldungen.push_back(t); });
        vorigerFehler = replaceErrorShower([this](const std::string& t) { fehler.push_back(t); });
        // The editor is built after the showers are replaced, so anything it reports while being
        // constructed is collected too.
        form3 = std::make_unique<TForm3>(form1);
    }

    void TearDown() override
    {
        // The editor goes first, while the collecting showers are still installed, and only then
        // are the previous showers put back.
        form3.reset();
        replaceMessageShower(vorigeMeldung);
        replaceErrorShower(vorigerFehler);
    }

    // Opens the editor on the list, as the menu entry does, and lets it paint.
    void oeffnen(const Liste& Zeilen)
    {
        form1.Zeilen = Zeilen;
        // The ASSERT below only leaves this helper; the calling test carries on even if the window
        // never appears.
        form3->Listebearbeiten1Click();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form3.get()));
    }

    // Types the text into the memo at its end, key by key; "\n" is Enter.
    void tippen(const char* Text)
    {
        // Focus and a cursor at the end make each key event append to the existing text instead of
        // replacing a selection.
        form3->Memo1->setFocus();
        form3->Memo1->moveCursor(QTextCursor::End);
        const QString text = QString::fromUtf8(Text);
        for (qsizetype i = 0; i < text.size(); ++i) {
            // A newline is sent as a Return key so that the memo treats it as the user's Enter and
            // not as pasted text.
            if (text[i] == QLatin1Char('\n')) {
                QTest::keyClick(form3->Memo1, Qt::Key_Return);
                continue;
            }
            // A character outside the BMP is a surrogate pair in a QString; both halves go out as
            // one key event so an emoji arrives whole, and the loop then skips the low half.
            const qsizetype laenge = text[i].isHighSurrogate() ? 2 : 1;
            QTest::sendKeyEvent(QTest::Click, form3->Memo1, Qt::Key_unknown, text.mid(i, laenge),
                                Qt::NoModifier);
            i += laenge - 1;
        }
    }

    void klick(QPushButton* Knopf) { QTest::mouseClick(Knopf, Qt::LeftButton); }

    // Every file a test touches lies in the temporary folder, which is removed with the fixture.
    QString pfad(const char* Name) const { return ordner.filePath(QString::fromUtf8(Name)); }

    FakeHauptfenster form1;
    std::unique_ptr<TForm3> form3;
    QTemporaryDir ordner;
    std::vector<std::string> meldungen;
    std::vector<std::string> fehler;
    MessageShower vorigeMeldung;
    MessageShower vorigerFehler;
};

TEST_F(Listeneditor, WindowButtonsAndMemoStandAsDesigned)
{
    EXPECT_EQ(form3->windowTitle(),
              QString::fromUtf8(
                  "Liste (Hinweis: Klick auf Schaubild => Men\u00FC verschwindet bzw. erscheint)"));
    EXPECT_FALSE(form3->isVisible()) << "created hidden";
    EXPECT_FALSE(form3->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(form3->testAttribute(Qt::WA_QuitOnClose));
    oeffnen({});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form3.get()));
    // The designed size is the outer size; the offscreen screen draws no
    // frame but counts one of 2 pixels.
    const QMargins rahmen = form3->windowHandle()->frameMargins();
    EXPECT_GT(rahmen.top(), 0);
    const QSize innen = QSize(660, 375).shrunkBy(rahmen);
    // The frame geometry, not the client area, is placed at 290, 397.
    EXPECT_EQ(form3->frameGeometry(), QRect(290, 397, 660, 375));
    EXPECT_EQ(form3->size(), innen);
    EXPECT_EQ(form3->Panel1->geometry(), QRect(0, 0, innen.width(), 20));

    struct Knopf {
        QPushButton* button;
        const char* caption;
        int left;
        int width;
    };
    // The buttons sit edge to edge: each left edge is the previous left plus its width, e.g. 115 +
    // 30 = 145 for Abbruch.
    const Knopf knoepfe[] = {
        {form3->BZurueck, "Alle Schaubilder zeigen", 0, 115},
        {form3->BOk, "OK", 115, 30},
        {form3->BAbbruch, "Abbruch", 145, 50},
        {form3->BSpeichern, "Speichern", 195, 65},
        {form3->BEinlesen, "Einlesen", 260, 48},
        {form3->BDrucken, "Drucken", 308, 57},
    };
    for (const auto& k : knoepfe) {
        EXPECT_EQ(k.button->text(), QString::fromUtf8(k.caption));
        EXPECT_EQ(k.button->parentWidget(), form3->Panel1);
        EXPECT_EQ(k.button->geometry(), QRect(k.left, 0, k.width, 20)) << k.caption;
    }

    // The tab order differs from the visual order: Speichern and Einlesen come before Abbruch, and
    // the memo comes last.
    const QWidget* reihenfolge[] = {form3->BZurueck,  form3->BOk,      form3->BSpeichern,
                                    form3->BEinlesen, form3->BAbbruch, form3->BDrucken,
                                    form3->Memo1};
    // Checks each neighbouring pair; i + 1 < size stops before the last entry, which has no
    // successor in the table.
    for (std::size_t i = 0; i + 1 < std::size(reihenfolge); ++i)
        EXPECT_EQ(reihenfolge[i]->nextInFocusChain(), reihenfolge[i + 1]) << i;
    EXPECT_TRUE(form3->Memo1->tabChangesFocus());

    // The memo fills everything below the 20-pixel button panel.
    EXPECT_EQ(form3->Memo1->geometry(), QRect(0, 20, innen.width(), innen.height() - 20));
    const QFontInfo schrift(form3->Memo1->font());
    EXPECT_TRUE(schrift.fixedPitch()) << schrift.family().toStdString();
    EXPECT_TRUE(schrift.bold());
    EXPECT_EQ(schrift.pixelSize(), 13);
    EXPECT_EQ(form3->Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
}

TEST_F(Listeneditor, OpeningShowsTheListLineByLineAndReplacesTheOldText)
{
    form1.Term = "x^3";
    oeffnen({"x^2", "Kreis 1 0 1/10 clred"});
    EXPECT_TRUE(form3->isVisible());
    // Each list line gets its own newline, so the memo ends in "\n"; the term field's x^3 is not
    // added as a line.
    EXPECT_EQ(form3->MemoText(), "x^2\nKreis 1 0 1/10 clred\n") << "the term field is not added";
    tippen("sin(x)");
    form3->BAbbruchClick();
    // Abbruch only hides the window, so the typed text is still there while hidden.
    EXPECT_EQ(form3->MemoText(), "x^2\nKreis 1 0 1/10 clred\nsin(x)") << "kept while hidden";
    oeffnen({"Gau\xDF"});
    EXPECT_EQ(form3->MemoText(), "Gau\xDF\n");
    // MemoText returns the stored bytes, while toPlainText shows the same single byte as the
    // Unicode character U+00DF.
    EXPECT_EQ(form3->Memo1->toPlainText(), QString::fromUtf8("Gau\u00DF\n"));
}

// A list the memo could not show without freezing (a pasted term of 10 MB)
// is not opened, so that "OK" cannot lose the part that would be missing.
TEST_F(Listeneditor, OpeningAListBeyondTheLimitsSaysSoAndShowsNothing)
{
    const std::string zuGross = "Die Liste ist zu gro\xDF f\xFCr den Listeneditor (h\xF6"
                                "chstens 768 KiB, eine Zeile h\xF6"
                                "chstens 32 KiB).";
    struct Case {
        const char* name;
        Liste zeilen;
        bool zuGross;
    };
    // MaxEinleseBytes / 4 + 1 copies of "x^2" each take four bytes with their newline, so the list
    // is just over the size limit.
    const Case cases[] = {
        {"a line at the line limit", {"x^2", std::string(MaxEinleseZeile, 'x')}, false},
        {"a line one byte longer", {"x^2", std::string(MaxEinleseZeile + 1, 'x')}, true},
        {"a line of 10 MB", {std::string(10'000'000, 'x')}, true},
        {"more lines than the size limit", Liste(MaxEinleseBytes / 4 + 1, "x^2"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Hiding the window and presetting "vorher" lets a refused open show that it left both the
        // visibility and the text untouched.
        form3->hide();
        form3->Memo1->setPlainText(QStringLiteral("vorher"));
        fehler.clear();
        form1.Zeilen = c.zeilen;
        runCommand([this] { form3->Listebearbeiten1Click(); });
        if (c.zuGross) {
            EXPECT_EQ(fehler, std::vector<std::string>{zuGross});
            EXPECT_FALSE(form3->isVisible());
            EXPECT_EQ(form3->MemoText(), "vorher");
        } else {
            EXPECT_TRUE(fehler.empty());
            EXPECT_TRUE(form3->isVisible());
            // The accepted memo holds "x^2\n" (4 bytes), the long line and its newline.
            EXPECT_EQ(form3->MemoText().size(), 4 + MaxEinleseZeile + 1);
        }
        // Opening never changes the main window's list, whether it was refused or not.
        EXPECT_EQ(form1.Zeilen, c.zeilen);
    }
}

TEST_F(Listeneditor, OkWritesTheNonBlankLinesBackAndHides)
{
    struct Case {
        Liste vorher;
        const char* getippt; // typed after the list's lines
        Liste liste;
        std::string term;
    };
    // Blank and whitespace-only lines are dropped while inner and outer spaces of kept lines stay;
    // the term becomes the first kept line, or empty when nothing is kept.
    const Case cases[] = {
        {{"x^2", "Kreis 1 0 1/10 clred"}, "", {"x^2", "Kreis 1 0 1/10 clred"}, "x^2"},
        {{}, "\n   \nx\n sin(x) ", {"x", " sin(x) "}, ""},
        {{}, "x^3\n\nx", {"x^3", "x"}, "x^3"},
        {{}, "", {}, ""},
        {{"a", "b"}, "c", {"a", "b", "c"}, "a"},
    };
    for (const auto& c : cases) {
        // The term starts as "alt" so each case shows that OK overwrites it, even with an empty
        // string.
        form1.Term = "alt";
        oeffnen(c.vorher);
        tippen(c.getippt);
        // Cleared so that only the calls made by OK are recorded.
        form1.gesetzt.clear();
        klick(form3->BOk);
        EXPECT_EQ(form1.Zeilen, c.liste) << c.getippt;
        EXPECT_EQ(form1.Term, c.term) << c.getippt;
        // Set once, as the user's: never empty on the way.
        EXPECT_EQ(form1.gesetzt, (std::vector<FakeHauptfenster::Gesetzt>{{c.liste, true}}))
            << c.getippt;
        EXPECT_FALSE(form3->isVisible());
    }
    // form1 is not reset between cases, so this holds for all five OK clicks together.
    EXPECT_TRUE(form1.drawings.empty()) << "OK draws nothing";
    EXPECT_TRUE(fehler.empty());
}

TEST_F(Listeneditor, AWrappedLongLineComesBackAsOneLine)
{
    oeffnen({});
    std::string lang;
    // Builds "x^0+x^1+...+x^29+1", long enough to wrap in the memo's width.
    for (int i = 0; i < 30; ++i)
        lang += "x^" + std::to_string(i) + "+";
    lang += "1";
    tippen(lang.c_str());
    EXPECT_GT(form3->Anzeigezeilen().size(), 1u) << "shown on several display lines";
    klick(form3->BOk);
    // The wrap exists only on screen: the list gets a single line, identical to what was typed.
    EXPECT_EQ(form1.Zeilen, Liste{lang});
    EXPECT_EQ(form1.Term, lang);
}

TEST_F(Listeneditor, AlleSchaubilderZeigenDrawsTheNewList)
{
    // With "Alle" off, turning it on draws the old list first.
    form1.Alle = false;
    oeffnen({"x"});
    tippen("x^2\n");
    // Turning "Alle" on makes the window draw at once with the list it still holds, so there are
    // two drawings: first the old list, then the edited one.
    klick(form3->BZurueck);
    EXPECT_TRUE(form1.Alle);
    EXPECT_FALSE(form3->isVisible());
    ASSERT_EQ(form1.drawings.size(), 2u);
    EXPECT_EQ(form1.drawings[0].Zeilen, Liste{"x"});
    EXPECT_TRUE(form1.drawings[0].Alle);
    EXPECT_EQ(form1.drawings[1].Zeilen, (Liste{"x", "x^2"}));
    // The term of the second drawing is "x", the first line of the new list.
    EXPECT_EQ(form1.drawings[1].Term, "x");

    // With "Alle" on, once.
    form1.drawings.clear();
    // "Alle" is now already on, so setting it again changes nothing and only the editor's own
    // drawing happens.
    oeffnen({"x"});
    tippen("sin(x)");
    klick(form3->BZurueck);
    ASSERT_EQ(form1.drawings.size(), 1u);
    EXPECT_EQ(form1.drawings[0].Zeilen, (Liste{"x", "sin(x)"}));
}

TEST_F(Listeneditor, AbbruchAndTheCloseBoxHideWithoutWritingBack)
{
    // The close box and Abbruch take the same path: hide, write nothing back, draw nothing.
    for (bool schliessfeld : {false, true}) {
        form1.Term = "x";
        oeffnen({"x"});
        tippen("x^2");
        if (schliessfeld)
            form3->close();
        else
            klick(form3->BAbbruch);
        EXPECT_FALSE(form3->isVisible());
        EXPECT_EQ(form1.Zeilen, Liste{"x"});
        EXPECT_EQ(form1.Term, "x");
        // The memo keeps the typed text, appended after the list's trailing newline.
        EXPECT_EQ(form3->MemoText(), "x\nx^2");
    }
    EXPECT_TRUE(form1.drawings.empty());
}

TEST_F(Listeneditor, SavedFileHoldsTheLinesWithCrLfAndReadsBack)
{
    oeffnen({"x^2", "Kreis  1,5 0 1/10 clred", "Gau\xDF(x)"});
    const QString datei = pfad("liste.txt");
    {
        // The answerer lives in its own block so that its timer is gone before the next dialog,
        // which it could otherwise answer.
        DialogAntwort antwort(datei);
        klick(form3->BSpeichern);
        EXPECT_TRUE(antwort.Gesehen);
    }
    // Each line is saved with CR LF; the comma in "1,5" and the double space are kept as they are.
    EXPECT_EQ(dateiInhalt(datei), "x^2\r\nKreis  1,5 0 1/10 clred\r\nGau\xDF(x)\r\n");
    EXPECT_EQ(LetzteDatei, datei);

    // Saving again over the file replaces it.
    tippen("x");
    {
        DialogAntwort antwort(datei);
        klick(form3->BSpeichern);
    }
    // The typed "x" has no Enter after it, so the file ends without CR LF.
    EXPECT_EQ(dateiInhalt(datei), "x^2\r\nKreis  1,5 0 1/10 clred\r\nGau\xDF(x)\r\nx");

    // Lines ended by LF alone, CR alone and none at the end.
    struct Case {
        std::string bytes;
        Liste liste;
    };
    // LF alone, CR alone mixed with CR LF, and an empty file, which reads as an empty list.
    const Case cases[] = {
        {"a\nb\nc\n", {"a", "b", "c"}},
        {"a\rb\r\nc", {"a", "b", "c"}},
        {"", {}},
    };
    const QString lf = pfad("lf.txt");
    for (const auto& c : cases) {
        dateiSchreiben(lf, c.bytes);
        // Reopening on {"alt"} each round shows that reading replaces the memo but not the list.
        oeffnen({"alt"});
        {
            DialogAntwort antwort(lf);
            klick(form3->BEinlesen);
        }
        EXPECT_EQ(LetzteDatei, lf);
        EXPECT_EQ(form1.Zeilen, Liste{"alt"}) << "the list changes only with OK";
        klick(form3->BOk);
        EXPECT_EQ(form1.Zeilen, c.liste);
    }

    // What was read saves as CR LF.
    dateiSchreiben(lf, "a\nb\n");
    oeffnen({});
    {
        DialogAntwort antwort(lf);
        klick(form3->BEinlesen);
    }
    // Read lines show with "\n" in the memo, whatever ending the file used.
    EXPECT_EQ(form3->Memo1->toPlainText(), QStringLiteral("a\nb\n"));
    {
        DialogAntwort antwort(datei);
        klick(form3->BSpeichern);
    }
    // The memo's "\n" becomes CR LF again on saving.
    EXPECT_EQ(dateiInhalt(datei), "a\r\nb\r\n");
    EXPECT_TRUE(fehler.empty());
}

TEST_F(Listeneditor, DialogsStartFromLetzteDateiAndACancelForgetsTheFolder)
{
    oeffnen({"x"});
    const QString datei = pfad("liste.txt");
    {
        DialogAntwort antwort(datei);
        klick(form3->BSpeichern);
    }
    ASSERT_EQ(LetzteDatei, datei);
    // The next dialog starts in that folder with that name; cancelling writes nothing.
    dateiSchreiben(datei, "vorher");
    tippen("y");
    {
        // A null path makes the answerer note where the dialog starts and then cancel it.
        DialogAntwort antwort{QString()};
        klick(form3->BSpeichern);
        EXPECT_EQ(antwort.StartOrdner, ordner.path());
        EXPECT_EQ(antwort.StartDatei, datei);
    }
    EXPECT_EQ(dateiInhalt(datei), "vorher");
    // After the cancel LetzteDatei holds only the file name, so the folder is forgotten while the
    // name is still offered.
    EXPECT_EQ(LetzteDatei, QStringLiteral("liste.txt"));
    // Now the name alone: the dialog starts in the documents folder.
    {
        DialogAntwort antwort{QString()};
        klick(form3->BEinlesen);
        EXPECT_EQ(QFileInfo(antwort.StartDatei).fileName(), QStringLiteral("liste.txt"));
        // With only a name left, the next dialog starts outside the temporary folder but still
        // offers "liste.txt".
        EXPECT_NE(antwort.StartOrdner, ordner.path());
    }
    EXPECT_EQ(LetzteDatei, QStringLiteral("liste.txt"));
    // The memo still holds the opened "x" plus the typed "y".
    EXPECT_EQ(form3->MemoText(), "x\ny") << "a cancelled read reads nothing";

    // Reading shares it with saving.
    {
        // Reading the saved file, now holding "vorher", sets LetzteDatei back to the full path for
        // both kinds of dialog.
        DialogAntwort antwort(datei);
        klick(form3->BEinlesen);
    }
    EXPECT_EQ(LetzteDatei, datei);
    EXPECT_EQ(form3->MemoText(), "vorher");
    EXPECT_TRUE(fehler.empty());
}

// Before any file was used in this run, the dialogs start in the documents
// folder (not where the program was started), and a name typed for saving
// without a suffix becomes a text file.
TEST_F(Listeneditor, TheFirstDialogsStartInTheDocumentsFolderAndSuggestTxt)
{
    // Both folders lie inside the temporary folder, so no real documents or home folder is
    // touched.
    const QString dokumente = pfad("Dokumente");
    const QString home = pfad("home");
    ASSERT_TRUE(QDir().mkpath(dokumente));
    ASSERT_TRUE(QDir().mkpath(home));
    // HOME is kept to be restored once the home-folder case is done.
    const QByteArray homeVorher = qgetenv("HOME");
    qputenv("XDG_DOCUMENTS_DIR", QFile::encodeName(dokumente));
    oeffnen({"x^2"});
    {
        DialogAntwort antwort(QStringLiteral("meine"));
        klick(form3->BSpeichern);
        EXPECT_EQ(antwort.StartOrdner, dokumente);
        // With no name to offer, the dialog's selection is the folder itself.
        EXPECT_EQ(antwort.StartDatei, dokumente) << "no name offered";
    }
    // The suffix-less "meine" is saved as meine.txt, and no file without the suffix is created.
    EXPECT_EQ(dateiInhalt(dokumente + QStringLiteral("/meine.txt")), "x^2\r\n");
    EXPECT_FALSE(QFile::exists(dokumente + QStringLiteral("/meine")));
    EXPECT_EQ(LetzteDatei, dokumente + QStringLiteral("/meine.txt"));

    // A cancel forgets the folder: the next one starts there again, with the name.
    LetzteDatei = QStringLiteral("meine.txt");
    dateiSchreiben(dokumente + QStringLiteral("/zweite.txt"), "x^3\r\n");
    {
        DialogAntwort antwort(QStringLiteral("zweite.txt"));
        klick(form3->BEinlesen);
        EXPECT_EQ(antwort.StartOrdner, dokumente);
        // A bare name starts the dialog in the documents folder with that name already offered.
        EXPECT_EQ(antwort.StartDatei, dokumente + QStringLiteral("/meine.txt"));
    }
    EXPECT_EQ(form3->MemoText(), "x^3\n");

    // Reading takes a file without a suffix by its name.
    dateiSchreiben(dokumente + QStringLiteral("/ohne"), "x^4\r\n");
    {
        // When reading, a name without a suffix is taken as it stands; no ".txt" is added.
        DialogAntwort antwort(QStringLiteral("ohne"));
        klick(form3->BEinlesen);
    }
    EXPECT_EQ(form3->MemoText(), "x^4\n");

    // Without a documents folder: the home folder.
    LetzteDatei.clear();
    // With XDG_DOCUMENTS_DIR gone and HOME redirected, the start folder falls back to the home
    // folder.
    qunsetenv("XDG_DOCUMENTS_DIR");
    qputenv("HOME", QFile::encodeName(home));
    {
        DialogAntwort antwort{QString()};
        klick(form3->BSpeichern);
        EXPECT_EQ(antwort.StartOrdner, home);
    }
    qputenv("HOME", homeVorher);
    EXPECT_TRUE(fehler.empty());
}

// The kept lists are in a hidden folder: the side bar offers it by name,
// once it exists.
TEST_F(Listeneditor, TheDialogsOfferTheKeptListsAsFruehereListen)
{
    // The kept-lists folder does not exist yet, so the first dialog must not list it in the side
    // bar.
    const QString behalten = pfad("daten/schaubild");
    const QString fruehere = QString::fromUtf8("Fr\u00FChere Listen");
    form3->FruehereListen = behalten;
    oeffnen({"x"});
    {
        DialogAntwort antwort{QString()};
        klick(form3->BEinlesen);
        ASSERT_TRUE(antwort.Gesehen);
        EXPECT_FALSE(antwort.Seitenleiste.empty()) << "the usual entries stay";
        for (const auto& [name, ort] : antwort.Seitenleiste) {
            EXPECT_NE(name, fruehere);
            EXPECT_NE(ort, behalten);
        }
    }

    // Creating the folder with one file in it makes the side bar offer it in both dialogs.
    ASSERT_TRUE(QDir().mkpath(behalten));
    const QString liste = behalten + "/Liste 2026-12-17 08-15-00.txt";
    dateiSchreiben(liste, "sin(x)\r\ncos(x)\r\n");
    for (QPushButton* knopf : {form3->BEinlesen, form3->BSpeichern}) {
        DialogAntwort antwort{QString()};
        // The side bar names each entry after its folder again whenever the
        // folder's data change, at a time of its own choosing.
        antwort.VorDemNotieren = [](QFileDialog& dialog) {
            auto* leiste = dialog.findChild<QAbstractItemView*>(QStringLiteral("sidebar"));
            ASSERT_TRUE(leiste);
            QAbstractItemModel* eintraege = leiste->model();
            // Renames the last side bar entry to the folder's own name, as the model itself may do
            // later; the editor must still end up showing its own label.
            eintraege->setData(eintraege->index(eintraege->rowCount() - 1, 0),
                               QStringLiteral("schaubild"));
        };
        klick(knopf);
        ASSERT_TRUE(antwort.Gesehen);
        // At least one usual entry plus the kept folder, which is expected to be the last one.
        ASSERT_GE(antwort.Seitenleiste.size(), 2u);
        EXPECT_EQ(antwort.Seitenleiste.back(), std::make_pair(fruehere, behalten))
            << antwort.Seitenleiste.back().first.toStdString();
    }
    {
        DialogAntwort antwort(liste);
        klick(form3->BEinlesen);
    }
    // The expected memo is derived from the same CR LF bytes that were written.
    EXPECT_EQ(form3->MemoText(), MemoTextAusDateiBytes("sin(x)\r\ncos(x)\r\n"));
    EXPECT_TRUE(fehler.empty());
}

// Reading /proc/kmsg or a FIFO without a writer never returns. A dialog that
// does so freezes the test: the watchdog ends it with a message instead.
class Wachhund {
public:
    // The thread waits up to Frist to be released. If it is not, it prints a line and ends the
    // whole process with _Exit, because a blocked main thread could never report a failed test;
    // _Exit runs no destructors or exit handlers.
    explicit Wachhund(std::chrono::seconds Frist) :
        thread_([this, Frist] {
            std::unique_lock lock(mutex_);
            // The predicate covers a release that happens before the wait starts and any spurious
            // wakeup.
            if (!fertig_.wait_for(lock, Frist, [this] { return entlassen_; })) {
                std::fprintf(stderr, "the main thread hangs\n");
                std::_Exit(1);
            }
        })
    {
    }
    // The flag is set under the lock before notifying, so the thread either sees it at once or is
    // woken by the notify; join then waits until the thread has finished.
    ~Wachhund()
    {
        {
            std::lock_guard lock(mutex_);
            entlassen_ = true;
        }
        fertig_.notify_all();
        thread_.join();
    }

private:
    std::mutex mutex_;
    std::condition_variable fertig_;
    bool entlassen_ = false;
    // Members are initialised in declaration order, so the thread, declared last, starts only
    // after the mutex, the condition variable and the flag exist.
    std::thread thread_;
};

// Ticks every 10 ms once started and notes the longest wait between two ticks:
// a main thread that blocks shows as a long one.
class Takt {
public:
    Takt()
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            // The first tick measures from start(), because letzterTakt_ starts at 0 and the clock
            // is started there.
            laengstePause_ = std::max(laengstePause_, uhr_.elapsed() - letzterTakt_);
            letzterTakt_ = uhr_.elapsed();
        });
    }
    void start()
    {
        // The clock starts here rather than in the constructor, so time spent before the dialog
        // appears is not counted as a pause.
        uhr_.start();
        timer_.start(10);
    }
    qint64 laengstePause() const { return laengstePause_; }

private:
    QTimer timer_;
    QElapsedTimer uhr_;
    qint64 letzterTakt_ = 0;
    qint64 laengstePause_ = 0;
};

TEST_F(Listeneditor, TheDialogsStayResponsiveAtProcAndAtAFifo)
{
    const QString fifo = pfad("fifo");
    // A FIFO with no writer: opening it for reading would block until a writer appears.
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    dateiSchreiben(pfad("liste.txt"), "x\n");
    struct Case {
        QString vorgabe; // LetzteDatei: where the dialog starts
        QString getippt; // typed into its name field, key by key
    };
    // Starting at /proc/kmsg, completing a partial /proc path, and starting at a FIFO all make the
    // dialog list or stat files that can block.
    const Case cases[] = {
        {QStringLiteral("/proc/kmsg"), QStringLiteral("/proc/km")},
        {QString(), QStringLiteral("/proc/")},
        {fifo, ordner.path() + QStringLiteral("/fi")},
    };
    oeffnen({"x"});
    for (QPushButton* knopf : {form3->BEinlesen, form3->BSpeichern}) {
        for (const auto& c : cases) {
            LetzteDatei = c.vorgabe;
            // A new 20-second watchdog for each case; it is released when it goes out of scope at
            // the end of the iteration.
            Wachhund wachhund(std::chrono::seconds(20));
            Takt takt;
            bool gesehen = false;
            // A zero-delay single shot runs once control is back in an event loop, which after the
            // click is the modal dialog's own loop.
            QTimer::singleShot(0, [&] {
                auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                ASSERT_NE(dialog, nullptr);
                gesehen = true;
                takt.start();
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                ASSERT_NE(name, nullptr);
                name->clear();
                // Typed with 20 ms between keys, so the completer is queried after each step, as
                // with a user.
                QTest::keyClicks(name, c.getippt, Qt::NoModifier, 20);
                // Time for the listing of the folder and the completion.
                QTimer::singleShot(500, dialog, &QDialog::reject);
            });
            klick(knopf);
            EXPECT_TRUE(gesehen);
            // A longest gap under a second shows that the main thread never stayed blocked while
            // listing those paths.
            EXPECT_LT(takt.laengstePause(), 1000) << c.getippt.toStdString();
        }
    }
    // Every dialog was rejected, so the memo still holds the opened list.
    EXPECT_EQ(form3->MemoText(), "x\n");
    EXPECT_TRUE(fehler.empty());
}

TEST_F(Listeneditor, AFileThatCannotBeWrittenShowsTheErrorAndChangesNothing)
{
    // A known earlier value shows that a failed save leaves LetzteDatei alone.
    LetzteDatei = pfad("frueher.txt");
    oeffnen({"x"});
    tippen("y");
    // A folder that is a file: not even root may create anything in it.
    dateiSchreiben(pfad("keinordner"), "");
    const QString datei = pfad("keinordner/liste.txt");
    {
        DialogAntwort antwort(datei);
        klick(form3->BSpeichern);
        EXPECT_TRUE(antwort.Gesehen);
    }
    // Exactly one error, naming the full path that was chosen.
    EXPECT_EQ(
        fehler,
        std::vector<std::string>{"Datei " + datei.toStdString() + " kann nicht erstellt werden"});
    EXPECT_TRUE(meldungen.empty()) << "the error box, not a message";
    EXPECT_EQ(LetzteDatei, pfad("frueher.txt"));
    EXPECT_EQ(form3->MemoText(), "x\ny");
    EXPECT_EQ(form1.Zeilen, Liste{"x"});
    // After the failure the editor stays open with the unsaved text.
    EXPECT_TRUE(form3->isVisible());
}

// Another user's link in a folder such as /tmp must not lead the list over
// a file of ours.
TEST_F(Listeneditor, AnotherUsersLinkInASharedFolderIsNotFollowed)
{
    // Planting a link owned by another user needs a second user, which only root can act as.
    if (::geteuid() != 0)
        GTEST_SKIP() << "a second user needs root";
    // The other user must reach the shared folder.
    ASSERT_EQ(::chmod(QFile::encodeName(ordner.path()).constData(), 0755), 0);
    const QString gemeinsam = pfad("tmp");
    ASSERT_TRUE(QDir().mkdir(gemeinsam));
    // Mode 01777 makes the folder writable by everyone with the sticky bit, like /tmp.
    ASSERT_EQ(::chmod(QFile::encodeName(gemeinsam).constData(), 01777), 0);
    const QString arbeit = pfad("arbeit.txt");
    dateiSchreiben(arbeit, "meine Arbeit");
    const QString datei = pfad("tmp/liste.txt");
    // Planted by a process of the other user.
    Aufruf ln{{"ln", "-s", QFile::encodeName(arbeit).toStdString(),
               QFile::encodeName(datei).toStdString()}};
    ln.alsNiemand = true;
    // The link must have been planted before the editor tries to save through it.
    ASSERT_EQ(FuehreAus(ln).status, 0);

    oeffnen({"x^2"});
    {
        DialogAntwort antwort(datei);
        klick(form3->BSpeichern);
        EXPECT_TRUE(antwort.Gesehen);
    }
    // The error joins two texts with "\r": that the file cannot be created, and that the link
    // belongs to another user in a folder where everyone may write.
    EXPECT_EQ(fehler,
              std::vector<std::string>{"Datei " + datei.toStdString() +
                                       " kann nicht erstellt werden\rDie Verkn\xFCpfung " +
                                       datei.toStdString() +
                                       " geh\xF6rt einem anderen Benutzer und liegt in "
                                       "einem Ordner, in den alle schreiben d\xFCrfen."});
    // The file behind the link keeps its content and the link keeps its target.
    EXPECT_EQ(dateiInhalt(arbeit), "meine Arbeit");
    EXPECT_EQ(QFile::symLinkTarget(datei), arbeit);
    // The shared folder holds only the planted link, so the save left no file of its own there
    // either.
    EXPECT_EQ(QDir(gemeinsam).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              QStringList{"liste.txt"});
}

TEST_F(Listeneditor, AFileThatCannotBeReadShowsTheErrorAndChangesNothing)
{
    const QString fifo = pfad("fifo");
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const QString weg = pfad("weg.txt");
    struct Case {
        QString datei;
        std::function<void()> danach; // runs after the dialog accepted the file
    };
    // danach is connected to the dialog's accepted signal, so weg.txt disappears after it was
    // chosen but before the editor reads it.
    const Case cases[] = {
        // Gone between choosing it and reading it.
        {weg, [&] { QFile::remove(weg); }},
        // Not a regular file: reading it must not wait for a writer.
        {fifo, {}},
    };
    for (const auto& c : cases) {
        // Rewritten each round because the first case deletes it.
        dateiSchreiben(weg, "neu\n");
        fehler.clear();
        LetzteDatei = pfad("frueher.txt");
        oeffnen({"x"});
        {
            DialogAntwort antwort(c.datei, c.danach);
            klick(form3->BEinlesen);
            EXPECT_TRUE(antwort.Gesehen);
        }
        EXPECT_EQ(fehler,
                  std::vector<std::string>{"Datei " + c.datei.toStdString() +
                                           " kann nicht ge\xF6"
                                           "ffnet werden"});
        // A failed read leaves LetzteDatei, the memo and the list as they were.
        EXPECT_EQ(LetzteDatei, pfad("frueher.txt"));
        EXPECT_EQ(form3->MemoText(), "x\n");
        EXPECT_EQ(form1.Zeilen, Liste{"x"});
    }
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Listeneditor, AFileTooLargeForTheMemoIsRefusedAndChangesNothing)
{
    struct Case {
        const char* name;
        std::string bytes;
        bool zuGross;
        qint64 duenn = 0; // a sparse file of this size instead of the bytes
    };
    // Lines of the given length ended by LF, cut at the given size.
    const auto zeilen = [](std::size_t Bytes, std::size_t Laenge) {
        std::string text;
        while (text.size() < Bytes)
            text += std::string(Laenge, 'x') + '\n';
        return text.substr(0, Bytes);
    };
    // zeilen(MaxEinleseZeile, MaxEinleseZeile) is one line of exactly MaxEinleseZeile x's without
    // a newline, because the first repeat is one byte longer and gets cut.
    const Case cases[] = {
        {"short lines at the size limit", zeilen(MaxEinleseBytes, 20), false},
        {"one byte beyond the size limit", zeilen(MaxEinleseBytes + 1, 20), true},
        {"a line at the line limit", zeilen(MaxEinleseZeile, MaxEinleseZeile), false},
        {"one byte beyond the line limit", zeilen(MaxEinleseZeile + 1, MaxEinleseZeile + 1), true},
        {"50 MB", zeilen(50'000'000, 20), true},
        {"2 GB", "", true, qint64(2) << 30},
        {"1 TB", "", true, qint64(1) << 40},
    };
    const QString datei = pfad("gross.txt");
    for (const auto& c : cases) {
        dateiSchreiben(datei, c.bytes);
        if (c.duenn) {
            // Resizing an empty file gives a sparse file of 2 GB or 1 TB without writing its data.
            ASSERT_TRUE(QFile::resize(datei, c.duenn));
        }
        // Growth of the peak under 100000 KiB (about 100 MB) for a 2 GB or 1 TB file shows the
        // size was refused before the contents were loaded.
        const long spitzeVorher = spitzeKiB();
        fehler.clear();
        LetzteDatei = pfad("frueher.txt");
        oeffnen({"x"});
        {
            DialogAntwort antwort(datei);
            klick(form3->BEinlesen);
        }
        if (c.zuGross) {
            EXPECT_EQ(fehler,
                      std::vector<std::string>{"Datei " + datei.toStdString() + " ist zu gro\xDF"})
                << c.name;
            EXPECT_EQ(form3->MemoText(), "x\n") << c.name;
            EXPECT_EQ(LetzteDatei, pfad("frueher.txt")) << c.name;
            // Told by its size, not read.
            EXPECT_LT(spitzeKiB() - spitzeVorher, 100'000) << c.name;
        } else {
            EXPECT_TRUE(fehler.empty()) << c.name;
            // For LF-ended lines the memo holds exactly the file's bytes, so the sizes match.
            EXPECT_EQ(form3->MemoText().size(), c.bytes.size()) << c.name;
            EXPECT_EQ(LetzteDatei, datei) << c.name;
        }
        EXPECT_EQ(form1.Zeilen, Liste{"x"}) << c.name;
    }
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(Listeneditor, AFailedSaveLeavesTheEarlierFileWhole)
{
    const QString datei = pfad("liste.txt");
    const std::string frueher = "x^2\r\nsin(x)\r\n";
    dateiSchreiben(datei, frueher);
    oeffnen({"eine viel l\xE4ngere Liste", "als die Datei", "auf der Platte"});
    // A disk that fills up in the middle of the write: files may not grow beyond 8 bytes.
    rlimit vorher{};
    getrlimit(RLIMIT_FSIZE, &vorher);
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default; ignoring it
    // makes the write fail with an error instead.
    auto vorigesSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit knapp = vorher;
    // Eight bytes is less than the first line of the new list, so the save fails part way.
    knapp.rlim_cur = 8;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &knapp), 0);
    {
        DialogAntwort antwort(datei);
        klick(form3->BSpeichern);
    }
    // The limit and the signal are restored before any check, so the rest of the run can write
    // files again.
    setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, vorigesSignal);

    EXPECT_EQ(
        fehler,
        std::vector<std::string>{"Datei " + datei.toStdString() + " kann nicht erstellt werden"});
    // The earlier file is byte for byte what it was before the failed save.
    EXPECT_EQ(dateiInhalt(datei), frueher);
    // Only liste.txt remains in the folder, so the failed save left no other file behind.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{"liste.txt"})
        << "nothing left behind";
    EXPECT_NE(LetzteDatei, datei);
}

TEST_F(Listeneditor, TheMemoHoldsOnlyWhatWindows1252CanStore)
{
    oeffnen({});
    // Pasted arrows, CJK and an emoji show as the '?' a save writes; the
    // code page's own characters stay.
    form3->Memo1->moveCursor(QTextCursor::End);
    // insertPlainText arrives like a paste, not as key presses.
    form3->Memo1->insertPlainText(
        QString::fromUtf8("a\u2192b\u6F22c\U0001F600d\u20AC\u00E4\u00B7\u00A0e\n"));
    // The first ten characters: each character outside Windows-1252 becomes one '?', including the
    // emoji, which is a surrogate pair, while the euro sign and the umlaut stay.
    EXPECT_EQ(form3->Memo1->toPlainText().left(10), QString::fromUtf8("a?b?c?d\u20AC\u00E4\u00B7"));
    EXPECT_EQ(form3->MemoText(),
              "a?b?c?d\x80\xE4\xB7\xA0"
              "e\n");
    // characterCount includes the document's final paragraph separator, hence the minus one for
    // the position at the very end.
    EXPECT_EQ(form3->Memo1->textCursor().position(), form3->Memo1->document()->characterCount() - 1)
        << "the cursor stays after the pasted text";
    // A typed character outside the code page is replaced in the same way.
    tippen("\u2192x");
    EXPECT_EQ(form3->MemoText(),
              "a?b?c?d\x80\xE4\xB7\xA0"
              "e\n?x");

    const QString datei = pfad("liste.txt");
    {
        DialogAntwort antwort(datei);
        klick(form3->BSpeichern);
    }
    // The last line has no Enter after it, so only the first line ends with CR LF.
    EXPECT_EQ(dateiInhalt(datei),
              "a?b?c?d\x80\xE4\xB7\xA0"
              "e\r\n?x");
    klick(form3->BOk);
    EXPECT_EQ(form1.Zeilen,
              (Liste{"a?b?c?d\x80\xE4\xB7\xA0"
                     "e",
                     "?x"}));
}

// Printing against a scheduler of the test's own with a raw default queue.
class Drucken : public Listeneditor {
protected:
    // Each test of this fixture starts its own scheduler, which ends with the test.
    PrivateCupsd cupsd;
};

TEST_F(Drucken, EveryDisplayLineIsAJobThenAFormFeed)
{
    oeffnen({"line 1", "line 2"});
    klick(form3->BDrucken);
    const auto jobs = cupsd.waitForJobs(3);
    // Each display line is its own job, indented by six spaces and ended by CR LF, and a lone form
    // feed follows as the last job.
    EXPECT_EQ(jobs, (std::vector<std::string>{"      line 1\r\n", "      line 2\r\n", "\f"}));
    EXPECT_EQ(cupsd.jobNames(), (std::vector<std::string>(3, "My Document")));
    // Printing keeps the editor open.
    EXPECT_TRUE(form3->isVisible());
    EXPECT_TRUE(meldungen.empty());
    EXPECT_TRUE(fehler.empty());
}

TEST_F(Drucken, UmlautsBlankLinesAndAnEmptyMemo)
{
    oeffnen({"f(x)=\xE4\xF6\xFC\xDF\xB7x", "", "Gau\xDF"});
    klick(form3->BDrucken);
    auto jobs = cupsd.waitForJobs(4);
    // A blank list line still prints as its own job of six spaces and CR LF.
    EXPECT_EQ(jobs,
              (std::vector<std::string>{"      f(x)=\xE4\xF6\xFC\xDF\xB7x\r\n", "      \r\n",
                                        "      Gau\xDF\r\n", "\f"}));

    oeffnen({});
    klick(form3->BDrucken);
    // The count is cumulative: the four earlier jobs plus the one of this print.
    jobs = cupsd.waitForJobs(5);
    ASSERT_EQ(jobs.size(), 5u);
    EXPECT_EQ(jobs[4], "\f") << "an empty memo prints only the form feed";
}

TEST_F(Drucken, ALongLinePrintsAsTheDisplayLinesItWrapsInto)
{
    oeffnen({});
    std::string lang;
    // Forty terms wrap into at least three display lines.
    for (int i = 0; i < 40; ++i)
        lang += "x^" + std::to_string(i) + "+";
    tippen(lang.c_str());
    const auto anzeige = form3->Anzeigezeilen();
    ASSERT_GE(anzeige.size(), 3u);
    klick(form3->BDrucken);
    const auto jobs = cupsd.waitForJobs(anzeige.size() + 1);
    ASSERT_EQ(jobs.size(), anzeige.size() + 1);
    EXPECT_EQ(jobs.back(), "\f");
    std::string zusammen;
    const QFontMetrics masse(form3->Memo1->font());
    for (std::size_t i = 0; i + 1 < jobs.size(); ++i) {
        const std::string& job = jobs[i];
        // More than 8 bytes: the six-space indent, CR LF and at least one character.
        ASSERT_GT(job.size(), 8u);
        EXPECT_EQ(job.substr(0, 6), "      ");
        EXPECT_EQ(job.substr(job.size() - 2), "\r\n");
        // Strips the indent and the CR LF, leaving the displayed text.
        const std::string zeile = job.substr(6, job.size() - 8);
        EXPECT_LE(masse.horizontalAdvance(QString::fromLatin1(zeile.c_str())),
                  form3->Memo1->viewport()->width())
            << "each job is no wider than the memo";
        zusammen += zeile;
    }
    // Joined again, the display lines give back exactly the typed line, so no character is lost at
    // a wrap.
    EXPECT_EQ(zusammen, lang);
}

TEST_F(Drucken, WithoutADefaultPrinterOrWhenAJobIsRefusedTheErrorBoxSaysSo)
{
    oeffnen({"line 1", "line 2"});
    // The first print meets a scheduler that refuses jobs; the second finds no default printer.
    cupsd.rejectJobs();
    klick(form3->BDrucken);
    cupsd.clearDefault();
    klick(form3->BDrucken);
    // Both cases show the same text in the error box.
    EXPECT_EQ(fehler, std::vector<std::string>(2, noPrinterText));
    EXPECT_TRUE(cupsd.jobNames().empty());
    EXPECT_TRUE(cupsd.received().empty());
    EXPECT_TRUE(meldungen.empty());
    EXPECT_TRUE(form3->isVisible());
}

TEST_F(Drucken, ALineRefusedPartWayStillEndsThePageAndTheBoxSaysHowManyWentOut)
{
    // The scheduler refuses the second line alone.
    std::size_t versuche = 0;
    // Passes every call on to printRawText except the second, which is sent while the scheduler
    // refuses jobs.
    const RawSender senden = [&](const std::string& Daten) {
        if (++versuche != 2)
            return printRawText(Daten);
        cupsd.rejectJobs();
        const RawAnswer antwort = printRawText(Daten);
        cupsd.acceptJobs();
        return antwort;
    };
    const PageOutcome seite = ReiheDrucken(
        nullptr, {"      line 1\r\n", "      line 2\r\n", "      line 3\r\n", "\f"}, senden);
    // After the refusal no further line is sent, but the form feed still is: one line went out and
    // the page was ended.
    EXPECT_EQ(seite.outcome, SeriesOutcome::Refused);
    EXPECT_EQ(seite.lines, 1u);
    EXPECT_TRUE(seite.ended);
    EXPECT_EQ(cupsd.waitForJobs(2), (std::vector<std::string>{"      line 1\r\n", "\f"}));
}

TEST(TeilDruckText, SaysHowManyLinesWentOutAndWhetherThePageWasEnded)
{
    struct Case {
        std::size_t gedruckt, zeilen;
        bool beendet;
        const char* text;
    };
    // One printed line uses the singular "wurde"; a page that was not ended adds a sentence; when
    // every line went out, only the form feed was refused.
    const Case cases[] = {
        {3, 10, true,
         "Der Drucker hat nicht alle Zeilen angenommen. Es wurden nur 3 von 10 Zeilen gedruckt."},
        {1, 2, true,
         "Der Drucker hat nicht alle Zeilen angenommen. Es wurde nur 1 von 2 Zeilen gedruckt."},
        {20, 50, false,
         "Der Drucker hat nicht alle Zeilen angenommen. Es wurden nur 20 von 50 Zeilen gedruckt. "
         "Die Seite wurde nicht ausgeworfen."},
        {4, 4, false,
         "Der Drucker hat den Seitenvorschub nicht angenommen. Alle 4 Zeilen wurden gedruckt, die "
         "Seite wurde aber nicht ausgeworfen."},
        {1, 1, false,
         "Der Drucker hat den Seitenvorschub nicht angenommen. Die Zeile wurde gedruckt, die Seite "
         "wurde aber nicht ausgeworfen."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TeilDruckText(c.gedruckt, c.zeilen, c.beendet), c.text);
}

// A scheduler that holds at most 20 jobs that are not done yet.
class VollesDrucken : public Listeneditor {
protected:
    // At most 20 unfinished jobs, so a longer list has to wait for room in the queue.
    PrivateCupsd cupsd{"TestRaw", 20};

    Liste zeilen(int Anzahl)
    {
        Liste zeilen;
        for (int i = 1; i <= Anzahl; ++i)
            zeilen.push_back("line " + std::to_string(i));
        return zeilen;
    }
};

TEST_F(VollesDrucken, AFullQueueIsWaitedOutAndEveryLineArrivesInOrder)
{
    const Liste liste = zeilen(200);
    oeffnen(liste);
    klick(form3->BDrucken);
    // 200 lines and a form feed through a queue of 20 need repeated waiting, hence the 60-second
    // limit.
    const auto jobs = cupsd.waitForJobs(201, std::chrono::seconds(60));
    std::vector<std::string> erwartet;
    for (const std::string& zeile : liste)
        erwartet.push_back("      " + zeile + "\r\n");
    erwartet.push_back("\f");
    EXPECT_EQ(jobs, erwartet);
    EXPECT_TRUE(fehler.empty());
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(VollesDrucken, AbbrechenInTheProgressDialogStopsAWaitingPrint)
{
    // The device takes nothing: after 20 jobs the queue stays full.
    cupsd.stopQueue();
    oeffnen(zeilen(50));
    Takt takt;
    QString titel;
    QTimer dialogSuchen;
    // Polls every 50 ms until the progress dialog shows at least 20 lines, i.e. the queue is full,
    // then presses its cancel button once.
    QObject::connect(&dialogSuchen, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || dialog->value() < 20)
            return;
        dialogSuchen.stop();
        titel = dialog->windowTitle();
        auto* abbrechen = dialog->findChild<QPushButton*>();
        ASSERT_NE(abbrechen, nullptr);
        EXPECT_EQ(abbrechen->text(), QStringLiteral("Abbrechen"));
        QTest::mouseClick(abbrechen, Qt::LeftButton);
    });
    takt.start();
    dialogSuchen.start(50);
    // Created before the click, so a print that never returns ends the process instead of freezing
    // it.
    Wachhund wachhund(std::chrono::seconds(25));
    klick(form3->BDrucken);
    EXPECT_EQ(titel, QStringLiteral("Drucken")) << "the progress dialog showed";
    EXPECT_LT(takt.laengstePause(), 1000) << "the windows stayed responsive";
    // Only the 20 jobs that fit before the queue filled were received.
    EXPECT_EQ(cupsd.jobNames().size(), 20u);
    EXPECT_TRUE(fehler.empty()) << "a print the user stopped is no failure";
}

TEST_F(VollesDrucken, AQueueThatRefusesPartWaySaysHowManyLinesWentOut)
{
    // The device takes nothing: after 20 jobs the queue is full, and then it
    // refuses outright.
    cupsd.stopQueue();
    oeffnen(zeilen(50));
    QTimer ablehnen;
    // Once 20 lines are out and the queue is full, the scheduler starts refusing, so the waiting
    // print runs into a refusal.
    QObject::connect(&ablehnen, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || dialog->value() < 20)
            return;
        ablehnen.stop();
        cupsd.rejectJobs();
    });
    ablehnen.start(50);
    Wachhund wachhund(std::chrono::seconds(25));
    klick(form3->BDrucken);
    // The stopped timer shows the print reached 20 lines before it failed.
    EXPECT_FALSE(ablehnen.isActive()) << "the print waited for the full queue";
    // 20 of 50 lines went out and the form feed was refused as well, so the page was not ended.
    EXPECT_EQ(fehler, std::vector<std::string>{TeilDruckText(20, 50, false)});
    EXPECT_EQ(cupsd.jobNames().size(), 20u);
}
