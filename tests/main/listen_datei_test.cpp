/*
 * Tests the list file helpers. ListenDatei derives the list path from the program path, and
 * BenutzerListenDatei gives the one under the configuration home. ListenBytes and ListeAusBytes
 * turn lines into bytes and back. ListeSpeichern and ListeLaden take a ListenOrte and prefer the
 * file beside the program, falling back to the user file when the program folder cannot be
 * written. Failures during a save are silent and leave the previous file whole.
 */
#include "main/ListenDatei.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/resource.h>

namespace fs = std::filesystem;

namespace {

std::string bytesVon(const fs::path& datei)
{
    // Binary mode keeps CR bytes as they are, so CRLF line ends can be compared exactly.
    std::ifstream in(datei, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void schreibe(const fs::path& datei, const std::string& bytes)
{
    // Parent folders are created first, so the test can place files where the code under test has
    // not yet made a folder.
    fs::create_directories(datei.parent_path());
    std::ofstream(datei, std::ios::binary) << bytes;
}

// A program folder and a configuration folder of their own per test.
class ListenDateiOrte : public testing::Test {
protected:
    void SetUp() override
    {
        // The folder name carries the process id and the test name, so every test gets fresh,
        // separate program and configuration folders.
        wurzel = fs::temp_directory_path() /
            ("listen-datei-" + std::to_string(::getpid()) + "-" +
             testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(wurzel);
        fs::create_directories(wurzel / "programm");
        // The program path names a file that is never created; only its folder and name matter for
        // deriving the list file.
        orte = {(wurzel / "programm" / "schaubild").string(), (wurzel / "konfiguration").string()};
    }
    void TearDown() override { fs::remove_all(wurzel); }

    fs::path neben() const { return wurzel / "programm" / "schaubild.ini"; }
    fs::path benutzer() const { return wurzel / "konfiguration" / "schaubild" / "schaubild.ini"; }

    // A program folder that cannot be written even by root: its parent is a file.
    void programmOrdnerUnbeschreibbar()
    {
        schreibe(wurzel / "datei", "kein Ordner");
        // The program path now lies under a regular file, so creating or writing anything there
        // fails whatever the permissions are.
        orte.Programmdatei = (wurzel / "datei" / "schaubild").string();
    }

    fs::path wurzel;
    ListenOrte orte;
};

} // namespace

TEST(ListenDatei, ReplacesAThreeLetterExtensionOrAppends)
{
    struct Case {
        std::string programm;
        std::string datei;
    };
    // Only a three-letter extension on the last path component is replaced: ".exe" and ".bin"
    // become ".ini". ".ab" and the ".gz" after ".tar" get ".ini" appended, and dots in folder
    // names are ignored.
    const Case cases[] = {
        {"/opt/s/schaubild.exe", "/opt/s/schaubild.ini"},
        {"/opt/s/schaubild.bin", "/opt/s/schaubild.ini"},
        {"/opt/s/schaubild", "/opt/s/schaubild.ini"},
        {"/usr/bin/plot", "/usr/bin/plot.ini"},
        {"/opt/s/prog.ab", "/opt/s/prog.ab.ini"},
        {"/opt/s/prog.tar.gz", "/opt/s/prog.tar.gz.ini"},
        {"/opt/a.bcd/prog", "/opt/a.bcd/prog.ini"},
        {"/opt/a.b/cd", "/opt/a.b/cd.ini"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ListenDatei(c.programm), c.datei);
}

TEST(ListenDatei, UserFileLivesInItsOwnFolderOfTheConfigurationHome)
{
    EXPECT_EQ(BenutzerListenDatei("/home/anna/.config"),
              "/home/anna/.config/schaubild/schaubild.ini");
}

TEST(ListenBytes, EveryLineEndsInCrLf)
{
    // The last line also ends in CRLF, an empty list gives no bytes at all, and an empty line
    // still gets its own CRLF.
    EXPECT_EQ(ListenBytes({"x^2", "Kreis  1,5 0 1/10 clred"}),
              "x^2\r\nKreis  1,5 0 1/10 clred\r\n");
    EXPECT_EQ(ListenBytes({}), "");
    // Bytes outside ASCII pass through unchanged, with no conversion of the encoding.
    EXPECT_EQ(ListenBytes({"x\xB7"
                           "2",
                           ""}),
              "x\xB7"
              "2\r\n\r\n");
}

TEST(ListeAusBytes, ReadsEveryLineEndAndALastLineWithoutOne)
{
    EXPECT_EQ(ListeAusBytes("x^2\r\nKreis  1,5 0 1/10 clred\r\n"),
              (Liste{"x^2", "Kreis  1,5 0 1/10 clred"}));
    // CRLF, a lone LF and a lone CR each end one line. So "a\n\nb\r\n  \rc" gives five lines: an
    // empty one, one with blanks only, and the unterminated "c".
    EXPECT_EQ(ListeAusBytes("a\n\nb\r\n  \rc"), (Liste{"a", "", "b", "  ", "c"}));
    EXPECT_EQ(ListeAusBytes(""), Liste{});
}

TEST_F(ListenDateiOrte, SavedListComesBackLineForLine)
{
    const Liste zeilen{"x^2", "Kreis  1,5 0 1/10 clred", "-1/x [-6,5;-1]", "Gau\xDF", " x "};
    ListeSpeichern(orte, zeilen);
    EXPECT_EQ(ListeLaden(orte), zeilen);
    // The program folder is writable here, so the user file is never created.
    EXPECT_FALSE(fs::exists(benutzer()));
}

TEST_F(ListenDateiOrte, SavesExactlyTheLinesWithCrLfBesideTheProgram)
{
    ListeSpeichern(orte, {"x^2", "Kreis  1,5 0 1/10 clred"});
    EXPECT_EQ(bytesVon(neben()), "x^2\r\nKreis  1,5 0 1/10 clred\r\n");
    // An empty list still leaves a zero-byte file rather than deleting the old one.
    ListeSpeichern(orte, {});
    EXPECT_TRUE(fs::exists(neben()));
    EXPECT_EQ(fs::file_size(neben()), 0u);
}

TEST_F(ListenDateiOrte, ReadsLfOnlyAndBlankLinesAsTheyAre)
{
    schreibe(neben(), "x\n\n  \nx^2\n1/x");
    EXPECT_EQ(ListeLaden(orte), (Liste{"x", "", "  ", "x^2", "1/x"}));
}

TEST_F(ListenDateiOrte, NoFileGivesAnEmptyList) { EXPECT_EQ(ListeLaden(orte), Liste{}); }

TEST_F(ListenDateiOrte, UnwritableProgramFolderKeepsTheListInTheUserFile)
{
    programmOrdnerUnbeschreibbar();
    ListeSpeichern(orte, {"x^3", "x"});
    // The fallback writes the same CRLF bytes into the user file, and loading then finds them
    // there.
    EXPECT_EQ(bytesVon(benutzer()), "x^3\r\nx\r\n");
    EXPECT_EQ(ListeLaden(orte), (Liste{"x^3", "x"}));
}

TEST_F(ListenDateiOrte, WritableProgramFolderPrefersTheFileBesideTheProgram)
{
    schreibe(benutzer(), "aus dem Benutzerordner\r\n");
    EXPECT_EQ(ListeLaden(orte), Liste{"aus dem Benutzerordner"});
    schreibe(neben(), "neben dem Programm\r\n");
    // Once both files exist, loading reads the one beside the program, even though the user file
    // was written first.
    EXPECT_EQ(ListeLaden(orte), Liste{"neben dem Programm"});
}

TEST_F(ListenDateiOrte, NothingWritableLosesTheListSilently)
{
    programmOrdnerUnbeschreibbar();
    // The configuration folder is replaced by a file, so neither place can take the list. The save
    // reports nothing, and loading gives an empty list.
    schreibe(wurzel / "konfiguration", "auch kein Ordner");
    ListeSpeichern(orte, {"x"});
    EXPECT_EQ(ListeLaden(orte), Liste{});
}

TEST_F(ListenDateiOrte, FailedSaveLeavesTheOldFileWhole)
{
    const std::string alt = "x^2\r\nx\r\n";
    schreibe(neben(), alt);
    // Two hundred lines come to far more than the 16-byte limit, so the save must fail partway
    // through.
    const Liste lang(200, "1/3*x^3-3*x [-6,5;6,5]");

    // Writes beyond 16 bytes fail, also for root.
    rlimit vorher{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &vorher), 0);
    rlimit klein = vorher;
    klein.rlim_cur = 16;
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the test
    // process.
    const auto signalVorher = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &klein), 0);
    ListeSpeichern(orte, lang);
    // The limit and the signal handler are restored before the checks, so reading the file and the
    // test output are not cut short.
    setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, signalVorher);

    EXPECT_EQ(bytesVon(neben()), alt);
    // No half-written copy beside it either.
    EXPECT_EQ(std::distance(fs::directory_iterator(wurzel / "programm"), fs::directory_iterator()),
              1);
}
