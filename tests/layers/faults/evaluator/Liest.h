#pragma once
#include "evaluator/Zahl.h"
#include "plot/Liste.h"
