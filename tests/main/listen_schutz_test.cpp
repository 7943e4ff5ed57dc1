// SPDX-License-Identifier: GPL-3.0-or-later
// The saved list with all four windows: a command saves its finished list
// once, never an empty list on the way, and a list of the user's that a
// command replaces is kept where "Einlesen" can read it back.
#include "Fenster.h"
#include "bisection/Unit4.h"
#include "listeditor/ListenText.h"
#include "listeditor/Unit3.h"
#include "main/ListenSicherungen.h"
#include "platform/Files.h"
#include "platform/Signals.h"
#include "tests/support/FileBytes.h"
#include "tests/support/KleinesDateisystem.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>

#include <filesystem>
#include <sys/resource.h>

namespace fs = std::filesystem;

namespace {

const std::string NeunZeilen = "x\r\nx^2\r\nx^3\r\n1/x\r\nsin(x)\r\ncos(x)\r\nexp(x)\r\nln(x)\r\n"
                               "Kreis  1 0 1/10 clred\r\n";

// Writes beyond `grenze` bytes fail while it lives.
class Dateigrenze {
public:
    explicit Dateigrenze(rlim_t grenze)
    {
        failWritesBeyondSizeLimit();
        ::getrlimit(RLIMIT_FSIZE, &vorher_);
        const rlimit neu{grenze, vorher_.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &neu);
    }
    ~Dateigrenze() { ::setrlimit(RLIMIT_FSIZE, &vorher_); }

private:
    rlimit vorher_{};
};

} // namespace

class AlleFenster : public Fenster {
protected:
    void TearDown() override
    {
        form4.reset();
        form3.reset();
        Fenster::TearDown();
    }

    // The four windows wired as the start-up wires them, the main window shown.
    void starten(const std::string& listenBytes)
    {
        QFile datei(QString::fromStdString(liste()));
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
        datei.write(listenBytes.data(), qint64(listenBytes.size()));
        datei.close();
        erstellen();
        form3 = std::make_unique<TForm3>(*form1);
        form1->Listebearbeiten = [this] { form3->Listebearbeiten1Click(); };
        form1->Befehl(form1->Listebearbeiten1, form1->Listebearbeiten);
        form4 = std::make_unique<TForm4>(*form1);
        form1->Befehl(form1->Intervallhalbierung, [this] { form4->IntervallhalbierungClick(); });
        zeigen();
    }

    // "OK" of the list editor on the given memo text.
    void okMit(const char* memo)
    {
        form1->Listebearbeiten1->trigger();
        form3->Memo1->setPlainText(QString::fromUtf8(memo));
        QTest::mouseClick(form3->BOk, Qt::LeftButton);
    }

    std::string liste() const { return ListenDatei(orte.Programmdatei); }

    std::vector<std::string> sicherungen() const
    {
        std::vector<std::string> namen;
        std::error_code nichtDa;
        for (const auto& e : fs::directory_iterator(sicherungsordner(), nichtDa))
            namen.push_back(e.path().filename().string());
        std::sort(namen.begin(), namen.end());
        return namen;
    }

    std::unique_ptr<TForm3> form3;
    std::unique_ptr<TForm4> form4;
};

// Commands that replace the user's list while its copy cannot be written:
// each says why, and the list stays on the screen and on disk.
TEST_F(AlleFenster, AListThatCannotBeKeptIsNotReplaced)
{
    const std::string gut = "1/3*x^3-3*x\r\nx\r\n";
    starten(gut);
    ASSERT_EQ(fileBytes(liste()), gut);
    const Dateigrenze grenze(8);
    const std::pair<const char*, std::function<void()>> befehle[] = {
        {"OK of the list editor", [this] { okMit("sin(x)\nx^2-3\n"); }},
        {"Beispiel Liste", [this] { form1->BeispielListe1->trigger(); }},
        {"Beispiel 2 of the bisection tool", [this] { form4->Beispiel11->trigger(); }},
        {"opening the bisection tool",
         [this] {
             setzeTerm("x^3-2*x-5");
             form1->Intervallhalbierung->trigger();
         }},
    };
    for (const auto& [was, befehl] : befehle) {
        fehler.clear();
        befehl();
        // Offscreen, what the command left to do is queued by now: the main
        // window's painting among it.
        QCoreApplication::processEvents();
        EXPECT_EQ(fileBytes(liste()), gut) << was;
        EXPECT_EQ(form1->Funktionsliste(), (Liste{"1/3*x^3-3*x", "x"})) << was;
        ASSERT_EQ(fehler.size(), 1u) << was;
        EXPECT_TRUE(fehler[0].starts_with("Die bisherige Liste kann nicht aufbewahrt werden.\r" +
                                          sicherungsordner() + ": "))
            << fehler[0];
    }
    EXPECT_TRUE(form3->isVisible()) << "the editor keeps the lines typed";
    EXPECT_TRUE(meldungen.empty()) << "no example went on";
    EXPECT_TRUE(sicherungen().empty());
}

// A file where the kept lists' folder belongs: the example does not run.
TEST_F(AlleFenster, AFileInPlaceOfTheKeptListsStopsTheExample)
{
    starten(NeunZeilen);
    fs::create_directories(fs::path(sicherungsordner()).parent_path());
    ASSERT_TRUE(writeFileAtomically(sicherungsordner(), "kein Ordner"));
    form1->BeispielListe1->trigger();
    EXPECT_EQ(fehler,
              std::vector<std::string>{"Die bisherige Liste kann nicht aufbewahrt "
                                       "werden.\r" +
                                       sicherungsordner() +
                                       ": ein Teil des Pfades ist kein Ordner\rDie "
                                       "Liste bleibt, wie sie ist."});
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(form1->Funktionsliste(), ListeAusBytes(NeunZeilen));
    EXPECT_EQ(fileBytes(liste()), NeunZeilen);
    EXPECT_EQ(fileBytes(sicherungsordner()), "kein Ordner");
}

// The list file that cannot take the list: told once, and the list drawn
// meanwhile reaches the disk once there is room.
TEST_F(AlleFenster, AListThatCannotBeSavedIsToldOnceAndSavedLater)
{
    starten("x\r\n");
    {
        const Dateigrenze grenze(20);
        okMit("1/3*x^3-3*x\nx^2-3\nsin(x)\ncos(x)\n");
        ASSERT_EQ(fehler.size(), 1u);
        EXPECT_TRUE(fehler[0].starts_with("Die Funktionsliste kann nicht gespeichert werden.\r"))
            << fehler[0];
        setzeTerm("x^3");
        QTest::keyClick(form1->ComboBox1, Qt::Key_Return);
        EXPECT_EQ(fehler.size(), 1u) << "told once, not on every Enter";
        EXPECT_EQ(fileBytes(liste()), "x\r\n");
    }
    setzeTerm("x^4");
    QTest::keyClick(form1->ComboBox1, Qt::Key_Return);
    EXPECT_EQ(fileBytes(liste()), "x^4\r\nx^3\r\n1/3*x^3-3*x\r\nx^2-3\r\nsin(x)\r\ncos(x)\r\n");
    EXPECT_EQ(fehler.size(), 1u);
    ASSERT_EQ(sicherungen().size(), 1u);
    EXPECT_EQ(fileBytes(sicherungsordner() + "/" + sicherungen()[0]), "x\r\n");
}

// The steps of a teacher's full disk, with 0, 1 or 2 pages free: the copy of
// the long list needs two, the editor's short list one. Whatever fails is
// told, and once the disk has room nothing of the long list is lost.
TEST_F(AlleFenster, OnAFullDiskNothingIsLost)
{
    Liste lang;
    for (int i = 1; i <= 400; ++i)
        lang.push_back("1/3*x^3-3*x+" + std::to_string(i));
    const std::string kein = "kein Platz mehr auf dem Datentr\xE4ger";
    for (const int frei : {0, 1, 2}) {
        SCOPED_TRACE("pages free: " + std::to_string(frei));
        KleinesDateisystem platte(ordner.path().toStdString(), "1m");
        if (!platte.gemountet())
            GTEST_SKIP() << "mounting a tmpfs needs root";
        fehler.clear();
        ASSERT_TRUE(QDir(ordner.path()).mkpath(QStringLiteral("programm")));
        starten(ListenBytes(lang));
        platte.Fuellen(frei);

        okMit("cos(x)\n");
        ASSERT_EQ(fehler.size(), 1u);
        EXPECT_EQ(fileBytes(liste()), ListenBytes(lang));
        if (frei < 2) {
            EXPECT_EQ(fehler[0],
                      "Die bisherige Liste kann nicht aufbewahrt werden.\r" + sicherungsordner() +
                          ": " + kein + "\rDie Liste bleibt, wie sie ist.");
            EXPECT_EQ(form1->Funktionsliste(), lang);
            EXPECT_TRUE(sicherungen().empty());
        } else {
            EXPECT_TRUE(fehler[0].starts_with("Die Funktionsliste kann nicht gespeichert werden."))
                << fehler[0];
            EXPECT_NE(fehler[0].find(kein), std::string::npos) << fehler[0];
            EXPECT_EQ(form1->Funktionsliste(), Liste{"cos(x)"});
        }

        platte.leeren();
        setzeTerm("x^3");
        QTest::keyClick(form1->ComboBox1, Qt::Key_Return);
        EXPECT_EQ(fehler.size(), 1u);
        if (frei < 2) {
            EXPECT_EQ(fileBytes(liste()), ListenBytes(ListeErgaenzt(lang, "x^3")));
        } else {
            EXPECT_EQ(fileBytes(liste()), "x^3\r\ncos(x)\r\n");
            ASSERT_EQ(sicherungen().size(), 1u);
            EXPECT_EQ(fileBytes(sicherungsordner() + "/" + sicherungen()[0]), ListenBytes(lang));
        }
        form4.reset();
        form3.reset();
        form2.reset();
        form1.reset();
    }
}

// "Beispiel 4" shows its message in the middle, with a list on its way.
TEST_F(AlleFenster, ACommandSavesItsFinishedListOnce)
{
    starten("x^2\r\n");
    std::vector<std::string> dateiBeiMeldung;
    replaceMessageShower(
        [&](const std::string&) { dateiBeiMeldung.push_back(fileBytes(liste())); });
    form4->Beispiel41->trigger();
    EXPECT_EQ(dateiBeiMeldung, std::vector<std::string>{"x^2\r\n"});
    EXPECT_EQ(fileBytes(liste()), "sin(x)  - x*cos(x)\r\n");
}

TEST_F(AlleFenster, AReplacedListOfTheUserIsKeptForEinlesen)
{
    starten(NeunZeilen);
    setzeTerm("x^2-3");
    form1->Intervallhalbierung->trigger();
    ASSERT_EQ(fileBytes(liste()), "x^2-3\r\n");
    ASSERT_EQ(sicherungen().size(), 1u);
    const std::string gesichert = sicherungsordner() + "/" + sicherungen()[0];
    EXPECT_TRUE(IstSicherungsName(sicherungen()[0])) << sicherungen()[0];
    EXPECT_EQ(fileBytes(gesichert), NeunZeilen);
    EXPECT_EQ(MemoTextAusDateiBytes(fileBytes(gesichert)),
              MemoTextAusListe(ListeAusBytes(NeunZeilen)))
        << "Einlesen gives the nine lines";

    // The bisection steps and the examples replace lists of the program's own.
    for (int i = 0; i < 3; ++i) {
        QTest::mouseClick(form4->Bnext, Qt::LeftButton);
        QTest::mouseClick(form4->BNeu, Qt::LeftButton);
    }
    form1->BeispielListe1->trigger();
    form1->Beispielabschnittweisedefiniert1->trigger();
    EXPECT_EQ(sicherungen().size(), 1u);

    // The user's lines from the list editor are kept when an example replaces them.
    okMit("a*x\nb*x\n");
    EXPECT_EQ(fileBytes(liste()), "a*x\r\nb*x\r\n");
    EXPECT_EQ(sicherungen().size(), 1u) << "OK replaced a list of the program's";
    form1->BeispielListe1->trigger();
    ASSERT_EQ(sicherungen().size(), 2u);
    EXPECT_EQ(fileBytes(sicherungsordner() + "/" + sicherungen()[1]), "a*x\r\nb*x\r\n");

    // A term drawn makes the list the user's again.
    setzeTerm("x^9");
    QTest::keyClick(form1->ComboBox1, Qt::Key_Return);
    form1->Intervallhalbierung->trigger();
    ASSERT_EQ(sicherungen().size(), 3u);
    EXPECT_EQ(fileBytes(sicherungsordner() + "/" + sicherungen()[2]),
              "x^9\r\nx\r\nx^2\r\nx^3\r\nx^4\r\nx^5\r\n1/x\r\n1/x^2\r\n");
}

// A run ended while the example's message box is open has the copy already.
TEST_F(AlleFenster, TheCopyIsWrittenBeforeTheExampleGoesOn)
{
    starten(NeunZeilen);
    std::vector<std::vector<std::string>> beiMeldung;
    replaceMessageShower([&](const std::string&) { beiMeldung.push_back(sicherungen()); });
    form1->BeispielListe1->trigger();
    ASSERT_EQ(beiMeldung.size(), 1u);
    ASSERT_EQ(beiMeldung[0].size(), 1u);
    EXPECT_EQ(fileBytes(sicherungsordner() + "/" + beiMeldung[0][0]), NeunZeilen);
}

TEST_F(AlleFenster, NothingIsKeptOfAnEmptyOrUnchangedList)
{
    starten("");
    form1->BeispielListe1->trigger();
    EXPECT_TRUE(sicherungen().empty()) << "the list was empty";

    okMit("x\nx^2\n");
    okMit("x\nx^2\n");
    EXPECT_TRUE(sicherungen().empty()) << "the list stayed as it was";

    okMit("x^2\n");
    EXPECT_EQ(sicherungen().size(), 1u);
}
