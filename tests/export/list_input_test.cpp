// SPDX-License-Identifier: GPL-3.0-or-later
// A list file named on the command line, read as the program reads its own.
#include "export/ListInput.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Gives each test its own temporary folder named "list-input", so files of one test never meet
// those of another.
class ListInputTest : public testing::Test {
protected:
    // Writes the bytes in binary mode, so CR and LF reach the reader exactly as given, and returns
    // the path for readListInput.
    std::string file(const std::string& name, const std::string& bytes) const
    {
        const std::string path = folder / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    TempFolder folder{"list-input"};
};

// Standard input replaced by a file while `read` runs.
ListInput fromStandardInput(const std::string& path)
{
    // Standard input is duplicated before the file replaces it, so the original can be put back
    // after readListInput("-") has read the file through standard input.
    const int saved = ::dup(STDIN_FILENO);
    const int fd = ::open(path.c_str(), O_RDONLY);
    ::dup2(fd, STDIN_FILENO);
    ::close(fd);
    ListInput input = readListInput("-");
    ::dup2(saved, STDIN_FILENO);
    ::close(saved);
    return input;
}

} // namespace

TEST_F(ListInputTest, LinesAsTheListFileHoldsThem)
{
    // Lines end at CRLF, LF or a lone CR, and the last line may have no ending. The empty line
    // between two CRLF stays as "", so five lines result; the byte \xB7 passes through as it
    // stands.
    const std::string bytes = "x^2\r\n\r\nKreis  1,5 0 1/10 clred\n3\xB7x\rx [1;2]";
    const Liste expected{"x^2", "", "Kreis  1,5 0 1/10 clred", "3\xB7x", "x [1;2]"};
    const ListInput fromFile = readListInput(file("liste.ini", bytes));
    EXPECT_EQ(fromFile.error, "");
    EXPECT_EQ(fromFile.lines, expected);
    const ListInput fromInput = fromStandardInput(file("eingabe", bytes));
    EXPECT_EQ(fromInput.error, "");
    EXPECT_EQ(fromInput.lines, expected);
}

// An empty file yields an empty list, not one empty line, and no error.
TEST_F(ListInputTest, EmptyFileIsAnEmptyList)
{
    const ListInput input = readListInput(file("leer.ini", ""));
    EXPECT_EQ(input.error, "");
    EXPECT_TRUE(input.lines.empty());
}

TEST_F(ListInputTest, WhatCannotBeReadSaysWhy)
{
    const std::string missing = folder / "fehlt.ini";
    EXPECT_EQ(readListInput(missing).error, "die Liste „" + missing + "“ gibt es nicht");
    const std::string fifo = folder / "fifo";
    // A FIFO is refused by name, and the message points to "--liste -" for reading a pipe.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(readListInput(fifo).error,
              "die Liste „" + fifo + "“ ist keine gewöhnliche Datei (eine Pipe liest --liste -)");
    // Root can read a file without permissions, so the denied case is checked only for other
    // users.
    if (::geteuid() != 0) {
        const std::string locked = file("gesperrt.ini", "x");
        fs::permissions(locked, fs::perms::none);
        EXPECT_EQ(readListInput(locked).error,
                  "die Liste „" + locked + "“ ist nicht lesbar: keine Berechtigung");
    }
}
