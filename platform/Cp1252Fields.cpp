// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Cp1252Fields.h"

#include "platform/Cp1252.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QValidator>

namespace {

class Cp1252Pruefer : public QValidator {
public:
    using QValidator::QValidator;

    // The parts before and after the cursor are converted separately so the cursor stays behind
    // the same character. Example: "a😀|b" at pos 3 becomes "a?b" at pos 2. The input is rewritten
    // rather than rejected, so the result is always Acceptable.
    State validate(QString& input, int& pos) const override
    {
        const QString davor = asStoredInCp1252(input.left(pos));
        input = davor + asStoredInCp1252(input.mid(pos));
        pos = int(davor.size());
        return Acceptable;
    }
};

bool Darstellbar(const QString& zeichen)
{
    // The document reports each block break as U+2029; Windows-1252 lacks it, yet it must survive
    // as a line break.
    return zeichen == QChar(QChar::ParagraphSeparator) || asStoredInCp1252(zeichen) == zeichen;
}

// Replaces the characters of [Anfang, Anfang + Anzahl) that the code page lacks.
void Ersetzen(QTextDocument* Dokument, int Anfang, int Anzahl)
{
    QTextCursor cursor(Dokument);
    // Each pair replaced by one '?' shortens the document. The count is reduced below, and the
    // bound on characterCount keeps the loop inside the document.
    for (int i = Anfang; i < Anfang + Anzahl && i < Dokument->characterCount(); ++i) {
        QString zeichen(Dokument->characterAt(i));
        if (zeichen[0].isHighSurrogate() && Dokument->characterAt(i + 1).isLowSurrogate())
            zeichen += Dokument->characterAt(i + 1);
        if (Darstellbar(zeichen))
            continue;
        cursor.setPosition(i);
        cursor.setPosition(i + int(zeichen.size()), QTextCursor::KeepAnchor);
        // insertText emits contentsChange again with one added character; '?' is representable, so
        // that nested call replaces nothing.
        cursor.insertText(QStringLiteral("?"));
        Anzahl -= int(zeichen.size()) - 1;
    }
}

} // namespace

void acceptCp1252Only(QPlainTextEdit* Memo)
{
    QObject::connect(Memo->document(), &QTextDocument::contentsChange, Memo,
                     [Memo](int Anfang, int, int Hinzu) {
                         // Only added text is checked; a removal cannot bring in a character the
                         // code page lacks.
                         if (Hinzu > 0)
                             Ersetzen(Memo->document(), Anfang, Hinzu);
                     });
}

void acceptCp1252Only(QComboBox* Box) { Box->setValidator(new Cp1252Pruefer(Box)); }
