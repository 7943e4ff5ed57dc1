#pragma once
// The line, but below the head.
// SPDX-License-Identifier: GPL-3.0-or-later
