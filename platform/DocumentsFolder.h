// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The folder where the user keeps documents, as the desktop names it. Paths
// are bytes as the file system holds them.

#include <string>

// XDG_DOCUMENTS_DIR from the environment, else from user-dirs.dirs in the
// configuration folder (XDG_CONFIG_HOME, else ~/.config), where it names an
// existing folder; otherwise HOME, and "" when that is no folder either.
std::string documentsFolder();
