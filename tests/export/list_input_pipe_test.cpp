// SPDX-License-Identifier: GPL-3.0-or-later
// --liste - with standard input a pipe, as from another program: read to its
// end however the writer splits it, and no further than a list may be.
#include "tests/support/RunExport.h"
#include "tests/support/WarteBis.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <poll.h>
#include <string>
#include <sys/ioctl.h>
#include <thread>
#include <unistd.h>

namespace {

const std::string fromExport = "schaubild-export: ";
const std::string tooLarge =
    "ist zu groß für eine Liste (höchstens 768 KiB, eine Zeile höchstens 32 KiB)\n";

// Writes all bytes unless the reader has gone; the bytes written.
std::size_t writeToPipe(int fd, const char* bytes, std::size_t size)
{
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        done += std::size_t(n);
    }
    return done;
}

// Until the reader has taken every byte from the pipe, or has gone.
bool waitUntilRead(int fd)
{
    return WarteBis(
        [fd] {
            int waiting = 0;
            pollfd end{fd, 0, 0};
            return ::ioctl(fd, FIONREAD, &waiting) != 0 || waiting == 0 ||
                (::poll(&end, 1, 0) > 0 && (end.revents & POLLERR));
        },
        std::chrono::seconds(60), std::chrono::milliseconds(1));
}

} // namespace

// A list of more than the pipe holds, whose last line has an error: status 1
// shows that the program read it.
TEST(ListInputPipe, ReadsToTheEndHoweverTheWriterSplitsIt)
{
    std::string list;
    while (list.size() < 100'000)
        list += "x^2\r\n";
    list += "1/0\r\n";
    struct Case {
        const char* name;
        std::size_t piece;
        bool waitForEachPiece;
    };
    const Case cases[] = {
        {"all at once", list.size(), false},
        {"in pieces, each read before the next", 1000, true},
        {"in odd pieces, each read before the next", 4097, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        std::size_t written = 0;
        const RunOutcome outcome =
            runExport({"--liste", "-", "-o", "bild.png"},
                      {.folder = folder.path(), .writeStandardInput = [&](int fd) {
                           for (std::size_t at = 0; at < list.size(); at += c.piece) {
                               const std::size_t size = std::min(c.piece, list.size() - at);
                               written += writeToPipe(fd, list.data() + at, size);
                               if (c.waitForEachPiece) {
                                   EXPECT_TRUE(waitUntilRead(fd)) << "a piece left unread";
                               }
                           }
                       }});
        EXPECT_EQ(written, list.size());
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.standardError, fromExport + "Letzter Fehler: Div. durch Null\n");
        EXPECT_EQ(fileBytes(folder / "bild.png").substr(0, 4), "\x89PNG");
    }
}

// An endless writer, like /dev/zero: the program stops reading at the list
// editor's limit and ends at once, writing nothing.
TEST(ListInputPipe, StopsReadingAtTheLimit)
{
    constexpr std::size_t bound = 64 * 1024 * 1024;
    TestFolder folder;
    std::size_t written = 0;
    const RunOutcome outcome =
        runExport({"--liste", "-", "-o", "bild.png"},
                  {.folder = folder.path(), .writeStandardInput = [&](int fd) {
                       const std::string zeros(65536, '\0');
                       while (written < bound) {
                           const std::size_t n = writeToPipe(fd, zeros.data(), zeros.size());
                           written += n;
                           if (n < zeros.size())
                               return;
                       }
                   }});
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.standardError, fromExport + "die Standardeingabe " + tooLarge);
    EXPECT_LT(written, bound) << "read to the end";
    EXPECT_FALSE(std::filesystem::exists(folder / "bild.png"));
}

// Files and standard input beyond either limit, among them a sparse terabyte.
TEST(ListInputPipe, AListBeyondTheLimitsIsRefused)
{
    const std::string shortLines = [] {
        std::string text;
        while (text.size() + 5 <= 768 * 1024)
            text += "x^2\r\n";
        return text + std::string(768 * 1024 - text.size(), 'x');
    }();
    struct Case {
        const char* name;
        std::string bytes;
        bool refused;
        std::uintmax_t sparse = 0;
    };
    const Case cases[] = {
        {"short lines up to the limit", shortLines, false},
        {"one byte more", shortLines + "x", true},
        {"a line at the line limit", std::string(32 * 1024, 'x'), false},
        {"a line one byte longer", std::string(32 * 1024 + 1, 'x'), true},
        {"a line of 10 MB", std::string(10'000'000, 'x'), true},
        {"a sparse terabyte", "", true, std::uintmax_t(1) << 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestFolder folder;
        writeBytes(folder / "liste.ini", c.bytes);
        if (c.sparse)
            std::filesystem::resize_file(folder / "liste.ini", c.sparse);
        // Drawn as the window draws, where a line of 32 KiB is a term the
        // evaluator refuses but no refusal of the list; the worksheet
        // refuses such a term on its own.
        const RunOutcome fromFile =
            runExport({"--stil", "bildschirm", "--liste", "liste.ini", "-o", "bild.png"},
                      {.folder = folder.path()});
        if (c.refused) {
            EXPECT_EQ(fromFile.status, 2);
            EXPECT_EQ(fromFile.standardError, fromExport + "die Liste „liste.ini“ " + tooLarge);
            EXPECT_FALSE(std::filesystem::exists(folder / "bild.png"));
        } else {
            EXPECT_NE(fromFile.status, 2) << fromFile.standardError;
        }
        if (c.sparse)
            continue;
        const RunOutcome fromInput =
            runExport({"--stil", "bildschirm", "--liste", "-", "-o", "bild2.png"},
                      {.folder = folder.path(), .standardInput = c.bytes});
        EXPECT_EQ(fromInput.status == 2, c.refused) << fromInput.standardError;
        if (c.refused) {
            EXPECT_EQ(fromInput.standardError, fromExport + "die Standardeingabe " + tooLarge);
        }
    }
}
