#pragma once
// Reading and writing the program's text files.
//
// 8-bit text files (settings, symbol databases, candidate files, FolList.txt, GroupName.txt): a byte-order
// mark selects UTF-8 or UTF-16; without one, bytes that are valid UTF-8 are UTF-8 and anything else is code
// page 932 (files carried over from Japanese systems). A new file is written as UTF-8 without BOM; a file that
// was read is written back in its own encoding, or as UTF-8 with BOM when its text does not fit that encoding,
// so no character is ever lost.
//
// UTF-16 files (word books, kanji and Hanja tables, user texts) are little-endian with the BOM FF FE.
// Every line ends in CR LF. Every write replaces the file atomically.

#include "core/SafeFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace varnix {

// Conversion between 8-bit code pages (932, 949, 874, 1250–1258, …) and UTF-16, through glibc's iconv.
namespace CodePage {
// The iconv name of a code page number, or nullptr when the program does not know it.
const char *iconvName(int codePage);
// Strict decoding: nullopt when the bytes are not valid in the code page.
std::optional<QString> decode(int codePage, const QByteArray &bytes);
// Lenient decoding: each byte that does not decode becomes U+FFFD.
QString decodeLenient(int codePage, const QByteArray &bytes);
// nullopt when a character of the text has no representation in the code page.
std::optional<QByteArray> encode(int codePage, const QString &text);
} // namespace CodePage

enum class TextEncoding { Utf8, Utf8Bom, Utf16LE, Utf16BE, Cp932 };

struct DecodedText {
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
};

// Decodes the bytes of an 8-bit text file by the rule above.
DecodedText Decode8BitText(const QByteArray &bytes);
// Encodes for an 8-bit text file. When the text does not fit the wanted encoding, the result is UTF-8 with BOM
// and `encoding` is changed to say so.
QByteArray Encode8BitText(const QString &text, TextEncoding &encoding);

// UTF-16: the BOM FF FE or FE FF selects the byte order; without a BOM little-endian is assumed.
QString DecodeUtf16(const QByteArray &bytes);
QByteArray EncodeUtf16LE(const QString &text); // with BOM

// Splits text into lines at CR LF, LF or CR. A line break at the very end does not start another line.
QStringList SplitLines(const QString &text);
// Joins lines, each followed by CR LF.
QString JoinLines(const QStringList &lines);

struct TextFileLines {
    QStringList lines;
    TextEncoding encoding = TextEncoding::Utf8;
};

// Reads an 8-bit text file whole; nullopt when it does not exist, is not a regular file or cannot be read.
std::optional<TextFileLines> Read8BitTextFile(const QString &path);
// The same for a file of at most maxBytes bytes; `result` says why nothing was read.
std::optional<TextFileLines> Read8BitTextFile(const QString &path, qint64 maxBytes, FileReadResult &result);
// Writes lines (CR LF after each) atomically; `encoding` may turn into Utf8Bom (see Encode8BitText).
[[nodiscard]] bool Write8BitTextFile(const QString &path, const QStringList &lines, TextEncoding &encoding,
                                     QString *error = nullptr);

std::optional<QString> ReadUtf16File(const QString &path);
[[nodiscard]] bool WriteUtf16File(const QString &path, const QString &text, QString *error = nullptr);

} // namespace varnix
