/*
 * Implements the helpers that ULib.h declares. Each function takes its input by value or const
 * reference and returns a new result, except ReplaceAll, which edits its argument in place, and
 * the two RTF savers, which write a file. The "#$" escapes, the colour strings and the comparators
 * all rely on isHexDigit, hexValue, cell and ordinal from the anonymous namespaces. BuildRtf
 * produces the document that WriteWorkRtf encodes and writes, and SaveWorkRtf chains the two.
 */
#include "core/ULib.h"

#include "core/SafeFile.h"
#include "core/TextCodec.h"

using namespace Qt::StringLiterals;

namespace varnix {

namespace {

// Only upper-case A-F count, so "#$00ac" is not taken as an escape and "#00ff00" is not a colour.
bool isHexDigit(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'A' && u <= u'F');
}

// Precondition: isHexDigit(c) is true. For example, 'C' gives 'C' - 'A' + 10 = 12.
int hexValue(QChar c) {
    const char16_t u = c.unicode();
    return u <= u'9' ? u - u'0' : u - u'A' + 10;
}

// Replaces every occurrence of a pattern, scanning left to right (no rescanning of replaced text).
QString replaced(const QString &text, QStringView pattern, QStringView replacement) {
    QString out = text;
    out.replace(pattern.toString(), replacement.toString(), Qt::CaseSensitive);
    return out;
}

} // namespace

// CR LF becomes one "#$0D" because its LF is dropped. A lone CR is escaped the same way, so
// UnescapeLineBreaks turns it into CR LF, while a lone LF disappears.
QString EscapeLineBreaks(const QString &text) {
    QString out;
    out.reserve(text.size() + 8);
    for (QChar c : text) {
        if (c == u'\r')
            out += u"#$0D"_s;
        else if (c != u'\n')
            out += c;
    }
    return out;
}

QString UnescapeLineBreaks(const QString &text) {
    return replaced(text, u"#$0D"_s, u"\r\n"_s);
}
QString EscapeQuotes(const QString &text) {
    return replaced(text, u"\""_s, u"#$22"_s);
}
QString UnescapeQuotes(const QString &text) {
    return replaced(text, u"#$22"_s, u"\""_s);
}

bool IsHex4(const QString &text) {
    if (text.size() != 4)
        return false;
    for (QChar c : text)
        if (!isHexDigit(c))
            return false;
    return true;
}

// A character that is not a hex digit counts as 0: "00G1" gives 0·4096 + 0·256 + 0·16 + 1 = 1.
int HexToCode(const QString &text) {
    if (text.size() != 4)
        return 0;
    int value = 0;
    for (QChar c : text)
        value = value * 16 + (isHexDigit(c) ? hexValue(c) : 0);
    return value;
}

// A "#$" that is not followed by four hex digits loses just those two characters. For example,
// "#$0023$0041" first decodes to "#$0041", and that then decodes to "A".
QString DecodeHexEscapes(const QString &text) {
    // Each search starts again at the first character, so a '#' produced by a decode joins a following
    // "$" + 4 hex digits. Everything before the last decode point holds no "#$" any more except where a
    // decoded '#' sits, so the search may resume one character before that point.
    QString work = text;
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = work.indexOf(u"#$", from);
        if (at < 0)
            break;
        const QString digits = work.mid(at + 2, 4);
        if (digits.size() == 4 && IsHex4(digits)) {
            work.replace(at, 6, QChar(char16_t(HexToCode(digits))));
        } else {
            work.remove(at, 2);
        }
        // Resuming one unit back is needed after a removal too. In "##$$0041", the pair "#$" at
        // index 1 fails because "$004" is not hex, leaving "#$0041", whose "#$" starts at index 0.
        from = at > 0 ? at - 1 : 0;
    }
    return work;
}

// Each unit is written as upper-case hex padded to four digits, so 'A' becomes "&#x0041;".
QString ToHexNcr(const QString &text) {
    QString out;
    out.reserve(text.size() * 8);
    for (QChar c : text)
        out += u"&#x"_s + QString::number(c.unicode(), 16).toUpper().rightJustified(4, u'0') + u';';
    return out;
}

QString ToDecNcr(const QString &text) {
    QString out;
    out.reserve(text.size() * 8);
    for (QChar c : text)
        out += QStringLiteral("&#%1;").arg(c.unicode());
    return out;
}

// The single quote passes unchanged.
QString HtmlEscape(QStringView text) {
    QString out;
    out.reserve(text.size() + 16);
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'&': out += QStringLiteral("&amp;"); break;
        case u'<': out += QStringLiteral("&lt;"); break;
        case u'>': out += QStringLiteral("&gt;"); break;
        case u'"': out += QStringLiteral("&quot;"); break;
        default: out += c;
        }
    }
    return out;
}

// The pattern is '#' followed by six upper-case hex digits. No other length or digit case matches.
bool IsColorString(const QString &text) {
    if (text.size() != 7 || text[0] != u'#')
        return false;
    for (qsizetype i = 1; i < 7; ++i)
        if (!isHexDigit(text[i]))
            return false;
    return true;
}

// The first digit pair is the low byte. For example, "#FF8000" gives 0xFF | 0x80 << 8 | 0x00 << 16
// = 0x0080FF. Any malformed string gives SystemWindowTextColor.
ColorValue ColorFromString(const QString &text) {
    if (!IsColorString(text))
        return SystemWindowTextColor;
    auto byteAt = [&](int pos) { return ColorValue(hexValue(text[pos]) * 16 + hexValue(text[pos + 1])); };
    return byteAt(1) | (byteAt(3) << 8) | (byteAt(5) << 16);
}

// Reverses the order of the three byte pairs, so "0080FF" becomes "FF8000". A string of any other
// length is returned unchanged.
QString SwapHexRgb(const QString &text) {
    if (text.size() != 6)
        return text;
    return text.mid(4, 2) + text.mid(2, 2) + text.mid(0, 2);
}

// 0x0080FF prints as "80FF", is padded to "0080FF" and is swapped to "#FF8000". A system colour
// such as 0xFF000008 prints as eight digits, which SwapHexRgb leaves as they are, giving
// "#FF000008".
QString ColorToString(ColorValue color) {
    return u'#' + SwapHexRgb(QString::number(color, 16).toUpper().rightJustified(6, u'0'));
}

QString RtfUnicodeEscape(const QString &text) {
    QString out;
    out.reserve(text.size() * 8);
    for (QChar c : text)
        out += QStringLiteral("\\u%1?").arg(c.unicode());
    return out;
}

// Only the listed charsets are written into the font table; any other becomes 0.
QString BuildRtf(int charset, int pointSize, const QString &fontName, const QString &text) {
    int written = 0;
    switch (charset) {
    case 1:
    case 129:
    case 134:
    case 161:
    case 162:
    case 163:
    case 204:
    case 222: written = charset; break;
    default: written = 0;
    }
    // \fs counts half-points, so pointSize 12 is written as \fs24.
    return QStringLiteral(
               "{\\rtf1\\ansi\\ansicpg932\\deff0\\deflang1033\\deflangfe1041{\\fonttbl{\\f0\\fnil\\fcharset") +
           QString::number(written) + u' ' + fontName + QStringLiteral(";}}\\viewkind4\\uc1\\pard\\lang1041\\f0\\fs") +
           QString::number(pointSize * 2) + RtfUnicodeEscape(text) + QStringLiteral("\\f1\\par}");
}

bool SaveWorkRtf(const QString &sysFolder, int charset, int pointSize, const QString &fontName, const QString &text) {
    return WriteWorkRtf(sysFolder, BuildRtf(charset, pointSize, fontName, text));
}

bool WriteWorkRtf(const QString &sysFolder, const QString &document) {
    // The document declares code page 932; only the font name can hold characters outside ASCII.
    const QByteArray bytes = CodePage::encode(932, document).value_or(document.toUtf8());
    // The document is written as a single file replacement at sysFolder + "/Work.rtf". The result
    // is false when that write fails.
    return WriteFileAtomically(sysFolder + u"/Work.rtf"_s, bytes);
}

// An unknown script name gives 0, which BuildRtf writes unchanged.
int ScriptCharset(const QString &scriptName) {
    if (scriptName == u"タイ文字"_s)
        return 222;
    if (scriptName == u"キリル文字"_s)
        return 204;
    if (scriptName == u"ハングル"_s)
        return 129;
    if (scriptName == u"ベトナム文字"_s)
        return 163;
    if (scriptName == u"ギリシア文字"_s)
        return 161;
    if (scriptName == u"トルコ文字"_s)
        return 162;
    return 0;
}

// Blanks, meaning the code units 1 to 32, are skipped around fields. A quoted field takes "" as
// one quote and runs to the end of the line when its closing quote is missing. For example, ` a,
// "b""c" ,` gives ["a", "b\"c", ""], "a,,b" gives ["a", "", "b"], and an empty line gives no
// fields.
QStringList SplitCommaText(const QString &text) {
    // A NUL ends the line: without this an unquoted NUL would end every field without being consumed.
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    const QString line = nul < 0 ? text : text.left(nul);
    QStringList fields;
    const qsizetype n = line.size();
    qsizetype i = 0;
    auto isBlank = [&](qsizetype k) { return line[k].unicode() >= 1 && line[k].unicode() <= 32; };
    auto skipBlanks = [&] {
        while (i < n && isBlank(i))
            ++i;
    };
    skipBlanks();
    while (i < n) {
        QString field;
        if (line[i] == u'"') {
            ++i;
            while (i < n) {
                if (line[i] == u'"') {
                    if (i + 1 < n && line[i + 1] == u'"') {
                        field += u'"';
                        i += 2;
                        continue;
                    }
                    ++i; // closing quote
                    break;
                }
                field += line[i++];
            }
        } else {
            // An unquoted field stops at a comma or a blank. Text after a blank, or after a
            // closing quote, starts a new field: `"b"x` gives ["b", "x"].
            const qsizetype start = i;
            while (i < n && line[i] != u',' && line[i].unicode() > 32)
                ++i;
            field = line.mid(start, i - start);
        }
        fields.append(field);
        skipBlanks();
        if (i < n && line[i] == u',') {
            // A comma that is the last unit of the line adds the empty field that follows it.
            if (i == n - 1)
                fields.append(QString());
            ++i;
            skipBlanks();
        }
    }
    return fields;
}

void ReplaceAll(QString &text, const QString &pattern, const QString &replacement) {
    // An empty pattern would match at every position and never end the loop.
    if (pattern.isEmpty())
        return;
    // Callers never pass a replacement that contains the pattern, so each search can resume where the last
    // replacement began without changing the result of "search from the first character".
    qsizetype from = 0;
    for (;;) {
        const qsizetype at = text.indexOf(pattern, from);
        if (at < 0)
            return;
        text.replace(at, pattern.size(), replacement);
        from = qMax<qsizetype>(0, at - pattern.size() + 1);
    }
}

// The result is true when the text is shorter than the prefix. An empty prefix never differs.
bool PrefixDiffers(const QString &text, const QString &prefix) {
    if (text.size() < prefix.size())
        return true;
    return QStringView(text).left(prefix.size()) != prefix;
}

// The result is empty when there are no units or several units above U+0020. NUL units count as
// blanks.
QString SingleNonBlankChar(const std::array<char16_t, 10> &buffer) {
    QString found;
    for (char16_t u : buffer) {
        if (u > 32) {
            if (!found.isEmpty())
                return QString();
            found = QChar(u);
        }
    }
    return found;
}

QString TrimBlanks(const QString &text) {
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && text[start].unicode() <= 32)
        ++start;
    while (end > start && text[end - 1].unicode() <= 32)
        --end;
    return text.mid(start, end - start);
}

namespace {
// A row with fewer columns compares as if that cell were empty.
QString cell(const ListRow &row, int column) {
    return column < row.size() ? row[column] : QString();
}

// QString::compare may return any magnitude. The sign is reduced to -1, 0 or 1 so that multiplying
// it by a direction of ±1 gives ±1 or 0.
int ordinal(const QString &a, const QString &b) {
    const int c = QString::compare(a, b, Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}
} // namespace

// A column outside the direction array compares as equal. A direction of -1 reverses the order:
// "b" against "a" gives 1 · -1 = -1.
int CompareWordItems(const ListRow &row1, const ListRow &row2, int column, bool eiwa,
                     const WordListDirections &directions) {
    if (column < 0 || column >= int(directions.size()))
        return 0;
    const int foreignColumn = eiwa ? 0 : 4;
    QString a = cell(row1, column);
    QString b = cell(row2, column);
    if (column == foreignColumn) {
        a = a.toLower();
        b = b.toLower();
    }
    return ordinal(a, b) * directions[column];
}

// Column 3 lies outside the three-entry direction array, so it always compares as equal.
int CompareBookItems(const ListRow &row1, const ListRow &row2, int column, const BookMenuDirections &directions) {
    if (column < 0 || column >= int(directions.size()))
        return 0;
    QString a = cell(row1, column);
    QString b = cell(row2, column);
    if (column == 0) {
        a = a.toLower();
        b = b.toLower();
    }
    return ordinal(a, b) * directions[column];
}

} // namespace varnix
