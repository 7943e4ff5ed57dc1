#pragma once
// Windows-1252 texts of the core to and from QString, at the widget boundary.

#include <QString>
#include <string>

QString fromCp1252(const std::string& bytes);
// Characters that Windows-1252 cannot hold become '?'.
std::string toCp1252(const QString& text);
