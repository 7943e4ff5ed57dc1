// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/MessageBox.h"

#include "platform/Cp1252.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

namespace {

// The application's title, the caption of every message box.
const char* const kTitle = "Schaubild";

void showModalBox(const std::string& Text, QMessageBox::Icon Icon)
{
    // The active window as parent keeps the box over it.
    QMessageBox box(Icon, QString::fromLatin1(kTitle), messageBoxText(Text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

MessageShower& shower()
{
    // Made on first use; the replace functions swap this same object, so later calls go through
    // the replacement.
    static MessageShower current = [](const std::string& Text) {
        showModalBox(Text, QMessageBox::NoIcon);
    };
    return current;
}

MessageShower& errorShower()
{
    static MessageShower current = [](const std::string& Text) {
        showModalBox(Text, QMessageBox::Critical);
    };
    return current;
}

} // namespace

void ShowMessage(const std::string& Text) { shower()(Text); }

void showError(const std::string& Text) { errorShower()(Text); }

QString messageBoxText(const std::string& Text)
{
    QString text = fromCp1252(Text);
    // CRLF first, so a pair becomes one break, not two: "a\r\nb\rc" becomes "a\nb\nc".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

MessageShower replaceMessageShower(MessageShower next)
{
    // The previous shower comes back, so a test can put it back when done.
    return std::exchange(shower(), std::move(next));
}

MessageShower replaceErrorShower(MessageShower next)
{
    return std::exchange(errorShower(), std::move(next));
}
