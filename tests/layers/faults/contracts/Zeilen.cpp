#include "contracts/Zeilen.h"
