// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The path of the running program file.

#include <string>

// Bytes as the file system holds them; needs a running application object.
std::string programPath();
