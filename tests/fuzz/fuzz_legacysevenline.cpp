// The seven-line record reader (UTF-16) of the older products' word books.

#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/LegacyOracle.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    varnix::fuzz::checkLegacyBook(varnix::ReadSevenLineRecords(varnix::fuzz::bytes(data, size)));
    return 0;
}
