// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows-1252 without Qt: the character of each byte, and a text file's
// bytes as Windows-1252 whether an editor saved them so or as UTF-8.

#include <optional>
#include <string>

char32_t cp1252ToUnicode(unsigned char byte);
// None when the code page has no byte for the character.
std::optional<char> unicodeToCp1252(char32_t code);

// The text as UTF-8, for the terminal.
std::string utf8FromCp1252(const std::string& bytes);

// Bytes that are valid UTF-8, hold at least one multi-byte sequence (or begin
// with a byte-order mark) and hold only characters of the code page are
// converted, the byte-order mark dropped; all other bytes are Windows-1252
// already and come back unchanged. A file of ours with an umlaut or "·" is
// never valid UTF-8.
std::string textFileAsCp1252(const std::string& bytes);
