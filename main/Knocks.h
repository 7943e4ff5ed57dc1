// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The first run's side of RunLock: a knock of a later start shows it.

#include "main/RunLock.h"

#include <functional>

class QObject;

// Runs show for every knock at one of the run's sockets, in the event loop.
void answerKnocksInLoop(const RunLock& lock, QObject* parent, const std::function<void()>& show);
