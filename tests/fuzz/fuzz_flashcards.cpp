// The flash-card reader on any bytes: never crashes, and the word book it makes goes out and comes back in
// unchanged (the words, in the mapping the exported file suggests).

#include "tests/fuzz/FuzzInput.h"
#include "wordbook/FlashCards.h"

#include <QStringDecoder>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    using namespace varnix;
    const FlashCardTable table = ParseFlashCards(fuzz::bytes(data, size));
    const FieldMapping mapping = GuessFieldMapping(table);
    for (int column : mapping.columns)
        if (column >= table.columnCount() && column != -1)
            std::abort();
    WordBook book = ImportFlashCards(table, mapping, QStringLiteral("t"), GroupFromTags(table, mapping.tagsColumn));
    if (book.words.size() != table.rows.size())
        std::abort();
    // UTF-8 has no lone surrogates: those the input held come back as U+FFFD. A U+FEFF at the start of a field is
    // a character of the field, not a byte-order mark (QString::fromUtf8 would drop it).
    for (WordEntry &word : book.words)
        for (QString *field : {&word.foreignWord, &word.phoneticSymbols, &word.phoneticKana, &word.japanese, &word.note,
                               &word.soundFile, &word.textColor})
            *field = QStringDecoder(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom)(field->toUtf8());

    const FlashCardTable again = ParseFlashCards(ExportFlashCards(book));
    const WordBook back = ImportFlashCards(again, GuessFieldMapping(again), QStringLiteral("t"), QString());
    if (back.words != book.words)
        std::abort();
    return 0;
}
