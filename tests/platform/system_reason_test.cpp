// SPDX-License-Identifier: GPL-3.0-or-later
// Reasons of the system for the one-line messages: German, never the C
// library's English.
#include "platform/SystemReason.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

// EHOSTDOWN stands for an error with no German text of its own, which comes out as Systemfehler
// and a number.
TEST(GermanReason, CommonErrorsInGerman)
{
    struct Case {
        int error;
        const char* reason;
    };
    const Case cases[] = {
        {EACCES, "keine Berechtigung"},
        {ENOSPC, "kein Platz mehr auf dem Datenträger"},
        {EINVAL, "ungültiger Wert"},
        {ELOOP, "zu viele symbolische Verknüpfungen"},
        {EMFILE, "zu viele offene Dateien"},
        {ENXIO, "kein solches Gerät"},
        {EXDEV, "liegt auf einem anderen Dateisystem"},
        {EBADF, "ist nicht geöffnet"},
        {ENOTSUP, "vom Dateisystem nicht unterstützt"},
        {EHOSTDOWN, "Systemfehler 112"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(germanReason(c.error), c.reason) << c.error;
}

// Checks codes 1 to 133: none may give the C library's text for the same code.
TEST(GermanReason, NoErrorGivesTheEnglishText)
{
    for (int error = 1; error < 134; ++error)
        EXPECT_NE(germanReason(error), std::strerror(error)) << error;
}
