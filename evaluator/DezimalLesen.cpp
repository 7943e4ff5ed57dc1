// SPDX-License-Identifier: GPL-3.0-or-later
// Reading decimal digits into an extended value with correct rounding, in
// integer arithmetic only: the C library's conversion would depend on its
// locale. DezimalZiffern.cpp goes the other way.
#include "evaluator/mathKernIntern.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

// Extended: 64 significant bits; the smallest subnormal is 2^-16445.
constexpr int LowestBit = -16445;

// A non-negative integer in 32-bit limbs, least significant first.
class Natural {
public:
    // Zero has no limbs, and every operation keeps the top limb non-zero.
    explicit Natural(std::uint32_t v = 0)
    {
        if (v != 0)
            limbs_.push_back(v);
    }

    void multiplyAdd(std::uint32_t factor, std::uint32_t summand)
    {
        // The largest carry, (2^32-1)^2 + 2^32-1, still fits in 64 bits. On zero the loop does
        // nothing, and the summand alone becomes the first limb.
        std::uint64_t carry = summand;
        for (std::uint32_t& limb : limbs_) {
            carry += std::uint64_t{limb} * factor;
            limb = static_cast<std::uint32_t>(carry);
            carry >>= 32;
        }
        if (carry != 0)
            limbs_.push_back(static_cast<std::uint32_t>(carry));
    }

    // this *= base^count
    void multiplyPower(std::uint32_t base, std::uint32_t chunk, int perChunk, long count)
    {
        // chunk must be base^perChunk: 5^13 = 1220703125 is the largest power of five that fits a
        // limb, so most of the work is one pass per 13 factors.
        for (; count >= perChunk; count -= perChunk)
            multiplyAdd(chunk, 0);
        for (; count > 0; --count)
            multiplyAdd(base, 0);
    }

    long bitLength() const
    {
        if (limbs_.empty())
            return 0;
        return static_cast<long>(limbs_.size() - 1) * 32 + (32 - __builtin_clz(limbs_.back()));
    }

    void shiftLeft(long bits)
    {
        if (limbs_.empty() || bits == 0)
            return;
        // A shift of 70 bits moves each limb up by 6 bits and then inserts two zero limbs at the
        // low end.
        const auto whole = static_cast<std::size_t>(bits / 32);
        const int part = static_cast<int>(bits % 32);
        if (part != 0) {
            std::uint32_t carry = 0;
            for (std::uint32_t& limb : limbs_) {
                const std::uint32_t next = limb >> (32 - part);
                limb = (limb << part) | carry;
                carry = next;
            }
            if (carry != 0)
                limbs_.push_back(carry);
        }
        limbs_.insert(limbs_.begin(), whole, 0);
    }

    void shiftRightOne()
    {
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            limbs_[i] >>= 1;
            if (i + 1 < limbs_.size())
                limbs_[i] |= limbs_[i + 1] << 31;
        }
        trim();
    }

    bool lessThan(const Natural& other) const
    {
        // Both sides are trimmed, so more limbs means a larger number; equal sizes are compared
        // from the most significant limb.
        if (limbs_.size() != other.limbs_.size())
            return limbs_.size() < other.limbs_.size();
        return std::lexicographical_compare(limbs_.rbegin(), limbs_.rend(), other.limbs_.rbegin(),
                                            other.limbs_.rend());
    }

    // Requires other <= this.
    void subtract(const Natural& other)
    {
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            std::int64_t d = std::int64_t{limbs_[i]} - borrow -
                (i < other.limbs_.size() ? std::int64_t{other.limbs_[i]} : 0);
            borrow = d < 0;
            // A negative difference gets 2^32 added, and the borrow goes into the next limb.
            limbs_[i] = static_cast<std::uint32_t>(d + (borrow << 32));
        }
        trim();
    }

    bool isZero() const { return limbs_.empty(); }

private:
    void trim()
    {
        while (!limbs_.empty() && limbs_.back() == 0)
            limbs_.pop_back();
    }

    std::vector<std::uint32_t> limbs_;
};

// A quotient of up to 128 bits.
struct Wide {
    std::uint64_t high = 0, low = 0;

    void setBit(long i) { (i >= 64 ? high : low) |= std::uint64_t{1} << (i % 64); }
    bool bit(long i) const
    {
        // Positions outside the 128 bits read as zero, as dropped - 1 does when dropped is 0.
        if (i < 0 || i >= 128)
            return false;
        return ((i >= 64 ? high : low) >> (i % 64)) & 1;
    }
    bool anyBelow(long i) const
    {
        // Tells whether any of the bits 0 to i-1 is set.
        if (i <= 0)
            return false;
        if (i >= 128)
            return high != 0 || low != 0;
        if (i >= 64)
            return low != 0 || (high & ((std::uint64_t{1} << (i - 64)) - 1)) != 0;
        return (low & ((std::uint64_t{1} << i) - 1)) != 0;
    }
    std::uint64_t shiftedRight(long i) const
    {
        if (i >= 128)
            return 0;
        if (i >= 64)
            return high >> (i - 64);
        if (i == 0)
            return low;
        return (low >> i) | (high << (64 - i));
    }
    long bitLength() const
    {
        if (high != 0)
            return 128 - __builtin_clzll(high);
        return low != 0 ? 64 - __builtin_clzll(low) : 0;
    }
};

} // namespace

std::optional<Extended> DezimalLesen(std::string_view digits, long exponent)
{
    // Leading zeros are stripped, so n counts significant digits, and all zeros give 0.
    while (!digits.empty() && digits.front() == '0')
        digits.remove_prefix(1);
    if (digits.empty())
        return 0.0L;
    const long n = static_cast<long>(digits.size());
    // The value lies in [10^(n+exponent-1), 10^(n+exponent)); the largest
    // extended value is about 1.19e4932, half the smallest about 1.8e-4951.
    if (n + exponent - 1 >= 4933)
        return std::nullopt;
    // Below half the smallest subnormal even the largest n-digit value rounds to zero.
    if (n + exponent <= -4951)
        return 0.0L;

    Natural numerator;
    for (const char c : digits)
        numerator.multiplyAdd(10, static_cast<std::uint32_t>(c - '0'));
    Natural denominator(1);
    // digits * 10^exponent = numerator / denominator * 2^binary
    long binary = exponent;
    // 10^e = 5^e * 2^e: only the power of five goes into the integers, and the power of two stays
    // in binary.
    if (exponent >= 0)
        numerator.multiplyPower(5, 1220703125, 13, exponent);
    else
        denominator.multiplyPower(5, 1220703125, 13, -exponent);

    // Scale so that the quotient has 66 or 67 bits: 64 kept, one to round
    // with, the rest and the remainder telling whether anything is left.
    const long shift = denominator.bitLength() - numerator.bitLength() + 66;
    // For "1" with exponent 0, shift is 66: the numerator becomes 2^66 and binary becomes -66.
    if (shift >= 0)
        numerator.shiftLeft(shift);
    else
        denominator.shiftLeft(-shift);
    binary -= shift;
    long position = numerator.bitLength() - denominator.bitLength();
    // Long division one bit at a time: the denominator starts aligned with the numerator's top bit
    // and moves down one bit per step.
    denominator.shiftLeft(position);
    Wide quotient;
    for (; position >= 0; --position) {
        if (!numerator.lessThan(denominator)) {
            numerator.subtract(denominator);
            quotient.setBit(position);
        }
        denominator.shiftRightOne();
    }
    // A non-zero remainder means the quotient is inexact, which matters for rounding ties.
    const bool remainder = !numerator.isZero();

    // Round to 64 bits, or fewer where the value is subnormal.
    const long length = quotient.bitLength();
    // lowestKept is the weight of the lowest bit kept, and LowestBit limits it for subnormals. In
    // the example of "1", length is 67 and lowestKept is -66 + 67 - 64 = -63.
    const long lowestKept = std::max<long>(binary + length - 64, LowestBit);
    const long dropped = lowestKept - binary;
    // dropped is at least 2 for normal values and may reach 128 or more deep in the subnormals,
    // where nothing is kept.
    std::uint64_t kept = quotient.shiftedRight(dropped);
    const bool half = quotient.bit(dropped - 1);
    const bool rest = remainder || quotient.anyBelow(dropped - 1);
    long scale = lowestKept;
    // Round half to even: up when the first dropped bit is set and either anything below it is set
    // or the kept value is odd.
    if (half && (rest || (kept & 1) != 0)) {
        // 2^64 - 1 plus one wraps to 0; the value 2^64 is 2^63 one binary place higher.
        if (++kept == 0) { // carried out of 64 bits
            kept = std::uint64_t{1} << 63;
            ++scale;
        }
    }
    // For "1", kept is 2^63 and scale is -63, which gives exactly 1.
    const Extended value = std::ldexp(static_cast<Extended>(kept), static_cast<int>(scale));
    // Rounding up can carry just past the largest extended value, which the first range check
    // cannot see.
    if (std::isinf(value))
        return std::nullopt;
    return value;
}
