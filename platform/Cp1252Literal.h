// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts written readably in the source and held as Windows-1252 bytes:
// "Größe"_cp1252 is the array of bytes "Gr\xF6\xDF" "e", made while
// compiling, and U'·'_cp1252 the byte '\xB7'. A character that Windows-1252
// lacks stops the compilation. Qt-free, header only.

#include <array>
#include <cstddef>

namespace windows1252 {

// Code points of the bytes 0x80 to 0x9F; the five unassigned bytes keep their
// own value, as Windows maps them.
inline constexpr std::array<char16_t, 32> High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char32_t codeOf(unsigned char byte)
{
    return (byte >= 0x80 && byte < 0xA0) ? High[byte - 0x80] : char32_t(byte);
}

// The byte of the character, or -1 when the code page lacks it.
constexpr int byteOf(char32_t code)
{
    if (code < 0x80 || (code >= 0xA0 && code <= 0xFF))
        return int(code);
    for (std::size_t k = 0; k < High.size(); ++k) {
        if (High[k] == code)
            return int(0x80 + k);
    }
    return -1;
}

// Never defined: a compilation that reaches it stops with its name.
void characterMissingFromWindows1252();
void notValidUtf8();

// A string literal of the source, UTF-8, as a template argument.
template <std::size_t N>
struct Utf8 {
    char bytes[N]{};
    consteval Utf8(const char (&text)[N])
    {
        for (std::size_t i = 0; i < N; ++i)
            bytes[i] = text[i];
    }
};

// The character that starts at `i`; `i` moves past it.
template <std::size_t N>
constexpr char32_t nextCharacter(const Utf8<N>& text, std::size_t& i)
{
    const auto lead = static_cast<unsigned char>(text.bytes[i++]);
    std::size_t more = 0;
    char32_t code = 0;
    if (lead < 0x80)
        return lead;
    if (lead >= 0xC2 && lead <= 0xDF)
        more = 1, code = lead & 0x1F;
    else if (lead >= 0xE0 && lead <= 0xEF)
        more = 2, code = lead & 0x0F;
    else if (lead >= 0xF0 && lead <= 0xF4)
        more = 3, code = lead & 0x07;
    else
        notValidUtf8();
    for (; more > 0; --more) {
        const auto next = static_cast<unsigned char>(text.bytes[i++]);
        if ((next & 0xC0) != 0x80)
            notValidUtf8();
        code = (code << 6) | (next & 0x3F);
    }
    return code;
}

// The number of characters before the terminating null.
template <Utf8 text>
consteval std::size_t length()
{
    std::size_t count = 0;
    for (std::size_t i = 0; i + 1 < sizeof(text.bytes); ++count)
        nextCharacter(text, i);
    return count;
}

template <std::size_t N>
struct Bytes {
    char data[N]{};
};

// The text's bytes in Windows-1252, null-terminated: one object per text.
template <Utf8 text>
inline constexpr Bytes<length<text>() + 1> converted = [] {
    Bytes<length<text>() + 1> out;
    std::size_t at = 0;
    for (std::size_t i = 0; i + 1 < sizeof(text.bytes);) {
        const int byte = byteOf(nextCharacter(text, i));
        if (byte < 0)
            characterMissingFromWindows1252();
        out.data[at++] = char(byte);
    }
    return out;
}();

} // namespace windows1252

// A reference to a static array, used as a string literal is: it decays to
// const char*, makes std::string and std::string_view, and concatenates with
// literals before it ("a" "ß"_cp1252).
template <windows1252::Utf8 text>
consteval const auto& operator""_cp1252()
{
    return windows1252::converted<text>.data;
}

consteval char operator""_cp1252(char32_t code)
{
    const int byte = windows1252::byteOf(code);
    if (byte < 0)
        windows1252::characterMissingFromWindows1252();
    return char(byte);
}
