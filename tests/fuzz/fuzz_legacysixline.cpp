// The six-line record reader of the older products' word books: no katakana.

#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/LegacyOracle.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const varnix::LegacyBook book = varnix::ReadSixLineRecords(varnix::fuzz::bytes(data, size));
    for (const varnix::WordEntry &word : book.book.words)
        if (!word.phoneticKana.isEmpty())
            std::abort();
    varnix::fuzz::checkLegacyBook(book);
    return 0;
}
