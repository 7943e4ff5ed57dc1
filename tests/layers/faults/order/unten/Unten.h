#pragma once
#include "oben/Oben.h"
