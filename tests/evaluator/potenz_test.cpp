// SPDX-License-Identifier: GPL-3.0-or-later
// Powers: the repeated product below MaxFaktoren factors, its early ends, and
// bounded cost above.
#include "evaluator/mathKernIntern.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// The product exactly as the term language defines it, factor by factor.
Extended wiederholtesProdukt(Extended b, std::int64_t n)
{
    Extended p = 1.0L;
    for (std::int64_t i = 0; i < (n < 0 ? -n : n); ++i)
        p *= b;
    return n < 0 ? 1.0L / p : p;
}

TEST(Potenz, EqualsTheRepeatedProduct)
{
    const Extended basen[] = {2, -2, 0.1L, -0.3L, 1.0000001L, 0.999999L, 1.5L, -7.25L, 1e-3L};
    const std::int64_t exponenten[] = {1, 2, 3, 7, 10, 33, 100, 1001, 1023, -1, -2, -5, -99, -1023};
    for (const Extended b : basen) {
        for (const std::int64_t n : exponenten) {
            const Extended erwartet = wiederholtesProdukt(b, n);
            if (std::isinf(erwartet) || erwartet == 0)
                continue; // faults are checked below
            EXPECT_EQ(Potenz(b, n), erwartet) << static_cast<double>(b) << "^" << n;
        }
    }
}

TEST(Potenz, ZeroExponentGivesOne)
{
    EXPECT_EQ(Potenz(0, 0), 1);
    EXPECT_EQ(Potenz(-5, 0), 1);
}

TEST(Potenz, StopsEarlyWhereTheProductCanNoLongerChange)
{
    constexpr std::int64_t gross = (std::int64_t{1} << 31) - 1;
    EXPECT_EQ(Potenz(1, gross), 1);
    EXPECT_EQ(Potenz(-1, gross), -1);
    EXPECT_EQ(Potenz(-1, gross - 1), 1);
    EXPECT_EQ(Potenz(0, gross), 0);
    EXPECT_EQ(Potenz(0.3L, gross), 0);
    const std::int64_t unterGrenze = MaxFaktoren - 1;
    EXPECT_EQ(Potenz(-0.9L, unterGrenze), wiederholtesProdukt(-0.9L, unterGrenze));
    EXPECT_EQ(Potenz(-0.9L, unterGrenze - 1), wiederholtesProdukt(-0.9L, unterGrenze - 1));
}

// The product is kept below the bound; from there on the power is computed
// directly, which differs from the product only by the product's own rounding.
TEST(Potenz, UsesThePowerFromTheBoundOn)
{
    const std::int64_t grenze = MaxFaktoren;
    const Extended basen[] = {1.0001L, -1.0001L, 0.9999L, 1 + 0x1p-40L, -0.5L, 3};
    for (const Extended b : basen) {
        EXPECT_EQ(Potenz(b, grenze - 1), wiederholtesProdukt(b, grenze - 1));
        EXPECT_EQ(Potenz(b, grenze), std::pow(b, static_cast<Extended>(grenze)));
        EXPECT_EQ(Potenz(b, -grenze), 1 / std::pow(b, static_cast<Extended>(grenze)));
        const Extended produkt = wiederholtesProdukt(b, grenze + 1);
        if (std::isfinite(produkt) && produkt != 0) {
            EXPECT_NEAR(static_cast<double>(Potenz(b, grenze + 1) / produkt), 1.0, 1e-14);
        }
    }
    // The signs of a negative base, and faults, as below the bound.
    EXPECT_EQ(Potenz(-0.9L, std::int64_t{1} << 31), 0);
    EXPECT_TRUE(std::signbit(Potenz(-0.9L, (std::int64_t{1} << 31) - 1)));
    EXPECT_TRUE(std::isinf(Potenz(1.0001L, (std::int64_t{1} << 40))));
    EXPECT_TRUE(std::isinf(Potenz(0.9999L, -(std::int64_t{1} << 40))));
}

TEST(Potenz, FaultsShowAsInfinity)
{
    EXPECT_TRUE(std::isinf(Potenz(10, 5000)));
    EXPECT_TRUE(std::isinf(Potenz(-10, 5001)));
    EXPECT_TRUE(std::isinf(Potenz(0, -1)));
    // The product overflows before it is inverted.
    EXPECT_TRUE(std::isinf(Potenz(10, -5000)));
    // The product underflows to 0 and cannot be inverted.
    EXPECT_TRUE(std::isinf(Potenz(1e-10L, -1000)));
}

TEST(Potenz, HugeExponentsAreThePowerInBoundedTime)
{
    constexpr std::int64_t zwei40 = std::int64_t{1} << 40;
    EXPECT_EQ(Potenz(1, std::numeric_limits<std::int64_t>::max()), 1);
    EXPECT_EQ(Potenz(-1, zwei40 + 1), -1);
    EXPECT_EQ(Potenz(-1, std::numeric_limits<std::int64_t>::min()), 1);
    EXPECT_EQ(Potenz(0.5L, zwei40), 0);
    EXPECT_TRUE(std::isinf(Potenz(2, zwei40)));
    EXPECT_TRUE(std::isinf(Potenz(0.5L, -zwei40)));
    EXPECT_TRUE(std::isinf(Potenz(0, std::numeric_limits<std::int64_t>::min())));
    const Extended b = 1 + 0x1p-60L;
    EXPECT_NEAR(static_cast<double>(Potenz(b, zwei40)), std::exp(0x1p-20), 1e-15);
    EXPECT_NEAR(static_cast<double>(Potenz(b, -zwei40)), std::exp(-0x1p-20), 1e-15);
}

} // namespace
