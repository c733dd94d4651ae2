// The reader of the older products' word books with a phonetic line in the old phonetic font: the phonetic
// symbols hold only what the font's table gives.

#include "tests/fuzz/FuzzInput.h"
#include "tests/fuzz/LegacyOracle.h"
#include "wordbook/OldPhoneticFont.h"

#include <QSet>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size == 0)
        return 0;
    static const QSet<char16_t> outputs = [] {
        QSet<char16_t> set;
        for (const varnix::OldPhoneticGlyph &g : varnix::OldPhoneticFontTable()) {
            set.insert(g.first);
            if (g.second)
                set.insert(g.second);
        }
        return set;
    }();
    const varnix::LegacyBook book = varnix::ReadPhoneticRecords(varnix::fuzz::bytes(data + 1, size - 1), data[0] & 1);
    for (const varnix::WordEntry &word : book.book.words) {
        for (QChar c : word.phoneticSymbols)
            if (!outputs.contains(c.unicode()))
                std::abort();
        if (!word.note.isEmpty() || !word.soundFile.isEmpty())
            std::abort();
    }
    varnix::fuzz::checkLegacyBook(book);
    return 0;
}
