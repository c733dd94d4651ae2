// The symbol database reader on any file: never crashes, and what it read is written and read back unchanged
// (rows with an invalid code are the writer's to drop).

#include "phonetic/SymbolDatabase.h"
#include "tests/fuzz/FuzzInput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QStringList lines = varnix::SplitLines(varnix::fuzz::text(data, size));
    const varnix::SymbolDatabase db = varnix::ParseSymbolDatabase(lines);
    for (const varnix::SymbolRow &row : db.rows)
        (void)row.glyph();

    const varnix::SymbolDatabase back = varnix::ParseSymbolDatabase(varnix::SymbolDatabaseLines(db));
    if (back.script != db.script || back.font != db.font || back.groups != db.groups)
        std::abort();
    qsizetype next = 0;
    for (const varnix::SymbolRow &row : db.rows) {
        if (!row.codeIsValid())
            continue;
        if (next >= back.rows.size())
            std::abort();
        varnix::SymbolRow expected = row;
        expected.No = int(next + 1);
        if (back.rows[next++] != expected)
            std::abort();
    }
    if (next != back.rows.size())
        std::abort();
    return 0;
}
