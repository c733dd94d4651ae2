// The four-line record reader of the older products' word books, in every code page it is given by extension.

#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/LegacyOracle.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0)
        return 0;
    static const int pages[] = {varnix::SystemCodePage, 949, 874, 1251, 1252, 1253, 1254, 1256, 1258};
    const int page = pages[data[0] % std::size(pages)];
    const varnix::LegacyBook book = varnix::ReadFourLineRecords(varnix::fuzz::bytes(data + 1, size - 1), page);
    for (const varnix::WordEntry &word : book.book.words)
        if (word.foreignWord.contains(u'"') || !word.phoneticSymbols.isEmpty())
            std::abort();
    varnix::fuzz::checkLegacyBook(book);
    return 0;
}
