// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of a list file given on the command line, read as the program
// reads its own list file.

#include "contracts/Liste.h"

#include <string>

struct ListInput {
    Liste lines;
    // What went wrong, one line; empty when the lines were read.
    std::string error;
};

// "-" reads standard input to its end. A list beyond the list editor's
// limits is an error; standard input is read no further than that.
ListInput readListInput(const std::string& path);
