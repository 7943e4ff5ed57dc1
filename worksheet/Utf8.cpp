/*
 * Converts Windows-1252 text to UTF-8 byte by byte: cp1252ToUnicode maps each byte to a code
 * point, which is then encoded in one, two or three bytes. This is enough for code points below
 * 0x10000.
 */
#include "worksheet/Utf8.h"

#include "platform/Cp1252Text.h"

std::string Utf8(const std::string& cp1252)
{
    std::string aus;
    for (const char c : cp1252) {
        const char32_t u = cp1252ToUnicode(static_cast<unsigned char>(c));
        if (u < 0x80) {
            aus += static_cast<char>(u);
        } else if (u < 0x800) {
            aus += static_cast<char>(0xC0 | (u >> 6));
            aus += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            aus += static_cast<char>(0xE0 | (u >> 12));
            aus += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
            aus += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return aus;
}
