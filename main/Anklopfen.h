// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The first run's side of LaufSperre: a knock of a later start shows it.

#include "main/LaufSperre.h"

#include <functional>

class QObject;

// Runs Zeigen for every knock at one of the run's sockets, in the event loop.
void AnklopfenBeantworten(const LaufSperre& Sperre, QObject* Eltern,
                          const std::function<void()>& Zeigen);
