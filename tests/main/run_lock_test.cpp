// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/RunLock.h"
#include "platform/LocalSockets.h"
#include "tests/support/TempFolder.h"
#include "tests/support/WarteBis.h"

#include <gtest/gtest.h>

#include <cstring>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <poll.h>
#include <sys/inotify.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Start = RunLock::Start;

// Gives each test its own root holding an empty runtime folder; laufzeit() and datei() build paths
// under it.
class Sperren : public testing::Test {
protected:
    void SetUp() override { fs::create_directories(wurzel / "laufzeit"); }

    std::string laufzeit() const { return (wurzel / "laufzeit").string(); }
    std::string datei(const char* name) const { return (wurzel / name).string(); }

    TempFolder wurzel{"sperre"};
};

// Gives each listening socket one chance to answer. answerKnocks comes first in the || so it runs
// for every socket, even after an earlier one reported a knock.
bool angeklopft(const RunLock& sperre)
{
    bool ja = false;
    for (const int tuer : sperre.listeningSockets())
        ja = answerKnocks(tuer) || ja;
    return ja;
}

// Answers the knocks at a run's sockets on a thread of its own, as the run's
// event loop does, and counts them.
class Pfoertner {
public:
    // The socket list is copied into the lambda, so the thread never reads the RunLock. The 20 ms
    // poll timeout bounds how long the thread takes to notice ende_.
    explicit Pfoertner(const RunLock& Sperre) :
        thread_([this, tueren = Sperre.listeningSockets()] {
            while (!ende_) {
                std::vector<pollfd> fds;
                for (const int tuer : tueren)
                    fds.push_back({tuer, POLLIN, 0});
                if (::poll(fds.data(), fds.size(), 20) > 0)
                    for (const int tuer : tueren)
                        if (answerKnocks(tuer))
                            ++klopfer_;
            }
        })
    {
    }
    // Stops the loop and joins at most one poll timeout later; the RunLock must outlive this
    // object, since its sockets are polled until then.
    ~Pfoertner()
    {
        ende_ = true;
        thread_.join();
    }
    // The knocker has its answer a moment before the count goes up.
    bool WarteAuf(int Klopfer) const
    {
        // Waits until the count reaches Klopfer, then demands equality, so one knock too many
        // fails the check.
        return WarteBis([&] { return klopfer_ >= Klopfer; }, std::chrono::seconds(60),
                        std::chrono::milliseconds(5)) &&
            klopfer_ == Klopfer;
    }

private:
    std::atomic<bool> ende_{false};
    std::atomic<int> klopfer_{0};
    std::thread thread_;
};

double sekundenSeit(std::chrono::steady_clock::time_point Anfang)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - Anfang).count();
}

} // namespace

// The name follows the file itself. Reaching it through a directory symlink gives the same name,
// two files in one folder give different names, and every name lies in the runtime folder with the
// prefix schaubild-.
TEST(runLockName, FollowsTheFileNotTheWayToIt)
{
    const TempFolder ordner{"sperrname"};
    fs::create_directories(ordner / "echt");
    fs::create_directory_symlink(ordner / "echt", ordner / "verweis");
    EXPECT_EQ(runLockName("/run/user/1", (ordner / "echt" / "schaubild.ini").string()),
              runLockName("/run/user/1", (ordner / "verweis" / "schaubild.ini").string()));
    EXPECT_NE(runLockName("/run/user/1", (ordner / "echt" / "a.ini").string()),
              runLockName("/run/user/1", (ordner / "echt" / "b.ini").string()));
    EXPECT_TRUE(
        runLockName("/run/user/1", "/x/schaubild.ini").starts_with("/run/user/1/schaubild-"));
}

TEST_F(Sperren, ALaterStartSharingEitherListFileKnocksAtTheFirst)
{
    // A run over two list files listens on one socket per file; nobody has knocked yet, so
    // angeklopft reports false.
    auto erster =
        std::make_unique<RunLock>(laufzeit(), std::vector{datei("a.ini"), datei("benutzer.ini")});
    ASSERT_EQ(erster->result(), Start::First);
    EXPECT_EQ(erster->listeningSockets().size(), 2u);
    EXPECT_FALSE(angeklopft(*erster));

    const std::pair<const char*, std::vector<std::string>> spaetere[] = {
        {"both files", {datei("a.ini"), datei("benutzer.ini")}},
        {"the file beside the program", {datei("a.ini"), datei("anderer-benutzer.ini")}},
        {"the user's file", {datei("b.ini"), datei("benutzer.ini")}},
    };
    {
        // The answering thread lives only in this block, so it has stopped before erster is reset
        // and its sockets closed.
        const Pfoertner pfoertner(*erster);
        int klopfer = 0;
        for (const auto& [was, dateien] : spaetere) {
            // Each later start shares at least one file, so it gets Knocked, holds no sockets, and
            // raises the count by exactly one: 1, 2, then 3.
            const RunLock spaeter(laufzeit(), dateien);
            EXPECT_EQ(spaeter.result(), Start::Knocked) << was;
            EXPECT_TRUE(spaeter.listeningSockets().empty()) << was;
            EXPECT_TRUE(pfoertner.WarteAuf(++klopfer)) << was;
        }
    }
    // Sharing neither file, this start is first even while erster still runs.
    const RunLock fremd(laufzeit(), {datei("c.ini"), datei("anderer-benutzer.ini")});
    EXPECT_EQ(fremd.result(), Start::First) << "no file shared";

    // Destroying the first run releases its lock, so the same pair of files is first again.
    erster.reset();
    const RunLock danach(laufzeit(), {datei("a.ini"), datei("benutzer.ini")});
    EXPECT_EQ(danach.result(), Start::First);
}

// A crashed run leaves its lock file and socket file; the kernel has
// released the lock, so the next start is the first.
TEST_F(Sperren, WhatACrashedRunLeftDoesNotBlock)
{
    // Fakes a crashed run: a lock file nobody holds, and a socket file whose listener is already
    // closed.
    const std::string name = runLockName(laufzeit(), datei("a.ini"));
    std::ofstream(name + ".lock") << "";
    const int alt = listenAt(name + ".sock");
    ASSERT_GE(alt, 0);
    ::close(alt);
    ASSERT_TRUE(fs::exists(name + ".sock"));
    const RunLock sperre(laufzeit(), {datei("a.ini")});
    EXPECT_EQ(sperre.result(), Start::First);
    EXPECT_EQ(sperre.listeningSockets().size(), 1u);
}

TEST_F(Sperren, WithoutARuntimeFolderTheRunGoesOnUnguarded)
{
    // A missing folder and an empty string both give First with no sockets, and the empty case
    // must not put a lock file below the root.
    for (const std::string& ordner : {datei("fehlt"), std::string()}) {
        const RunLock sperre(ordner, {datei("a.ini")});
        EXPECT_EQ(sperre.result(), Start::First) << ordner;
        EXPECT_TRUE(sperre.listeningSockets().empty()) << ordner;
        EXPECT_FALSE(fs::exists(runLockName("", datei("a.ini")) + ".lock")) << "at the root";
    }
}

// A run that holds its lock but is stopped (SIGSTOP) or frozen: it listens
// and never answers, or it could not listen at all.
TEST_F(Sperren, ALaterStartEndsWithinSecondsWhenTheFirstDoesNotAnswer)
{
    const std::string name = runLockName(laufzeit(), datei("a.ini"));
    bool besetzt = false;
    const int sperre = tryLockFile(name + ".lock", besetzt);
    ASSERT_GE(sperre, 0);

    auto anfang = std::chrono::steady_clock::now();
    // The lock is held but there is no socket file: the later start reports Unreachable within 5 s
    // instead of waiting.
    EXPECT_EQ(RunLock(laufzeit(), {datei("a.ini")}).result(), Start::Unreachable) << "no socket";
    EXPECT_LT(sekundenSeit(anfang), 5);

    const int stumm = listenAt(name + ".sock");
    ASSERT_GE(stumm, 0);
    anfang = std::chrono::steady_clock::now();
    EXPECT_EQ(RunLock(laufzeit(), {datei("a.ini")}).result(), Start::Unreachable)
        << "a socket nobody answers";
    EXPECT_LT(sekundenSeit(anfang), 5);

    // Earlier starts filled the stopped run's queue; a later one must not block in connect().
    std::vector<int> wartende;
    // Twenty connects that are never accepted. They are non-blocking so the test's own connects do
    // not hang once the listener's queue is full.
    for (int i = 0; i < 20; ++i) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_un adresse{};
        adresse.sun_family = AF_UNIX;
        std::strcpy(adresse.sun_path, (name + ".sock").c_str());
        ::connect(fd, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse);
        wartende.push_back(fd);
    }
    anfang = std::chrono::steady_clock::now();
    EXPECT_EQ(RunLock(laufzeit(), {datei("a.ini")}).result(), Start::Unreachable) << "a full queue";
    EXPECT_LT(sekundenSeit(anfang), 5);
    for (const int fd : wartende)
        ::close(fd);
    ::close(stumm);
    ::close(sperre);
}

TEST_F(Sperren, TheLockFileIsNotOpenedThroughASymlink)
{
    const std::string name = runLockName(laufzeit(), datei("a.ini"));
    const fs::path ziel = wurzel / "fremde-datei";
    fs::create_symlink(ziel, name + ".lock");
    bool besetzt = true;
    // tryLockFile refuses the link: it returns -1 with besetzt cleared and creates nothing at the
    // link's target.
    EXPECT_EQ(tryLockFile(name + ".lock", besetzt), -1);
    EXPECT_FALSE(besetzt);
    EXPECT_FALSE(fs::exists(ziel)) << "created through the link";
    std::ofstream(ziel) << "thesis";
    // Even once the target exists, it is neither used nor changed; its word is still there
    // afterwards.
    EXPECT_EQ(tryLockFile(name + ".lock", besetzt), -1);
    std::ifstream in(ziel);
    std::string inhalt;
    in >> inhalt;
    EXPECT_EQ(inhalt, "thesis");

    // Never a run without a lock: the link counts as another run's lock.
    const RunLock sperre(laufzeit(), {datei("a.ini")});
    // RunLock treats the link as another run's lock: Unreachable, no sockets, and the link is left
    // in place.
    EXPECT_EQ(sperre.result(), Start::Unreachable);
    EXPECT_TRUE(sperre.listeningSockets().empty());
    EXPECT_EQ(fs::read_symlink(name + ".lock"), ziel);
}

// A second start right after the first, which does not listen yet: the knock
// is tried again until the first answers, within the patience.
TEST_F(Sperren, ALaterStartWaitsForAFirstThatListensOnlyLater)
{
    const std::string name = runLockName(laufzeit(), datei("a.ini"));
    bool besetzt = false;
    const int sperre = tryLockFile(name + ".lock", besetzt);
    ASSERT_GE(sperre, 0);
    // Each try of the later start opens and closes the lock file.
    const int beobachter = ::inotify_init1(IN_CLOEXEC);
    // Counting IN_CLOSE_WRITE events on the lock file counts the later start's tries.
    ASSERT_GE(::inotify_add_watch(beobachter, (name + ".lock").c_str(), IN_CLOSE_WRITE), 0);

    std::atomic<bool> fertig{false};
    Start ergebnis = Start::First;
    std::thread spaeter([&] {
        ergebnis = RunLock(laufzeit(), {datei("a.ini")}).result();
        fertig = true;
    });
    // The first listens once the later start found nobody at least once.
    int versuche = 0;
    WarteBis(
        [&] {
            pollfd fd{beobachter, POLLIN, 0};
            if (::poll(&fd, 1, 0) > 0) {
                char puffer[4096];
                const ssize_t n = ::read(beobachter, puffer, sizeof puffer);
                // Steps through the buffer event by event: each inotify_event is its header plus
                // len bytes of name, and each counts as one try.
                for (ssize_t i = 0; i < n;
                     i += ssize_t(sizeof(inotify_event) +
                                  reinterpret_cast<inotify_event*>(puffer + i)->len))
                    ++versuche;
            }
            // Stops after two tries, or when the later start has already returned; the check after
            // join then catches the latter.
            return versuche >= 2 || fertig;
        },
        std::chrono::seconds(10), std::chrono::milliseconds(1));
    // Only now does the first listen, so a Knocked result proves that the later start retried
    // after finding nobody.
    const int tuer = listenAt(name + ".sock");
    ASSERT_GE(tuer, 0);
    WarteBis(
        [&] {
            answerKnocks(tuer);
            return fertig.load();
        },
        std::chrono::seconds(10), std::chrono::milliseconds(5));
    spaeter.join();
    EXPECT_GE(versuche, 2) << "gave up after the first try";
    EXPECT_EQ(ergebnis, Start::Knocked);
    ::close(tuer);
    ::close(beobachter);
    ::close(sperre);
}

TEST_F(Sperren, SperrOrdnerFallsBackToTheCacheWhenTheRuntimeFolderCannotServe)
{
    const fs::path cache = wurzel / "cache";
    const std::string ersatz = (cache / "schaubild").string();
    // Too long for a socket's path beside its name.
    const fs::path lang = wurzel / std::string(100, 'l');
    fs::create_directories(lang);
    fs::permissions(lang, fs::perms::owner_all);
    const auto ordnerMit = [&](const char* Name, fs::perms Rechte) {
        fs::create_directories(wurzel / Name);
        fs::permissions(wurzel / Name, Rechte);
        return (wurzel / Name).string();
    };
    // The three folders below give group or others some access. Each is refused, while the
    // owner-only laufzeit is kept.
    const std::string offen =
        ordnerMit("offen", fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    const std::string gruppeLesen = ordnerMit(
        "gruppe-lesen", fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    const std::string gruppeAlles =
        ordnerMit("gruppe-alles", fs::perms::owner_all | fs::perms::group_all);
    // A link in place of a list file's lock, as a program of the user's may leave.
    const std::string verknuepft = ordnerMit("verknuepft", fs::perms::owner_all);
    // A symlink stands in place of b.ini's lock in verknuepft. This rules the folder out for a set
    // containing b.ini, but not for a.ini alone.
    fs::create_symlink(wurzel / "ziel", runLockName(verknuepft, datei("b.ini")) + ".lock");
    const fs::path fremd = wurzel / "fremd";
    fs::create_directories(fremd);
    fs::permissions(fremd, fs::perms::owner_all);
    ASSERT_EQ(::chown(fremd.c_str(), 65534, 65534), 0) << "the user nobody";
    const fs::path verweis = wurzel / "verweis";
    // verweis is a symlink to the accepted runtime folder; reached through the link, that folder
    // is refused.
    fs::create_directory_symlink(laufzeit(), verweis);
    fs::permissions(laufzeit(), fs::perms::owner_all);

    const std::vector<std::string> dateien{datei("a.ini"), datei("b.ini")};
    // Each pair is a runtime folder and what runLockFolder should return. Only laufzeit itself is
    // kept; every other case falls back to schaubild in the cache.
    const std::pair<std::string, std::string> faelle[] = {
        {laufzeit(), laufzeit()}, {"", ersatz},
        {lang.string(), ersatz},  {offen, ersatz},
        {gruppeLesen, ersatz},    {gruppeAlles, ersatz},
        {fremd.string(), ersatz}, {verweis.string(), ersatz},
        {verknuepft, ersatz},
    };
    for (const auto& [laufzeitordner, erwartet] : faelle) {
        EXPECT_EQ(runLockFolder(laufzeitordner, cache.string(), dateien), erwartet)
            << laufzeitordner;
    }
    EXPECT_EQ(runLockFolder(verknuepft, cache.string(), {datei("a.ini")}), verknuepft)
        << "a link of another list file's lock";
    struct stat info { };
    ASSERT_EQ(::lstat(ersatz.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);

    // An older fallback folder left open is closed; one of another user's is not taken.
    fs::permissions(ersatz, fs::perms::owner_all | fs::perms::others_all);
    // An existing fallback open to others is narrowed back to 0700 and used.
    EXPECT_EQ(runLockFolder("", cache.string(), dateien), ersatz);
    ASSERT_EQ(::lstat(ersatz.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    ASSERT_EQ(::chown(ersatz.c_str(), 65534, 65534), 0);
    // A fallback owned by another user, or no cache folder at all, yields "". RunLock takes "" as
    // First with no sockets.
    EXPECT_EQ(runLockFolder("", cache.string(), dateien), "");
    EXPECT_EQ(runLockFolder("", "", dateien), "");

    // The fallback serves: a later start knocks at the first there.
    ASSERT_EQ(::chown(ersatz.c_str(), ::geteuid(), ::getegid()), 0);
    // Both starts fall back to the same cache folder, so the second finds the first's lock and
    // knocks, and the Pfoertner answers for erster.
    const RunLock erster(runLockFolder(lang.string(), cache.string(), dateien), {datei("a.ini")});
    ASSERT_EQ(erster.result(), Start::First);
    EXPECT_EQ(erster.listeningSockets().size(), 1u);
    const Pfoertner pfoertner(erster);
    EXPECT_EQ(RunLock(runLockFolder("", cache.string(), dateien), {datei("a.ini")}).result(),
              Start::Knocked);
}
