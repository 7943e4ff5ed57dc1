// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The examples of the main window's help menu, one per menu entry.

#include "contracts/BeispielSchritte.h"

const Beispiel& BeispielMitAbleitung();
const Beispiel& BeispielLaengeneinheiten();
const Beispiel& BeispielTangens();
const Beispiel& BeispielGaussKlammer();
const Beispiel& BeispielListe();
const Beispiel& BeispielAbschnittweise();
const Beispiel& BeispielM76();
