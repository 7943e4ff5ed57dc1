#pragma once
// The term the bisection steps compute with: the main window's term as the
// plotter evaluates it, so that the steps find the zeros the graph shows.

#include <string>

// Term with the plotter's aliases replaced ("sqrt(" by "wur(", "round(" by
// "rou(").
std::string Rechenterm(const std::string& Term);
