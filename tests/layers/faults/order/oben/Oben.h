#pragma once
#include "unten/Unten.h"
