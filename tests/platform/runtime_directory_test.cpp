// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RuntimeDirectory.h"
#include "tests/support/TempFolder.h"

#include <QStandardPaths>
#include <QString>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <pwd.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Global because a Qt message handler is a plain function pointer that cannot reach the fixture;
// SetUp clears it for each test.
std::vector<std::string> messages;

void recordMessage(QtMsgType, const QMessageLogContext&, const QString& text)
{
    messages.push_back(text.toStdString());
}

// Returns nullopt only when the variable is unset; a variable set to the empty text gives an
// engaged optional holding "", so the two cases stay apart.
std::optional<std::string> environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// An empty optional unsets the variable rather than setting it empty, so a variable absent before
// the test is absent again after it.
void restore(const char* name, const std::optional<std::string>& value)
{
    if (value)
        setenv(name, value->c_str(), 1);
    else
        unsetenv(name);
}

// A temporary folder of its own stands in for /tmp, so Qt's fallback folder
// lands inside it; the environment and the message handler are put back after.
class RuntimeDirectory : public testing::Test {
protected:
    // TMPDIR is pointed at the test's folder before the test asks Qt for a runtime path, so the
    // fallback folder is made there.
    void SetUp() override
    {
        setenv("TMPDIR", temp.c_str(), 1);
        messages.clear();
        previousHandler = qInstallMessageHandler(recordMessage);
    }

    void TearDown() override
    {
        qInstallMessageHandler(previousHandler);
        restore("XDG_RUNTIME_DIR", savedRuntime);
        restore("TMPDIR", savedTemp);
    }

    // The path the fallback must have: with TMPDIR at <temp> and the effective user named tester,
    // it is <temp>/runtime-tester.
    std::string fallback() const { return temp + "/runtime-" + getpwuid(geteuid())->pw_name; }

    // Order matters: folder exists before temp reads its path, and the saved values are read here,
    // before SetUp sets TMPDIR.
    TempFolder folder{"runtime-dir-test"};
    std::string temp = folder.string();
    std::optional<std::string> savedRuntime = environment("XDG_RUNTIME_DIR");
    std::optional<std::string> savedTemp = environment("TMPDIR");
    QtMessageHandler previousHandler = nullptr;
};

TEST_F(RuntimeDirectory, QtWarnsWhenTheVariableIsUnset)
{
    unsetenv("XDG_RUNTIME_DIR");
    EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).toStdString(),
              fallback());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("XDG_RUNTIME_DIR not set"), std::string::npos) << messages[0];
}

TEST_F(RuntimeDirectory, UnsetOrEmptyGetsQtsOwnFolderWithoutWarning)
{
    // The cast gives the braced list the element type const char*, so nullptr can stand for the
    // unset round next to the empty text.
    for (const char* value : {static_cast<const char*>(nullptr), ""}) {
        SCOPED_TRACE(value ? "empty" : "unset");
        if (value)
            setenv("XDG_RUNTIME_DIR", value, 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
        messages.clear();

        setRuntimeDirectoryIfUnset();

        EXPECT_EQ(environment("XDG_RUNTIME_DIR"), fallback());
        EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).toStdString(),
                  fallback());
        EXPECT_TRUE(messages.empty()) << messages.front();
        struct stat info { };
        ASSERT_EQ(stat(fallback().c_str(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        // Masking with 0777 drops the file type bits and keeps the permissions, which must be
        // owner-only.
        EXPECT_EQ(info.st_mode & 0777, 0700u);
    }
}

TEST_F(RuntimeDirectory, ASetVariableStaysAsItIs)
{
    const std::string own = temp + "/own";
    setenv("XDG_RUNTIME_DIR", own.c_str(), 1);
    setRuntimeDirectoryIfUnset();
    EXPECT_EQ(environment("XDG_RUNTIME_DIR"), own);
}

// The folder lies in a shared temporary folder: one that another user made
// beforehand must still be refused.
TEST_F(RuntimeDirectory, QtStillRefusesAFolderOfAnotherUser)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to give the folder to another user";
    unsetenv("XDG_RUNTIME_DIR");
    // Made and handed to another uid before the call, so Qt finds it already present and owned by
    // someone else.
    ASSERT_EQ(mkdir(fallback().c_str(), 0700), 0);
    ASSERT_EQ(chown(fallback().c_str(), 65534, 65534), 0);

    setRuntimeDirectoryIfUnset();

    EXPECT_EQ(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation), QString());
    ASSERT_FALSE(messages.empty());
    EXPECT_NE(messages[0].find("not owned by UID"), std::string::npos) << messages[0];
}

} // namespace
