// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The function list: the items of the main window's combo box, one list line
// each, as Windows-1252 bytes.

#include <string>
#include <vector>

using Liste = std::vector<std::string>;
