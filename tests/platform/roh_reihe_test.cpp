// SPDX-License-Identifier: GPL-3.0-or-later
// The series of raw jobs against a scripted scheduler.
#include "platform/RohReihe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>

namespace {

using namespace std::chrono_literals;

// Answers each job with the answers scripted for it, one per try; a job
// without a script is taken. Every try is noted.
struct Planer {
    // Script per job data, front answer per try; data without an entry gets an empty deque through
    // operator[] and is therefore taken.
    std::map<std::string, std::deque<RohAntwort>> Antworten;
    // Every try in order, repeats after Voll included.
    std::vector<std::string> Versuche;
    // Only tries answered Genommen, so these are the jobs that reached the queue.
    std::vector<std::string> Genommen;
    // Runs after the try is noted and before the answer, so a test can set Abbrechen while a given
    // job is being tried.
    std::function<void()> BeiVersuch;

    RohAntwort operator()(const std::string& Daten)
    {
        Versuche.push_back(Daten);
        if (BeiVersuch)
            BeiVersuch();
        // The last scripted answer stays.
        auto& antworten = Antworten[Daten];
        // For example, {Voll, Voll, Genommen} answers Voll, Voll, Genommen and then Genommen from
        // there on; {Voll} answers Voll every time, because a lone answer is never popped.
        const RohAntwort antwort = antworten.empty() ? RohAntwort::Genommen : antworten.front();
        if (antworten.size() > 1)
            antworten.pop_front();
        if (antwort == RohAntwort::Genommen)
            Genommen.push_back(Daten);
        return antwort;
    }
};

const std::vector<std::string> Drei = {"a", "b", "c"};

} // namespace

// The fourth argument bounds how long a job answered Voll keeps being tried; 10s is enough for
// these scripts to reach Genommen.
TEST(ReiheSenden, SendsEveryJobOnceInOrderAndWaitsOutAFullQueue)
{
    struct Case {
        const char* name;
        std::vector<std::string> auftraege;
        std::map<std::string, std::deque<RohAntwort>> antworten;
        std::vector<std::string> versuche;
    };
    const RohAntwort voll = RohAntwort::Voll;
    const Case cases[] = {
        {"all taken", Drei, {}, Drei},
        {"none", {}, {}, {}},
        // The refused job goes again, and nothing overtakes it.
        {"full twice",
         Drei,
         {{"b", {voll, voll, RohAntwort::Genommen}}},
         {"a", "b", "b", "b", "c"}},
        {"full at the first and the last",
         Drei,
         {{"a", {voll, RohAntwort::Genommen}}, {"c", {voll, RohAntwort::Genommen}}},
         {"a", "a", "b", "c", "c"}},
    };
    for (const auto& c : cases) {
        // std::ref makes ReiheSenden call this planer, not a copy, so its record can be read after
        // the call.
        Planer planer{c.antworten, {}, {}, {}};
        Reihenstand stand;
        EXPECT_EQ(ReiheSenden(c.auftraege, std::ref(planer), stand, 10s, 1ms),
                  Reihenausgang::Gesendet)
            << c.name;
        EXPECT_EQ(planer.Versuche, c.versuche) << c.name;
        EXPECT_EQ(planer.Genommen, c.auftraege) << c.name;
        // Gesendet counts jobs taken, not tries: 3 in "full twice" despite 5 tries.
        EXPECT_EQ(stand.Gesendet, c.auftraege.size()) << c.name;
    }
}

// With a 50ms bound, a b that stays Voll ends the series as Abgelehnt, just like an outright
// refusal, and c is never tried.
TEST(ReiheSenden, StopsAtARefusalAndAtAQueueThatStaysFull)
{
    struct Case {
        const char* name;
        std::deque<RohAntwort> antwortenAufB;
    };
    const Case cases[] = {
        {"refused", {RohAntwort::Abgelehnt}},
        {"full, then refused", {RohAntwort::Voll, RohAntwort::Abgelehnt}},
        {"full for good", {RohAntwort::Voll}},
    };
    for (const auto& c : cases) {
        Planer planer{{{"b", c.antwortenAufB}}, {}, {}, {}};
        Reihenstand stand;
        EXPECT_EQ(ReiheSenden(Drei, std::ref(planer), stand, 50ms, 1ms), Reihenausgang::Abgelehnt)
            << c.name;
        EXPECT_EQ(planer.Genommen, std::vector<std::string>{"a"}) << c.name;
        EXPECT_EQ(planer.Versuche.back(), "b") << c.name << ": nothing after the refused job";
        EXPECT_EQ(stand.Gesendet, 1u) << c.name;
    }
}

// Abbrechen is set during b's try. Without Voll, b is taken and the series stops before c
// (Gesendet 2). With Voll, b is not taken and is not tried again (Gesendet 1).
TEST(ReiheSenden, AbbrechenStopsBeforeTheNextTry)
{
    for (bool voll : {false, true}) {
        Planer planer;
        if (voll)
            planer.Antworten["b"] = {RohAntwort::Voll};
        Reihenstand stand;
        planer.BeiVersuch = [&] {
            if (planer.Versuche.back() == "b")
                stand.Abbrechen = true;
        };
        EXPECT_EQ(ReiheSenden(Drei, std::ref(planer), stand, 10s, 1ms), Reihenausgang::Abgebrochen);
        EXPECT_EQ(planer.Versuche, (std::vector<std::string>{"a", "b"})) << voll;
        EXPECT_EQ(stand.Gesendet, voll ? 1u : 2u);
    }
}

// The last job "\f" ends the page; Zeilen counts lines taken and Beendet tells whether "\f" was
// taken. Once a line was taken, "\f" is tried even after a refusal or a lasting Voll; a page of
// only "\f" tries it directly.
TEST(SeiteSenden, APageThatWasBegunIsEndedWhateverStoppedItsLines)
{
    const std::vector<std::string> seite = {"a", "b", "c", "\f"};
    const RohAntwort voll = RohAntwort::Voll;
    const RohAntwort abgelehnt = RohAntwort::Abgelehnt;
    struct Case {
        const char* name;
        std::vector<std::string> auftraege;
        std::map<std::string, std::deque<RohAntwort>> antworten;
        Reihenausgang ausgang;
        std::size_t zeilen;
        bool beendet;
        std::vector<std::string> genommen;
    };
    const Case cases[] = {
        {"all taken", seite, {}, Reihenausgang::Gesendet, 3, true, seite},
        {"only the page end", {"\f"}, {}, Reihenausgang::Gesendet, 0, true, {"\f"}},
        {"a line refused",
         seite,
         {{"b", {abgelehnt}}},
         Reihenausgang::Abgelehnt,
         1,
         true,
         {"a", "\f"}},
        {"a line refused, then the page end",
         seite,
         {{"c", {abgelehnt}}, {"\f", {abgelehnt}}},
         Reihenausgang::Abgelehnt,
         2,
         false,
         {"a", "b"}},
        // Full for good: the page end gets one try, not another wait.
        {"the queue stays full",
         seite,
         {{"b", {voll}}, {"\f", {voll}}},
         Reihenausgang::Abgelehnt,
         1,
         false,
         {"a"}},
        // Nothing begun, nothing to end.
        {"the first line refused",
         seite,
         {{"a", {abgelehnt}}},
         Reihenausgang::Abgelehnt,
         0,
         false,
         {}},
        {"the page end refused",
         seite,
         {{"\f", {abgelehnt}}},
         Reihenausgang::Abgelehnt,
         3,
         false,
         {"a", "b", "c"}},
        {"the page end refused alone",
         {"\f"},
         {{"\f", {abgelehnt}}},
         Reihenausgang::Abgelehnt,
         0,
         false,
         {}},
    };
    // The 50ms bound lets the "stays full" case give up quickly.
    for (const auto& c : cases) {
        Planer planer{c.antworten, {}, {}, {}};
        Reihenstand stand;
        const Seitenausgang ausgang = SeiteSenden(c.auftraege, std::ref(planer), stand, 50ms, 1ms);
        EXPECT_EQ(ausgang.Ausgang, c.ausgang) << c.name;
        EXPECT_EQ(ausgang.Zeilen, c.zeilen) << c.name;
        EXPECT_EQ(ausgang.Beendet, c.beendet) << c.name;
        EXPECT_EQ(planer.Genommen, c.genommen) << c.name;
        // Gesendet counts every job taken, the page end included.
        EXPECT_EQ(stand.Gesendet, c.genommen.size()) << c.name;
        // "\f" is tried exactly once when a line was taken or the page is only "\f", and never
        // otherwise.
        EXPECT_EQ(std::count(planer.Versuche.begin(), planer.Versuche.end(), "\f"),
                  c.zeilen > 0 || c.auftraege.size() == 1 ? 1 : 0)
            << c.name << ": the page end is tried once, and only on a page begun";
    }
}

// An Abbrechen set during a line's try still lets that line be taken, stops the remaining lines
// and sends "\f". Set during "\f", it comes too late and the outcome is Gesendet.
TEST(SeiteSenden, AbbrechenStillEndsThePageThatWasBegun)
{
    struct Case {
        const char* name;
        const char* abbrechenBei;
        Reihenausgang ausgang;
        std::size_t zeilen;
        std::vector<std::string> genommen;
    };
    const Case cases[] = {
        {"at a line", "b", Reihenausgang::Abgebrochen, 2, {"a", "b", "\f"}},
        {"at the first line", "a", Reihenausgang::Abgebrochen, 1, {"a", "\f"}},
        // Too late to stop anything: the page is whole.
        {"at the page end", "\f", Reihenausgang::Gesendet, 3, {"a", "b", "c", "\f"}},
    };
    for (const auto& c : cases) {
        Planer planer;
        Reihenstand stand;
        planer.BeiVersuch = [&] {
            if (planer.Versuche.back() == c.abbrechenBei)
                stand.Abbrechen = true;
        };
        const Seitenausgang ausgang =
            SeiteSenden({"a", "b", "c", "\f"}, std::ref(planer), stand, 10s, 1ms);
        EXPECT_EQ(ausgang.Ausgang, c.ausgang) << c.name;
        EXPECT_EQ(ausgang.Zeilen, c.zeilen) << c.name;
        // Every case here ends the page, because at least one line is always taken before
        // Abbrechen takes effect.
        EXPECT_TRUE(ausgang.Beendet) << c.name;
        EXPECT_EQ(planer.Genommen, c.genommen) << c.name;
    }
}
