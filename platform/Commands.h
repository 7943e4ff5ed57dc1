// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Commands run inside one another: setting a check box from code draws at
// once, in the middle of the command that set it, and a message box runs
// events while its command waits. What is due once per command waits for the
// outermost one to end.

#include <functional>

// Marks a running command for its lifetime.
class CommandScope {
public:
    CommandScope();
    ~CommandScope();
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;
};

// Runs `action` when the outermost running command ends (also when an error
// ends it), or at once when no command runs.
void afterCommands(std::function<void()> action);
