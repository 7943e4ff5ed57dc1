// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A worksheet picture painted with QPainter, anti-aliased, for PNG and PDF.

#include "worksheet/Blatt.h"

class QPainter;

// The painter's device has pxJeMm device pixels per millimetre.
void BlattMalen(QPainter& painter, const Blatt& blatt, double pxJeMm);
