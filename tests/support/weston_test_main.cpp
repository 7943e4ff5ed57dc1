// SPDX-License-Identifier: GPL-3.0-or-later
// Widget tests in a Wayland session through Xwayland: a private weston, and a
// QApplication on its X display with the decimal comma. Without weston there
// is neither, and the tests skip themselves (Weston::installed()).
#include "platform/DecimalSeparator.h"
#include "tests/support/Weston.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (!Weston::installed())
        return RUN_ALL_TESTS();
    std::unique_ptr<Weston> weston;
    try {
        weston = std::make_unique<Weston>();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    ::setenv("DISPLAY", weston->x11Display().c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    // The application closes its connection before weston stops.
    QApplication app(argc, argv);
    setDecimalSeparator(',');
    return RUN_ALL_TESTS();
}
