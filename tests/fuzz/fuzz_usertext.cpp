// The decoder of the text files the user opens, on any bytes: never crashes, and whatever it read is saved and
// read back unchanged, line for line.

#include "core/TextCodec.h"
#include "core/UserTextFile.h"
#include "tests/fuzz/FuzzInput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString text = varnix::DecodeUserText(varnix::fuzz::bytes(data, size));
    const QString saved = varnix::DecodeUserText(varnix::EncodeUserText(text));
    if (saved != varnix::JoinLines(varnix::SplitLines(text)))
        std::abort();
    return 0;
}
