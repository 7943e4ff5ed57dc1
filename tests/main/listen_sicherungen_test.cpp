#include "main/ListenAblage.h"
#include "main/ListenSicherungen.h"
#include "platform/Files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::tm zeit(int Stunde, int Minute, int Sekunde)
{
    std::tm t{};
    t.tm_year = 2026 - 1900;
    t.tm_mon = 11;
    t.tm_mday = 17;
    t.tm_hour = Stunde;
    t.tm_min = Minute;
    t.tm_sec = Sekunde;
    return t;
}

class Sicherungen : public testing::Test {
protected:
    void SetUp() override
    {
        wurzel = fs::temp_directory_path() /
            ("sicherungen-" + std::to_string(::getpid()) + "-" +
             testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(wurzel);
        fs::create_directories(wurzel / "programm");
    }
    void TearDown() override { fs::remove_all(wurzel); }

    std::string ordner() const { return (wurzel / "daten" / "schaubild").string(); }
    ListenOrte orte() const
    {
        return {(wurzel / "programm" / "schaubild").string(), (wurzel / "konfiguration").string()};
    }
    std::string liste() const { return (wurzel / "programm" / "schaubild.ini").string(); }

    std::vector<std::string> namen() const
    {
        std::vector<std::string> alle;
        std::error_code nichtDa;
        for (const auto& e : fs::directory_iterator(ordner(), nichtDa))
            alle.push_back(e.path().filename().string());
        std::sort(alle.begin(), alle.end());
        return alle;
    }
    std::string inhalt(const std::string& Name) const
    {
        return readFile(ordner() + "/" + Name).bytes;
    }

    fs::path wurzel;
};

} // namespace

TEST(SicherungsName, TellsTheTimeAndSortsByAge)
{
    EXPECT_EQ(SicherungsName(zeit(8, 5, 3), 1), "Liste 2026-12-17 08-05-03.txt");
    EXPECT_EQ(SicherungsName(zeit(8, 5, 3), 2), "Liste 2026-12-17 08-05-03_02.txt");
    EXPECT_EQ(SicherungsName(zeit(23, 59, 59), 99), "Liste 2026-12-17 23-59-59_99.txt");
    EXPECT_LT(SicherungsName(zeit(8, 5, 3), 1), SicherungsName(zeit(8, 5, 3), 2));
    EXPECT_LT(SicherungsName(zeit(8, 5, 3), 99), SicherungsName(zeit(8, 5, 4), 1));
    EXPECT_EQ(SicherungsOrdner("/home/anna/.local/share"), "/home/anna/.local/share/schaubild");
}

TEST(SicherungsName, KnowsItsOwnNamesOnly)
{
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
    for (const auto& [name, ja] : faelle)
        EXPECT_EQ(IstSicherungsName(name), ja) << name;
}

TEST_F(Sicherungen, KeepsTheNewestTwentyAndNothingElseOfTheFolder)
{
    ListenSicherungen s(ordner());
    s.Behalten({"x", "Gau\xDF"}, zeit(8, 0, 0));
    ASSERT_EQ(namen(), std::vector<std::string>{"Liste 2026-12-17 08-00-00.txt"});
    EXPECT_EQ(inhalt(namen()[0]), "x\r\nGau\xDF\r\n");

    std::ofstream(ordner() + "/Meine Liste.txt") << "x^2\r\n";
    for (int i = 1; i <= 21; ++i)
        s.Behalten({"x^" + std::to_string(i)}, zeit(8, i / 3, 0));
    const std::vector<std::string> alle = namen();
    ASSERT_EQ(alle.size(), 21u) << "twenty kept lists and the user's own file";
    EXPECT_EQ(alle.back(), "Meine Liste.txt");
    EXPECT_EQ(alle.front(), "Liste 2026-12-17 08-00-00_03.txt");
    EXPECT_EQ(inhalt(alle.front()), "x^2\r\n") << "the two oldest are gone";
    EXPECT_EQ(alle[19], "Liste 2026-12-17 08-07-00.txt");
    EXPECT_EQ(inhalt(alle[19]), "x^21\r\n");
}

TEST_F(Sicherungen, AFolderThatCannotBeMadeKeepsNothingAndSaysNothing)
{
    std::ofstream((wurzel / "daten").string()) << "kein Ordner";
    ListenSicherungen(ordner()).Behalten({"x"}, zeit(8, 0, 0));
    EXPECT_TRUE(fs::is_regular_file(wurzel / "daten"));
}

// Which replaced lists are kept, table by table: the list file's list, then
// the changes of one command, then the command's end.
TEST_F(Sicherungen, KeepsTheUsersListThatACommandReplaced)
{
    struct Aenderung {
        Liste Zeilen;
        ListenAenderung Art;
    };
    struct Fall {
        const char* was;
        std::string datei;
        std::vector<std::vector<Aenderung>> befehle;
        std::vector<std::string> gesichert;
    };
    using A = ListenAenderung;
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
        {"emptied on the way, then the old list again",
         "x\r\n",
         {{{{}, A::VomProgramm}, {{"x"}, A::VomProgramm}}},
         {}},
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
        fs::remove_all(ordner());
        std::ofstream(liste(), std::ios::binary) << f.datei;
        ListenAblage ablage(orte(), ordner());
        ablage.Laden();
        int sekunde = 0;
        for (const auto& befehl : f.befehle) {
            for (const Aenderung& a : befehl)
                ablage.Geaendert(a.Zeilen, a.Art);
            ablage.Sichern(zeit(9, 0, sekunde++));
            EXPECT_EQ(readFile(liste()).bytes, ListenBytes(befehl.back().Zeilen));
        }
        std::vector<std::string> gesichert;
        for (const std::string& name : namen())
            gesichert.push_back(inhalt(name));
        std::reverse(gesichert.begin(), gesichert.end());
        EXPECT_EQ(gesichert, f.gesichert);
    }
}
