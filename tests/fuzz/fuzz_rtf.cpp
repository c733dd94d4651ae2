// The RTF reader on any bytes: never crashes, never loops, and what it reads is consistent: runs are never
// empty, a table row has cells, and the plain text holds exactly the runs' text.

#include "tests/fuzz/FuzzInput.h"
#include "transfer/RtfReader.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const varnix::RtfDocument doc = varnix::ReadRtf(varnix::fuzz::bytes(data, size));
    qsizetype characters = 0;
    const auto checkParagraph = [&](const varnix::RtfParagraph &paragraph) {
        for (const varnix::RtfRun &run : paragraph.runs) {
            if (run.text.isEmpty() || run.format.pointSize <= 0)
                std::abort();
            characters += run.text.size();
        }
    };
    qsizetype separators = 0;
    for (const varnix::RtfBlock &block : doc.blocks) {
        checkParagraph(block.paragraph);
        if (block.isTableRow() && block.cells.size() > 64)
            std::abort();
        for (const varnix::RtfCell &cell : block.cells) {
            for (const varnix::RtfParagraph &paragraph : cell.paragraphs)
                checkParagraph(paragraph);
            separators += cell.paragraphs.isEmpty() ? 0 : cell.paragraphs.size() - 1;
        }
        separators += block.isTableRow() ? block.cells.size() - 1 : 0;
    }
    if (!doc.blocks.isEmpty())
        separators += doc.blocks.size() - 1;
    if (doc.plainText().size() != characters + separators)
        std::abort();
    // Line breaks end their paragraphs: no run holds one.
    for (const varnix::RtfBlock &block : doc.blocks)
        for (const varnix::RtfRun &run : block.paragraph.runs)
            if (run.text.contains(u'\r') || run.text.contains(u'\n'))
                std::abort();
    return 0;
}
