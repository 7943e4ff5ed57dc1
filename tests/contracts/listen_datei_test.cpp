// SPDX-License-Identifier: GPL-3.0-or-later
#include "contracts/ListenDatei.h"
#include "tests/support/FileBytes.h"

#include "contracts/EinleseGrenzen.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Each call a run of its own.
Liste ListeLaden(const ListenOrte& Orte) { return ListenSpeicher(Orte).Laden(); }
// Like ListeLaden, each save is a fresh ListenSpeicher that has loaded nothing. The result is
// empty on success; otherwise it holds the path and the reason of the failure that the tests below
// read.
std::optional<SchreibFehler> ListeSpeichern(const ListenOrte& Orte, const Liste& Zeilen)
{
    return ListenSpeicher(Orte).Speichern(Zeilen);
}

// A program folder and a configuration folder of their own per test.
class ListenDateiOrte : public testing::Test {
protected:
    // Called again by tests that go through cases: each case starts afresh.
    void SetUp() override
    {
        wurzel.empty();
        fs::create_directories(wurzel / "programm");
        // The program path has no extension, so the list file beside it is programm/schaubild.ini.
        // The configuration folder is left uncreated, so every save to the user's file has to
        // create konfiguration/schaubild itself.
        orte = {(wurzel / "programm" / "schaubild").string(), (wurzel / "konfiguration").string()};
    }

    fs::path neben() const { return wurzel / "programm" / "schaubild.ini"; }
    fs::path benutzer() const { return wurzel / "konfiguration" / "schaubild" / "schaubild.ini"; }

    // A program folder that cannot be written even by root: its parent is a file.
    void programmOrdnerUnbeschreibbar()
    {
        // A regular file as the parent makes every create below it fail with "not a directory",
        // which root cannot get round either. The file beside the program then becomes
        // wurzel/datei/schaubild.ini, the path the error in UnreadableFileIsLeftAsItIs names.
        writeBytes(wurzel / "datei", "kein Ordner");
        orte.Programmdatei = (wurzel / "datei" / "schaubild").string();
    }

    // Written `Sekunden` seconds ago.
    static void alt(const fs::path& datei, int Sekunden)
    {
        // Backdating gives the other file the newer time when loading picks the newest file. It
        // also lets a test see any rewrite, because a new write would move the time forward.
        fs::last_write_time(datei,
                            fs::file_time_type::clock::now() - std::chrono::seconds(Sekunden));
    }

    TempFolder wurzel{"listen-datei"};
    ListenOrte orte;
};

// Runs f with writes beyond 16 bytes failing, also for root.
template <typename F>
void withSmallFileSizeLimit(F f)
{
    // RLIMIT_FSIZE applies to root as well. Only the soft limit drops to 16 bytes, so the hard
    // limit still lets the old value be set back afterwards.
    rlimit vorher{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &vorher), 0);
    rlimit klein = vorher;
    klein.rlim_cur = 16;
    // Beyond the limit the kernel sends SIGXFSZ, which by default ends the whole test process.
    // With the signal ignored, the write fails with EFBIG instead, and the store can report it.
    const auto signalVorher = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &klein), 0);
    f();
    setrlimit(RLIMIT_FSIZE, &vorher);
    std::signal(SIGXFSZ, signalVorher);
}

// Which file a save replaced: its inode changes with every atomic write.
ino_t inode(const fs::path& datei)
{
    struct stat info { };
    // lstat reads the link itself, not its target. A missing file gives 0, so a comparison with a
    // real inode then fails.
    return ::lstat(datei.c_str(), &info) == 0 ? info.st_ino : 0;
}

} // namespace

// Only the last path component counts, and only an extension of exactly three characters after its
// last dot is replaced. For example, prog.ab and prog.tar.gz keep theirs and get .ini appended,
// and the dot in a.bcd/ is ignored.
TEST(ListenDatei, ReplacesAThreeLetterExtensionOrAppends)
{
    struct Case {
        std::string programm;
        std::string datei;
    };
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

// The last line gets CR LF too, and so does an empty line. Bytes above 0x7F pass through
// unchanged, and an empty list gives no bytes at all.
TEST(ListenBytes, EveryLineEndsInCrLf)
{
    EXPECT_EQ(ListenBytes({"x^2", "Kreis  1,5 0 1/10 clred"}),
              "x^2\r\nKreis  1,5 0 1/10 clred\r\n");
    EXPECT_EQ(ListenBytes({}), "");
    EXPECT_EQ(ListenBytes({"x\xB7"
                           "2",
                           ""}),
              "x\xB7"
              "2\r\n\r\n");
}

// CR LF, a lone LF and a lone CR each end one line. Blank and space-only lines are kept as they
// are. A final break adds no empty line, and text after the last break still forms a line.
TEST(ListeAusBytes, ReadsEveryLineEndAndALastLineWithoutOne)
{
    EXPECT_EQ(ListeAusBytes("x^2\r\nKreis  1,5 0 1/10 clred\r\n"),
              (Liste{"x^2", "Kreis  1,5 0 1/10 clred"}));
    EXPECT_EQ(ListeAusBytes("a\n\nb\r\n  \rc"), (Liste{"a", "", "b", "  ", "c"}));
    EXPECT_EQ(ListeAusBytes(""), Liste{});
}

// A file that starts with the UTF-8 byte order mark loses the mark and has its text converted to
// single bytes. The same characters saved without the mark are read byte for byte.
TEST(ListeAusBytes, ReadsAListFileSavedAsUtf8AsWindows1252)
{
    EXPECT_EQ(ListeAusBytes("\xEF\xBB\xBF"
                            "3\xC2\xB7x\ngr\xC3\xB6\xC3\x9F"
                            "er\n"),
              (Liste{"3\xB7x",
                     "gr\xF6\xDF"
                     "er"}));
    EXPECT_EQ(ListeAusBytes("3\xB7x\r\nGau\xDF\r\n"), (Liste{"3\xB7x", "Gau\xDF"}));
}

// Leading and trailing blanks survive the round trip. While the program folder can be written, the
// user's file is never created.
TEST_F(ListenDateiOrte, SavedListComesBackLineForLine)
{
    const Liste zeilen{"x^2", "Kreis  1,5 0 1/10 clred", "-1/x [-6,5;-1]", "Gau\xDF", " x "};
    ListeSpeichern(orte, zeilen);
    EXPECT_EQ(ListeLaden(orte), zeilen);
    EXPECT_FALSE(fs::exists(benutzer()));
}

// The second, empty save follows a file that now exists. It truncates that file to zero bytes
// rather than removing it, unlike EmptyListWithoutAFileCreatesNoFile.
TEST_F(ListenDateiOrte, SavesExactlyTheLinesWithCrLfBesideTheProgram)
{
    EXPECT_EQ(ListeSpeichern(orte, {"x^2", "Kreis  1,5 0 1/10 clred"}), std::nullopt);
    EXPECT_EQ(fileBytes(neben()), "x^2\r\nKreis  1,5 0 1/10 clred\r\n");
    EXPECT_EQ(ListeSpeichern(orte, {}), std::nullopt);
    EXPECT_TRUE(fs::exists(neben()));
    EXPECT_EQ(fs::file_size(neben()), 0u);
}

// Loading drops nothing: empty and space-only lines come back exactly as stored.
TEST_F(ListenDateiOrte, ReadsLfOnlyAndBlankLinesAsTheyAre)
{
    writeBytes(neben(), "x\n\n  \nx^2\n1/x");
    EXPECT_EQ(ListeLaden(orte), (Liste{"x", "", "  ", "x^2", "1/x"}));
}

TEST_F(ListenDateiOrte, NoFileGivesAnEmptyList) { EXPECT_EQ(ListeLaden(orte), Liste{}); }

// Once the file beside the program cannot be written, the save falls back to the user's file, and
// a new run loads the list from there.
TEST_F(ListenDateiOrte, UnwritableProgramFolderKeepsTheListInTheUserFile)
{
    programmOrdnerUnbeschreibbar();
    EXPECT_EQ(ListeSpeichern(orte, {"x^3", "x"}), std::nullopt);
    EXPECT_EQ(fileBytes(benutzer()), "x^3\r\nx\r\n");
    EXPECT_EQ(ListeLaden(orte), (Liste{"x^3", "x"}));
}

// The file beside the program is written after the user's file, so it is at least as new. A tie
// also goes to it, as TheFileWrittenLastIsLoaded shows.
TEST_F(ListenDateiOrte, WritableProgramFolderPrefersTheFileBesideTheProgram)
{
    writeBytes(benutzer(), "aus dem Benutzerordner\r\n");
    EXPECT_EQ(ListeLaden(orte), Liste{"aus dem Benutzerordner"});
    writeBytes(neben(), "neben dem Programm\r\n");
    EXPECT_EQ(ListeLaden(orte), Liste{"neben dem Programm"});
}

// Both places fail with "not a directory". The error names the user's file because it is the last
// one tried, and nothing can be loaded afterwards.
TEST_F(ListenDateiOrte, NothingWritableSaysWhyForTheUsersFile)
{
    programmOrdnerUnbeschreibbar();
    writeBytes(wurzel / "konfiguration", "auch kein Ordner");
    const auto fehler = ListeSpeichern(orte, {"x"});
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->Pfad, benutzer().string());
    EXPECT_EQ(fehler->Grund, "ein Teil des Pfades ist kein Ordner");
    EXPECT_EQ(ListeLaden(orte), Liste{});
}

// The new list is 200 lines of 22 characters plus CR LF, which makes 4800 bytes, far beyond the
// 16-byte limit. Both the file beside the program and the user's file fail. Because the store
// writes to a temporary file and renames it, the old file stays whole and no temporary is left
// behind.
TEST_F(ListenDateiOrte, FailedSaveLeavesTheOldFileWhole)
{
    const std::string alt = "x^2\r\nx\r\n";
    writeBytes(neben(), alt);
    const Liste lang(200, "1/3*x^3-3*x [-6,5;6,5]");

    std::optional<SchreibFehler> fehler;
    withSmallFileSizeLimit([&] { fehler = ListeSpeichern(orte, lang); });

    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->Pfad, benutzer().string()) << "the last file tried";
    EXPECT_EQ(fehler->Grund,
              "die Datei w\xE4re gr\xF6\xDF"
              "er als erlaubt");
    EXPECT_EQ(fileBytes(neben()), alt);
    // No half-written copy beside it either.
    EXPECT_EQ(std::distance(fs::directory_iterator(wurzel / "programm"), fs::directory_iterator()),
              1);
}

// Loading picks whichever file has the later write time, and equal times go to the file beside the
// program.
TEST_F(ListenDateiOrte, TheFileWrittenLastIsLoaded)
{
    struct Case {
        const char* name;
        int nebenAlter;
        int benutzerAlter;
        Liste geladen;
    };
    const Case cases[] = {
        {"beside newer", 10, 3600, {"neben"}},
        {"user's file newer", 3600, 10, {"benutzer"}},
        {"same time", 60, 60, {"neben"}},
    };
    for (const auto& c : cases) {
        writeBytes(neben(), "neben\r\n");
        writeBytes(benutzer(), "benutzer\r\n");
        // One common now for both files makes the same-time case exactly equal, not merely close.
        const auto jetzt = fs::file_time_type::clock::now();
        fs::last_write_time(neben(), jetzt - std::chrono::seconds(c.nebenAlter));
        fs::last_write_time(benutzer(), jetzt - std::chrono::seconds(c.benutzerAlter));
        EXPECT_EQ(ListeLaden(orte), c.geladen) << c.name;
    }
}

// The loaded file does not decide where the save goes. The program folder is writable, so the
// change lands beside the program, becomes the newest file, and is what the next run loads.
TEST_F(ListenDateiOrte, ChangeAfterLoadingTheUserFileGoesBesideAndIsLoadedNext)
{
    writeBytes(neben(), "alt\r\n");
    alt(neben(), 3600);
    writeBytes(benutzer(), "x^2\r\n");
    ListenSpeicher speicher(orte);
    ASSERT_EQ(speicher.Laden(), Liste{"x^2"});
    speicher.Speichern({"x^3", "x^2"});
    EXPECT_EQ(fileBytes(neben()), "x^3\r\nx^2\r\n");
    EXPECT_EQ(ListeLaden(orte), (Liste{"x^3", "x^2"}));
}

// A save of the list the store last loaded or saved neither rewrites nor replaces the file, so its
// time and inode stay the same. After a real change, saving the same list again is skipped in the
// same way.
TEST_F(ListenDateiOrte, SaveWithNothingNewTouchesNothing)
{
    writeBytes(neben(), "x^2\r\nx\r\n");
    alt(neben(), 3600);
    const auto vorher = fs::last_write_time(neben());
    const ino_t inodeVorher = inode(neben());

    ListenSpeicher speicher(orte);
    ASSERT_EQ(speicher.Laden(), (Liste{"x^2", "x"}));
    speicher.Speichern({"x^2", "x"});
    EXPECT_EQ(fs::last_write_time(neben()), vorher);
    EXPECT_EQ(inode(neben()), inodeVorher);

    speicher.Speichern({"x^3", "x^2", "x"});
    EXPECT_EQ(fileBytes(neben()), "x^3\r\nx^2\r\nx\r\n");
    const ino_t inodeGespeichert = inode(neben());
    speicher.Speichern({"x^3", "x^2", "x"});
    EXPECT_EQ(inode(neben()), inodeGespeichert);
}

// With no file found on load, an empty list has nothing to keep, and no empty file appears in
// either place.
TEST_F(ListenDateiOrte, EmptyListWithoutAFileCreatesNoFile)
{
    ListenSpeicher speicher(orte);
    ASSERT_EQ(speicher.Laden(), Liste{});
    speicher.Speichern({});
    EXPECT_FALSE(fs::exists(neben()));
    EXPECT_FALSE(fs::exists(benutzer()));
}

// A file whose reading fails is never replaced by the list of a run that
// could not read it.
TEST_F(ListenDateiOrte, UnreadableFileIsLeftAsItIs)
{
    struct Case {
        const char* name;
        bool nebenUnlesbar;
        bool programmOrdnerBeschreibbar;
        bool mitBenutzerDatei;
        Liste geladen;
        std::string benutzerNachher;
    };
    // In the first two cases, the link beside the program cannot be read, so the save goes to the
    // user's file and the link stays. In the third, the program folder cannot take the save and
    // the user's file must not be replaced, so the error reports the program folder's failure.
    const Case cases[] = {
        {"beside the program", true, true, false, {}, "x^3\r\n"},
        {"beside, with a user's file", true, true, true, {"x"}, "x^3\r\n"},
        {"the user's file", false, false, false, {}, ""},
    };
    for (const auto& c : cases) {
        // Every case starts with fresh folders and restored orte, because a previous case may have
        // pointed Programmdatei into wurzel/datei.
        SetUp();
        if (!c.programmOrdnerBeschreibbar)
            programmOrdnerUnbeschreibbar();
        // Read errors (EIO) at the first byte, as a failing disk gives them.
        const fs::path unlesbar = c.nebenUnlesbar ? neben() : benutzer();
        fs::create_directories(unlesbar.parent_path());
        fs::create_symlink("/proc/self/mem", unlesbar);
        if (c.mitBenutzerDatei) {
            writeBytes(benutzer(), "x\r\n");
            alt(benutzer(), 3600);
        }

        ListenSpeicher speicher(orte);
        EXPECT_EQ(speicher.Laden(), c.geladen) << c.name;
        const auto fehler = speicher.Speichern({"x^3"});
        EXPECT_EQ(fs::read_symlink(unlesbar), "/proc/self/mem") << c.name;
        // Nowhere to go: why the file beside the program could not take it.
        EXPECT_EQ(fehler.has_value(), c.benutzerNachher.empty()) << c.name;
        if (fehler) {
            EXPECT_EQ(fehler->Pfad, (wurzel / "datei" / "schaubild.ini").string()) << c.name;
            EXPECT_EQ(fehler->Grund, "ein Teil des Pfades ist kein Ordner") << c.name;
        }
        if (c.nebenUnlesbar) {
            EXPECT_EQ(fileBytes(benutzer()), c.benutzerNachher) << c.name;
        }
        // A new run sees the same unreadable link. It loads the user's file only where the save
        // could write one.
        EXPECT_EQ(ListeLaden(orte), c.benutzerNachher.empty() ? Liste{} : Liste{"x^3"}) << c.name;
    }
}

// The file can still be written but not read. The store treats it as unreadable, keeps it and
// saves to the user's file instead. As root the file would be readable, hence the skip.
TEST_F(ListenDateiOrte, FileWithoutReadPermissionIsLeftAsItIs)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    writeBytes(neben(), "x^2\r\n");
    fs::permissions(neben(), fs::perms::owner_write);
    ListenSpeicher speicher(orte);
    EXPECT_EQ(speicher.Laden(), Liste{});
    speicher.Speichern({"x^3"});
    // Read permission comes back only so that the test can compare the untouched bytes.
    fs::permissions(neben(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fileBytes(neben()), "x^2\r\n");
    EXPECT_EQ(fileBytes(benutzer()), "x^3\r\n");
}

// A list file beyond the list editor's limits would freeze the editor and
// could exhaust memory: it is not read, never replaced, and the run says why.
TEST_F(ListenDateiOrte, FileTooLargeForAListIsLeftAloneAndToldOf)
{
    const std::string grenzen =
        " ist zu gro\xDF f\xFCr eine Liste (h\xF6"
        "chstens 768 KiB, eine Zeile h\xF6"
        "chstens 32 KiB). Schaubild liest sie nicht und \xE4ndert sie nicht.";
    // Three-character lines with CR LF fill exactly MaxEinleseBytes; the last line may be cut
    // short by the resize.
    std::string kurzeZeilen;
    while (kurzeZeilen.size() < MaxEinleseBytes)
        kurzeZeilen += "x^2\r\n";
    kurzeZeilen.resize(MaxEinleseBytes);
    struct Case {
        const char* name;
        std::string bytes;
        bool zuGross;
        std::uintmax_t duenn = 0; // a sparse file of this size instead
    };
    const Case cases[] = {
        {"short lines up to the limit", kurzeZeilen, false},
        {"one byte more", kurzeZeilen + "x", true},
        {"a line at the line limit", std::string(MaxEinleseZeile, 'x'), false},
        {"a line one byte longer", std::string(MaxEinleseZeile + 1, 'x'), true},
        {"a line of 10 MB", std::string(10'000'000, 'x'), true},
        {"a sparse terabyte", "", true, std::uintmax_t(1) << 40},
    };
    for (const auto& c : cases) {
        SetUp();
        writeBytes(neben(), c.bytes);
        // resize_file extends the file with a hole, so a terabyte costs no disk. A store that read
        // the file to measure it would not finish.
        if (c.duenn)
            fs::resize_file(neben(), c.duenn);
        alt(neben(), 3600);
        const auto geschrieben = fs::last_write_time(neben());

        ListenSpeicher speicher(orte);
        const Liste geladen = speicher.Laden();
        // Within both limits the file loads and leaves no message.
        if (!c.zuGross) {
            EXPECT_FALSE(geladen.empty()) << c.name;
            EXPECT_EQ(speicher.Hinweis(), "") << c.name;
            continue;
        }
        EXPECT_EQ(geladen, Liste{}) << c.name;
        // The message for a file beyond the limits names its path. Later saves leave that file's
        // time and size as they were and write the new list to the user's file instead.
        EXPECT_EQ(speicher.Hinweis(), "Die Listendatei " + neben().string() + grenzen) << c.name;
        speicher.Speichern({"x^3"});
        EXPECT_EQ(fs::last_write_time(neben()), geschrieben) << c.name;
        EXPECT_EQ(fs::file_size(neben()), c.duenn ? c.duenn : c.bytes.size()) << c.name;
        EXPECT_EQ(fileBytes(benutzer()), "x^3\r\n") << c.name;
    }

    // Both files: each is told of, on a line of its own.
    SetUp();
    writeBytes(neben(), std::string(MaxEinleseZeile + 1, 'x'));
    writeBytes(benutzer(), std::string(MaxEinleseZeile + 1, 'y'));
    ListenSpeicher speicher(orte);
    EXPECT_EQ(speicher.Laden(), Liste{});
    // With both files too large, the store gives one message per file, joined by a single CR.
    EXPECT_EQ(speicher.Hinweis(),
              "Die Listendatei " + neben().string() + grenzen + "\rDie Listendatei " +
                  benutzer().string() + grenzen);
}

// Another user's link in a sticky folder all may write, such as /tmp, when
// the program lives there: neither read nor written through.
TEST_F(ListenDateiOrte, AnotherUsersLinkAsTheListFileIsLeftAloneAndToldOf)
{
    // Giving a link to another user with lchown needs root.
    if (::geteuid() != 0)
        GTEST_SKIP() << "a link of another user needs root";
    writeBytes(wurzel / "arbeit.txt", "meine Arbeit\r\n");
    // World-writable with the sticky bit, as /tmp is, so the program folder is the kind of place
    // where another user could plant the link.
    fs::permissions(wurzel / "programm", fs::perms::all | fs::perms::sticky_bit);
    fs::create_symlink(wurzel / "arbeit.txt", neben());
    // The link now belongs to another user while its target, arbeit.txt, is ours. Neither loading
    // nor saving may follow it.
    ASSERT_EQ(::lchown(neben().c_str(), 65534, 65534), 0);

    ListenSpeicher speicher(orte);
    EXPECT_EQ(speicher.Laden(), Liste{});
    EXPECT_EQ(speicher.Hinweis(),
              "Die Listendatei " + neben().string() +
                  " ist eine Verkn\xFCpfung eines anderen Benutzers in einem "
                  "Ordner, in den alle schreiben d\xFCrfen. Schaubild liest "
                  "sie nicht und \xE4ndert sie nicht.");
    // The save leaves the link and its target alone and writes the new list to the user's file.
    speicher.Speichern({"x^3"});
    EXPECT_EQ(fileBytes(wurzel / "arbeit.txt"), "meine Arbeit\r\n");
    EXPECT_TRUE(fs::is_symlink(neben()));
    EXPECT_EQ(fileBytes(benutzer()), "x^3\r\n");
}

// Opening a FIFO waits for a writer, reading /dev/zero never ends: neither
// file may be one we open. It is told of and left as it is.
TEST_F(ListenDateiOrte, NoRegularFileInPlaceOfAListFileIsSkippedToldOfAndKept)
{
    struct Case {
        const char* name;
        bool fifo; // otherwise a link to /dev/zero
        bool neben;
    };
    const Case cases[] = {
        {"a FIFO beside the program", true, true},
        {"a FIFO as the user's file", true, false},
        {"/dev/zero beside the program", false, true},
        {"/dev/zero as the user's file", false, false},
    };
    for (const Case& c : cases) {
        SetUp();
        // fremd is the special file and liste is the other, ordinary one. The regular file is
        // backdated so that the save's new write can be told apart.
        const fs::path fremd = c.neben ? neben() : benutzer();
        const fs::path liste = c.neben ? benutzer() : neben();
        fs::create_directories(fremd.parent_path());
        if (c.fifo)
            ASSERT_EQ(::mkfifo(fremd.c_str(), 0600), 0);
        else
            fs::create_symlink("/dev/zero", fremd);
        writeBytes(liste, "x^2\r\n");
        alt(liste, 3600);

        ListenSpeicher speicher(orte);
        // The special file is skipped, not opened, so loading neither blocks on the FIFO nor reads
        // /dev/zero without end.
        EXPECT_EQ(speicher.Laden(), Liste{"x^2"}) << c.name;
        EXPECT_EQ(speicher.Hinweis(),
                  "Die Listendatei " + fremd.string() +
                      " ist keine gew\xF6hnliche Datei. Schaubild liest sie nicht und \xE4ndert "
                      "sie nicht.")
            << c.name;
        // The save succeeds into the regular file the list came from. The FIFO or the link keeps
        // its type and target.
        EXPECT_EQ(speicher.Speichern({"x^3", "x^2"}), std::nullopt) << c.name;
        if (c.fifo)
            EXPECT_EQ(fs::symlink_status(fremd).type(), fs::file_type::fifo) << c.name;
        else
            EXPECT_EQ(fs::read_symlink(fremd), "/dev/zero") << c.name;
        EXPECT_EQ(fileBytes(liste), "x^3\r\nx^2\r\n") << c.name;
    }
}

// A run killed between writing and renaming leaves "schaubild.ini.XXXXXX".
TEST_F(ListenDateiOrte, SuccessfulSaveRemovesOurLeftoverTemporaries)
{
    // These names are the list file's name plus a dot and six characters. The .bak file shows that
    // not every name beginning with the list file's is removed.
    const fs::path reste[] = {wurzel / "programm" / "schaubild.ini.k3Xq9Z",
                              wurzel / "programm" / "schaubild.ini.000000"};
    for (const auto& rest : reste) {
        writeBytes(rest, "x^2\r\n");
        alt(rest, 3600);
    }
    writeBytes(wurzel / "programm" / "schaubild.ini.bak", "Sicherung\r\n");
    alt(wurzel / "programm" / "schaubild.ini.bak", 3600);

    ListenSpeicher speicher(orte);
    speicher.Laden();
    speicher.Speichern({"x^3"});

    for (const auto& rest : reste)
        EXPECT_FALSE(fs::exists(rest)) << rest;
    EXPECT_EQ(fileBytes(wurzel / "programm" / "schaubild.ini.bak"), "Sicherung\r\n");
    EXPECT_EQ(fileBytes(neben()), "x^3\r\n");
}

// The program folder's file fails at the size limit, and the user's file fails because
// konfiguration is a file. A failed save removes no leftover; the next save that succeeds does.
TEST_F(ListenDateiOrte, SaveThatFailsLeavesTheLeftoversForTheNextOne)
{
    const fs::path rest = wurzel / "programm" / "schaubild.ini.k3Xq9Z";
    writeBytes(rest, "x^2\r\n");
    alt(rest, 3600);
    writeBytes(wurzel / "konfiguration", "kein Ordner");
    withSmallFileSizeLimit([&] { ListeSpeichern(orte, Liste(100, "1/3*x^3-3*x")); });
    EXPECT_TRUE(fs::exists(rest));
    ListeSpeichern(orte, {"x"});
    EXPECT_FALSE(fs::exists(rest));
}

// A packaged program lies in the package manager's folder, where even root
// leaves no file behind: the list lives in the user's folder alone.
TEST_F(ListenDateiOrte, ProgramUnderUsrKeepsTheListInTheUserFileAlone)
{
    // The process id keeps the name apart from any real program, so nothing already in /usr/bin is
    // touched.
    const fs::path programm = "/usr/bin/schaubild-listen-test-" + std::to_string(::getpid());
    const fs::path nebenDatei = programm.string() + ".ini";
    orte.Programmdatei = programm.string();
    ListeSpeichern(orte, {"x^2"});
    EXPECT_FALSE(fs::exists(nebenDatei));
    // Removed anyway, in case a failed expectation left the file there.
    fs::remove(nebenDatei);
    EXPECT_EQ(fileBytes(benutzer()), "x^2\r\n");
    EXPECT_EQ(ListeLaden(orte), Liste{"x^2"});

    // The user's file unreadable: no file is tried, and the message says why.
    fs::remove(benutzer());
    // With the program under /usr, the user's file is the only place. Once it is unreadable, the
    // save tries no file and reports why that one file is refused.
    fs::create_symlink("/proc/self/mem", benutzer());
    ListenSpeicher speicher(orte);
    EXPECT_EQ(speicher.Laden(), Liste{});
    const auto fehler = speicher.Speichern({"x^3"});
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->Pfad, benutzer().string());
    EXPECT_EQ(fehler->Grund, "die Datei ist vorhanden, aber nicht lesbar");
    EXPECT_EQ(fs::read_symlink(benutzer()), "/proc/self/mem");
}
