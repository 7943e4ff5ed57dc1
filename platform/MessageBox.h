#pragma once
// The one way the program shows a message: a modal box with one OK button and
// the application's title as caption. Texts are Windows-1252 bytes; "\r"
// starts a new line.

#include <QString>

#include <functional>
#include <string>

void ShowMessage(const std::string& Text);

// The text as the box shows it.
QString MessageBoxText(const std::string& Text);

// The application's error box, for a PlatformError that ended a command.
void ShowError(const std::string& Text);

// Runs a command (an event handler's body); a PlatformError ends it where it
// is raised and is shown in the error box. What the command did before stays.
// What is due after commands (platform/Commands.h) runs when the outermost ends.
void runCommand(const std::function<void()>& Command);

// Runs Action once the error box of the running command has been closed; a
// step on the way out of a command that an error ends.
void afterErrorBox(std::function<void()> Action);

// Replaces how messages and errors are shown (tests record them instead); returns the
// way used until now.
using MessageShower = std::function<void(const std::string& Text)>;
MessageShower replaceMessageShower(MessageShower shower);
MessageShower replaceErrorShower(MessageShower shower);
