// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file the save and open dialogs last ended with. The dialogs start in its
// folder with its name; a name without a folder starts them in their default
// folder. Paths are bytes as the file system holds them.

#include <string>

// The name after the last separator.
std::string NamensTeil(const std::string& Pfad);

// What the dialogs remember after one of them ended: the chosen path when the
// user confirmed, otherwise the preset name alone, so the folder is forgotten.
std::string LetzteDateiNach(const std::string& Bisher, bool Bestaetigt,
                            const std::string& Gewaehlt);
