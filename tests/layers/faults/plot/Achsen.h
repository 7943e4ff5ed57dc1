#pragma once
#include "placement/OuterSize.h"
#include "plot/Unit2.h"
