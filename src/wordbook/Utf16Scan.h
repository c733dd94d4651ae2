#pragma once
// Scans over UTF-16 text held in memory, for the word search: the next line end and the next occurrence of a
// text. They look at eight code units at a time where the processor has SSE2 (every x86-64), one at a time
// elsewhere; both give the same answers.

#include <QtGlobal>

namespace varnix {

// The first CR, LF or NUL in [p, end), or end.
const char16_t *FindLineEnd(const char16_t *p, const char16_t *end);
// The first occurrence of the needle (n code units, n >= 1) that lies wholly in [p, end), or end.
const char16_t *FindText(const char16_t *p, const char16_t *end, const char16_t *needle, qsizetype n);

} // namespace varnix
