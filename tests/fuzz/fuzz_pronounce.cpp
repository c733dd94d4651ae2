// The pronunciation engine on any UTF-16 text (lone surrogates, jamo, controls included): never crashes, keeps
// the text's length and every character that is not a syllable, and its IPA and katakana stay within a bound.

#include "pronounce/Jamo.h"
#include "pronounce/Pronounce.h"
#include "pronounce/Transcription.h"

#include <QString>

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // Two bytes a code unit, little-endian; an odd last byte is dropped.
    QString text(qsizetype(size / 2), Qt::Uninitialized);
    for (size_t i = 0; i + 1 < size; i += 2)
        text[qsizetype(i / 2)] = QChar(char16_t(data[i] | (data[i + 1] << 8)));
    const varnix::Pronunciation p = varnix::pronounce(text);
    if (p.hangul.size() != text.size())
        std::abort();
    for (qsizetype i = 0; i < text.size(); ++i)
        if (varnix::pron::isSyllable(text[i]) != varnix::pron::isSyllable(p.hangul[i]) ||
            (!varnix::pron::isSyllable(text[i]) && text[i] != p.hangul[i]))
            std::abort();
    if (p.ipa.size() > text.size() * varnix::pron::MaxIpaPerSyllable ||
        p.katakana.size() > text.size() * varnix::pron::MaxKanaPerSyllable)
        std::abort();
    if (varnix::pronunciationLines(text).count(u'\n') != 3)
        std::abort();
    return 0;
}
