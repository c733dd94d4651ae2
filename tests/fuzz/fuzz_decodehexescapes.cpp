// DecodeHexEscapes on any text: never crashes, never grows the text, leaves no decodable escape behind.

#include "core/ULib.h"
#include "tests/fuzz/FuzzInput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString text = varnix::fuzz::text(data, size);
    const QString decoded = varnix::DecodeHexEscapes(text);
    if (decoded.size() > text.size())
        std::abort();
    if (decoded.contains(QStringLiteral("#$")))
        std::abort(); // every "#$" is either decoded or dropped
    return 0;
}
