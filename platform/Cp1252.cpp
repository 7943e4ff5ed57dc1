// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Cp1252.h"

#include "platform/Cp1252Text.h"

QString fromCp1252(const std::string& bytes)
{
    QString text;
    text.reserve(qsizetype(bytes.size()));
    // Every Windows-1252 character lies in the Basic Multilingual Plane, so each byte gives
    // exactly one UTF-16 unit.
    for (unsigned char byte : bytes)
        text.append(QChar(char16_t(cp1252ToUnicode(byte))));
    return text;
}

std::string toCp1252(const QString& text)
{
    std::string bytes;
    bytes.reserve(size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t code = text[i].unicode();
        // A valid surrogate pair counts as one character and becomes a single '?'. A lone
        // surrogate goes through unicodeToCp1252, finds no byte and becomes '?' too.
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            bytes.push_back('?');
            ++i;
            continue;
        }
        bytes.push_back(unicodeToCp1252(code).value_or('?'));
    }
    return bytes;
}

// Characters the code page lacks come back as '?'.
QString asStoredInCp1252(const QString& text) { return fromCp1252(toCp1252(text)); }
