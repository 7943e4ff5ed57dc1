// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Commands.h"

#include <utility>
#include <vector>

namespace {

int depth = 0;
std::vector<std::function<void()>> due;

} // namespace

CommandScope::CommandScope() { ++depth; }

CommandScope::~CommandScope()
{
    if (--depth > 0)
        return;
    // An action may itself run a command and queue more.
    while (!due.empty()) {
        auto actions = std::exchange(due, {});
        for (const auto& action : actions)
            action();
    }
}

void afterCommands(std::function<void()> action)
{
    if (depth == 0)
        action();
    else
        due.push_back(std::move(action));
}
