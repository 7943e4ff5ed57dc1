// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The explanation of the method that "Erläuterung" puts into the step table.

#include "contracts/Liste.h"

extern const Liste Erlaeuterung;
