// SPDX-License-Identifier: GPL-3.0-or-later
#include "contracts/EinleseGrenzen.h"

#include <gtest/gtest.h>

namespace {

// Lines of the given length, each ended by the break, up to the given size.
std::string datei(std::size_t Bytes, std::size_t Zeile, const std::string& Umbruch = "\r\n")
{
    std::string text;
    while (text.size() < Bytes)
        text += std::string(Zeile, 'x') + Umbruch;
    text.resize(Bytes);
    return text;
}

} // namespace

TEST(PasstInMemo, RefusesAFileBeyondEitherLimit)
{
    const std::size_t B = MaxEinleseBytes;
    const std::size_t Z = MaxEinleseZeile;
    struct Case {
        const char* name;
        std::string bytes;
        bool passt;
    };
    const Case cases[] = {
        {"empty", "", true},
        {"short lines at the size limit", datei(B, 20), true},
        {"short lines one byte beyond it", datei(B + 1, 20), false},
        {"one line at the line limit", std::string(Z, 'x'), true},
        {"one line one byte beyond it", std::string(Z + 1, 'x'), false},
        {"longest lines up to the size limit", datei(B, Z), true},
        {"longest lines, one byte too long", datei(B, Z + 1), false},
        // Every line break of the memo ends a line, and none counts.
        {"longest lines ended by LF", datei(Z * 4, Z, "\n"), true},
        {"longest lines ended by CR", datei(Z * 4, Z, "\r"), true},
        {"a long line after short ones", datei(1000, 10) + std::string(Z + 1, 'x'), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PasstInMemo(c.bytes), c.passt) << c.name;
}
