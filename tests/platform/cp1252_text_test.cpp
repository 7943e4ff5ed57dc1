// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Cp1252Text.h"

#include <gtest/gtest.h>

TEST(TextFileAsCp1252, ConvertsUtf8OfTheCodePageAndLeavesEverythingElse)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::string cp1252;
    };
    // A file is converted only when it is valid UTF-8 throughout and every character lies in the
    // code page. Otherwise every byte, byte-order mark included, is left as it is. Windows-1252
    // umlauts and ß followed by \r are not valid UTF-8 sequences, so those files pass unchanged.
    const Case cases[] = {
        {"UTF-8 of a Linux editor",
         "gr\xC3\xB6\xC3\x9F"
         "er\r\n3\xC2\xB7x\n",
         "gr\xF6\xDF"
         "er\r\n3\xB7x\n"},
        {"UTF-8 of the upper half of the code page",
         "\xE2\x82\xAC \xE2\x80\x9E"
         "a\xE2\x80\x9C",
         "\x80 \x84"
         "a\x93"},
        {"Windows-1252 of this program", "Gau\xDF\r\n3\xB7x\r\n", "Gau\xDF\r\n3\xB7x\r\n"},
        {"Windows-1252 umlauts", "\xE4\xF6\xFC\xC4\xD6\xDC\xDF\r\n",
         "\xE4\xF6\xFC\xC4\xD6\xDC\xDF\r\n"},
        {"byte-order mark goes",
         "\xEF\xBB\xBF"
         "f\xC3\xBCr\r\n",
         "f\xFCr\r\n"},
        {"byte-order mark before ASCII alone", "\xEF\xBB\xBFx^2\r\n", "x^2\r\n"},
        {"ASCII is the same either way", "x^2\r\n1/x\r\n", "x^2\r\n1/x\r\n"},
        {"UTF-8 with a character outside the code page", "3\xC2\xB7x \xE2\x88\x9A",
         "3\xC2\xB7x \xE2\x88\x9A"},
        {"byte-order mark and a character outside", "\xEF\xBB\xBF\xE2\x88\x9A",
         "\xEF\xBB\xBF\xE2\x88\x9A"},
        {"overlong form is not UTF-8", "\xC0\xAF\xC3\xA4", "\xC0\xAF\xC3\xA4"},
        {"surrogate is not UTF-8", "\xED\xA0\x80\xC3\xA4", "\xED\xA0\x80\xC3\xA4"},
        {"sequence cut at the end", "\xC3\xA4\xC3", "\xC3\xA4\xC3"},
        {"empty", "", ""},
    };
    // c.what names the failing case.
    for (const Case& c : cases)
        EXPECT_EQ(textFileAsCp1252(c.bytes), c.cp1252) << c.what;
}

TEST(Cp1252Characters, EveryByteHasACharacterThatMapsBack)
{
    for (int b = 0; b < 256; ++b) {
        const auto byte = static_cast<unsigned char>(b);
        // Covers byte 0 and the code page's gaps too: each byte has a character that maps back to
        // it.
        EXPECT_EQ(unicodeToCp1252(cp1252ToUnicode(byte)), char(byte)) << b;
    }
    EXPECT_EQ(cp1252ToUnicode(0x80), U'\u20AC');
    // √ has no byte, which gives nullopt rather than '?'.
    EXPECT_EQ(unicodeToCp1252(U'\u221A'), std::nullopt);
}

TEST(Utf8FromCp1252, EachByteAsItsCharacterInUtf8)
{
    struct Case {
        std::string cp1252;
        std::string utf8;
    };
    const Case cases[] = {
        {"x^2", "x^2"},
        {"Gau\xDF", "Gau\xC3\x9F"},
        {"\x84x\x93", "\xE2\x80\x9Ex\xE2\x80\x9C"},
        {"\x80\xB7\x85", "\xE2\x82\xAC\xC2\xB7\xE2\x80\xA6"},
        {"\x81", "\xC2\x81"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(utf8FromCp1252(c.cp1252), c.utf8) << c.cp1252;
    // For each upper-half byte, converting to UTF-8 and back through the file reader gives that
    // byte again.
    for (int b = 0x80; b < 256; ++b) {
        const std::string byte(1, char(b));
        EXPECT_EQ(textFileAsCp1252(utf8FromCp1252(byte)), byte) << b;
    }
}
