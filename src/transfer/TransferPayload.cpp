/*
 * Turns an input area's text into clipboard content for each transfer mode, and names those modes
 * for menus and the tool bar. The rich modes make an RTF document, which richContent packs as
 * code-page-932 bytes beside an HTML copy and the plain text. The reference modes replace the text
 * with numeric character references, and the text modes pass it unchanged.
 */
#include "transfer/TransferPayload.h"

#include "core/Settings.h"
#include "core/TextCodec.h"
#include "core/ULib.h"

using namespace Qt::StringLiterals;

namespace varnix {

// The language name prefixes only the five Hangul captions and labels; the phonetic ones are
// fixed.
std::array<TransferModeInfo, 9> TransferModes(const QString &lang) {
    return {{
        {TransferMode::PhoneticRich, u"発音記号　リッチテキスト"_s, u"発音記号 ﾘｯﾁ"_s},
        {TransferMode::PhoneticHex, u"発音記号　Unicode16進　数値文字参照"_s, u"発音記号 Uni16"_s},
        {TransferMode::PhoneticDecimal, u"発音記号　Unicode10進　数値文字参照"_s, u"発音記号 Uni10"_s},
        {TransferMode::PhoneticText, u"発音記号　Unicodeテキスト"_s, u"発音記号 ﾃｷｽﾄ"_s},
        {TransferMode::HangulRich1, lang + u"　リッチテキスト1　（標準転送）"_s, lang + u" ﾘｯﾁ1"_s},
        {TransferMode::HangulRich2, lang + u"　リッチテキスト2"_s, lang + u" ﾘｯﾁ2"_s},
        {TransferMode::HangulHex, lang + u"　Unicode16進　数値文字参照"_s, lang + u" Uni16"_s},
        {TransferMode::HangulDecimal, lang + u"　Unicode10進　数値文字参照"_s, lang + u" Uni10"_s},
        {TransferMode::HangulText, lang + u"　Unicodeテキスト"_s, lang + u" ﾃｷｽﾄ"_s},
    }};
}

bool IsPhoneticMode(TransferMode mode) {
    // Integer division puts every value from 10 to 19 in the phonetic group: 12 / 10 is 1, while 5
    // / 10 is 0.
    return int(mode) / 10 == 1;
}

QString TransferModeLabel(TransferMode mode, const QString &languageName) {
    // Builds the full table on each call and returns an empty string when no row matches.
    for (const TransferModeInfo &info : TransferModes(languageName))
        if (info.mode == mode)
            return info.label;
    return QString();
}

namespace {

// Characters that RTF treats specially are escaped; everything outside ASCII is a Unicode escape.
QString rtfText(QStringView text) {
    QString out;
    out.reserve(text.size() * 8);
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            out += u'\\';
            out += c;
        } else if (u >= 0x20 && u < 0x80) {
            out += c;
        } else {
            out += u"\\u"_s + QString::number(u) + u'?';
        }
    }
    return out;
}

// The bytes of an RTF document: RTF is 7-bit text; the font name may hold non-ASCII characters, which the
// document's code page 932 carries.
QByteArray rtfBytes(const QString &document) {
    // If the document cannot be encoded in code page 932, its UTF-8 bytes are used instead.
    return CodePage::encode(932, document).value_or(document.toUtf8());
}

} // namespace

QString BuildParagraphRtf(int charset, int pointSize, const QString &fontName, const QString &text) {
    const QStringList lines = text.split(u"\r\n"_s);
    QString body;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            body += u"\\par\r\n"_s;
        body += rtfText(lines[i]);
    }
    return u"{\\rtf1\\ansi\\ansicpg932\\deff0\\deflang1033\\deflangfe1041{\\fonttbl{\\f0\\fnil\\fcharset"_s +
           QString::number(charset) + u' ' + fontName + u";}}\r\n\\viewkind4\\uc1\\pard\\f0\\fs"_s +
           QString::number(pointSize * 2) + u' ' + body + u"\r\n}"_s;
}

QString BuildTransferHtml(const QString &fontName, int pointSize, const QString &text) {
    QString body = HtmlEscape(text);
    body.replace(u"\r\n"_s, u"<br>"_s);
    return u"<html><head><meta charset=\"utf-8\"></head><body><span style=\"font-family:'"_s + HtmlEscape(fontName) +
           u"'; font-size:"_s + QString::number(pointSize) + u"pt;\">"_s + body + u"</span></body></html>"_s;
}

namespace {

ClipboardContent richContent(const QString &text, const QString &rtf, const QString &fontName, int pointSize) {
    const QByteArray bytes = rtfBytes(rtf);
    ClipboardContent content;
    content.text = text;
    // The same RTF bytes are offered under both RTF types, and the HTML copy is UTF-8.
    content.formats = {{u"text/rtf"_s, bytes},
                       {u"text/richtext"_s, bytes},
                       {u"text/html"_s, BuildTransferHtml(fontName, pointSize, text).toUtf8()}};
    return content;
}

} // namespace

ClipboardContent BuildRichTextContent(const QString &text, const FontSpec &font) {
    return richContent(text, BuildParagraphRtf(font.charset, font.pointSize, font.family, text), font.family,
                       font.pointSize);
}

QString TransferDocument(TransferMode mode, const QString &text, const Settings &s) {
    // Hangul rich text 2 takes the main font and charset 129, and phonetic rich text takes the sub
    // font and charset 0; every other mode yields an empty document.
    if (mode == TransferMode::HangulRich2)
        return BuildRtf(129, s.UsrMainFontSize, s.UsrMainFont, text);
    if (mode == TransferMode::PhoneticRich)
        return BuildRtf(0, s.UsrSubFontSize, s.UsrSubFont, text);
    return QString();
}

ClipboardContent BuildTransferContent(TransferMode mode, const QString &text, const Settings &s) {
    ClipboardContent content;
    switch (mode) {
    // Rich text 1 builds its RTF with BuildParagraphRtf, while the other two rich modes take
    // TransferDocument's document; all three share richContent.
    case TransferMode::HangulRich1: return BuildRichTextContent(text, FontSpec{s.UsrMainFont, s.UsrMainFontSize, 129});
    case TransferMode::HangulRich2:
        return richContent(text, TransferDocument(mode, text, s), s.UsrMainFont, s.UsrMainFontSize);
    case TransferMode::PhoneticRich:
        return richContent(text, TransferDocument(mode, text, s), s.UsrSubFont, s.UsrSubFontSize);
    case TransferMode::HangulHex:
    case TransferMode::PhoneticHex: content.text = ToHexNcr(text); break;
    case TransferMode::HangulDecimal:
    case TransferMode::PhoneticDecimal: content.text = ToDecNcr(text); break;
    default: // the two text modes, and a number outside the list
        content.text = text;
        break;
    }
    return content;
}

} // namespace varnix
