// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu entry's icon, built into the program, so that every window of an
// installed or an uninstalled build shows it.

#include <QIcon>

QIcon programIcon();
