// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file the save and open dialogs last ended with. The dialogs start in its
// folder with its name; a name without a folder, or none, starts them in the
// user's documents folder. Paths are bytes as the file system holds them.

#include <string>

// The suffix that a name typed into the save dialog without one gets: lists
// are text files.
inline constexpr const char* ListenEndung = "txt";

// The name after the last separator.
std::string NamensTeil(const std::string& Pfad);

// What the dialogs remember after one of them ended: the chosen path when the
// user confirmed, otherwise the preset name alone, so the folder is forgotten.
std::string LetzteDateiNach(const std::string& Bisher, bool Bestaetigt,
                            const std::string& Gewaehlt);

// What a dialog is preset with: LetzteDatei where it names a folder, else its
// name in the documents folder, or that folder alone while no name is known.
// Without a documents folder ("") LetzteDatei as it is.
std::string DialogVorgabe(const std::string& LetzteDatei, const std::string& Dokumente);
