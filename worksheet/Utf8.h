#pragma once
// Texts of the core for the text formats, which are UTF-8.

#include <string>

// A Windows-1252 text in UTF-8.
std::string Utf8(const std::string& cp1252);
