#pragma once
// Shows what the RTF reader read in a QTextDocument: paragraphs with their spacing, indents and tab stops, runs
// with their fonts, and consecutive table rows as one table whose columns follow the first row's cell edges.

#include "transfer/RtfReader.h"

class QTextDocument;

namespace varnix {

// Replaces the document's content.
void FillTextDocument(QTextDocument &document, const RtfDocument &rtf);

} // namespace varnix
