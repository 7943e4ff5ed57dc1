// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The term the bisection steps compute with: the main window's term as the
// plotter evaluates it, so that the steps find the zeros the graph shows.

#include <string>

// Term with the plotter's aliases replaced ("sqrt(" by "wur(", "round(" by
// "rou("). A term the evaluator refuses as too long ends the running command
// with the evaluator's message: it would count 0 everywhere, and every start
// value would pass for a zero.
std::string Rechenterm(const std::string& Term);
