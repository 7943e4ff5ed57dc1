// SPDX-License-Identifier: GPL-3.0-or-later
// Raw jobs against a scheduler of the test's own.
#include "platform/RohDrucken.h"
#include "tests/support/PrivateCupsd.h"

#include <gtest/gtest.h>

#include <cstdlib>

// PrivateCupsd runs a scheduler for this test alone; queue() names the queue where the jobs must
// land.
TEST(RohDrucken, DeliversTheBytesUnchangedAsOneJobNamedMyDocument)
{
    PrivateCupsd cupsd;
    // The explicit length keeps the embedded \0, which a C-string constructor would stop at, so
    // RohDrucken has to send bytes after a zero.
    const std::string daten("      Gau\xDF \xE4\xF6\xFC\r\n\f\0x", 18);
    EXPECT_TRUE(RohDrucken(cupsd.queue(), daten.data(), int(daten.size())));
    // Only the count given goes out.
    EXPECT_TRUE(RohDrucken(cupsd.queue(), "abcdef", 3));
    // The index checks below assume the jobs come back in the order they were sent.
    const auto jobs = cupsd.waitForJobs(2);
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0], daten);
    EXPECT_EQ(jobs[1], "abc");
    // Both jobs carry the fixed name "My Document", whatever their data.
    EXPECT_EQ(cupsd.jobNames(), (std::vector<std::string>{"My Document", "My Document"}));
}

TEST(RohDrucken, AQueueThatCannotTakeAJobGivesFalseAndNoJob)
{
    PrivateCupsd cupsd;
    struct Case {
        std::string name;
        const char* daten;
        int anzahl;
    };
    // An unknown queue, an empty name, a negative count and null data must each give false; the
    // check after the loop confirms that none of them left a job.
    const Case cases[] = {
        {"GibtEsNicht", "x", 1},
        {"", "x", 1},
        {cupsd.queue(), "x", -1},
        {cupsd.queue(), nullptr, 1},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(RohDrucken(c.name, c.daten, c.anzahl)) << c.name << " " << c.anzahl;
    EXPECT_TRUE(cupsd.jobNames().empty());
}

TEST(RohDrucken, NoSchedulerGivesFalse)
{
    // A socket path that does not exist, with LPDEST and PRINTER cleared, leaves no scheduler and
    // no destination; CUPS_SERVER is unset afterwards so later tests reach their own.
    setenv("CUPS_SERVER", "/nonexistent/cups.sock", 1);
    unsetenv("LPDEST");
    unsetenv("PRINTER");
    EXPECT_FALSE(RohDrucken("TestRaw", "x", 1));
    EXPECT_EQ(StandardDrucker(), "");
    // With nothing to reach, TextDrucken answers Abgelehnt rather than Voll.
    EXPECT_EQ(TextDrucken("x"), RohAntwort::Abgelehnt) << "nothing to reach";
    unsetenv("CUPS_SERVER");
}

TEST(TextDrucken, GoesToTheDefaultDestination)
{
    PrivateCupsd cupsd;
    // With neither PRINTER nor LPDEST set, StandardDrucker gives the private scheduler's default
    // queue.
    EXPECT_EQ(StandardDrucker(), cupsd.queue());
    EXPECT_EQ(TextDrucken("      line 1\r\n"), RohAntwort::Genommen);
    EXPECT_EQ(TextDrucken("\f"), RohAntwort::Genommen);
    const auto jobs = cupsd.waitForJobs(2);
    EXPECT_EQ(jobs, (std::vector<std::string>{"      line 1\r\n", "\f"}));
}

TEST(TextDrucken, HonoursLpdestAndPrinterAsThePrintSystemDoes)
{
    PrivateCupsd cupsd;
    // A PRINTER that names a queue the scheduler lacks gives "" without any fallback; once PRINTER
    // is gone, LPDEST is honoured.
    setenv("PRINTER", "GibtEsNicht", 1);
    EXPECT_EQ(StandardDrucker(), "");
    unsetenv("PRINTER");
    setenv("LPDEST", cupsd.queue().c_str(), 1);
    EXPECT_EQ(StandardDrucker(), cupsd.queue());
    unsetenv("LPDEST");
}

TEST(TextDrucken, WithoutADefaultDestinationNothingIsSent)
{
    PrivateCupsd cupsd;
    // With no default queue both texts get Abgelehnt, and the scheduler receives neither a job nor
    // any data.
    cupsd.clearDefault();
    EXPECT_EQ(StandardDrucker(), "");
    EXPECT_EQ(TextDrucken("      line 1\r\n"), RohAntwort::Abgelehnt);
    EXPECT_EQ(TextDrucken("\f"), RohAntwort::Abgelehnt);
    EXPECT_TRUE(cupsd.jobNames().empty());
    EXPECT_TRUE(cupsd.received().empty());
}

TEST(RohAuftrag, TellsAFullQueueFromARefusal)
{
    // A stopped queue keeps its jobs: the third of at most two does not fit.
    PrivateCupsd cupsd("TestRaw", 2);
    // The stopped queue holds its jobs, so with room for two the third gets Voll, while an unknown
    // queue gets Abgelehnt; only two jobs exist.
    cupsd.stopQueue();
    EXPECT_EQ(RohAuftrag(cupsd.queue(), "1"), RohAntwort::Genommen);
    EXPECT_EQ(RohAuftrag(cupsd.queue(), "2"), RohAntwort::Genommen);
    EXPECT_EQ(RohAuftrag(cupsd.queue(), "3"), RohAntwort::Voll);
    EXPECT_EQ(RohAuftrag("GibtEsNicht", "3"), RohAntwort::Abgelehnt);
    EXPECT_EQ(cupsd.jobNames().size(), 2u);
}
