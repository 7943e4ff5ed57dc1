#include "main/Datei.h"

#include <string>
