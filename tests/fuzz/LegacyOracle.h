#pragma once
// What every reader of the older products' word books promises, whatever the bytes: never more words than the
// count announces, "complete" exactly when all of them are there, four-line foreign words without quotes, and a
// converted book that reads back with every word whole.

#include "core/ULib.h"
#include "wordbook/LegacyWordBooks.h"
#include "wordbook/WordBookFile.h"

#include <cstdlib>

namespace varnix::fuzz {

inline QString stored(QString text) {
    text.remove(QChar(u'\0')); // a NUL would end the word book file; the writer leaves it out
    return text;
}

inline void checkLegacyBook(const LegacyBook &legacy) {
    const qsizetype expected = legacy.announced > 0 ? legacy.announced : 0;
    const QList<WordEntry> &words = legacy.book.words;
    if (words.size() > expected || legacy.complete != (words.size() == expected))
        std::abort();
    const std::optional<WordBook> back = ParseWordBook(DecodeWordBookText(EncodeWordBook(legacy.book)));
    if (!back || back->words.size() != words.size() || back->title != stored(legacy.book.title) ||
        back->soundFolder != stored(legacy.book.soundFolder))
        std::abort();
    for (qsizetype i = 0; i < words.size(); ++i) {
        const WordEntry &w = words[i];
        const WordEntry &b = back->words[i];
        // "#$22" standing in a field reads as a quote: the word book format has no escape for "#".
        auto same = [](const QString &read, const QString &built) { return read == UnescapeQuotes(stored(built)); };
        if (!same(b.foreignWord, w.foreignWord) || !same(b.phoneticSymbols, w.phoneticSymbols) ||
            !same(b.phoneticKana, w.phoneticKana) || !same(b.japanese, w.japanese) || !same(b.note, w.note) ||
            !same(b.soundFile, w.soundFile) || b.textColor != stored(w.textColor))
            std::abort();
    }
}

} // namespace varnix::fuzz
