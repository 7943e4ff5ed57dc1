#include "main/Ohne.h"
