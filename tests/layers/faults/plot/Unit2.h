#pragma once
#include "placement/PlaceWindow.h"
#include "raster/DeviceImage.h"
