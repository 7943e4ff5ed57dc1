#pragma once
#include "plot/Unit2.h"
#include "plot/ZeichneSchaubild.h"
