#include "platform/MessageBox.h"

#include "platform/Commands.h"
#include "platform/Cp1252.h"
#include "platform/PlatformError.h"

#include <QApplication>
#include <QMessageBox>

#include <utility>
#include <vector>

namespace {

// The application's title, the caption of every message box.
const char* const kTitle = "Schaubild";

void showModalBox(const std::string& Text, QMessageBox::Icon Icon)
{
    QMessageBox box(Icon, QString::fromLatin1(kTitle), MessageBoxText(Text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

MessageShower& shower()
{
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

std::vector<std::function<void()>>& afterError()
{
    static std::vector<std::function<void()>> actions;
    return actions;
}

} // namespace

void ShowMessage(const std::string& Text) { shower()(Text); }

void ShowError(const std::string& Text) { errorShower()(Text); }

void runCommand(const std::function<void()>& Command)
{
    const CommandScope scope;
    try {
        Command();
    } catch (const PlatformError& Fehler) {
        ShowError(Fehler.what());
        for (const auto& Action : std::exchange(afterError(), {}))
            Action();
    }
}

void afterErrorBox(std::function<void()> Action) { afterError().push_back(std::move(Action)); }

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

MessageShower replaceErrorShower(MessageShower next)
{
    return std::exchange(errorShower(), std::move(next));
}
