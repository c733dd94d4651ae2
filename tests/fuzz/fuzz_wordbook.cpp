// The word book reader on any bytes: never crashes, agrees with the summary the menu reads, and a book it read is
// written and read back unchanged, with no line a later rewrite would drop.

#include "tests/fuzz/FuzzInput.h"
#include "wordbook/WordBookFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray input = varnix::fuzz::bytes(data, size);
    const std::optional<varnix::WordBook> book = varnix::ParseWordBook(varnix::DecodeWordBookText(input));
    const std::optional<varnix::WordBookSummary> summary = varnix::ParseWordBookSummary(input);
    if (book.has_value() != summary.has_value())
        std::abort();
    if (!book)
        return 0;
    if (summary->title != book->title || summary->group != book->group || summary->lineCount < book->words.size())
        std::abort();
    const QByteArray written = EncodeWordBook(*book);
    const std::optional<varnix::WordBook> back = varnix::ParseWordBook(varnix::DecodeWordBookText(written));
    if (!back || *back != *book)
        std::abort();
    // What the program writes loses nothing on the next rewrite: no line of it would be kept aside.
    if (varnix::CountSkippedWordLines(written) != 0)
        std::abort();
    (void)varnix::CountSkippedWordLines(input);
    for (const varnix::WordEntry &word : book->words) {
        const std::optional<varnix::WordEntry> line = varnix::ParseWordLine(varnix::FormatWordLine(word));
        if (!line || *line != word)
            std::abort();
    }
    return 0;
}
