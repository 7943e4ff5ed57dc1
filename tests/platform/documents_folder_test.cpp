// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DocumentsFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A home with a Dokumente folder, a configuration folder beside it, and the
// variables this test sets, restored at its end.
class Dokumente : public testing::Test {
protected:
    // Makes a fresh root, with home/Dokumente inside it and konfiguration beside home. It records
    // the three variables before setting HOME to that home and clearing the other two, so the real
    // user's settings cannot change the result.
    void SetUp() override
    {
        std::string muster = (fs::temp_directory_path() / "dokumente-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in the string itself and returns null on failure.
        ASSERT_TRUE(::mkdtemp(muster.data()));
        wurzel = muster;
        fs::create_directories(home() / "Dokumente");
        fs::create_directories(wurzel / "konfiguration");
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DOCUMENTS_DIR"}) {
            const char* wert = std::getenv(name);
            // An unset variable is recorded as nullopt, so TearDown unsets it again rather than
            // setting it to an empty string.
            vorher.emplace_back(name, wert ? std::optional<std::string>(wert) : std::nullopt);
        }
        setzen("HOME", home().string());
        setzen("XDG_CONFIG_HOME", std::nullopt);
        setzen("XDG_DOCUMENTS_DIR", std::nullopt);
    }

    void TearDown() override
    {
        // The variables are restored before the folder is removed.
        for (const auto& [name, wert] : vorher)
            setzen(name, wert);
        fs::remove_all(wurzel);
    }

    static void setzen(const std::string& name, const std::optional<std::string>& wert)
    {
        if (wert)
            ::setenv(name.c_str(), wert->c_str(), 1);
        else
            ::unsetenv(name.c_str());
    }

    fs::path home() const { return wurzel / "home"; }

    void userDirs(const fs::path& ordner, const std::string& zeilen)
    {
        fs::create_directories(ordner);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // documentsFolder reads it.
        std::ofstream(ordner / "user-dirs.dirs") << zeilen;
    }

    fs::path wurzel;
    std::vector<std::pair<std::string, std::optional<std::string>>> vorher;
};

} // namespace

TEST_F(Dokumente, TheDesktopsFolderFromUserDirsWithHomeInPlaceOfItsVariable)
{
    // XDG_CONFIG_HOME is unset, so the file in home/.config is used. The comment line and the
    // desktop entry are skipped, and $HOME becomes the test's home.
    userDirs(home() / ".config",
             "# written by xdg-user-dirs-update\n"
             "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
             "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    EXPECT_EQ(documentsFolder(), (home() / "Dokumente").string());

    // An absolute path, with the shell's escapes; in the configuration folder
    // that XDG_CONFIG_HOME names.
    fs::create_directories(wurzel / "Meine \"Listen\"");
    // In C++, \\\" writes \" into the file, which documentsFolder must turn back into a plain
    // quote.
    userDirs(wurzel / "konfiguration",
             "XDG_DOCUMENTS_DIR=\"" + wurzel.string() + "/Meine \\\"Listen\\\"\"\n");
    // Set after home/.config still says $HOME/Dokumente, so the expected result shows that
    // XDG_CONFIG_HOME decides which file is read.
    setzen("XDG_CONFIG_HOME", (wurzel / "konfiguration").string());
    EXPECT_EQ(documentsFolder(), (wurzel / "Meine \"Listen\"").string());
}

TEST_F(Dokumente, TheEnvironmentComesFirst)
{
    userDirs(home() / ".config", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    fs::create_directories(wurzel / "Arbeit");
    // The file names an existing Dokumente folder, yet the variable wins.
    setzen("XDG_DOCUMENTS_DIR", (wurzel / "Arbeit").string());
    EXPECT_EQ(documentsFolder(), (wurzel / "Arbeit").string());
}

TEST_F(Dokumente, HomeWhereNoExistingFolderIsNamedAndNothingWithoutAHome)
{
    struct Case {
        const char* name;
        // Empty means that no user-dirs.dirs is written.
        std::string userDirs; // none when empty
        std::optional<std::string> variable;
    };
    // Each case falls back to the home itself: no file, a missing folder, "$HOME/" (which names
    // the home), a relative path, and a variable naming a missing folder or a file.
    const Case cases[] = {
        {"no user-dirs.dirs", "", std::nullopt},
        {"a folder that does not exist", "XDG_DOCUMENTS_DIR=\"$HOME/Weg\"\n", std::nullopt},
        {"the documents folder switched off", "XDG_DOCUMENTS_DIR=\"$HOME/\"\n", std::nullopt},
        {"a relative path", "XDG_DOCUMENTS_DIR=\"home/Dokumente\"\n", std::nullopt},
        {"a variable naming no folder", "", "/gibt/es/nicht"},
        {"a variable naming a file", "", "/etc/hostname"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous case's file so it cannot carry over.
        fs::remove_all(home() / ".config");
        if (!c.userDirs.empty())
            userDirs(home() / ".config", c.userDirs);
        setzen("XDG_DOCUMENTS_DIR", c.variable);
        const std::string erwartet = home().string();
        const std::string gefunden = documentsFolder();
        // The home is accepted with or without a trailing slash.
        EXPECT_TRUE(gefunden == erwartet || gefunden == erwartet + "/") << gefunden;
    }

    setzen("XDG_DOCUMENTS_DIR", std::nullopt);
    // A home that does not exist, and then no HOME at all, both give an empty string.
    setzen("HOME", (wurzel / "gibt-es-nicht").string());
    EXPECT_EQ(documentsFolder(), "");
    setzen("HOME", std::nullopt);
    EXPECT_EQ(documentsFolder(), "");
}
