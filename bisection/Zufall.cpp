// SPDX-License-Identifier: GPL-3.0-or-later
#include "bisection/Zufall.h"

#include <chrono>
#include <memory>
#include <random>

Ziehung UhrZiehung()
{
    const auto Saat = std::chrono::system_clock::now().time_since_epoch().count();
    // The generator sits in a shared_ptr, so every copy of the returned function draws from one
    // shared sequence.
    auto Generator = std::make_shared<std::mt19937>(static_cast<std::mt19937::result_type>(Saat));
    return [Generator] { return std::uniform_int_distribution<int>(-10, 9)(*Generator); };
}
