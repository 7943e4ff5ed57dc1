// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tests wait for what they check, never for fixed times: the condition is
// asked again and again until it holds or the generous limit has passed.

#include <chrono>
#include <functional>
#include <thread>

inline bool WarteBis(const std::function<bool()>& bedingung,
                     std::chrono::milliseconds frist = std::chrono::seconds(60),
                     std::chrono::milliseconds takt = std::chrono::milliseconds(50))
{
    const auto ende = std::chrono::steady_clock::now() + frist;
    while (std::chrono::steady_clock::now() < ende) {
        if (bedingung())
            return true;
        std::this_thread::sleep_for(takt);
    }
    return bedingung();
}
