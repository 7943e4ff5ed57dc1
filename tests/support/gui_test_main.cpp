// SPDX-License-Identifier: GPL-3.0-or-later
// Widget tests: a real QApplication on the offscreen platform, decimal comma.
#include "platform/DecimalSeparator.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    setDecimalSeparator(',');
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
