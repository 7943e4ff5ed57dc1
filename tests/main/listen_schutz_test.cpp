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

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>

#include <filesystem>
#include <sys/resource.h>

namespace fs = std::filesystem;

namespace {

const std::string NeunZeilen = "x\r\nx^2\r\nx^3\r\n1/x\r\nsin(x)\r\ncos(x)\r\nexp(x)\r\nln(x)\r\n"
                               "Kreis  1 0 1/10 clred\r\n";

std::string bytesVon(const std::string& pfad) { return readFile(pfad).bytes; }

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

TEST_F(AlleFenster, ACommandThatCannotSaveLeavesTheLastGoodFile)
{
    const std::string gut = "1/3*x^3-3*x\r\nx\r\n";
    starten(gut);
    ASSERT_EQ(bytesVon(liste()), gut);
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
        befehl();
        // Offscreen, what the command left to do is queued by now: the main
        // window's painting among it.
        QCoreApplication::processEvents();
        EXPECT_EQ(bytesVon(liste()), gut) << was;
    }
    EXPECT_EQ(form1->Funktionsliste(), Liste{"x^3-2*x-5"}) << "the screen goes on as ever";
    EXPECT_TRUE(fehler.empty());
}

// "Beispiel 4" shows its message in the middle, with a list on its way.
TEST_F(AlleFenster, ACommandSavesItsFinishedListOnce)
{
    starten("x^2\r\n");
    std::vector<std::string> dateiBeiMeldung;
    replaceMessageShower([&](const std::string&) { dateiBeiMeldung.push_back(bytesVon(liste())); });
    form4->Beispiel41->trigger();
    EXPECT_EQ(dateiBeiMeldung, std::vector<std::string>{"x^2\r\n"});
    EXPECT_EQ(bytesVon(liste()), "sin(x)  - x*cos(x)\r\n");
}

TEST_F(AlleFenster, AReplacedListOfTheUserIsKeptForEinlesen)
{
    starten(NeunZeilen);
    setzeTerm("x^2-3");
    form1->Intervallhalbierung->trigger();
    ASSERT_EQ(bytesVon(liste()), "x^2-3\r\n");
    ASSERT_EQ(sicherungen().size(), 1u);
    const std::string gesichert = sicherungsordner() + "/" + sicherungen()[0];
    EXPECT_TRUE(IstSicherungsName(sicherungen()[0])) << sicherungen()[0];
    EXPECT_EQ(bytesVon(gesichert), NeunZeilen);
    EXPECT_EQ(MemoTextAusDateiBytes(bytesVon(gesichert)),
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
    EXPECT_EQ(bytesVon(liste()), "a*x\r\nb*x\r\n");
    EXPECT_EQ(sicherungen().size(), 1u) << "OK replaced a list of the program's";
    form1->BeispielListe1->trigger();
    ASSERT_EQ(sicherungen().size(), 2u);
    EXPECT_EQ(bytesVon(sicherungsordner() + "/" + sicherungen()[1]), "a*x\r\nb*x\r\n");

    // A term drawn makes the list the user's again.
    setzeTerm("x^9");
    QTest::keyClick(form1->ComboBox1, Qt::Key_Return);
    form1->Intervallhalbierung->trigger();
    ASSERT_EQ(sicherungen().size(), 3u);
    EXPECT_EQ(bytesVon(sicherungsordner() + "/" + sicherungen()[2]),
              "x^9\r\nx\r\nx^2\r\nx^3\r\nx^4\r\nx^5\r\n1/x\r\n1/x^2\r\n");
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
