// SPDX-License-Identifier: GPL-3.0-or-later
#include "contracts/Funktionsliste.h"
#include "main/ListenAblage.h"
#include "main/ListenSicherungen.h"
#include "platform/Files.h"
#include "platform/PlatformError.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Builds a broken-down time on one fixed calendar day with the given clock time, so copy names
// made from it are predictable and sort by the clock time alone.
std::tm zeit(int Stunde, int Minute, int Sekunde)
{
    // Value-initialisation zeroes every field not set below, so no indeterminate value reaches the
    // code under test.
    std::tm t{};
    // std::tm counts years from 1900 and months from zero.
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 17;
    t.tm_hour = Stunde;
    t.tm_min = Minute;
    t.tm_sec = Sekunde;
    return t;
}

// f's result, with writes beyond `grenze` bytes failing (also for root) while it runs.
template <typename F>
auto mitDateigrenze(rlim_t grenze, F f)
{
    // Keeps the current limits so they can be put back once f has run.
    rlimit vorher{};
    ::getrlimit(RLIMIT_FSIZE, &vorher);
    // Only the soft limit is lowered and the hard limit is kept, so no privilege is needed and the
    // old soft limit can be raised back.
    const rlimit klein{grenze, vorher.rlim_max};
    // A write past RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process; with the
    // signal ignored the write fails with EFBIG instead, and the code under test must report that.
    const auto signalVorher = std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &klein);
    // The limit applies only while f runs, so setup before it and checks after it write freely.
    auto ergebnis = f();
    ::setrlimit(RLIMIT_FSIZE, &vorher);
    // The signal handler goes back after the limit has been raised, so no signal can arrive in
    // between.
    std::signal(SIGXFSZ, signalVorher);
    return ergebnis;
}

// Each test gets a fresh temporary root. ordner() is the folder for the kept copies, orte() the
// places handed to ListenAblage, and liste() the list file inside the program folder.
class Sicherungen : public testing::Test {
protected:
    // Only the program folder is made. The copy folder is left absent, so the tests also show that
    // Behalten creates it on demand.
    void SetUp() override { fs::create_directories(wurzel / "programm"); }

    std::string ordner() const { return (wurzel / "daten" / "schaubild").string(); }
    // The first place is the program folder's base name, whose list file is liste(); the second is
    // the configuration folder that the failure message in OnlyWhatReachedTheDiskCountsAsSaved
    // names.
    ListenOrte orte() const
    {
        return {(wurzel / "programm" / "schaubild").string(), (wurzel / "konfiguration").string()};
    }
    std::string liste() const { return (wurzel / "programm" / "schaubild.ini").string(); }

    // All file names in the copy folder, sorted bytewise. Copy names start with "Liste " and a
    // zero-padded timestamp, so they come oldest first, and a name such as "Meine Liste.txt" sorts
    // after them because 'M' follows 'L'. The error_code overload turns a missing folder into an
    // empty result instead of an exception.
    std::vector<std::string> namen() const
    {
        std::vector<std::string> alle;
        std::error_code nichtDa;
        for (const auto& e : fs::directory_iterator(ordner(), nichtDa))
            alle.push_back(e.path().filename().string());
        std::sort(alle.begin(), alle.end());
        return alle;
    }
    // Raw bytes of one file in the copy folder, line ends included.
    std::string inhalt(const std::string& Name) const
    {
        return readFile(ordner() + "/" + Name).bytes;
    }

    TempFolder wurzel{"sicherungen"};
};

} // namespace

// A counter of 1 adds no suffix, and higher counters add an underscore and two digits.
TEST(SicherungsName, TellsTheTimeAndSortsByAge)
{
    EXPECT_EQ(SicherungsName(zeit(8, 5, 3), 1), "Liste 2026-12-17 08-05-03.txt");
    EXPECT_EQ(SicherungsName(zeit(8, 5, 3), 2), "Liste 2026-12-17 08-05-03_02.txt");
    EXPECT_EQ(SicherungsName(zeit(23, 59, 59), 99), "Liste 2026-12-17 23-59-59_99.txt");
    // The plain name sorts before "_02" because '.' (0x2E) precedes '_' (0x5F), so copies made in
    // the same second stay in order.
    EXPECT_LT(SicherungsName(zeit(8, 5, 3), 1), SicherungsName(zeit(8, 5, 3), 2));
    // The seconds decide before the counter: 08:05:03 with counter 99 still sorts before 08:05:04
    // with counter 1, because the comparison meets '3' < '4' first.
    EXPECT_LT(SicherungsName(zeit(8, 5, 3), 99), SicherungsName(zeit(8, 5, 4), 1));
    // The copy folder is the given data directory with "schaubild" appended.
    EXPECT_EQ(SicherungsOrdner("/home/anna/.local/share"), "/home/anna/.local/share/schaubild");
}

TEST(SicherungsName, KnowsItsOwnNamesOnly)
{
    // Only the exact pattern counts: the extension and "Liste" must match case, the counter needs
    // its underscore, all three time fields must be digits, and nothing may follow ".txt".
    const std::pair<const char*, bool> faelle[] = {
        {"Liste 2026-12-17 08-05-03.txt", true},
        {"Liste 2026-12-17 08-05-03_02.txt", true},
        {"Liste 2026-12-17 08-05-03.TXT", false},
        {"Liste 2026-12-17 08-05-03 02.txt", false},
        {"Liste 2026-12-17 08-05.txt", false},
        {"liste 2026-12-17 08-05-03.txt", false},
        {"Liste 2026-12-17 08-05-0x.txt", false},
        {"Meine Liste.txt", false},
        {"schaubild.ini", false},
        {"Liste 2026-12-17 08-05-03.txt.AbCdE1", false},
    };
    // The name is streamed into the failure message, so a failing row identifies itself.
    for (const auto& [name, ja] : faelle)
        EXPECT_EQ(IstSicherungsName(name), ja) << name;
}

TEST_F(Sicherungen, KeepsTheNewestTwentyAndNothingElseOfTheFolder)
{
    // One object serves every call. Each Behalten writes one copy named from the time it is given.
    ListenSicherungen s(ordner());
    s.Behalten({"x", "Gau\xDF"}, zeit(8, 0, 0));
    // The first call also created the missing copy folder.
    ASSERT_EQ(namen(), std::vector<std::string>{"Liste 2026-12-17 08-00-00.txt"});
    // Every line ends in CRLF, and the bytes go to the file as they are, without re-encoding.
    EXPECT_EQ(inhalt(namen()[0]), "x\r\nGau\xDF\r\n");

    // A file of the user's own in the same folder; its name is not a copy name, so cleaning must
    // never remove it.
    std::ofstream(ordner() + "/Meine Liste.txt") << "x^2\r\n";
    // zeit(8, i / 3, 0) puts i = 1 and 2 in the first copy's second (counters _02 and _03), i =
    // 3..5 at minute 1, and so on up to i = 21 at minute 7. That makes 22 copies, of which the two
    // oldest must go.
    for (int i = 1; i <= 21; ++i)
        s.Behalten({"x^" + std::to_string(i)}, zeit(8, i / 3, 0));
    const std::vector<std::string> alle = namen();
    // Twenty kept copies plus the user's file make 21 names.
    ASSERT_EQ(alle.size(), 21u) << "twenty kept lists and the user's own file";
    EXPECT_EQ(alle.back(), "Meine Liste.txt");
    // The first copy and x^1 (counter _02) are gone, so the oldest left is x^2 at counter _03.
    EXPECT_EQ(alle.front(), "Liste 2026-12-17 08-00-00_03.txt");
    EXPECT_EQ(inhalt(alle.front()), "x^2\r\n") << "the two oldest are gone";
    // Index 19 is the last copy name, written by i = 21 at minute 7.
    EXPECT_EQ(alle[19], "Liste 2026-12-17 08-07-00.txt");
    EXPECT_EQ(inhalt(alle[19]), "x^21\r\n");
}

TEST_F(Sicherungen, AFolderThatCannotBeMadeKeepsNothingAndSaysWhy)
{
    // Two cases: a regular file stands where the parent folder should be, or where the copy folder
    // itself should be.
    for (const fs::path& kein : {wurzel / "daten", wurzel / "daten" / "schaubild"}) {
        SCOPED_TRACE(kein.string());
        // Each case starts from nothing, so the first case's file cannot affect the second.
        fs::remove_all(wurzel / "daten");
        fs::create_directories(kein.parent_path());
        // The plain file blocks the creation of the folder.
        std::ofstream(kein.string()) << "kein Ordner";
        // Behalten reports failure through an optional error that carries the path and the reason,
        // rather than by throwing.
        const auto fehler = ListenSicherungen(ordner()).Behalten({"x"}, zeit(8, 0, 0));
        ASSERT_TRUE(fehler);
        EXPECT_EQ(fehler->Pfad, ordner());
        EXPECT_EQ(fehler->Grund, "ein Teil des Pfades ist kein Ordner");
        // The blocking file is left as it was; no folder replaces it.
        EXPECT_TRUE(fs::is_regular_file(kein));
    }
}

TEST_F(Sicherungen, AFullDiskKeepsNothingAndSaysWhy)
{
    // The copy "1/3*x^3-3*x\r\n" is 13 bytes, which is past the 8-byte limit, so its write fails.
    const auto fehler = mitDateigrenze(
        8, [&] { return ListenSicherungen(ordner()).Behalten({"1/3*x^3-3*x"}, zeit(8, 0, 0)); });
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->Pfad, ordner());
    EXPECT_EQ(fehler->Grund,
              "die Datei w\xE4re gr\xF6\xDF"
              "er als erlaubt");
    // No partial copy is left behind.
    EXPECT_TRUE(namen().empty()) << "nothing half written";
}

// Every keeping leaves the newest Hoechstens, also after many in a row.
TEST_F(Sicherungen, EveryCleaningLeavesExactlyTwenty)
{
    ListenSicherungen s(ordner());
    // Forty-five copies one second apart, all with counter 1, each with a different list so none
    // is skipped as a repeat.
    for (int i = 1; i <= 45; ++i) {
        ASSERT_EQ(s.Behalten({"x^" + std::to_string(i)}, zeit(9, 0, i)), std::nullopt);
        const std::vector<std::string> alle = namen();
        // The count grows by one per call up to 20 and then stays at 20.
        ASSERT_EQ(alle.size(), std::min<std::size_t>(std::size_t(i), 20)) << "after " << i;
        EXPECT_EQ(inhalt(alle.back()), "x^" + std::to_string(i) + "\r\n") << "after " << i;
        // Once past 20 the oldest left is the copy i - 19; after i = 45 that is x^26.
        EXPECT_EQ(inhalt(alle.front()), "x^" + std::to_string(std::max(1, i - 19)) + "\r\n")
            << "after " << i;
    }
}

TEST_F(Sicherungen, AListTheNewestKeptOneHoldsIsNotKeptAgain)
{
    ListenSicherungen s(ordner());
    // Each step pairs a list with the copy count expected after it. Only the newest copy is
    // compared: the second {"a","b"} is skipped, {"c"} is kept, and {"a","b"} is kept again
    // because the newest copy now holds "c".
    const std::pair<Liste, std::size_t> schritte[] = {
        {{"a", "b"}, 1}, {{"a", "b"}, 1}, {{"c"}, 2}, {{"a", "b"}, 3}, {{"a", "b"}, 3},
    };
    // A distinct second per step means any copy that were made would get a new name.
    int sekunde = 0;
    for (const auto& [zeilen, anzahl] : schritte) {
        EXPECT_EQ(s.Behalten(zeilen, zeit(10, 0, sekunde++)), std::nullopt);
        EXPECT_EQ(namen().size(), anzahl) << "after " << sekunde;
    }
}

// Names dated in the future (a clock that was wrong, files copied in) do not
// push out the list just kept: the time each was written counts.
// A clock set years ahead, then corrected: the copies of that time must not
// push out the real ones made since. Names that tell no time count as old.
TEST_F(Sicherungen, CopiesFromAClockSetAheadGoFirstAndTheRealOnesStay)
{
    // The folder is made here because the files below are written without going through Behalten.
    fs::create_directories(ordner());
    // Roughly 73 years ahead of now.
    const auto jahr2099 = fs::file_time_type::clock::now() + std::chrono::hours(24 * 365 * 73);
    // Twenty copies named in the future, with write times one minute apart, so i = 0 was written
    // first.
    for (int i = 0; i < 20; ++i) {
        const std::string pfad = ordner() + "/Liste 2099-06-01 12-00-" + (i < 10 ? "0" : "") +
            std::to_string(i) + ".txt";
        std::ofstream(pfad) << "z" << i << "\r\n";
        fs::last_write_time(pfad, jahr2099 + std::chrono::minutes(i));
    }
    // The object is built only after the future files exist.
    ListenSicherungen s(ordner());
    std::vector<std::string> echte;
    // Each of the three real copies pushes one file out, since the folder already holds 20.
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(s.Behalten({"echt" + std::to_string(i)}, zeit(8, 0, i)), std::nullopt);
        // The real copies are made in different seconds, so each carries counter 1.
        echte.push_back(SicherungsName(zeit(8, 0, i), 1));
    }
    std::vector<std::string> alle = namen();
    // The folder holds 20 files again after three copies were added and three were removed.
    ASSERT_EQ(alle.size(), 20u);
    // The real copies have the earliest date text, so they sort first.
    EXPECT_EQ(std::vector<std::string>(alle.begin(), alle.begin() + 3), echte)
        << "the three real copies stay";
    // Index 3 is the future file i = 3, so i = 0..2, the three written earliest, were the ones
    // removed.
    EXPECT_EQ(alle[3], "Liste 2099-06-01 12-00-03.txt") << "the three written first went";

    // Today's and tomorrow's names stay (time zones); a time no clock shows
    // counts as old.
    const std::pair<std::string, const char*> uebrige[] = {
        {"Liste 2026-12-18 09-00-00.txt", "tomorrow"},
        {"Liste 2025-13-17 08-00-00.txt", "month 13"},
        {"Liste 2026-12-00 08-00-00.txt", "day 0"},
        {"Liste 2026-12-17 25-00-00.txt", "hour 25"},
    };
    // Four more files with the current write time bring the folder to 24.
    for (const auto& [name, was] : uebrige)
        std::ofstream(ordner() + "/" + name) << "u\r\n";
    // With this copy there are 25 files and five must go: the three names whose times no clock
    // shows, then two of the future names.
    ASSERT_EQ(s.Behalten({"echt3"}, zeit(8, 0, 3)), std::nullopt);
    alle = namen();
    for (const auto& [name, was] : uebrige) {
        const bool da = std::find(alle.begin(), alle.end(), name) != alle.end();
        EXPECT_EQ(da, name == uebrige[0].first) << was << ": the times no clock shows went first";
    }
    // Nineteen more copies remove the 15 remaining future names first, then the real copies
    // echt0..echt3.
    for (int i = 4; i < 23; ++i) {
        // zeit(8, i / 60, i % 60) gives 08:00:04 through 08:00:22 in ascending order.
        ASSERT_EQ(s.Behalten({"echt" + std::to_string(i)}, zeit(8, i / 60, i % 60)), std::nullopt);
    }
    alle = namen();
    ASSERT_EQ(alle.size(), 20u);
    // The survivors are echt4..echt22 (19 copies) and the name dated one day ahead, which counts
    // as a real one.
    EXPECT_EQ(alle.front(), SicherungsName(zeit(8, 0, 4), 1));
    EXPECT_EQ(alle[18], SicherungsName(zeit(8, 0, 22), 1)) << "the newest stays";
    // That name's later date sorts it last.
    EXPECT_EQ(alle.back(), "Liste 2026-12-18 09-00-00.txt") << "tomorrow is no future";
}

// Among names that tell no time of the past, the time of writing decides.
TEST_F(Sicherungen, AmongFutureNamesTheOneWrittenLongestAgoGoesFirst)
{
    // The folder is made by hand because the files are written directly.
    fs::create_directories(ordner());
    // All write times below are set relative to one reading of the clock.
    const auto jetzt = fs::file_time_type::clock::now();
    for (int i = 0; i < 20; ++i) {
        // The later the name, the earlier the writing.
        const std::string name = SicherungsName(zeit(12, 0, i), 1);
        // Keeps "Liste " and everything after the year, and swaps the year digits for a later
        // year, so each name still passes IstSicherungsName.
        const std::string pfad = ordner() + "/" + name.substr(0, 6) + "2030" + name.substr(10);
        std::ofstream(pfad) << "z" << i << "\r\n";
        // Write times lie 1 hour plus i minutes before now, so z19 was written longest ago.
        fs::last_write_time(pfad, jetzt - std::chrono::hours(1) - std::chrono::minutes(i));
    }
    // The folder starts full, so every copy removes one file.
    ASSERT_EQ(namen().size(), 20u);
    ListenSicherungen s(ordner());
    // The "neu" copies carry an earlier year than the future names, so they sort to the front.
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(s.Behalten({"neu" + std::to_string(i)}, zeit(8, 0, i)), std::nullopt);
        const std::vector<std::string> alle = namen();
        ASSERT_EQ(alle.size(), 20u);
        for (int k = 0; k <= i; ++k)
            EXPECT_EQ(inhalt(alle[std::size_t(k)]), "neu" + std::to_string(k) + "\r\n")
                << "the copies of now stay";
        // Future names go in order of write time: z19 first, then z18 and z17, leaving z(18 - i)
        // last.
        EXPECT_EQ(inhalt(alle.back()), "z" + std::to_string(18 - i) + "\r\n")
            << "the one written longest ago went";
    }
}

// Which replaced lists are kept, table by table: the list file's list, then
// the changes of one command, then the command's end.
TEST_F(Sicherungen, KeepsTheUsersListThatACommandReplaced)
{
    // One change as handed to Geaendert: the new lines and how they came about.
    struct Aenderung {
        Liste Zeilen;
        ListenAenderung Art;
    };
    // A case: its label, the list file's starting bytes, the commands (each a row of changes
    // followed by one Sichern), and the expected copy contents, newest first.
    struct Fall {
        const char* was;
        std::string datei;
        std::vector<std::vector<Aenderung>> befehle;
        std::vector<std::string> gesichert;
    };
    using A = ListenAenderung;
    // For example, in "a term drawn makes it the user's" the first replacement keeps "x", the
    // merge makes the list the user's, and the next replacement keeps "t\r\na\r\n". Read newest
    // first, that gives {"t\r\na\r\n", "x\r\n"}.
    const Fall faelle[] = {
        {"an example replaces the list file's list",
         "x\r\ny\r\n",
         {{{{"a"}, A::VomProgramm}}},
         {"x\r\ny\r\n"}},
        {"the editor's lines replace the list file's list",
         "x\r\n",
         {{{{"a"}, A::VomBenutzer}}},
         {"x\r\n"}},
        {"an empty list", "", {{{{"a"}, A::VomProgramm}}}, {}},
        {"blank lines only", "\r\n  \r\n", {{{{"a"}, A::VomProgramm}}}, {}},
        {"the same list again", "x\r\n", {{{{"x"}, A::VomProgramm}}}, {}},
        {"emptied on the way, then the old list again: kept before it went",
         "x\r\n",
         {{{{}, A::VomProgramm}, {{"x"}, A::VomProgramm}}},
         {"x\r\n"}},
        {"replaced twice in one command: kept once",
         "x\r\n",
         {{{{"a"}, A::VomProgramm}, {{"b"}, A::VomProgramm}}},
         {"x\r\n"}},
        {"a merge is no replacement", "x\r\n", {{{{"y", "x"}, A::Ergaenzt}}}, {}},
        {"the program's list replaced",
         "x\r\n",
         {{{{"a"}, A::VomProgramm}}, {{{"b"}, A::VomProgramm}}, {{{"c"}, A::VomProgramm}}},
         {"x\r\n"}},
        {"a merge that trims a line keeps it the program's",
         "x\r\n",
         {{{{"a", "Kreis 1 0 1/10 "}, A::VomProgramm}, {{"a", "Kreis 1 0 1/10"}, A::Ergaenzt}},
          {{{"b"}, A::VomProgramm}}},
         {"x\r\n"}},
        {"a term drawn makes it the user's",
         "x\r\n",
         {{{{"a"}, A::VomProgramm}}, {{{"t", "a"}, A::Ergaenzt}}, {{{"b"}, A::VomProgramm}}},
         {"t\r\na\r\n", "x\r\n"}},
        {"the editor's lines are the user's",
         "x\r\n",
         {{{{"a"}, A::VomProgramm}}, {{{"e"}, A::VomBenutzer}}, {{{"b"}, A::VomProgramm}}},
         {"e\r\n", "x\r\n"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Clears the copy folder so cases do not see each other's copies.
        fs::remove_all(ordner());
        // Binary mode writes the CRLF pairs exactly as given.
        std::ofstream(liste(), std::ios::binary) << f.datei;
        // A fresh object per case, so no memory of earlier saves carries over.
        ListenAblage ablage(orte(), ordner());
        // The starting list must be loaded before any change, or there is nothing to compare
        // against or keep.
        ablage.Laden();
        int sekunde = 0;
        for (const auto& befehl : f.befehle) {
            for (const Aenderung& a : befehl)
                ablage.Geaendert(a.Zeilen, a.Art, zeit(9, 0, sekunde++));
            // Sichern closes each command, and no failure is expected here.
            EXPECT_EQ(ablage.Sichern(), std::nullopt);
            // After each command the list file holds that command's last list.
            EXPECT_EQ(readFile(liste()).bytes, ListenBytes(befehl.back().Zeilen));
        }
        std::vector<std::string> gesichert;
        for (const std::string& name : namen())
            gesichert.push_back(inhalt(name));
        // namen() is oldest first; reversing it matches the newest-first order of f.gesichert.
        std::reverse(gesichert.begin(), gesichert.end());
        EXPECT_EQ(gesichert, f.gesichert);
    }
}

// The steps of a save on a full disk: only what reached the disk counts as
// saved, and a failure is told once until saving works again.
TEST_F(Sicherungen, OnlyWhatReachedTheDiskCountsAsSaved)
{
    // Ten lines of 13 or 14 bytes with CRLF make 131 bytes, well past the 40-byte limit, while
    // "x\r\n" is 3 bytes.
    Liste gross;
    for (int i = 1; i <= 10; ++i)
        gross.push_back("1/3*x^3-" + std::to_string(i) + "*x");
    // Binary mode keeps the CRLF as written.
    std::ofstream(liste(), std::ios::binary) << "x\r\n";
    ListenAblage ablage(orte(), ordner());
    ASSERT_EQ(ablage.Laden(), Liste{"x"});

    // The kept copy of "x" fits; the editor's long list does not.
    const auto erste = mitDateigrenze(40, [&] {
        // The user's replacement first keeps a copy of "x", which fits, and then Sichern fails on
        // the long list.
        ablage.Geaendert(gross, ListenAenderung::VomBenutzer, zeit(9, 0, 0));
        return ablage.Sichern();
    });
    ASSERT_TRUE(erste);
    // The path in the message lies in the configuration folder, not at liste().
    EXPECT_EQ(*erste,
              "Die Funktionsliste kann nicht gespeichert werden.\r" +
                  (wurzel / "konfiguration" / "schaubild" / "schaubild.ini").string() +
                  ": die Datei w\xE4re gr\xF6\xDF"
                  "er als erlaubt\rDort bleibt die zuletzt gespeicherte Liste. Schaubild "
                  "versucht es nach jeder \xC4nderung wieder.");
    // The program folder's list file still holds "x", and its single kept copy holds "x" as well.
    EXPECT_EQ(readFile(liste()).bytes, "x\r\n");
    ASSERT_EQ(namen().size(), 1u);
    EXPECT_EQ(inhalt(namen()[0]), "x\r\n");

    // The next command fails the same way: no second message.
    const auto zweite = mitDateigrenze(40, [&] {
        // A merge onto the unsaved long list fails in the same way.
        ablage.Geaendert(ListeErgaenzt(gross, "x^3"), ListenAenderung::Ergaenzt, zeit(9, 0, 1));
        return ablage.Sichern();
    });
    // The failure was already reported, so nothing is returned this time.
    EXPECT_EQ(zweite, std::nullopt);

    // An example replaces the unsaved list: the list on disk is "x", which
    // is kept already; no copy of a list that never reached the disk.
    const auto dritte = mitDateigrenze(40, [&] {
        // "a" fits in 40 bytes, so this save succeeds. The list on disk was "x", and "x" is
        // already the newest copy, so no new copy is made.
        ablage.Geaendert({"a"}, ListenAenderung::VomProgramm, zeit(9, 0, 2));
        return ablage.Sichern();
    });
    EXPECT_EQ(dritte, std::nullopt);
    EXPECT_EQ(readFile(liste()).bytes, "a\r\n");
    // Only the copy from the first step exists.
    EXPECT_EQ(namen(), std::vector<std::string>{"Liste 2026-12-17 09-00-00.txt"});

    // Saving worked in between: a new failure is told again.
    const auto vierte = mitDateigrenze(40, [&] {
        // After a successful save, a new failure is reported once more.
        ablage.Geaendert(gross, ListenAenderung::VomBenutzer, zeit(9, 0, 3));
        return ablage.Sichern();
    });
    EXPECT_TRUE(vierte);
    // The failed save leaves the last saved list, "a", on disk.
    EXPECT_EQ(readFile(liste()).bytes, "a\r\n");
}

// A copy that cannot be written stops the replacement: the user's list
// stays, on screen and on disk, and nothing is lost once the disk has room.
TEST_F(Sicherungen, AListThatCannotBeKeptIsNotReplaced)
{
    // 400 lines of 12 bytes each with CRLF make 4800 bytes, far past the 100-byte limit, so the
    // copy of this list cannot be written.
    const Liste vierhundert(400, "sin(x)+x^2");
    std::ofstream(liste(), std::ios::binary) << ListenBytes(vierhundert);
    ListenAblage ablage(orte(), ordner());
    ASSERT_EQ(ablage.Laden(), vierhundert);

    // Both kinds of replacement must refuse when their copy fails.
    for (const auto art : {ListenAenderung::VomBenutzer, ListenAenderung::VomProgramm}) {
        // Geaendert throws PlatformError when the copy cannot be written. The lambda turns that
        // into its text, or into an empty string if nothing was thrown.
        const std::string meldung = mitDateigrenze(100, [&] {
            try {
                ablage.Geaendert({"cos(x)"}, art, zeit(9, 0, 0));
            } catch (const PlatformError& fehler) {
                return std::string(fehler.what());
            }
            return std::string();
        });
        EXPECT_EQ(meldung,
                  "Die bisherige Liste kann nicht aufbewahrt werden.\r" + ordner() +
                      ": die Datei w\xE4re gr\xF6\xDF"
                      "er als erlaubt\rDie Liste bleibt, wie sie ist.");
        // The refused change left nothing to save or report, and the list file is untouched.
        EXPECT_EQ(ablage.Sichern(), std::nullopt);
        EXPECT_EQ(readFile(liste()).bytes, ListenBytes(vierhundert));
    }

    // The disk has room again; a term drawn joins the user's list.
    ablage.Geaendert(ListeErgaenzt(vierhundert, "x^3"), ListenAenderung::Ergaenzt, zeit(9, 0, 1));
    // The limit is gone. A merge is not a replacement, so no copy is made and the earlier failures
    // left none behind.
    EXPECT_EQ(ablage.Sichern(), std::nullopt);
    EXPECT_EQ(readFile(liste()).bytes, ListenBytes(ListeErgaenzt(vierhundert, "x^3")));
    EXPECT_TRUE(namen().empty());
}
