// SPDX-License-Identifier: GPL-3.0-or-later
// Each term is compiled once and kept in a small cache, keyed by its text and
// the decimal separator that its numbers were read with.
#include "evaluator/Program.h"
#include "evaluator/mathKernIntern.h"
#include "platform/DecimalSeparator.h"

#include <algorithm>
#include <array>

namespace {

// The plot routine alternates a term and its derivative, list drawings and
// the bisection tool a handful of terms.
constexpr std::size_t CacheEntries = 16;
// Longer texts (blanks included) are compiled at every call, so that no entry
// keeps more than this.
constexpr std::size_t LongestCachedText = 4 * MaxTermLaenge;

struct CacheEntry {
    std::string term;
    char separator = 0;
    Program program;
};

class ProgramCache {
public:
    const Program& find(const std::string& term)
    {
        const char separator = decimalSeparator();
        if (matches(entries_[last_], term, separator))
            return entries_[last_].program;
        for (std::size_t i = 0; i < used_; ++i) {
            if (matches(entries_[i], term, separator)) {
                last_ = i;
                return entries_[i].program;
            }
        }
        Program program = compileTerm(term);
        if (term.size() > LongestCachedText) {
            uncached_ = std::move(program);
            return uncached_;
        }
        // Replaced in turn, oldest first.
        last_ = next_;
        next_ = (next_ + 1) % CacheEntries;
        used_ = std::max(used_, next_ == 0 ? CacheEntries : next_);
        entries_[last_] = {term, separator, std::move(program)};
        return entries_[last_].program;
    }

private:
    static bool matches(const CacheEntry& entry, const std::string& term, char separator)
    {
        return entry.separator == separator && entry.term == term;
    }

    std::array<CacheEntry, CacheEntries> entries_;
    std::size_t used_ = 0;
    std::size_t last_ = 0;
    std::size_t next_ = 0;
    Program uncached_;
};

} // namespace

const Program& cachedProgram(const std::string& Term)
{
    static ProgramCache cache;
    return cache.find(Term);
}
