// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TextLines.h"

namespace {

// The length of the line end at position i of text, 0 when none begins there.
std::size_t lineEndAt(std::string_view text, std::size_t i, LineEnds ends)
{
    // compare clips the count at the end of the text, so a lone '\r' as the last byte compares
    // unequal instead of reading past the end.
    const bool crLf = text.compare(i, 2, "\r\n") == 0;
    switch (ends) {
    case LineEnds::CrLf: return crLf ? 2 : 0;
    case LineEnds::Lf: return text[i] == '\n' ? 1 : 0;
    // The CR LF pair is tested before the single bytes, so it ends one line, not two: "a\r\nb"
    // gives "a" and "b", not "a", "" and "b".
    case LineEnds::CrLfCrLf: return crLf ? 2 : text[i] == '\r' || text[i] == '\n' ? 1 : 0;
    }
    // Reached only for a value outside the three enumerators.
    return 0;
}

} // namespace

std::vector<std::string> splitLines(std::string_view text, LineEnds ends, LastLineEnd last)
{
    std::vector<std::string> lines;
    if (text.empty())
        return lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = lineEndAt(text, i, ends);
        if (length == 0) {
            ++i;
            continue;
        }
        // The line ends before its line end; the end's bytes belong to no line.
        lines.emplace_back(text.substr(start, i - start));
        i += length;
        start = i;
    }
    // "a\n" split on LF: the loop yields "a" and start becomes 2, the size, so Follows adds
    // nothing and Absent adds "". "a" with no end keeps start 0, below the size, and is added
    // either way.
    if (start < text.size() || last == LastLineEnd::Absent)
        lines.emplace_back(text.substr(start));
    return lines;
}

std::string joinLines(const std::vector<std::string>& lines, std::string_view lineEnd,
                      LastLineEnd last)
{
    std::size_t length = 0;
    for (const std::string& line : lines)
        length += line.size() + lineEnd.size();
    std::string text;
    text.reserve(length);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += lineEnd;
        text += lines[i];
    }
    // With no lines nothing is appended, so an empty vector gives the empty text either way.
    if (last == LastLineEnd::Follows && !lines.empty())
        text += lineEnd;
    return text;
}
