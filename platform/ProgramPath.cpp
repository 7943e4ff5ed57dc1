// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ProgramPath.h"

#include <QCoreApplication>
#include <QFile>

std::string programPath()
{
    // encodeName turns the path into the local file name encoding, so non-ASCII names keep their
    // bytes.
    return QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
}
