// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PlainTextMemo.h"

#include "platform/Cp1252.h"
#include "platform/PlatformError.h"
#include "platform/RunCommand.h"
#include "platform/XSelection.h"

#include <QClipboard>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>

namespace {

// A character of Windows-1252 is at most 3 bytes of UTF-8, any at most 4.
constexpr std::size_t Utf8JeZeichen = 4;

} // namespace

// Another program's selection is asked nothing here: its owner may still be
// sending the rest of a text too large, and Qt would wait for its answer.
bool PlainTextMemo::canInsertFromMimeData(const QMimeData* Quelle) const
{
    return Quelle != nullptr && (fremdeAuswahl(Quelle) != nullptr || Quelle->hasText());
}

void PlainTextMemo::insertFromMimeData(const QMimeData* Quelle)
{
    if (!canInsertFromMimeData(Quelle) || isReadOnly())
        return;
    bool zuGross = false;
    const char* auswahl = fremdeAuswahl(Quelle);
    const QString text = auswahl ? auswahlLesen(auswahl, zuGross) : Quelle->text();
    if (!zuGross && text.isEmpty())
        return;
    if (zuGross || !passt(text)) {
        runCommand([this] { throw PlatformError(grenze_.ZuGrossText); });
        return;
    }
    insertPlainText(text);
}

const char* PlainTextMemo::fremdeAuswahl(const QMimeData* Quelle) const
{
    if (!grenze_.Passt || QGuiApplication::platformName() != QStringLiteral("xcb"))
        return nullptr;
    const QClipboard* ablage = QGuiApplication::clipboard();
    if (!ablage->ownsClipboard() && Quelle == ablage->mimeData(QClipboard::Clipboard))
        return "CLIPBOARD";
    if (ablage->supportsSelection() && !ablage->ownsSelection() &&
        Quelle == ablage->mimeData(QClipboard::Selection))
        return "PRIMARY";
    return nullptr;
}

QString PlainTextMemo::auswahlLesen(const char* Auswahl, bool& ZuGross) const
{
    const XSelectionRead lesen(Auswahl, Utf8JeZeichen * grenze_.MaxBytes);
    // As if the command ran to its end at once: no input meanwhile.
    QEventLoop schleife;
    QTimer takt;
    QObject::connect(&takt, &QTimer::timeout, [&] {
        if (lesen.result())
            schleife.quit();
    });
    takt.start(10);
    if (!lesen.result())
        schleife.exec(QEventLoop::ExcludeUserInputEvents);
    const SelectionText text = lesen.result().value_or(SelectionText{});
    ZuGross = text.status == SelectionText::Status::TooLarge;
    return QString::fromUtf8(text.utf8);
}

bool PlainTextMemo::passt(const QString& Text) const
{
    if (!grenze_.Passt)
        return true;
    // A character is one or two UTF-16 units and one byte: beyond twice the
    // limit in units there are more characters than bytes allowed, and a text
    // of 100 MB is not copied once more to find that out.
    if (std::size_t(Text.size()) > 2 * grenze_.MaxBytes)
        return false;
    return grenze_.Passt(toCp1252(Text));
}
