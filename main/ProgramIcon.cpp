// SPDX-License-Identifier: GPL-3.0-or-later
#include "main/ProgramIcon.h"

// Each call makes a new QIcon from the SVG in the program's compiled-in Qt resources.
QIcon programIcon() { return QIcon(QStringLiteral(":/icons/schaubild.svg")); }
