// The search scan on any bytes: never crashes, and every word it finds is the word the word book reader gives that
// number, its field holds the text, and the exact mark means the field equals it.
//
// Input: one byte for the field, one for the length of the text, the text (UTF-16 little-endian), then the book.

#include "tests/fuzz/FuzzInput.h"
#include "wordbook/SearchWords.h"
#include "wordbook/WordBookFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    if (size < 2)
        return 0;
    const int field = data[0] % 7; // 6 is out of range and finds nothing
    const size_t length = size_t(data[1] % 8) * 2;
    if (size < 2 + length)
        return 0;
    QString text;
    for (size_t i = 0; i < length; i += 2)
        text += QChar(char16_t(data[2 + i] | (data[3 + i] << 8)));
    const QString stored = varnix::StoredFieldText(text);
    const QString bookText = varnix::DecodeWordBookText(varnix::fuzz::bytes(data + 2 + length, size - 2 - length));

    const varnix::BookSearch found = varnix::SearchWordBookText(bookText, field, stored);
    if (found.hits.isEmpty())
        return 0;
    const std::optional<varnix::WordBook> book = varnix::ParseWordBook(bookText);
    if (!book || field >= varnix::SearchFieldCount || stored.isEmpty())
        std::abort();
    int previous = 0;
    for (const varnix::SearchHit &hit : found.hits) {
        if (hit.number <= previous || hit.number > book->words.size())
            std::abort();
        previous = hit.number;
        const QStringView line = QStringView(found.book.lines).sliced(hit.offset, hit.length);
        varnix::StoredWordFields fields;
        QStringList storage;
        if (!varnix::SplitWordLine(line, fields, storage))
            std::abort();
        const QStringView f = fields[size_t(field)];
        if (!f.contains(stored) || hit.exact != (f == stored))
            std::abort();
        if (varnix::ParseWordLine(line) != book->words.at(hit.number - 1))
            std::abort();
    }
    if (found.book.title != book->title)
        std::abort();
    return 0;
}
