// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TextLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Lines = std::vector<std::string>;

// With Follows a line end closes the line before it, so a trailing end adds no empty line; with
// Absent each end separates two lines, so a CR LF b CR LF under CrLf gives a, b and an empty last
// line.
TEST(splitLines, EachSetOfLineEndsWithALineEndAfterTheLastLineOrWithout)
{
    using enum LineEnds;
    using enum LastLineEnd;
    struct Case {
        std::string text;
        LineEnds ends;
        LastLineEnd last;
        Lines lines;
    };
    // CrLfCrLf takes CR LF, a lone CR and a lone LF each as one line end, so a CR b LF c gives a,
    // b, c; CrLf takes only CR LF and Lf only LF, leaving any other CR in the line.
    const Case cases[] = {
        {"", CrLfCrLf, Follows, {}},
        {"", CrLf, Absent, {}},
        {"x", CrLfCrLf, Follows, {"x"}},
        {"x", CrLf, Absent, {"x"}},
        {"a\r\nb\r\n", CrLfCrLf, Follows, {"a", "b"}},
        {"a\r\nb\r\n", CrLf, Absent, {"a", "b", ""}},
        {"a\r\nb\r\n", Lf, Absent, {"a\r", "b\r", ""}},
        {"a\rb\nc", CrLfCrLf, Follows, {"a", "b", "c"}},
        {"a\rb\nc", CrLf, Absent, {"a\rb\nc"}},
        {"a\rb\nc", Lf, Follows, {"a\rb", "c"}},
        {"a\r\r\nb", CrLfCrLf, Follows, {"a", "", "b"}},
        {"a\n\r\nb", CrLfCrLf, Follows, {"a", "", "b"}},
        {"a\r\r\nb", CrLf, Absent, {"a\r", "b"}},
        {"a\n\n", CrLfCrLf, Follows, {"a", ""}},
        {"a\n\n", Lf, Absent, {"a", "", ""}},
        {"\r\n", CrLfCrLf, Follows, {""}},
        {"\r\n", CrLf, Absent, {"", ""}},
        {"\n", Lf, Follows, {""}},
        {"\r", CrLfCrLf, Absent, {"", ""}},
        {" a \t\r\n", CrLfCrLf, Follows, {" a \t"}},
    };
    // Scoped enums have no stream operator, so the failure message prints them as numbers.
    for (const Case& c : cases)
        EXPECT_EQ(splitLines(c.text, c.ends, c.last), c.lines)
            << "text: \"" << c.text << "\", ends " << static_cast<int>(c.ends) << ", last "
            << static_cast<int>(c.last);
}

// The empty list gives the empty text either way, while one empty line gives only the line end
// with Follows and the empty text with Absent.
TEST(joinLines, LineEndsBetweenTheLinesAndAfterTheLastWhenItFollows)
{
    using enum LastLineEnd;
    struct Case {
        Lines lines;
        std::string lineEnd;
        LastLineEnd last;
        std::string text;
    };
    const Case cases[] = {
        {{}, "\r\n", Follows, ""},
        {{}, "\r\n", Absent, ""},
        {{""}, "\r\n", Follows, "\r\n"},
        {{""}, "\n", Absent, ""},
        {{"a", "b"}, "\r\n", Follows, "a\r\nb\r\n"},
        {{"a", "b"}, "\r\n", Absent, "a\r\nb"},
        {{"a", "", "b"}, "\n", Absent, "a\n\nb"},
        {{"a", ""}, "\n", Follows, "a\n\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(joinLines(c.lines, c.lineEnd, c.last), c.text)
            << "last line end " << static_cast<int>(c.last);
}

// What one side writes, the other reads back line for line, whichever role
// the line ends play.
TEST(joinLines, SplitsBackIntoTheSameLines)
{
    // The single empty line is not a sample: joined without a last line end it becomes the empty
    // text, which splits into no lines.
    const Lines samples[] = {{"x"}, {"a", "b"}, {"a", "", "b"}, {"", "a"}, {" ", "\t"}};
    for (const LastLineEnd last : {LastLineEnd::Follows, LastLineEnd::Absent}) {
        for (const Lines& lines : samples) {
            EXPECT_EQ(splitLines(joinLines(lines, "\r\n", last), LineEnds::CrLf, last), lines);
            // Text written with LF is read with CrLfCrLf, which also accepts a lone LF.
            EXPECT_EQ(splitLines(joinLines(lines, "\n", last), LineEnds::CrLfCrLf, last), lines);
        }
    }
}
