#include "oben/Oben.h"
#include "tests/support/Hilfe.h"
#include "unten/Unten.h"
