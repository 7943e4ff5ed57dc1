#include "plot/Achsen.h"
