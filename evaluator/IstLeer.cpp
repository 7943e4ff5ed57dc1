/*
 * True for an empty text or blanks alone; a tab counts as content.
 */
#include "evaluator/mathKern.h"

bool IstLeer(const std::string& Text)
{
    return Text.find_first_not_of(' ') == std::string::npos;
}
