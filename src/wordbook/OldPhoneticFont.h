#pragma once
// The older products wrote phonetic symbols with an 8-bit phonetic font: each byte stood for a symbol that the
// font drew in place of a Western letter. Read in code page 1252, every code unit of such a line maps to one or
// two Unicode code units here; a code unit without an entry stands for nothing and is dropped.

#include <QString>
#include <QStringView>

#include <span>

namespace varnix {

struct OldPhoneticGlyph {
    char16_t from;   // the code unit of the code page 1252 reading
    char16_t first;  // what it stands for
    char16_t second; // a second code unit, or 0
};

// Ordered by `from`, without repeats.
std::span<const OldPhoneticGlyph> OldPhoneticFontTable();

// The phonetic symbols of a line read in code page 1252.
QString ConvertOldPhonetic(QStringView text);

} // namespace varnix
