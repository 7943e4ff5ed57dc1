// SPDX-License-Identifier: GPL-3.0-or-later
// Raw jobs against a scheduler of the test's own.
#include "platform/RawPrint.h"
#include "tests/support/PrivateCupsd.h"

#include <gtest/gtest.h>

#include <cstdlib>

// PrivateCupsd runs a scheduler for this test alone; queue() names the queue where the jobs must
// land.
TEST(printRaw, DeliversTheBytesUnchangedAsOneJobNamedMyDocument)
{
    PrivateCupsd cupsd;
    // The explicit length keeps the embedded \0, which a C-string constructor would stop at, so
    // the check covers bytes after a zero.
    const std::string daten("      Gau\xDF \xE4\xF6\xFC\r\n\f\0x", 18);
    EXPECT_TRUE(printRaw(cupsd.queue(), daten.data(), int(daten.size())));
    // Only the count given goes out.
    EXPECT_TRUE(printRaw(cupsd.queue(), "abcdef", 3));
    // The index checks below assume the jobs come back in the order they were sent.
    const auto jobs = cupsd.waitForJobs(2);
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0], daten);
    EXPECT_EQ(jobs[1], "abc");
    // Every job gets the fixed name "My Document", whatever its data.
    EXPECT_EQ(cupsd.jobNames(), (std::vector<std::string>{"My Document", "My Document"}));
}

TEST(printRaw, AQueueThatCannotTakeAJobGivesFalseAndNoJob)
{
    PrivateCupsd cupsd;
    struct Case {
        std::string name;
        const char* daten;
        int anzahl;
    };
    // An unknown queue, an empty name, a negative count and null data must each give false; the
    // check after the loop confirms that none of them left a job behind.
    const Case cases[] = {
        {"GibtEsNicht", "x", 1},
        {"", "x", 1},
        {cupsd.queue(), "x", -1},
        {cupsd.queue(), nullptr, 1},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(printRaw(c.name, c.daten, c.anzahl)) << c.name << " " << c.anzahl;
    EXPECT_TRUE(cupsd.jobNames().empty());
}

TEST(printRaw, NoSchedulerGivesFalse)
{
    // A socket path that does not exist, with LPDEST and PRINTER cleared, leaves neither a
    // scheduler nor a destination. CUPS_SERVER is unset at the end so later tests reach their own
    // scheduler.
    setenv("CUPS_SERVER", "/nonexistent/cups.sock", 1);
    unsetenv("LPDEST");
    unsetenv("PRINTER");
    EXPECT_FALSE(printRaw("TestRaw", "x", 1));
    EXPECT_EQ(defaultPrinter(), "");
    // When nothing can be reached, printRawText answers Refused, not Full.
    EXPECT_EQ(printRawText("x"), RawAnswer::Refused) << "nothing to reach";
    unsetenv("CUPS_SERVER");
}

TEST(printRawText, GoesToTheDefaultDestination)
{
    PrivateCupsd cupsd;
    // With neither PRINTER nor LPDEST set, the default comes from the private scheduler's default
    // queue.
    EXPECT_EQ(defaultPrinter(), cupsd.queue());
    EXPECT_EQ(printRawText("      line 1\r\n"), RawAnswer::Taken);
    EXPECT_EQ(printRawText("\f"), RawAnswer::Taken);
    const auto jobs = cupsd.waitForJobs(2);
    EXPECT_EQ(jobs, (std::vector<std::string>{"      line 1\r\n", "\f"}));
}

TEST(printRawText, HonoursLpdestAndPrinterAsThePrintSystemDoes)
{
    PrivateCupsd cupsd;
    // A PRINTER that names a queue the scheduler lacks gives "" and no fallback; once PRINTER is
    // gone, LPDEST is honoured.
    setenv("PRINTER", "GibtEsNicht", 1);
    EXPECT_EQ(defaultPrinter(), "");
    unsetenv("PRINTER");
    setenv("LPDEST", cupsd.queue().c_str(), 1);
    EXPECT_EQ(defaultPrinter(), cupsd.queue());
    unsetenv("LPDEST");
}

TEST(printRawText, WithoutADefaultDestinationNothingIsSent)
{
    PrivateCupsd cupsd;
    // With no default queue both texts are Refused, and the scheduler receives neither a job nor
    // any data.
    cupsd.clearDefault();
    EXPECT_EQ(defaultPrinter(), "");
    EXPECT_EQ(printRawText("      line 1\r\n"), RawAnswer::Refused);
    EXPECT_EQ(printRawText("\f"), RawAnswer::Refused);
    EXPECT_TRUE(cupsd.jobNames().empty());
    EXPECT_TRUE(cupsd.received().empty());
}

TEST(sendRawJob, TellsAFullQueueFromARefusal)
{
    // A stopped queue keeps its jobs: the third of at most two does not fit.
    PrivateCupsd cupsd("TestRaw", 2);
    // The stopped queue holds its jobs, so with room for two the third is answered Full, while an
    // unknown queue is answered Refused; only two jobs exist.
    cupsd.stopQueue();
    EXPECT_EQ(sendRawJob(cupsd.queue(), "1"), RawAnswer::Taken);
    EXPECT_EQ(sendRawJob(cupsd.queue(), "2"), RawAnswer::Taken);
    EXPECT_EQ(sendRawJob(cupsd.queue(), "3"), RawAnswer::Full);
    EXPECT_EQ(sendRawJob("GibtEsNicht", "3"), RawAnswer::Refused);
    EXPECT_EQ(cupsd.jobNames().size(), 2u);
}
