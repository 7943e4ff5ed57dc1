// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows-1252 texts of the core to and from QString, at the widget boundary.

#include <QString>
#include <string>

QString fromCp1252(const std::string& bytes);
// Characters that Windows-1252 cannot hold become '?', one for each
// character (an emoji's surrogate pair gives one).
std::string toCp1252(const QString& text);

// The text as it comes back after storing it in Windows-1252.
QString asStoredInCp1252(const QString& text);
