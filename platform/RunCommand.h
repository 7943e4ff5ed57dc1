// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An event handler's body run as a command: the error that ends it is shown
// in the application's error box, not passed on to Qt's event loop.

#include <functional>

// Runs a command (an event handler's body); a PlatformError ends it where it
// is raised and is shown in the error box. What the command did before stays.
// What is due after commands (platform/Commands.h) runs when the outermost ends.
void runCommand(const std::function<void()>& Command);

// Runs Action once the error box of the running command has been closed; a
// step on the way out of a command that an error ends.
void afterErrorBox(std::function<void()> Action);
