// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Cp1252Text.h"

#include "platform/Cp1252Literal.h"

namespace {

// UTF-8 bytes, not a text.
constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

// A continuation byte has the bit pattern 10xxxxxx.
bool isContinuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The character that starts at `i`, strictly by the rules of UTF-8 (no
// overlong forms, no surrogates, nothing beyond U+10FFFF); `i` moves past it.
std::optional<char32_t> nextUtf8(const std::string& bytes, std::size_t& i)
{
    const auto lead = static_cast<unsigned char>(bytes[i]);
    std::size_t length = 0;
    char32_t code = 0;
    char32_t smallest = 0;
    if (lead < 0x80) {
        ++i;
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        // The lead bytes C0 and C1 are left out because they can only begin overlong forms;
        // `smallest` catches the overlong three- and four-byte forms.
        length = 2, code = lead & 0x1F, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0F, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07, smallest = 0x10000;
    } else {
        return std::nullopt;
    }
    // `i` still points at the lead byte, so this compares the bytes left, lead included, with the
    // sequence length; a sequence cut off at the end gives none.
    if (bytes.size() - i < length)
        return std::nullopt;
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(bytes[i + k]);
        if (!isContinuation(next))
            return std::nullopt;
        code = (code << 6) | (next & 0x3F);
    }
    // F4 90 and above pass the lead check but exceed U+10FFFF; that case is rejected here.
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return std::nullopt;
    // `i` advances only on success.
    i += length;
    return code;
}

} // namespace

char32_t cp1252ToUnicode(unsigned char byte) { return windows1252::codeOf(byte); }

std::optional<char> unicodeToCp1252(char32_t code)
{
    const int byte = windows1252::byteOf(code);
    return byte < 0 ? std::nullopt : std::optional<char>(char(byte));
}

std::string textFileAsCp1252(const std::string& bytes)
{
    // A byte-order mark forces conversion even when every character is ASCII.
    const bool marked = bytes.starts_with(kByteOrderMark);
    std::string converted;
    converted.reserve(bytes.size());
    bool multiByte = false;
    for (std::size_t i = marked ? 3 : 0; i < bytes.size();) {
        const std::size_t start = i;
        const std::optional<char32_t> code = nextUtf8(bytes, i);
        const std::optional<char> byte = code ? unicodeToCp1252(*code) : std::nullopt;
        // One invalid sequence, or one character the code page lacks, makes the whole input count
        // as Windows-1252 already. Example: "Gr\xF6" stops at 0xF6, which is no lead byte, and
        // comes back unchanged.
        if (!byte)
            return bytes;
        multiByte = multiByte || i - start > 1;
        converted.push_back(*byte);
    }
    // Plain ASCII without a mark converts to itself, so the original comes back. "Gr\xC3\xB6e"
    // holds a two-byte sequence and becomes "Gr\xF6e".
    return marked || multiByte ? converted : bytes;
}

std::string utf8FromCp1252(const std::string& bytes)
{
    std::string utf8;
    utf8.reserve(bytes.size());
    for (const char byte : bytes) {
        const char32_t code = cp1252ToUnicode(static_cast<unsigned char>(byte));
        // Every Windows-1252 code point is below U+10000, so at most three UTF-8 bytes are needed.
        // Example: byte 0x80 is U+20AC, written E2 82 AC.
        if (code < 0x80) {
            utf8 += char(code);
        } else if (code < 0x800) {
            utf8 += char(0xC0 | (code >> 6));
            utf8 += char(0x80 | (code & 0x3F));
        } else {
            utf8 += char(0xE0 | (code >> 12));
            utf8 += char(0x80 | ((code >> 6) & 0x3F));
            utf8 += char(0x80 | (code & 0x3F));
        }
    }
    return utf8;
}
