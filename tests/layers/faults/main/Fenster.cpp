#include "main/Fenster.h"
