// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PlainTextMemo.h"

#include <QMimeData>

bool PlainTextMemo::canInsertFromMimeData(const QMimeData* Quelle) const
{
    return Quelle != nullptr && Quelle->hasText();
}

void PlainTextMemo::insertFromMimeData(const QMimeData* Quelle)
{
    if (!canInsertFromMimeData(Quelle) || isReadOnly())
        return;
    const QString text = Quelle->text();
    if (!text.isEmpty())
        insertPlainText(text);
}
