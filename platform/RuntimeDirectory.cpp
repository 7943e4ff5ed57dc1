// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/RuntimeDirectory.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

void setRuntimeDirectoryIfUnset()
{
    const char* current = std::getenv("XDG_RUNTIME_DIR");
    if (current && *current)
        return;
    // Without a user name Qt has no folder either; its own warning then says so.
    const passwd* user = getpwuid(geteuid());
    if (!user)
        return;
    const QByteArray folder =
        QFile::encodeName(QDir::tempPath()) + "/runtime-" + QByteArray(user->pw_name);
    setenv("XDG_RUNTIME_DIR", folder.constData(), 1);
}
