// SPDX-License-Identifier: GPL-3.0-or-later
#include "raster/FillPixels.h"

#include <algorithm>

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>

namespace {

// 32 bytes a write on processors with AVX2, which the build does not assume.
__attribute__((target("avx2"))) void fillWide(std::uint32_t* pixels, std::size_t count,
                                              std::uint32_t colour, bool pastCaches)
{
    std::uint32_t* const end = pixels + count;
    // Single pixels until the pointer lies on a 32-byte boundary, which the aligned stores below
    // require; a fill too short to reach one ends here with pixels at end.
    while (pixels < end && reinterpret_cast<std::uintptr_t>(pixels) % 32 != 0)
        *pixels++ = colour;
    const __m256i eight = _mm256_set1_epi32(int(colour));
    // Streaming stores write around the caches, so a fill larger than they are neither reads lines
    // in nor evicts what they hold.
    if (pastCaches) {
        for (; end - pixels >= 8; pixels += 8)
            _mm256_stream_si256(reinterpret_cast<__m256i*>(pixels), eight);
        // Streaming stores are weakly ordered; the fence puts them before any later store.
        _mm_sfence();
    } else {
        for (; end - pixels >= 8; pixels += 8)
            _mm256_store_si256(reinterpret_cast<__m256i*>(pixels), eight);
    }
    // Up to seven pixels left after the last full group of eight.
    std::fill(pixels, end, colour);
}

} // namespace

void fillManyPixels(std::uint32_t* pixels, std::size_t count, std::uint32_t colour, bool pastCaches)
{
    // The processor is asked once per process; the static keeps the answer.
    static const bool wide = (__builtin_cpu_init(), __builtin_cpu_supports("avx2"));
    if (wide)
        fillWide(pixels, count, colour, pastCaches);
    else
        std::fill_n(pixels, count, colour);
}

#else

void fillManyPixels(std::uint32_t* pixels, std::size_t count, std::uint32_t colour, bool)
{
    std::fill_n(pixels, count, colour);
}

#endif
