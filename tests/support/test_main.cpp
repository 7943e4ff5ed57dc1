// SPDX-License-Identifier: GPL-3.0-or-later
// Tests run with the decimal comma, as German number settings give it.
#include "platform/DecimalSeparator.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    setDecimalSeparator(',');
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
