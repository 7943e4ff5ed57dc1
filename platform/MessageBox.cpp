#include "platform/MessageBox.h"

#include "platform/Cp1252.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>

namespace {

// The application's title, the caption of every message box.
const char* const kTitle = "Schaubild";

void showModalBox(const std::string& Text)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kTitle), MessageBoxText(Text),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

MessageShower& shower()
{
    static MessageShower current = showModalBox;
    return current;
}

} // namespace

void ShowMessage(const std::string& Text) { shower()(Text); }

QString MessageBoxText(const std::string& Text)
{
    QString text = fromCp1252(Text);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

MessageShower replaceMessageShower(MessageShower next)
{
    return std::exchange(shower(), std::move(next));
}
