// SplitCommaText on any line: never crashes, and a quoted field always reads back as written.

#include "core/ULib.h"
#include "tests/fuzz/FuzzInput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    QString line = varnix::fuzz::text(data, size);
    const qsizetype nul = line.indexOf(QChar(u'\0'));
    if (nul >= 0)
        line.truncate(nul); // a NUL ends the line
    const QStringList fields = varnix::SplitCommaText(line);
    // Every field is a piece of the line (or made of its characters), so none can be longer than the line.
    for (const QString &field : fields)
        if (field.size() > line.size())
            std::abort();
    // Quoting with doubled quotes is the writer's rule; the reader must give the value back.
    QString quoted = line;
    quoted.replace(QChar(u'"'), QStringLiteral("\"\""));
    const QStringList back = varnix::SplitCommaText(QStringLiteral("k,\"") + quoted + QStringLiteral("\""));
    if (back.size() != 2 || back[1] != line)
        std::abort();
    return 0;
}
