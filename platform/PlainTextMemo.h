// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A memo that takes plain text alone from the clipboard, the selection and
// drops, and nothing when they hold none: Qt 6.4's own paste crashes on a
// clipboard that offers no format at all. A window may limit what a paste or
// a drop brings in; another program's X clipboard or selection is then read
// without stopping the event loop, and a text beyond the limit is not taken
// whole.

#include <QPlainTextEdit>

#include <cstddef>
#include <functional>
#include <string>

class PlainTextMemo : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

    // What a paste or a drop may bring in, judged on its Windows-1252 bytes
    // (one a character); a text of more than MaxBytes characters is refused
    // without a look at its lines.
    struct Grenze {
        std::size_t MaxBytes = 0;
        std::function<bool(const std::string& Bytes)> Passt;
        // Why a text is refused; shown in the error box, as a command's error.
        std::string ZuGrossText;
    };
    void setEinfuegeGrenze(Grenze Regel) { grenze_ = std::move(Regel); }

protected:
    bool canInsertFromMimeData(const QMimeData* Quelle) const override;
    void insertFromMimeData(const QMimeData* Quelle) override;

private:
    // "CLIPBOARD" or "PRIMARY" when Quelle is another program's X clipboard
    // or selection, which the memo reads itself; nullptr otherwise.
    const char* fremdeAuswahl(const QMimeData* Quelle) const;
    // The text of that selection, read while the event loop goes on; empty
    // when there is none or the run ends meanwhile.
    QString auswahlLesen(const char* Auswahl, bool& ZuGross) const;
    bool passt(const QString& Text) const;

    Grenze grenze_;
};
