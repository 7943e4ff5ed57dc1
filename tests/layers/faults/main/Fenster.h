#pragma once
#include "plot/Unit2.h"
#include "raster/StampCanvas.h"
