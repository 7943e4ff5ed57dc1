#pragma once
// The open and save dialogs, with the look of Qt's own dialog, except that
// they judge files by their names alone. Guessing a type from the contents
// reads every file the dialog lists or completes, and a read of /proc/kmsg or
// of a FIFO without a writer never returns: the window would freeze for good.

#include <QString>

class QWidget;

// The dialogs start in the folder of Preset with its name offered; a name
// without a folder starts them in their default folder. The chosen path, or a
// null string when the user cancelled.
QString chooseFileToOpen(QWidget* Parent, const QString& Preset);
QString chooseFileToSave(QWidget* Parent, const QString& Preset);
