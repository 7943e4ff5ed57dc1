/*
 * Tests a start guard that is keyed by list files inside a runtime folder. The first LaufSperre
 * over a set of files gets Start::Erster and holds "Tueren", descriptors that answerKnocks serves.
 * A later LaufSperre that shares any one of those files gets Start::Angeklopft, holds no Tueren,
 * and leaves a knock that the first one sees. Files left behind by a crashed run do not block a
 * new start. A missing runtime folder lets the run go on with no Tueren at all. SperrName builds
 * the lock name under the runtime folder from the file the path leads to.
 */
#include "main/LaufSperre.h"
#include "platform/LocalSockets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Start = LaufSperre::Start;

class Sperren : public testing::Test {
protected:
    void SetUp() override
    {
        // The folder name includes the process id so that test processes running side by side
        // never share lock files. A leftover folder from an earlier process with the same id is
        // removed first.
        wurzel = fs::temp_directory_path() / ("sperre-" + std::to_string(::getpid()));
        fs::remove_all(wurzel);
        fs::create_directories(wurzel / "laufzeit");
    }
    void TearDown() override { fs::remove_all(wurzel); }

    std::string laufzeit() const { return (wurzel / "laufzeit").string(); }
    std::string datei(const char* name) const { return (wurzel / name).string(); }

    fs::path wurzel;
};

// Every door is asked, including after one has answered, because answerKnocks is called before `||
// ja`. Writing `ja || answerKnocks(tuer)` would short-circuit and leave later knocks unanswered.
bool angeklopft(const LaufSperre& sperre)
{
    bool ja = false;
    for (const int tuer : sperre.Tueren())
        ja = answerKnocks(tuer) || ja;
    return ja;
}

} // namespace

TEST(SperrName, FollowsTheFileNotTheWayToIt)
{
    const fs::path ordner = fs::temp_directory_path() / ("sperrname-" + std::to_string(::getpid()));
    fs::create_directories(ordner / "echt");
    // The symlinked folder reaches the same real file, so both paths must give the same lock name.
    fs::create_directory_symlink(ordner / "echt", ordner / "verweis");
    EXPECT_EQ(SperrName("/run/user/1", (ordner / "echt" / "schaubild.ini").string()),
              SperrName("/run/user/1", (ordner / "verweis" / "schaubild.ini").string()));
    EXPECT_NE(SperrName("/run/user/1", (ordner / "echt" / "a.ini").string()),
              SperrName("/run/user/1", (ordner / "echt" / "b.ini").string()));
    EXPECT_TRUE(SperrName("/run/user/1", "/x/schaubild.ini").starts_with("/run/user/1/schaubild-"));
    fs::remove_all(ordner);
}

TEST_F(Sperren, ALaterStartSharingEitherListFileKnocksAtTheFirst)
{
    auto erster = std::make_unique<LaufSperre>(laufzeit(),
                                               std::vector{datei("a.ini"), datei("benutzer.ini")});
    ASSERT_EQ(erster->Ergebnis(), Start::Erster);
    EXPECT_EQ(erster->Tueren().size(), 2u);
    EXPECT_FALSE(angeklopft(*erster));

    // Each later start shares at least one file with the first: both files, only a.ini, or only
    // benutzer.ini.
    const std::pair<const char*, std::vector<std::string>> spaetere[] = {
        {"both files", {datei("a.ini"), datei("benutzer.ini")}},
        {"the file beside the program", {datei("a.ini"), datei("anderer-benutzer.ini")}},
        {"the user's file", {datei("b.ini"), datei("benutzer.ini")}},
    };
    for (const auto& [was, dateien] : spaetere) {
        // Each later guard is destroyed at the end of its iteration, while the first guard keeps
        // its lock the whole time.
        const LaufSperre spaeter(laufzeit(), dateien);
        EXPECT_EQ(spaeter.Ergebnis(), Start::Angeklopft) << was;
        EXPECT_TRUE(spaeter.Tueren().empty()) << was;
        EXPECT_TRUE(angeklopft(*erster)) << was;
    }
    // Two different files, neither of them held by the first guard, so this start is also a first
    // start.
    const LaufSperre fremd(laufzeit(), {datei("c.ini"), datei("anderer-benutzer.ini")});
    EXPECT_EQ(fremd.Ergebnis(), Start::Erster) << "no file shared";

    // Once the first guard is destroyed, the same files start as the first again.
    erster.reset();
    const LaufSperre danach(laufzeit(), {datei("a.ini"), datei("benutzer.ini")});
    EXPECT_EQ(danach.Ergebnis(), Start::Erster);
}

// A crashed run leaves its lock file and socket file; the kernel has
// released the lock, so the next start is the first.
TEST_F(Sperren, WhatACrashedRunLeftDoesNotBlock)
{
    const std::string name = SperrName(laufzeit(), datei("a.ini"));
    // An empty lock file with no holder is left behind, just as a crash would leave it.
    std::ofstream(name + ".lock") << "";
    // The socket is bound and then closed without being removed, so its file stays with nobody
    // listening on it.
    const int alt = listenAt(name + ".sock");
    ASSERT_GE(alt, 0);
    ::close(alt);
    ASSERT_TRUE(fs::exists(name + ".sock"));
    const LaufSperre sperre(laufzeit(), {datei("a.ini")});
    EXPECT_EQ(sperre.Ergebnis(), Start::Erster);
    EXPECT_EQ(sperre.Tueren().size(), 1u);
}

TEST_F(Sperren, WithoutARuntimeFolderTheRunGoesOnUnguarded)
{
    // The runtime folder does not exist, so the run starts as the first and holds no doors.
    const LaufSperre sperre(datei("fehlt"), {datei("a.ini")});
    EXPECT_EQ(sperre.Ergebnis(), Start::Erster);
    EXPECT_TRUE(sperre.Tueren().empty());
}
