// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Why a file could not be read or written, in German (UTF-8) for the
// messages, whatever language the C library speaks.

#include <string>

// The reason for an errno value, such as "keine Berechtigung"; a rare one
// as "Systemfehler 42".
std::string germanReason(int error);
