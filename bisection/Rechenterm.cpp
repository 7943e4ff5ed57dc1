#include "bisection/Rechenterm.h"

#include "plot/ListenZeile.h"

std::string Rechenterm(const std::string& Term) { return NamenErsetzen(Term); }
