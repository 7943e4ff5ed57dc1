#pragma once
#include "platform/Files.h"
#include "plot/Koordinaten.h"
