#include "plot/Zeichnen.h"
