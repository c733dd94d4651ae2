// The 8-bit text decoder on any bytes: never crashes; UTF-8 and code page 932 text survives a write and read.

#include "core/TextCodec.h"
#include "tests/fuzz/FuzzInput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const varnix::DecodedText decoded = varnix::Decode8BitText(varnix::fuzz::bytes(data, size));
    varnix::TextEncoding encoding = decoded.encoding;
    const QByteArray written = varnix::Encode8BitText(decoded.text, encoding);
    const varnix::DecodedText back = varnix::Decode8BitText(written);
    // Whatever the encoding became, no character may be lost on the way back — except U+FFFD stand-ins for
    // undecodable bytes and a lone surrogate, which UTF-8 cannot carry.
    bool clean = !decoded.text.contains(QChar(0xFFFD));
    for (QChar c : decoded.text)
        if (c.isSurrogate())
            clean = false;
    if (clean && back.text != decoded.text)
        std::abort();
    (void)varnix::SplitLines(decoded.text);
    (void)varnix::DecodeUtf16(varnix::fuzz::bytes(data, size));
    return 0;
}
