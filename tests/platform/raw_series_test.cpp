// SPDX-License-Identifier: GPL-3.0-or-later
// The series of raw jobs against a scripted scheduler.
#include "platform/RawSeries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>

namespace {

using namespace std::chrono_literals;

// Answers each job with the answers scripted for it, one per try; a job
// without a script is taken. Every try is noted.
struct Planer {
    // Script per job data; each try uses the front answer. Data without an entry gets an empty
    // deque through operator[] and is therefore taken.
    std::map<std::string, std::deque<RawAnswer>> Antworten;
    // Every try in order, repeats after Full included.
    std::vector<std::string> Versuche;
    // Only tries answered Taken, so these are the jobs that reached the queue.
    std::vector<std::string> Genommen;
    // Runs after the try is noted and before the answer, so a test can set cancel while a given
    // job is being tried.
    std::function<void()> BeiVersuch;

    RawAnswer operator()(const std::string& Daten)
    {
        Versuche.push_back(Daten);
        if (BeiVersuch)
            BeiVersuch();
        // The last scripted answer stays.
        auto& antworten = Antworten[Daten];
        // For example, the script {Full, Full, Taken} answers Full, Full, Taken and then Taken
        // from there on; {Full} answers Full every time, because a lone answer is never popped.
        const RawAnswer antwort = antworten.empty() ? RawAnswer::Taken : antworten.front();
        if (antworten.size() > 1)
            antworten.pop_front();
        if (antwort == RawAnswer::Taken)
            Genommen.push_back(Daten);
        return antwort;
    }
};

const std::vector<std::string> Drei = {"a", "b", "c"};

} // namespace

// The fourth argument bounds how long a job answered Full keeps being tried; 10s is enough for
// these scripts to reach Taken.
TEST(sendSeries, SendsEveryJobOnceInOrderAndWaitsOutAFullQueue)
{
    struct Case {
        const char* name;
        std::vector<std::string> auftraege;
        std::map<std::string, std::deque<RawAnswer>> antworten;
        std::vector<std::string> versuche;
    };
    const RawAnswer voll = RawAnswer::Full;
    // In "full twice", b is tried three times before c, which makes five tries but still three
    // jobs taken.
    const Case cases[] = {
        {"all taken", Drei, {}, Drei},
        {"none", {}, {}, {}},
        // The refused job goes again, and nothing overtakes it.
        {"full twice", Drei, {{"b", {voll, voll, RawAnswer::Taken}}}, {"a", "b", "b", "b", "c"}},
        {"full at the first and the last",
         Drei,
         {{"a", {voll, RawAnswer::Taken}}, {"c", {voll, RawAnswer::Taken}}},
         {"a", "a", "b", "c", "c"}},
    };
    for (const auto& c : cases) {
        // std::ref makes sendSeries call this planer, not a copy, so the tries it records can be
        // read after the call.
        Planer planer{c.antworten, {}, {}, {}};
        SeriesProgress stand;
        EXPECT_EQ(sendSeries(c.auftraege, std::ref(planer), stand, 10s, 1ms), SeriesOutcome::Sent)
            << c.name;
        EXPECT_EQ(planer.Versuche, c.versuche) << c.name;
        EXPECT_EQ(planer.Genommen, c.auftraege) << c.name;
        // sent counts jobs taken, not tries: 3 in "full twice" despite 5 tries.
        EXPECT_EQ(stand.sent, c.auftraege.size()) << c.name;
    }
}

// With a 50ms bound, a b that stays Full ends the series as Refused, just like an outright
// refusal, and c is never tried.
TEST(sendSeries, StopsAtARefusalAndAtAQueueThatStaysFull)
{
    struct Case {
        const char* name;
        std::deque<RawAnswer> antwortenAufB;
    };
    const Case cases[] = {
        {"refused", {RawAnswer::Refused}},
        {"full, then refused", {RawAnswer::Full, RawAnswer::Refused}},
        {"full for good", {RawAnswer::Full}},
    };
    for (const auto& c : cases) {
        Planer planer{{{"b", c.antwortenAufB}}, {}, {}, {}};
        SeriesProgress stand;
        EXPECT_EQ(sendSeries(Drei, std::ref(planer), stand, 50ms, 1ms), SeriesOutcome::Refused)
            << c.name;
        EXPECT_EQ(planer.Genommen, std::vector<std::string>{"a"}) << c.name;
        EXPECT_EQ(planer.Versuche.back(), "b") << c.name << ": nothing after the refused job";
        EXPECT_EQ(stand.sent, 1u) << c.name;
    }
}

// cancel is set during b's try. Without Full, b is taken and the series stops before c (sent 2).
// With Full, b is not taken and is not tried again (sent 1).
TEST(sendSeries, AbbrechenStopsBeforeTheNextTry)
{
    for (bool voll : {false, true}) {
        Planer planer;
        if (voll)
            planer.Antworten["b"] = {RawAnswer::Full};
        SeriesProgress stand;
        planer.BeiVersuch = [&] {
            if (planer.Versuche.back() == "b")
                stand.cancel = true;
        };
        EXPECT_EQ(sendSeries(Drei, std::ref(planer), stand, 10s, 1ms), SeriesOutcome::Cancelled);
        EXPECT_EQ(planer.Versuche, (std::vector<std::string>{"a", "b"})) << voll;
        EXPECT_EQ(stand.sent, voll ? 1u : 2u);
    }
}

// The last job "\f" ends the page; lines counts lines taken and ended tells whether "\f" was
// taken. Once a line was taken, "\f" is tried even after a refusal or a lasting Full; a page of
// only "\f" tries it directly.
TEST(sendPage, APageThatWasBegunIsEndedWhateverStoppedItsLines)
{
    const std::vector<std::string> seite = {"a", "b", "c", "\f"};
    const RawAnswer voll = RawAnswer::Full;
    const RawAnswer abgelehnt = RawAnswer::Refused;
    struct Case {
        const char* name;
        std::vector<std::string> auftraege;
        std::map<std::string, std::deque<RawAnswer>> antworten;
        SeriesOutcome ausgang;
        std::size_t zeilen;
        bool beendet;
        std::vector<std::string> genommen;
    };
    const Case cases[] = {
        {"all taken", seite, {}, SeriesOutcome::Sent, 3, true, seite},
        {"only the page end", {"\f"}, {}, SeriesOutcome::Sent, 0, true, {"\f"}},
        {"a line refused",
         seite,
         {{"b", {abgelehnt}}},
         SeriesOutcome::Refused,
         1,
         true,
         {"a", "\f"}},
        {"a line refused, then the page end",
         seite,
         {{"c", {abgelehnt}}, {"\f", {abgelehnt}}},
         SeriesOutcome::Refused,
         2,
         false,
         {"a", "b"}},
        // Full for good: the page end gets one try, not another wait.
        {"the queue stays full",
         seite,
         {{"b", {voll}}, {"\f", {voll}}},
         SeriesOutcome::Refused,
         1,
         false,
         {"a"}},
        // Nothing begun, nothing to end.
        {"the first line refused",
         seite,
         {{"a", {abgelehnt}}},
         SeriesOutcome::Refused,
         0,
         false,
         {}},
        {"the page end refused",
         seite,
         {{"\f", {abgelehnt}}},
         SeriesOutcome::Refused,
         3,
         false,
         {"a", "b", "c"}},
        {"the page end refused alone",
         {"\f"},
         {{"\f", {abgelehnt}}},
         SeriesOutcome::Refused,
         0,
         false,
         {}},
    };
    // The 50ms bound lets the "stays full" case give up quickly.
    for (const auto& c : cases) {
        Planer planer{c.antworten, {}, {}, {}};
        SeriesProgress stand;
        const PageOutcome ausgang = sendPage(c.auftraege, std::ref(planer), stand, 50ms, 1ms);
        EXPECT_EQ(ausgang.outcome, c.ausgang) << c.name;
        EXPECT_EQ(ausgang.lines, c.zeilen) << c.name;
        EXPECT_EQ(ausgang.ended, c.beendet) << c.name;
        EXPECT_EQ(planer.Genommen, c.genommen) << c.name;
        // sent counts every job taken, the page end included.
        EXPECT_EQ(stand.sent, c.genommen.size()) << c.name;
        EXPECT_EQ(std::count(planer.Versuche.begin(), planer.Versuche.end(), "\f"),
                  c.zeilen > 0 || c.auftraege.size() == 1 ? 1 : 0)
            << c.name << ": the page end is tried once, and only on a page begun";
    }
}

// A cancel set during a line's try still lets that line be taken, stops the remaining lines and
// sends "\f". Set during "\f", it comes too late and the outcome is Sent.
TEST(sendPage, AbbrechenStillEndsThePageThatWasBegun)
{
    struct Case {
        const char* name;
        const char* abbrechenBei;
        SeriesOutcome ausgang;
        std::size_t zeilen;
        std::vector<std::string> genommen;
    };
    const Case cases[] = {
        {"at a line", "b", SeriesOutcome::Cancelled, 2, {"a", "b", "\f"}},
        {"at the first line", "a", SeriesOutcome::Cancelled, 1, {"a", "\f"}},
        // Too late to stop anything: the page is whole.
        {"at the page end", "\f", SeriesOutcome::Sent, 3, {"a", "b", "c", "\f"}},
    };
    for (const auto& c : cases) {
        Planer planer;
        SeriesProgress stand;
        planer.BeiVersuch = [&] {
            if (planer.Versuche.back() == c.abbrechenBei)
                stand.cancel = true;
        };
        const PageOutcome ausgang =
            sendPage({"a", "b", "c", "\f"}, std::ref(planer), stand, 10s, 1ms);
        EXPECT_EQ(ausgang.outcome, c.ausgang) << c.name;
        EXPECT_EQ(ausgang.lines, c.zeilen) << c.name;
        EXPECT_TRUE(ausgang.ended) << c.name;
        EXPECT_EQ(planer.Genommen, c.genommen) << c.name;
    }
}
