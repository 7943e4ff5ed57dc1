#include "export/Bild.h"
