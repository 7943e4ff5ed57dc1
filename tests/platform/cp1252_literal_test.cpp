// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Cp1252Literal.h"
#include "platform/Cp1252Text.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

// The characters as the source holds them, against their bytes written out;
// the invisible no-break space and soft hyphen as escapes.
// Checked while compiling, since the conversion runs then, and again at run
// time for a readable report.
struct Zeichen {
    // The string that the _cp1252 literal operator produced from the characters as written in the
    // source.
    std::string_view text;
    // The expected Windows-1252 bytes, written as escapes so they do not depend on the source's
    // encoding.
    std::string_view bytes;
};

// The rows for 0x80 to 0x9F skip 0x81, 0x8D, 0x8F, 0x90 and 0x9D, which have no printable
// character to write. "\xDF" and "e" are split because a hex escape would otherwise swallow the
// following e. The "a" "ß" row shows that the suffix applies to the whole concatenated literal.
constexpr Zeichen Tabelle[] = {
    {"x^2 + 1/3*x \"a\"\r\n"_cp1252, "x^2 + 1/3*x \"a\"\r\n"},
    {"€‚ƒ„…†‡ˆ‰Š‹ŒŽ"_cp1252, "\x80\x82\x83\x84\x85\x86\x87\x88\x89\x8A\x8B\x8C\x8E"},
    {"‘’“”•–—˜™š›œžŸ"_cp1252, "\x91\x92\x93\x94\x95\x96\x97\x98\x99\x9A\x9B\x9C\x9E\x9F"},
    {"\u00A0¡¢£¤¥¦§¨©ª«¬\u00AD®¯"_cp1252,
     "\xA0\xA1\xA2\xA3\xA4\xA5\xA6\xA7\xA8\xA9\xAA\xAB\xAC\xAD\xAE\xAF"},
    {"°±²³´µ¶·¸¹º»¼½¾¿"_cp1252, "\xB0\xB1\xB2\xB3\xB4\xB5\xB6\xB7\xB8\xB9\xBA\xBB\xBC\xBD\xBE\xBF"},
    {"ÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏ"_cp1252, "\xC0\xC1\xC2\xC3\xC4\xC5\xC6\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF"},
    {"ÐÑÒÓÔÕÖ×ØÙÚÛÜÝÞß"_cp1252, "\xD0\xD1\xD2\xD3\xD4\xD5\xD6\xD7\xD8\xD9\xDA\xDB\xDC\xDD\xDE\xDF"},
    {"àáâãäåæçèéêëìíîï"_cp1252, "\xE0\xE1\xE2\xE3\xE4\xE5\xE6\xE7\xE8\xE9\xEA\xEB\xEC\xED\xEE\xEF"},
    {"ðñòóôõö÷øùúûüýþÿ"_cp1252, "\xF0\xF1\xF2\xF3\xF4\xF5\xF6\xF7\xF8\xF9\xFA\xFB\xFC\xFD\xFE\xFF"},
    {"ungültige Pixelgröße"_cp1252,
     "ung\xFCltige Pixelgr\xF6\xDF"
     "e"},
    {"a"
     "ß"_cp1252,
     "a\xDF"},
    {""_cp1252, ""},
};

// Stops at the first row whose converted text differs from its bytes; being constexpr, it can run
// inside static_assert.
template <std::size_t N>
constexpr bool alleGleich(const Zeichen (&tabelle)[N])
{
    for (const Zeichen& z : tabelle) {
        // A string_view comparison checks the length as well, so an extra or missing byte fails
        // the row.
        if (z.text != z.bytes)
            return false;
    }
    return true;
}
// A wrong row stops the build before any test runs.
static_assert(alleGleich(Tabelle));
// The character form turns one char32_t into one char.
static_assert(U'·'_cp1252 == '\xB7' && U'€'_cp1252 == '\x80' && U'ÿ'_cp1252 == '\xFF');

TEST(Cp1252Literal, TurnsEachCharacterIntoItsByte)
{
    for (const Zeichen& z : Tabelle)
        EXPECT_EQ(z.text, z.bytes) << z.bytes;
}

TEST(Cp1252Literal, AgreesWithTheRunTimeConversionForEveryByte)
{
    // Starts at 1; byte 0 is left out.
    for (int byte = 1; byte < 256; ++byte) {
        const char32_t code = cp1252ToUnicode(static_cast<unsigned char>(byte));
        // Compared with an int from 1 to 255, so byteOf gives an upper-half byte as its unsigned
        // value.
        EXPECT_EQ(windows1252::byteOf(code), byte) << std::hex << byte;
        EXPECT_EQ(windows1252::codeOf(static_cast<unsigned char>(byte)), code) << std::hex << byte;
    }
    // The minus sign and the prime are the characters that the refused-build cases use; here
    // byteOf gives -1 for them.
    EXPECT_EQ(windows1252::byteOf(U'−'), -1);
    EXPECT_EQ(windows1252::byteOf(U'′'), -1);
}

TEST(Cp1252Literal, IsAnArrayWithStaticStorage)
{
    const char* text = "Menü"_cp1252;
    // Five bytes: the ü takes one byte instead of UTF-8's two, plus the terminating zero.
    EXPECT_EQ(sizeof("Menü"_cp1252), 5u);
    EXPECT_EQ(std::string(text), "Men\xFC");
    // Every use of the same literal yields the same array object.
    EXPECT_EQ(&"Menü"_cp1252, &"Menü"_cp1252);
    EXPECT_EQ("Gauß "_cp1252 + std::string("x"), "Gau\xDF x");
}
