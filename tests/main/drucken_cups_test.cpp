// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the graph through a real scheduler: a private cupsd whose default
// queue hands each job's bytes to the test.
#include "Fenster.h"
#include "GedruckteSeite.h"

#include "tests/support/PrivateCupsd.h"

#include <QElapsedTimer>
#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QProgressDialog>
#include <QTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <optional>
#include <stdexcept>
#include <thread>

TEST_F(Fenster, ThePrintedGraphReachesTheDefaultQueueAsOnePage)
{
    // Before the first printer lookup of this program: CUPS keeps the server it found.
    PrivateCupsd cups;
    replacePrinter(vorigerDrucker);
    erstellen(false);
    setzeTerm("x");

    form1->SchaubilddruckenmitText1->trigger();

    ASSERT_TRUE(fehler.empty()) << fehler.front();
    const std::vector<std::string> auftraege = cups.waitForJobs(1);
    ASSERT_EQ(auftraege.size(), 1u);
    // The command hands its jobs to the scheduler before it ends.
    EXPECT_EQ(cups.jobNames(), std::vector<std::string>{"Schaubild"}) << "one job only";
    ASSERT_EQ(auftraege[0].rfind("%PDF", 0), 0u);

    const QString pdf = ordner.path() + "/auftrag.pdf";
    QFile datei(pdf);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(auftraege[0].data(), static_cast<qint64>(auftraege[0].size()));
    datei.close();
    // The default printer's page: A4 at 96 dpi, printable from (13, 13).
    QPrinter standard;
    PruefeSeiteMitGeradeX(GerendertePdfSeite(pdf, ordner.path() + "/auftrag"),
                          standard.pageLayout().paintRectPixels(standard.resolution()));

    // The next job begins as well.
    form1->Schaubilddrucken1->trigger();
    EXPECT_TRUE(fehler.empty());
    EXPECT_EQ(cups.waitForJobs(2).size(), 2u);
    EXPECT_EQ(cups.jobNames(), (std::vector<std::string>{"Schaubild", "Schaubild"}));
}

namespace {

// A print scheduler that takes connections and never answers: a socket that
// listens in a folder of the test's own and accepts nobody.
class StummerPlaner {
public:
    explicit StummerPlaner(const std::string& Pfad) : pfad_(Pfad)
    {
        sockaddr_un adresse{};
        adresse.sun_family = AF_UNIX;
        std::strncpy(adresse.sun_path, Pfad.c_str(), sizeof adresse.sun_path - 1);
        if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0 ||
            listen(fd_, 16) != 0)
            throw std::runtime_error("cannot listen on " + Pfad);
    }
    ~StummerPlaner()
    {
        close(fd_);
        unlink(pfad_.c_str());
    }
    StummerPlaner(const StummerPlaner&) = delete;
    StummerPlaner& operator=(const StummerPlaner&) = delete;

private:
    std::string pfad_;
    int fd_ = socket(AF_UNIX, SOCK_STREAM, 0);
};

// The main window with the term "x", its printer a scheduler that never answers.
class StummerPlanerFenster : public Fenster {
protected:
    void SetUp() override
    {
        Fenster::SetUp();
        const std::string sockel = (ordner.path() + "/cups.sock").toStdString();
        planer.emplace(sockel);
        replacePrinter(vorigerDrucker);
        unsetenv("LPDEST");
        unsetenv("PRINTER");
        setenv("CUPS_SERVER", sockel.c_str(), 1);
        erstellen(false);
        setzeTerm("x");
    }

    std::optional<StummerPlaner> planer;
};

} // namespace

TEST_F(StummerPlanerFenster, ASchedulerThatNeverAnswersLeavesTheWindowsResponsiveAndSaysSoInTime)
{
    // Ticks every 10 ms; a main thread that blocks shows as a long pause.
    QElapsedTimer uhr;
    qint64 letzterTakt = 0;
    qint64 laengstePause = 0;
    QTimer takt;
    QObject::connect(&takt, &QTimer::timeout, [&] {
        laengstePause = std::max(laengstePause, uhr.elapsed() - letzterTakt);
        letzterTakt = uhr.elapsed();
    });
    QString hinweis;
    QTimer dialogSuchen;
    QObject::connect(&dialogSuchen, &QTimer::timeout, [&] {
        if (auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget()))
            hinweis = dialog->windowTitle() + ": " + dialog->labelText();
    });
    uhr.start();
    takt.start(10);
    dialogSuchen.start(50);
    form1->Schaubilddrucken1->trigger();
    const qint64 dauer = uhr.elapsed();

    EXPECT_EQ(fehler, std::vector<std::string>{silentSchedulerText});
    EXPECT_EQ(silentSchedulerText, "Das Drucksystem antwortet nicht. Es wurde nichts gedruckt.");
    EXPECT_LT(laengstePause, 1000) << "the main thread blocked";
    EXPECT_GE(dauer, 9000) << "gave up too soon";
    EXPECT_LT(dauer, 15000) << "the error came late";
    EXPECT_EQ(hinweis, QString::fromUtf8("Drucken: Der Drucker wird gesucht \u2026"));
    unsetenv("CUPS_SERVER");
}

TEST_F(StummerPlanerFenster, AbbrechenEndsTheSearchForASilentSchedulerWithoutAMessage)
{
    QTimer dialogSuchen;
    QObject::connect(&dialogSuchen, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr)
            return;
        dialogSuchen.stop();
        auto* abbrechen = dialog->findChild<QPushButton*>();
        ASSERT_NE(abbrechen, nullptr);
        EXPECT_EQ(abbrechen->text(), QStringLiteral("Abbrechen"));
        QTest::mouseClick(abbrechen, Qt::LeftButton);
    });
    dialogSuchen.start(50);
    QElapsedTimer uhr;
    uhr.start();
    form1->Schaubilddrucken1->trigger();
    EXPECT_LT(uhr.elapsed(), 5000);
    EXPECT_FALSE(dialogSuchen.isActive()) << "the dialog showed";
    EXPECT_TRUE(fehler.empty());
    unsetenv("CUPS_SERVER");
}
