// Printing the graph through a real scheduler: a private cupsd whose default
// queue hands each job's bytes to the test.
#include "Fenster.h"
#include "GedruckteSeite.h"

#include "tests/support/PrivateCupsd.h"

#include <QFile>
#include <QPageLayout>
#include <QPrinter>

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
