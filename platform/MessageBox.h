// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The one way the program shows a message: a modal box with one OK button and
// the application's title as caption. Texts are Windows-1252 bytes; "\r"
// starts a new line.

#include <QString>

#include <functional>
#include <string>

void ShowMessage(const std::string& Text);

// The text as the box shows it.
QString messageBoxText(const std::string& Text);

// The application's error box, for a PlatformError that ended a command.
void showError(const std::string& Text);

// Replaces how messages and errors are shown (tests record them instead); returns the
// way used until now.
using MessageShower = std::function<void(const std::string& Text)>;
MessageShower replaceMessageShower(MessageShower shower);
MessageShower replaceErrorShower(MessageShower shower);
