#include "platform/Cp1252.h"

#include <array>

namespace {

// Code points of the bytes 0x80 to 0x9F; the five unassigned bytes keep their
// own value, as Windows maps them.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t toUnicode(unsigned char byte)
{
    return (byte >= 0x80 && byte < 0xA0) ? kHigh[byte - 0x80] : char16_t(byte);
}

} // namespace

QString fromCp1252(const std::string& bytes)
{
    QString text;
    text.reserve(qsizetype(bytes.size()));
    for (unsigned char byte : bytes)
        text.append(QChar(toUnicode(byte)));
    return text;
}

std::string toCp1252(const QString& text)
{
    std::string bytes;
    bytes.reserve(size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t code = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            bytes.push_back('?');
            ++i;
            continue;
        }
        if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
            bytes.push_back(char(code));
            continue;
        }
        char byte = '?';
        for (size_t k = 0; k < kHigh.size(); ++k) {
            if (kHigh[k] == code) {
                byte = char(0x80 + k);
                break;
            }
        }
        bytes.push_back(byte);
    }
    return bytes;
}

QString Cp1252Darstellung(const QString& text) { return fromCp1252(toCp1252(text)); }
