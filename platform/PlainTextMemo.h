// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A memo that takes plain text alone from the clipboard, the selection and
// drops, and nothing when they hold none: Qt 6.4's own paste crashes on a
// clipboard that offers no format at all.

#include <QPlainTextEdit>

class PlainTextMemo : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    bool canInsertFromMimeData(const QMimeData* Quelle) const override;
    void insertFromMimeData(const QMimeData* Quelle) override;
};
