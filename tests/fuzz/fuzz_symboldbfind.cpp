// FindSymbolRow on any file: never crashes, and finds for each character the first valid row the reader lists.

#include "core/ULib.h"
#include "phonetic/SymbolDatabase.h"
#include "tests/fuzz/FuzzInput.h"

#include <cstdlib>

namespace {

// For the character c, walks the reader's rows in order and stops at the first one whose code is
// valid and converts to c. FindSymbolRow must have found a row carrying that row's English name,
// Japanese name, kind and note. If no row has c, FindSymbolRow must find nothing.
void check(const QStringList &lines, const varnix::SymbolDatabase &db, QChar c) {
    const std::optional<varnix::SymbolRowInfo> found = varnix::FindSymbolRow(lines, c);
    for (const varnix::SymbolRow &row : db.rows) {
        // The code is compared as one 16-bit unit, as c is.
        if (!row.codeIsValid() || char16_t(varnix::HexToCode(row.code)) != c.unicode())
            continue;
        if (!found || found->englishName != row.englishName || found->japaneseName != row.japaneseName ||
            found->kind != row.kind || found->note != row.note)
            std::abort();
        return;
    }
    if (found)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString text = varnix::fuzz::text(data, size);
    const QStringList lines = varnix::SplitLines(text);
    const varnix::SymbolDatabase db = varnix::ParseSymbolDatabase(lines);
    // U+0000 is checked on every input. Then at most the first eight characters of the text are
    // checked, then the code of each valid row, so both the found and the not-found outcome get
    // exercised.
    check(lines, db, QChar(u'\0'));
    for (qsizetype i = 0; i < text.size() && i < 8; ++i)
        check(lines, db, text[i]);
    for (const varnix::SymbolRow &row : db.rows)
        if (row.codeIsValid())
            check(lines, db, QChar(char16_t(varnix::HexToCode(row.code))));
    return 0;
}
