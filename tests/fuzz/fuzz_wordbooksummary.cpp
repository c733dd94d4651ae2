// The summary reader of the word book menu on any bytes: never crashes, and its line count is the number of lines
// after the header as the general line splitter cuts the same text.

#include "core/TextCodec.h"
#include "tests/fuzz/FuzzInput.h"
#include "wordbook/WordBookFile.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray input = varnix::fuzz::bytes(data, size);
    const std::optional<varnix::WordBookSummary> summary = varnix::ParseWordBookSummary(input);
    const QStringList lines = varnix::SplitLines(varnix::DecodeWordBookText(input));
    if (summary.has_value() != (lines.size() >= 3))
        std::abort();
    if (summary && (summary->lineCount != lines.size() - 3 || summary->title != lines[0] || summary->group != lines[1]))
        std::abort();
    return 0;
}
