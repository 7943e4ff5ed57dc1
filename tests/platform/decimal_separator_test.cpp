#include "platform/DecimalSeparator.h"

#include <gtest/gtest.h>

TEST(DecimalSeparator, SetterReplacesTheSeparator)
{
    setDecimalSeparator('.');
    EXPECT_EQ(decimalSeparator(), '.');
    setDecimalSeparator(',');
    EXPECT_EQ(decimalSeparator(), ',');
}
