#pragma once
// The nine transfer modes and the clipboard content each one makes of the text of an input area.
//
//   1–5   the Hangul area: rich text 1, rich text 2, hexadecimal references, decimal references, plain text
//   11–14 the phonetic area: rich text, hexadecimal references, decimal references, plain text

#include "core/Settings.h"
#include "platform/Platform.h"

#include <QString>

#include <array>

namespace varnix {

struct TransferModeInfo {
    TransferMode mode;
    QString menuCaption; // e.g. "韓国語　リッチテキスト1　（標準転送）"
    QString label;       // the tool-bar label, e.g. "韓国語 ﾘｯﾁ1"
};

// The modes in menu order: the phonetic modes first, then the Hangul modes.
std::array<TransferModeInfo, 9> TransferModes(const QString &languageName);
// A mode is a phonetic mode exactly when its number / 10 is 1.
bool IsPhoneticMode(TransferMode mode);
// The tool-bar label of a mode; empty for a mode outside the table.
QString TransferModeLabel(TransferMode mode, const QString &languageName);

// Mode 1's RTF: the text in the given font, size and charset, with a real paragraph for each line break.
QString BuildParagraphRtf(int charset, int pointSize, const QString &fontName, const QString &text);
// The same text as an HTML fragment in the same font and size, for programs that paste HTML.
QString BuildTransferHtml(const QString &fontName, int pointSize, const QString &text);

// Rich text of the text in one font, as mode 1 makes it in the Hangul font: RTF (also offered as "text/richtext"),
// HTML and the plain text.
ClipboardContent BuildRichTextContent(const QString &text, const FontSpec &font);

// The clipboard content of a transfer. `text` is the source text with CR LF line breaks.
ClipboardContent BuildTransferContent(TransferMode mode, const QString &text, const Settings &settings);

// The rich-text document of modes 2 and 11 (BuildRtf's document), empty for the other modes. The transfer
// also writes it to "Work.rtf".
QString TransferDocument(TransferMode mode, const QString &text, const Settings &settings);

} // namespace varnix
