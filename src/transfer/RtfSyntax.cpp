/*
 * Character tests and text decoding for the RTF parser, plus the fixed lists of skipped
 * destinations and of single-character control words. Escaped bytes are decoded with a code page,
 * while raw bytes are tried as UTF-8 first. In both cases pure ASCII is taken as Latin-1 without a
 * codec, and a code page the codec lacks falls back to 1252.
 */
#include "transfer/RtfSyntax.h"

#include "core/TextCodec.h"

#include <QHash>
#include <QList>
#include <QStringDecoder>

#include <algorithm>

namespace varnix::rtf {

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Accepts both cases, so 'b' and 'B' both give 11.
int hexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

namespace {

bool isAscii(const QByteArray &bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
}

// A code page without an iconv name is replaced by 1252, so decoding always has a codec to use.
int knownCodePage(int codePage) {
    return CodePage::iconvName(codePage) ? codePage : 1252;
}

} // namespace

QString decodeEscaped(int codePage, const QByteArray &bytes) {
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    return CodePage::decodeLenient(knownCodePage(codePage), bytes);
}

// The stateless decoder judges each run on its own. On any invalid sequence the whole run is
// decoded again with the document's code page, not only the bad bytes.
QString decodeRaw(int documentCodePage, const QByteArray &bytes) {
    if (isAscii(bytes))
        return QString::fromLatin1(bytes);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return CodePage::decodeLenient(knownCodePage(documentCodePage), bytes);
}

// The list is built on the first call; matching is exact, so a word that merely starts with
// "header" is not skipped.
bool isSkippedDestination(const QByteArray &word) {
    static const QList<QByteArray> skipped =
        QByteArray("stylesheet info pict header headerl headerr headerf footer footerl footerr footerf footnote "
                   "fldinst object objdata xe tc rxe txe bkmkstart bkmkend listtable listoverridetable revtbl rsidtbl "
                   "generator filetbl themedata colorschememapping latentstyles datastore xmlnstbl pn shp nonshppict "
                   "shppict template comment author operator title subject keywords doccomm company category buptim "
                   "creatim printim revtim private atnid atnauthor annotation userprops docvar pgdsctbl ftnsep "
                   "ftnsepc ftncn aftnsep aftnsepc aftncn mmathPr wgrffmtfilter")
            .split(' ');
    return skipped.contains(word);
}

// Words not in the table give 0, a null QChar that the reader tests for; \tab and \nestcell both
// give a tab.
QChar specialCharacter(const QByteArray &word) {
    static const QHash<QByteArray, char16_t> specials = {
        {"emdash", 0x2014},    {"endash", 0x2013},    {"bullet", 0x2022},  {"lquote", 0x2018},  {"rquote", 0x2019},
        {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"emspace", 0x2003}, {"enspace", 0x2002}, {"qmspace", 0x2005},
        {"zwj", 0x200D},       {"zwnj", 0x200C},      {"ltrmark", 0x200E}, {"rtlmark", 0x200F}, {"tab", 0x0009},
        {"line", 0x2028},      {"nestcell", 0x0009},
    };
    return QChar(specials.value(word, 0));
}

} // namespace varnix::rtf
