#include "main/ProgramIcon.h"

QIcon programIcon() { return QIcon(QStringLiteral(":/icons/schaubild.svg")); }
