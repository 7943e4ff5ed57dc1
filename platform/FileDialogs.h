// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The open and save dialogs, with the look of Qt's own dialog, except that
// they judge files by their names alone. Guessing a type from the contents
// reads every file the dialog lists or completes, and a read of /proc/kmsg or
// of a FIFO without a writer never returns: the window would freeze for good.

#include <QString>

class QWidget;

// A folder of the program's own that the side bar offers under a name that
// says what it holds; not offered while it does not exist.
struct SidebarFolder {
    QString Path;
    QString Name;
};

// The dialogs start in the folder of Preset with its name offered; a name
// without a folder starts them in their default folder. In the save dialog a
// name typed without a suffix gets Suffix. The chosen path, or a null string
// when the user cancelled.
QString chooseFileToOpen(QWidget* Parent, const QString& Preset, const SidebarFolder& Extra = {});
QString chooseFileToSave(QWidget* Parent, const QString& Preset, const SidebarFolder& Extra = {},
                         const QString& Suffix = {});
