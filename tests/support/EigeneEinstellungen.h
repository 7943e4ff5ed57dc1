// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Qt's file dialogs keep their history in the user's settings, which Qt
// writes when the application ends: tests keep theirs in a folder of their
// own that lasts the whole run, and is removed after that.

#include <QFile>
#include <QTemporaryDir>

inline const QTemporaryDir& EigeneEinstellungen()
{
    static QTemporaryDir einstellungen;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(einstellungen.path()));
    return einstellungen;
}
