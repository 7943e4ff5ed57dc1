// SPDX-License-Identifier: GPL-3.0-or-later
#include "evaluator/mathKernIntern.h"

#include <cmath>

namespace {

constexpr Extended Zwei63 = 0x1p63L;

// The product of m factors b, formed from 1 one after another.
Extended Produkt(Extended b, std::uint64_t m)
{
    Extended p = 1.0L;
    for (std::uint64_t i = 0; i < m; ++i) {
        const Extended q = p * b;
        if (std::isinf(q))
            return q;
        if (std::fabs(q) == std::fabs(p)) {
            // The magnitude can no longer change (a zero product, |b| = 1, or
            // a factor lost in rounding); only the sign of b still counts.
            const bool wechselt = std::signbit(b) && (m - i) % 2 == 0;
            return wechselt ? -q : q;
        }
        p = q;
    }
    return p;
}

} // namespace

Extended Potenz(Extended Basis, std::int64_t n)
{
    if (n == 0)
        return 1.0L;
    const std::uint64_t m =
        n < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    const Extended p =
        m < MaxFaktoren ? Produkt(Basis, m) : std::pow(Basis, static_cast<Extended>(m));
    if (n > 0 || std::isinf(p))
        return p;
    if (p == 0.0L)
        return HUGE_VALL; // inverting a zero product
    return 1.0L / p;
}

Extended PotenzGerundet(Extended Basis, Extended Exponent)
{
    // Half to even, as rint does in the default rounding mode.
    const Extended n = std::rint(Exponent);
    if (!(n >= -Zwei63 && n < Zwei63)) // also catches NaN
        return HUGE_VALL;
    return Potenz(Basis, static_cast<std::int64_t>(n));
}
