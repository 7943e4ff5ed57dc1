#pragma once
#include "contracts/Liste.h"
#include "evaluator/Zahl.h"
