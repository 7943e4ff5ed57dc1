// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts as lines and lines as texts. The windows, the list file and the
// bisection steps differ in which bytes end a line and in whether a line end
// follows the last line; both are arguments here.

#include <string>
#include <string_view>
#include <vector>

// Which bytes end a line when a text is split.
enum class LineEnds {
    CrLf,    // CR LF only; a CR or an LF alone stays in the line
    Lf,      // LF only
    CrLfCrLf // CR LF, a CR alone or an LF alone
};

// How line ends stand to the lines.
enum class LastLineEnd {
    // Every line is followed by one: a line end at the very end of a text
    // starts no further line, a last line without one counts as well.
    Follows,
    // Only between lines: a line end at the very end starts an empty line.
    Absent
};

// The empty text has no lines either way.
std::vector<std::string> splitLines(std::string_view text, LineEnds ends, LastLineEnd last);

// The lines with lineEnd between them, and after the last one when it follows.
std::string joinLines(const std::vector<std::string>& lines, std::string_view lineEnd,
                      LastLineEnd last);
