// The candidate file readers on any file: the engine's parser and the editor's header and merge never crash, and
// a grid written for any mode reads back into the same grid.

#include "phonetic/CandidateFile.h"
#include "phonetic/PhoneticEngine.h"
#include "tests/fuzz/FuzzInput.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QStringList lines = varnix::SplitLines(varnix::fuzz::text(data, size));
    const QList<varnix::CandidateEntry> entries = varnix::ParseCandidateEntries(lines);
    if (entries.size() != lines.size())
        std::abort();
    (void)varnix::CandidateRowsWithCandidates(lines);

    const auto [database, headerMode] = varnix::CandidateHeaderFromLines(lines);
    for (const QString &mode :
         {headerMode, varnix::AlphabetLowerText, varnix::AlphabetUpperText, varnix::AlphabetBothText}) {
        varnix::CandidateGrid grid = varnix::BuildCandidateGrid(mode);
        const qsizetype rows = grid.size();
        varnix::MergeCandidateRows(grid, lines, mode);
        if (grid.size() != rows)
            std::abort();
        const QStringList written = varnix::CandidateFileLines(database, mode, grid);
        if (varnix::CandidateHeaderFromLines(written) != std::make_pair(database, mode))
            std::abort();
        varnix::CandidateGrid back = varnix::BuildCandidateGrid(mode);
        varnix::MergeCandidateRows(back, written, mode);
        if (back != grid)
            std::abort();
    }
    return 0;
}
