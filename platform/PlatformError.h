// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An error of the platform that ends the running command: a value beyond the
// double range, a file that cannot be written or read, a printer that cannot
// start a job. Its text (Windows-1252 bytes) is what the application's error
// box shows; runCommand (platform/RunCommand.h) catches it there.

#include "platform/Cp1252Literal.h"

#include <stdexcept>
#include <string>

class PlatformError : public std::runtime_error {
public:
    explicit PlatformError(const std::string& Text) : std::runtime_error(Text) { }
};

// "Gleitkommaüberlauf" in Windows-1252.
inline const std::string GleitkommaueberlaufText = "Gleitkommaüberlauf"_cp1252;

// Ends the running command with "Gleitkommaüberlauf".
[[noreturn]] inline void Gleitkommaueberlauf() { throw PlatformError(GleitkommaueberlaufText); }
