#pragma once
// A reader of the RTF the program writes (the transfer documents, "Work.rtf") and ships ("kanhanplus.rtf"):
// paragraphs with their alignment, spacing, indents and tab stops; runs with font family, size, bold, italic,
// underline, strike-out and colour; \u and \'hh escapes decoded with the document's or the font's code page;
// table rows (\trowd … \cell … \row) as rows of cells. Unknown control words are ignored and unknown
// destinations skipped, so any RTF file gives its text. The result is plain data; a window turns it into a
// QTextDocument (hangul/widgets/RtfTextDocument.h).
//
// Input that does not start with "{\rtf" is taken as plain 8-bit text, one paragraph per line.

#include "transfer/RtfDocument.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace varnix {

// Never fails: whatever the bytes, the result holds the text that could be read.
RtfDocument ReadRtf(const QByteArray &bytes);
// nullopt when the file does not exist or cannot be read.
std::optional<RtfDocument> ReadRtfFile(const QString &path);

} // namespace varnix
