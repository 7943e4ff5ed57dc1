// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/PrivateCupsd.h"

#include <cups/cups.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

namespace {

// Sends the bytes as one raw job to the default queue of the current scheduler.
void sendRaw(const char* title, const std::string& bytes)
{
    const char* queue = cupsGetDefault();
    ASSERT_NE(queue, nullptr);
    // A failed ASSERT in this void helper returns only from the helper, so the calling test goes
    // on and fails later at waitForJobs.
    int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue, title, 0, nullptr);
    ASSERT_GT(job, 0) << cupsLastErrorString();
    // CUPS_FORMAT_RAW asks the scheduler to pass the bytes unfiltered; the last argument 1 marks
    // this as the job's only document, and HTTP_STATUS_CONTINUE means it is ready for data.
    ASSERT_EQ(cupsStartDocument(CUPS_HTTP_DEFAULT, queue, job, title, CUPS_FORMAT_RAW, 1),
              HTTP_STATUS_CONTINUE);
    ASSERT_EQ(cupsWriteRequestData(CUPS_HTTP_DEFAULT, bytes.data(), bytes.size()),
              HTTP_STATUS_CONTINUE);
    ASSERT_EQ(cupsFinishDocument(CUPS_HTTP_DEFAULT, queue), IPP_STATUS_OK);
}

} // namespace

TEST(PrivateCupsd, DeliversEachRawJobByteForByte)
{
    PrivateCupsd cupsd;
    EXPECT_EQ(std::getenv("CUPS_SERVER"), cupsd.socketPath());
    EXPECT_STREQ(cupsGetDefault(), "TestRaw");

    // The explicit length keeps the NUL and the "end" after it: a, CR, LF, three high bytes, NUL,
    // e, n, d make 10; without it the string would stop at the NUL.
    const std::string first("a\r\n\xE4\xF6\xFC\0end", 10);
    sendRaw("One", first);
    sendRaw("Two", "\f");
    auto jobs = cupsd.waitForJobs(2);
    ASSERT_EQ(jobs.size(), 2u);
    // The jobs come back in the order they were sent.
    EXPECT_EQ(jobs[0], first);
    EXPECT_EQ(jobs[1], "\f");
    EXPECT_EQ(cupsd.jobNames(), (std::vector<std::string>{"One", "Two"}));
}

TEST(PrivateCupsd, ClearDefaultLeavesNoDefaultDestination)
{
    PrivateCupsd cupsd;
    cupsd.clearDefault();
    // A null name asks for the default destination, so nothing comes back once the default is
    // cleared.
    EXPECT_EQ(cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr), nullptr);
    EXPECT_TRUE(cupsd.jobNames().empty());
}

TEST(PrivateCupsd, LeavesNothingBehind)
{
    std::string folder;
    pid_t pid = -1;
    {
        PrivateCupsd cupsd;
        folder = cupsd.folder();
        pid = cupsd.schedulerPid();
        ASSERT_TRUE(std::filesystem::exists(folder));
        // Signal 0 sends nothing and only checks that the process exists.
        ASSERT_EQ(kill(pid, 0), 0);
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_NE(kill(pid, 0), 0);
    EXPECT_EQ(std::getenv("CUPS_SERVER"), nullptr);
}

TEST(PrivateCupsd, TwoSchedulersOneAfterTheOther)
{
    // The second round checks that a new scheduler starts once the first is gone, and that it sees
    // only its own job.
    for (int round = 0; round < 2; ++round) {
        PrivateCupsd cupsd;
        sendRaw("Round", std::to_string(round));
        auto jobs = cupsd.waitForJobs(1);
        ASSERT_EQ(jobs.size(), 1u);
        EXPECT_EQ(jobs[0], std::to_string(round));
    }
}
