// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RunCommand.h"

#include "platform/Commands.h"
#include "platform/MessageBox.h"
#include "platform/PlatformError.h"

#include <utility>
#include <vector>

namespace {

std::vector<std::function<void()>>& afterError()
{
    // Created on first use and shared by every command.
    static std::vector<std::function<void()>> actions;
    return actions;
}

} // namespace

void runCommand(const std::function<void()>& Command)
{
    const CommandScope scope;
    try {
        Command();
    } catch (const PlatformError& Fehler) {
        showError(Fehler.what());
        // The list is emptied before its actions run, so each action runs once, and one added
        // meanwhile waits for the next error.
        for (const auto& Action : std::exchange(afterError(), {}))
            Action();
    }
}

void afterErrorBox(std::function<void()> Action) { afterError().push_back(std::move(Action)); }
