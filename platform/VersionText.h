// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What "--version" prints, in the GNU style: the program's name and version,
// the copyright and the licence, as the terminal's UTF-8.

#include <string>

std::string versionText(const std::string& Programm);
