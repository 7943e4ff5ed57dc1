// SPDX-License-Identifier: GPL-3.0-or-later
// Widget tests under real X: a private Xvfb with openbox, or a private Xorg
// with the dummy driver where SCHAUBILD_X_SERVER is "xorg-dummy", and a
// QApplication on it with the decimal comma.
#include "platform/DecimalSeparator.h"
#include "tests/support/XServer.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<XServer> x;
    try {
        const char* art = std::getenv("SCHAUBILD_X_SERVER");
        x = std::make_unique<XServer>(
            art && std::string(art) == "xorg-dummy" ? XServer::Art::XorgDummy : XServer::Art::Xvfb);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    ::setenv("DISPLAY", x->display().c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    // The application closes its connection before the server stops.
    QApplication app(argc, argv);
    setDecimalSeparator(',');
    return RUN_ALL_TESTS();
}
