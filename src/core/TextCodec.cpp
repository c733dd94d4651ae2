/*
 * Converts between bytes and text for the program's files. Windows code pages go through iconv,
 * with one conversion descriptor cached per thread for each pair of encodings; UTF-8 goes through
 * Qt and UTF-16 is handled byte by byte. Decode8BitText picks a file's encoding from its mark, or
 * from whether the bytes are valid UTF-8. Encode8BitText writes text back in the encoding recorded
 * when the file was read, and switches to UTF-8 with a mark when that encoding would not read back
 * the same text. The file helpers add line splitting, joining and atomic writes.
 */
#include "core/TextCodec.h"

#include "core/SafeFile.h"

#include <QStringDecoder>

#include <cerrno>
#include <iconv.h>
#include <map>
#include <string>
#include <utility>

using namespace Qt::StringLiterals;

namespace varnix {

namespace CodePage {

// Maps a Windows code page number to its iconv name; any other number gives nullptr, which decode
// and encode turn into nullopt.
const char *iconvName(int codePage) {
    switch (codePage) {
    case 874: return "CP874";
    case 932: return "CP932";
    case 936: return "CP936";
    case 949: return "CP949";
    case 950: return "CP950";
    case 1250: return "CP1250";
    case 1251: return "CP1251";
    case 1252: return "CP1252";
    case 1253: return "CP1253";
    case 1254: return "CP1254";
    case 1255: return "CP1255";
    case 1256: return "CP1256";
    case 1257: return "CP1257";
    case 1258: return "CP1258";
    case 65001: return "UTF-8";
    default: return nullptr;
    }
}

namespace {

// A conversion descriptor kept for the run: opening one loads the code page's tables, which costs far more than
// converting a short text. It is reset to its initial state whenever it is handed out.
class Iconv {
public:
    // The cached descriptor may still hold shift state from an earlier conversion, so it is reset
    // before each use.
    Iconv(const char *to, const char *from) : cd_(cached(to, from)) {
        if (ok())
            iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    }
    // iconv_open reports failure as (iconv_t)-1, and the cache stores that like any other
    // descriptor, so a pair that failed once fails again without a new open.
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    iconv_t get() const { return cd_; }

private:
    struct Cache {
        std::map<std::pair<std::string, std::string>, iconv_t> descriptors;
        // Closes every descriptor that opened, when the thread's cache is destroyed.
        ~Cache() {
            for (const auto &entry : descriptors)
                if (entry.second != reinterpret_cast<iconv_t>(-1))
                    iconv_close(entry.second);
        }
    };
    static iconv_t cached(const char *to, const char *from) {
        // thread_local gives each thread its own descriptors, so no conversion state passes
        // between threads.
        thread_local Cache cache;
        const auto key = std::make_pair(std::string(to), std::string(from));
        auto found = cache.descriptors.find(key);
        if (found == cache.descriptors.end())
            found = cache.descriptors.emplace(key, iconv_open(to, from)).first;
        return found->second;
    }

    iconv_t cd_;
};

enum class OnInvalid { Fail, Replace };

// Decodes to UTF-16LE through iconv. With Replace, a byte that does not decode becomes U+FFFD.
std::optional<QString> decodeWith(int codePage, const QByteArray &bytes, OnInvalid onInvalid) {
    const char *name = iconvName(codePage);
    if (!name)
        return std::nullopt;
    Iconv cd("UTF-16LE", name);
    if (!cd.ok())
        return std::nullopt;
    QString out;
    out.reserve(bytes.size());
    // Output goes through a 4096-byte buffer; each pass appends what iconv wrote, at two bytes per
    // UTF-16 unit.
    QByteArray buffer(4096, Qt::Uninitialized);
    char *in = const_cast<char *>(bytes.constData());
    size_t inLeft = size_t(bytes.size());
    auto flush = [&](char *outPtr) {
        const qsizetype produced = outPtr - buffer.data();
        out.append(QStringView(reinterpret_cast<const char16_t *>(buffer.constData()), produced / 2));
    };
    // An empty input skips the loop and, for a known code page, yields an empty string rather than
    // nullopt.
    while (inLeft > 0) {
        char *outPtr = buffer.data();
        size_t outLeft = size_t(buffer.size());
        const size_t r = iconv(cd.get(), &in, &inLeft, &outPtr, &outLeft);
        flush(outPtr);
        if (r == size_t(-1)) {
            // E2BIG only means the buffer filled; the next pass carries on from where iconv
            // stopped.
            if (errno == E2BIG)
                continue;
            // EILSEQ: an invalid sequence; EINVAL: an incomplete one at the end.
            if (onInvalid == OnInvalid::Fail)
                return std::nullopt;
            // Exactly one byte is skipped and the state is reset before decoding resumes. An
            // invalid two-byte sequence may therefore give one U+FFFD followed by whatever its
            // second byte decodes to.
            out.append(QChar(0xFFFD));
            ++in;
            --inLeft;
            iconv(cd.get(), nullptr, nullptr, nullptr, nullptr);
        }
    }
    // Stateful converters (code page 1258 combines diacritics) hold back the last character until flushed.
    char *outPtr = buffer.data();
    size_t outLeft = size_t(buffer.size());
    iconv(cd.get(), nullptr, nullptr, &outPtr, &outLeft);
    flush(outPtr);
    return out;
}

} // namespace

std::optional<QString> decode(int codePage, const QByteArray &bytes) {
    return decodeWith(codePage, bytes, OnInvalid::Fail);
}

QString decodeLenient(int codePage, const QByteArray &bytes) {
    // An unknown code page, or a descriptor that failed to open, gives an empty text.
    return decodeWith(codePage, bytes, OnInvalid::Replace).value_or(QString());
}

std::optional<QByteArray> encode(int codePage, const QString &text) {
    const char *name = iconvName(codePage);
    if (!name)
        return std::nullopt;
    Iconv cd(name, "UTF-16LE");
    if (!cd.ok())
        return std::nullopt;
    QByteArray out;
    out.reserve(text.size() * 2);
    // The UTF-16 units are fed to iconv as raw bytes, two per unit, so inLeft is twice the length.
    char *in = reinterpret_cast<char *>(const_cast<ushort *>(text.utf16()));
    size_t inLeft = size_t(text.size()) * 2;
    QByteArray buffer(4096, Qt::Uninitialized);
    while (inLeft > 0) {
        char *outPtr = buffer.data();
        size_t outLeft = size_t(buffer.size());
        const size_t r = iconv(cd.get(), &in, &inLeft, &outPtr, &outLeft);
        out.append(buffer.constData(), outPtr - buffer.data());
        if (r == size_t(-1) && errno != E2BIG)
            return std::nullopt; // a character without a representation, or a lone surrogate
    }
    // Flush any shift state.
    char *outPtr = buffer.data();
    size_t outLeft = size_t(buffer.size());
    iconv(cd.get(), nullptr, nullptr, &outPtr, &outLeft);
    out.append(buffer.constData(), outPtr - buffer.data());
    return out;
}

} // namespace CodePage

namespace {

// True when bytes begin with every byte of prefix; an array shorter than the prefix never matches.
bool startsWith(const QByteArray &bytes, std::initializer_list<unsigned char> prefix) {
    if (bytes.size() < qsizetype(prefix.size()))
        return false;
    qsizetype i = 0;
    for (unsigned char b : prefix)
        if (static_cast<unsigned char>(bytes[i++]) != b)
            return false;
    return true;
}

std::optional<QString> strictUtf8(QByteArrayView bytes) {
    // Stateless makes a sequence cut off at the end an error instead of holding it back.
    // ConvertInitialBom keeps a leading mark as U+FEFF, so comparisons against the text see it.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

QString decodeUtf16Body(QByteArrayView body, bool littleEndian) {
    QString text;
    // An odd trailing byte is dropped, so five bytes give two units. Units are copied as they are,
    // whether surrogates are paired or not.
    const qsizetype units = body.size() / 2;
    text.resize(units);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    for (qsizetype i = 0; i < units; ++i) {
        const auto b0 = static_cast<unsigned char>(body[2 * i]);
        const auto b1 = static_cast<unsigned char>(body[2 * i + 1]);
        out[i] = littleEndian ? char16_t(b0 | (b1 << 8)) : char16_t((b0 << 8) | b1);
    }
    return text;
}

} // namespace

DecodedText Decode8BitText(const QByteArray &bytes) {
    // The checks run in this order: a UTF-8 mark, a UTF-16LE mark, a UTF-16BE mark, bytes valid as
    // UTF-8 (an empty file included), and last code page 932 with bad bytes replaced.
    if (startsWith(bytes, {0xEF, 0xBB, 0xBF})) {
        // Exactly one mark is the file's: a second one is a U+FEFF of the text itself and stays.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::ConvertInitialBom);
        // hasError is not checked here, so a file with the mark is taken as UTF-8 whatever follows
        // it.
        return {decoder.decode(QByteArrayView(bytes).sliced(3)), TextEncoding::Utf8Bom};
    }
    if (startsWith(bytes, {0xFF, 0xFE}))
        return {decodeUtf16Body(QByteArrayView(bytes).sliced(2), true), TextEncoding::Utf16LE};
    if (startsWith(bytes, {0xFE, 0xFF}))
        return {decodeUtf16Body(QByteArrayView(bytes).sliced(2), false), TextEncoding::Utf16BE};
    if (auto text = strictUtf8(bytes))
        return {*text, TextEncoding::Utf8};
    return {CodePage::decodeLenient(932, bytes), TextEncoding::Cp932};
}

// encoding is both read and written: it may be changed to Utf8Bom, and the caller keeps the new
// value so the next write uses it.
QByteArray Encode8BitText(const QString &text, TextEncoding &encoding) {
    // A text that itself begins with U+FEFF would read back as a mark and lose it: it gets a mark of its own.
    if (encoding == TextEncoding::Utf8 && text.startsWith(QChar(0xFEFF)))
        encoding = TextEncoding::Utf8Bom;
    switch (encoding) {
    case TextEncoding::Utf8: return text.toUtf8();
    case TextEncoding::Utf8Bom: return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case TextEncoding::Utf16LE: return EncodeUtf16LE(text);
    case TextEncoding::Utf16BE: {
        QByteArray out("\xFE\xFF");
        // Each UTF-16 unit is written high byte first, after the FE FF mark that DecodeUtf16 and
        // Decode8BitText look for.
        for (QChar c : text) {
            out.append(char(c.unicode() >> 8));
            out.append(char(c.unicode() & 0xFF));
        }
        return out;
    }
    case TextEncoding::Cp932:
        // The reader takes bytes that are valid UTF-8 for UTF-8. Code page 932 bytes can be that by chance (ﾞ and
        // Ⅲ give DE 87 56), and would then read back as other characters.
        if (auto bytes = CodePage::encode(932, text)) {
            const std::optional<QString> asUtf8 = strictUtf8(*bytes);
            // Bytes that are not valid UTF-8 can only read back as code page 932, and bytes that
            // decode to the same text read back correctly either way. ASCII-only text is the
            // second case: "abc" gives the same three bytes, valid UTF-8 equal to the text, so the
            // file stays in code page 932.
            if (!asUtf8 || *asUtf8 == text)
                return *bytes;
        }
        // Reached when encoding to code page 932 failed on a character it lacks, or when the bytes
        // would read back as different UTF-8 text.
        encoding = TextEncoding::Utf8Bom;
        return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    }
    // Only a value outside the listed encodings gets here; it is written as plain UTF-8 and
    // encoding stays as it was.
    return text.toUtf8();
}

QString DecodeUtf16(const QByteArray &bytes) {
    if (startsWith(bytes, {0xFF, 0xFE}))
        return decodeUtf16Body(QByteArrayView(bytes).sliced(2), true);
    if (startsWith(bytes, {0xFE, 0xFF}))
        return decodeUtf16Body(QByteArrayView(bytes).sliced(2), false);
    // Bytes without a mark are taken as little-endian.
    return decodeUtf16Body(bytes, true);
}

QByteArray EncodeUtf16LE(const QString &text) {
    QByteArray out;
    out.reserve(2 + text.size() * 2);
    // The FF FE mark always comes first, so the result is 2 + 2·length bytes.
    out.append("\xFF\xFE", 2);
    for (QChar c : text) {
        out.append(char(c.unicode() & 0xFF));
        out.append(char(c.unicode() >> 8));
    }
    return out;
}

// CR, LF and CRLF each end a line, and a final terminator adds no empty line: "a\r\nb\n" gives
// ["a", "b"], "a\n\n" gives ["a", ""], and an empty text gives no lines.
QStringList SplitLines(const QString &text) {
    QStringList lines;
    const qsizetype n = text.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

// Every line, the last included, is followed by CRLF. SplitLines of the result therefore gives the
// same lines back, as long as no line holds CR or LF.
QString JoinLines(const QStringList &lines) {
    QString out;
    for (const QString &line : lines) {
        out += line;
        out += u"\r\n"_s;
    }
    return out;
}

// Reads with the whole-file limit and discards the read result, so the caller sees only whether
// lines came back.
std::optional<TextFileLines> Read8BitTextFile(const QString &path) {
    FileReadResult result;
    return Read8BitTextFile(path, WholeFileLimit, result);
}

std::optional<TextFileLines> Read8BitTextFile(const QString &path, qint64 maxBytes, FileReadResult &result) {
    QByteArray bytes;
    // result keeps ReadRegularFile's outcome for the caller to report; any outcome that is not ok
    // gives nullopt, and nothing is decoded.
    result = ReadRegularFile(path, bytes, maxBytes);
    if (!result.ok())
        return std::nullopt;
    DecodedText decoded = Decode8BitText(bytes);
    return TextFileLines{SplitLines(decoded.text), decoded.encoding};
}

bool Write8BitTextFile(const QString &path, const QStringList &lines, TextEncoding &encoding, QString *error) {
    // The text is encoded in full before the atomic write, so encoding reflects any switch to
    // Utf8Bom even when the write then fails.
    return WriteFileAtomically(path, Encode8BitText(JoinLines(lines), encoding), error);
}

// The result is nullopt only when ReadWholeFile fails; any bytes decode, as little-endian when
// there is no mark.
std::optional<QString> ReadUtf16File(const QString &path) {
    QByteArray bytes;
    if (!ReadWholeFile(path, bytes))
        return std::nullopt;
    return DecodeUtf16(bytes);
}

// Always writes little-endian with a mark, whatever byte order the file held before.
bool WriteUtf16File(const QString &path, const QString &text, QString *error) {
    return WriteFileAtomically(path, EncodeUtf16LE(text), error);
}

} // namespace varnix
