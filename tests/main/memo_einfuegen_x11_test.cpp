// SPDX-License-Identifier: GPL-3.0-or-later
// Pasting and dropping into the two memos under real X, where a clipboard
// with no owner once crashed the program and 100 MB of text froze it.
#include "bisection/Unit4.h"
#include "contracts/EinleseGrenzen.h"
#include "listeditor/Unit3.h"
#include "platform/MessageBox.h"
#include "tests/support/FakeHauptfenster.h"
#include "tests/support/FileBytes.h"
#include "tests/support/Prozesse.h"
#include "tests/support/WarteBis.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class MemoEinfuegen : public testing::Test {
protected:
    FakeHauptfenster form1;
    std::unique_ptr<TForm3> form3 = std::make_unique<TForm3>(form1);
    std::unique_ptr<TForm4> form4 = std::make_unique<TForm4>(form1);

    // The two memos, holding "x^2" with the cursor at the end. The keys go to
    // them directly: the paste asks the X clipboard whether the window is on
    // the screen or not.
    std::vector<QPlainTextEdit*> memos()
    {
        std::vector<QPlainTextEdit*> memos;
        for (QPlainTextEdit* memo : {form3->Memo1, form4->Memo1}) {
            memo->setPlainText(QStringLiteral("x^2"));
            memo->moveCursor(QTextCursor::End);
            memos.push_back(memo);
        }
        return memos;
    }

    static void einfuegen(QPlainTextEdit* Memo)
    {
        Memo->activateWindow();
        Memo->setFocus();
        QTest::keyClick(Memo, Qt::Key_V, Qt::ControlModifier);
    }

    // A middle click at the memo's end, as X pastes its primary selection.
    static void mittelklick(QPlainTextEdit* Memo)
    {
        Memo->activateWindow();
        Memo->setFocus();
        const QPoint ende = Memo->cursorRect(Memo->textCursor()).center() + QPoint(20, 0);
        QTest::mouseClick(Memo->viewport(), Qt::MiddleButton, Qt::NoModifier, ende);
    }

    // Ctrl+V for the clipboard, a middle click for the primary selection.
    static void holen(const std::string& Auswahl, QPlainTextEdit* Memo)
    {
        if (Auswahl == "clipboard")
            einfuegen(Memo);
        else
            mittelklick(Memo);
    }

    // A drop of the text at the memo's end.
    static void fallenLassen(QPlainTextEdit* Memo, const QString& Text)
    {
        QMimeData daten;
        daten.setText(Text);
        const QPoint ende = Memo->cursorRect(Memo->textCursor()).center() + QPoint(20, 0);
        QDragEnterEvent hinein(ende, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Memo->viewport(), &hinein);
        QDropEvent fallen(QPointF(ende), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(Memo->viewport(), &fallen);
    }
};

// xclip as the owner of a text in an X selection, the text in a file of the
// test's own; stopped by its PID.
class XclipBesitzer {
public:
    XclipBesitzer(const char* Auswahl, const std::string& Text) :
        auswahl_(Auswahl),
        ordner_(fs::temp_directory_path() / ("xclip-" + std::to_string(::getpid())))
    {
        fs::create_directories(ordner_);
        writeBytes(ordner_ / "text", Text);
        pid_ = starte({"xclip", "-quiet", "-selection", Auswahl, "-i", (ordner_ / "text").string()},
                      Aufruf::umgebungMit({}), ordner_ / "xclip.log");
    }
    ~XclipBesitzer()
    {
        beende(pid_);
        fs::remove_all(ordner_);
    }
    // Owns the selection and answers: it has sent the whole text of any
    // earlier request, also one the memo refused.
    bool Bereit() const
    {
        // xclip drops a request that comes while it is still sending: the
        // question is asked again. Qt hears of the new owner in its event loop.
        Aufruf frage{{"xclip", "-o", "-selection", auswahl_, "-t", "TARGETS"}};
        frage.frist = std::chrono::seconds(2);
        return WarteBis([&] {
            QApplication::processEvents();
            return FuehreAus(frage).ausgabe.find("UTF8_STRING") != std::string::npos;
        });
    }

private:
    std::string auswahl_;
    fs::path ordner_;
    pid_t pid_ = -1;
};

// Where the memo's text first differs from the expected one, for the message.
std::string unterschied(const QPlainTextEdit* Memo, const QString& Erwartet)
{
    const QString text = Memo->toPlainText();
    qsizetype i = 0;
    while (i < text.size() && i < Erwartet.size() && text[i] == Erwartet[i])
        ++i;
    return std::to_string(text.size()) + " characters instead of " +
        std::to_string(Erwartet.size()) + ", the first difference at " + std::to_string(i);
}

// Records the error boxes and the longest pause of the event loop (ticks
// every 10 ms) while it lives.
class Beobachter {
public:
    Beobachter()
    {
        vorher_ = replaceErrorShower([this](const std::string& t) { fehler.push_back(t); });
        QObject::connect(&takt_, &QTimer::timeout, [this] {
            laengstePause = std::max(laengstePause, uhr_.elapsed() - letzterTakt_);
            letzterTakt_ = uhr_.elapsed();
        });
        uhr_.start();
        takt_.start(10);
    }
    ~Beobachter() { replaceErrorShower(vorher_); }
    // The pause up to now counts too: the loop runs once more to see it.
    qint64 LaengstePause()
    {
        const qint64 bisher = letzterTakt_;
        WarteBis([&] {
            QApplication::processEvents();
            return letzterTakt_ != bisher;
        });
        return laengstePause;
    }

    std::vector<std::string> fehler;
    qint64 laengstePause = 0;

private:
    MessageShower vorher_;
    QElapsedTimer uhr_;
    QTimer takt_;
    qint64 letzterTakt_ = 0;
};

} // namespace

// Must come first: nothing has been copied in this X server yet.
TEST_F(MemoEinfuegen, A_WithNothingEverCopiedCtrlVChangesNothing)
{
    for (QPlainTextEdit* memo : memos()) {
        einfuegen(memo);
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("x^2"));
    }
}

TEST_F(MemoEinfuegen, CopiedTextIsPastedAsPlainText)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("+Gau\u00DF"));
    for (QPlainTextEdit* memo : memos()) {
        einfuegen(memo);
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("x^2+Gau\u00DF"));
    }
}

TEST_F(MemoEinfuegen, AClipboardWithoutTextChangesNothing)
{
    QImage bild(4, 4, QImage::Format_RGB32);
    bild.fill(Qt::red);
    QGuiApplication::clipboard()->setImage(bild);
    for (QPlainTextEdit* memo : memos()) {
        einfuegen(memo);
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("x^2"));
    }
}

TEST_F(MemoEinfuegen, AnEmptyTextPastedOverASelectionLeavesIt)
{
    QGuiApplication::clipboard()->setText(QString());
    for (QPlainTextEdit* memo : memos()) {
        memo->selectAll();
        einfuegen(memo);
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("x^2"));
        EXPECT_EQ(memo->textCursor().selectedText(), QStringLiteral("x^2"));
    }
}

// A paste, a middle click and a drop take at most what "Einlesen" takes; a
// larger text leaves the memo as it was and the error box says why.
TEST_F(MemoEinfuegen, APasteOrADropBeyondTheLimitsOfEinlesenIsRefusedWithAMessage)
{
    std::string kurzeZeilen;
    while (kurzeZeilen.size() < MaxEinleseBytes)
        kurzeZeilen += "+x\n";
    kurzeZeilen.resize(MaxEinleseBytes);
    // As many characters, twice as many bytes of UTF-8: more than xclip puts
    // into one property, so it sends them in pieces (INCR).
    std::string umlaute;
    for (std::size_t zeichen = 0; zeichen < MaxEinleseBytes; zeichen += 64) {
        for (int i = 0; i < 63; ++i)
            umlaute += "\xC3\xA4"; // ä in UTF-8
        umlaute += "\n";
    }
    struct Fall {
        const char* was;
        std::string text;
        bool passt;
    };
    const Fall faelle[] = {
        {"short lines up to the limit", kurzeZeilen, true},
        {"umlauts up to the limit, in pieces", umlaute, true},
        {"umlauts and one more", umlaute + "\xC3\xA4", false},
        {"one byte more", kurzeZeilen + "x", false},
        {"a line at the line limit", std::string(MaxEinleseZeile, 'x'), true},
        {"a line one byte longer", std::string(MaxEinleseZeile + 1, 'x'), false},
        {"a line one byte longer after CR LF", "x\r\n" + std::string(MaxEinleseZeile + 1, 'x'),
         false},
    };
    const std::string zuGross = "Der eingef\xFCgte Text ist zu gro\xDF (h\xF6"
                                "chstens 768 KiB, eine Zeile h\xF6"
                                "chstens 32 KiB).";
    EXPECT_EQ(EinfuegenZuGrossText(), zuGross);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        const QString erwartet =
            f.passt ? QStringLiteral("x^2") + QString::fromUtf8(f.text) : QStringLiteral("x^2");
        const std::vector<std::string> meldungen =
            f.passt ? std::vector<std::string>{} : std::vector<std::string>{zuGross};
        for (const char* auswahl : {"clipboard", "primary"}) {
            const XclipBesitzer xclip(auswahl, f.text);
            for (QPlainTextEdit* memo : memos()) {
                ASSERT_TRUE(xclip.Bereit()) << auswahl;
                Beobachter beobachter;
                holen(auswahl, memo);
                EXPECT_EQ(beobachter.fehler, meldungen) << auswahl;
                EXPECT_TRUE(memo->toPlainText() == erwartet)
                    << auswahl << ": " << unterschied(memo, erwartet);
            }
        }
        for (QPlainTextEdit* memo : memos()) {
            Beobachter beobachter;
            fallenLassen(memo, QString::fromUtf8(f.text));
            EXPECT_EQ(beobachter.fehler, meldungen) << "drop";
            EXPECT_TRUE(memo->toPlainText() == erwartet) << "drop: " << unterschied(memo, erwartet);
        }
    }
}

// 100 MB pasted through the X clipboard: refused with the message, and the
// event loop never stands still for a second.
TEST_F(MemoEinfuegen, AHundredMegabytesPastedAreRefusedWithoutFreezing)
{
    std::string gross;
    gross.reserve(100'000'000);
    while (gross.size() < 100'000'000)
        gross += "x^2+1\n";
    for (const char* auswahl : {"clipboard", "primary"}) {
        SCOPED_TRACE(auswahl);
        const XclipBesitzer xclip(auswahl, gross);
        for (QPlainTextEdit* memo : memos()) {
            ASSERT_TRUE(xclip.Bereit());
            Beobachter beobachter;
            holen(auswahl, memo);
            EXPECT_EQ(beobachter.fehler, std::vector<std::string>{EinfuegenZuGrossText()});
            EXPECT_EQ(memo->toPlainText(), QStringLiteral("x^2"));
            EXPECT_LT(beobachter.LaengstePause(), 1000) << "the event loop stood still";
        }
    }
}
