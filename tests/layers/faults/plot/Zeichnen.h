#pragma once
#include "bisection/Schritte.h"
#include "evaluator/mathKern.h"
