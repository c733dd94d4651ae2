#include "wordbook/Utf16Scan.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace varnix {

namespace {

inline bool isLineEnd(char16_t c) {
    return c == u'\r' || c == u'\n' || c == 0;
}

inline bool sameUnits(const char16_t *a, const char16_t *b, qsizetype n) {
    return n <= 0 || std::memcmp(a, b, size_t(n) * sizeof(char16_t)) == 0;
}

} // namespace

const char16_t *FindLineEnd(const char16_t *p, const char16_t *end) {
#if defined(__SSE2__)
    // A unit of 0x0D or less is rare in a word book (a tab at most), so the block test asks only for that and the
    // few units it lets through are looked at one by one.
    const __m128i limit = _mm_set1_epi16(0x0D);
    const __m128i zero = _mm_setzero_si128();
    while (end - p >= 8) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        int mask = _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_subs_epu16(v, limit), zero));
        while (mask) {
            const int lane = __builtin_ctz(unsigned(mask)) >> 1;
            if (isLineEnd(p[lane]))
                return p + lane;
            mask &= ~(3 << (2 * lane));
        }
        p += 8;
    }
#endif
    while (p < end && !isLineEnd(*p))
        ++p;
    return p;
}

const char16_t *FindText(const char16_t *p, const char16_t *end, const char16_t *needle, qsizetype n) {
    if (n <= 0 || end - p < n)
        return end;
    const char16_t first = needle[0];
    const char16_t lastUnit = needle[n - 1];
    const char16_t *lastStart = end - n; // the last place an occurrence can begin
#if defined(__SSE2__)
    // Candidates are the places where both the first and the last unit of the needle stand; only they are
    // compared in full. Two units filter far better than one in text where some characters are everywhere.
    const __m128i vFirst = _mm_set1_epi16(short(first));
    const __m128i vLast = _mm_set1_epi16(short(lastUnit));
    while (lastStart - p >= 7) { // eight starts p … p+7, all at or before lastStart
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + n - 1));
        int mask = _mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi16(a, vFirst), _mm_cmpeq_epi16(b, vLast)));
        while (mask) {
            const int lane = __builtin_ctz(unsigned(mask)) >> 1;
            if (sameUnits(p + lane + 1, needle + 1, n - 2))
                return p + lane;
            mask &= ~(3 << (2 * lane));
        }
        p += 8;
    }
#endif
    for (; p <= lastStart; ++p)
        if (*p == first && p[n - 1] == lastUnit && sameUnits(p + 1, needle + 1, n - 2))
            return p;
    return end;
}

} // namespace varnix
