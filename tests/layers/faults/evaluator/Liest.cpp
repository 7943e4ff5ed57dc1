#include "evaluator/Liest.h"
#include "platform/DecimalSeparator.h"
