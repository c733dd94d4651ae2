/*
 * Reads the word books of the older products into a WordBook. splitByteLines cuts the bytes into
 * lines. readRecords then uses spanOf to find how many whole records the announced count allows.
 * SystemReading makes one UTF-8 or 932 choice for all system-code-page fields, and a layout lambda
 * builds each word. Seven-line files are UTF-16 little-endian and skip readRecords.
 * ReadLegacyWordBook dispatches on the LegacyRule that LegacyRuleFor picks from the extension.
 */
#include "wordbook/LegacyWordBooks.h"

#include "core/TextCodec.h"
#include "core/ULib.h"
#include "wordbook/OldPhoneticFont.h"

#include <QFileInfo>
#include <QStringDecoder>

#include <array>

using namespace Qt::StringLiterals;

namespace varnix {

namespace {

// The lines are views into the caller's bytes, so they live only as long as those bytes. at()
// returns an empty view past the end, so a field missing from a short file reads as empty.
struct ByteLines {
    QList<QByteArrayView> lines;
    bool utf8Mark = false;

    qsizetype size() const { return lines.size(); }
    QByteArrayView at(qsizetype i) const { return i < lines.size() ? lines[i] : QByteArrayView(); }
};

// Example: "a\r\nb\rc\n" gives "a", "b", "c", and the final LF adds no line because start then
// equals n. "a\n\nb" gives "a", "", "b", so empty lines are kept.
ByteLines splitByteLines(QByteArrayView bytes) {
    ByteLines out;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        out.utf8Mark = true;
        bytes = bytes.sliced(3);
    }
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char c = bytes[i];
        if (c != '\r' && c != '\n')
            continue;
        out.lines.append(bytes.sliced(start, i - start));
        // A CR directly followed by an LF is one break; skipping the LF keeps it from producing an
        // extra empty line.
        if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        out.lines.append(bytes.sliced(start));
    return out;
}

// A line of bytes below 0x80 passes without a decoder. The first higher byte triggers a stateless
// decode of the whole line, and hasError reports any invalid sequence.
bool isValidUtf8(QByteArrayView bytes) {
    for (char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80) {
            QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
            const QString decoded = decoder.decode(bytes); // the decoding runs only when its result is taken
            return !decoder.hasError();
        }
    return true;
}

// Which lines of a record layout the system code page reading takes.
struct RecordShape {
    int header;            // lines before the first record
    int size;              // lines per record
    unsigned systemFields; // bit i: field i of a record is read in the system code page
};

struct RecordSpan {
    int records = 0;
    bool complete = true;
};

// Example: 11 lines, header 3, size 6 gives (11 - 3) / 6 = 1 whole record. Announced 2 gives {1,
// false}; announced 1 gives {1, true}. Lines after the announced records are ignored, and a count
// of 0 or below yields no records and stays complete.
RecordSpan spanOf(qsizetype lineCount, const RecordShape &shape, int announced) {
    if (announced <= 0)
        return {};
    const qsizetype available = lineCount > shape.header ? (lineCount - shape.header) / shape.size : 0;
    if (available >= announced)
        return {announced, true};
    return {int(available), false};
}

// The system code page reading of one file: UTF-8 when every line it takes is UTF-8, else code page 932.
class SystemReading {
public:
    // The choice holds for the whole file. A UTF-8 mark decides at once. Otherwise every header
    // line, and each field flagged in systemFields of each whole record, must be valid UTF-8. The
    // first failure returns with utf8_ false, so every line read through this object decodes as
    // 932. Unflagged fields are not checked.
    SystemReading(const ByteLines &src, const RecordShape &shape, int records) : utf8_(src.utf8Mark) {
        if (utf8_)
            return;
        for (int i = 0; i < shape.header && i < src.size(); ++i)
            if (!isValidUtf8(src.at(i)))
                return;
        for (int k = 0; k < records; ++k) {
            const qsizetype base = shape.header + qsizetype(k) * shape.size;
            for (int f = 0; f < shape.size; ++f)
                if ((shape.systemFields >> f & 1u) && !isValidUtf8(src.at(base + f)))
                    return;
        }
        utf8_ = true;
    }

    QString operator()(QByteArrayView line) const {
        if (utf8_)
            return QString::fromUtf8(line);
        return DecodeLegacyLine(932, line);
    }

private:
    bool utf8_;
};

// Built once on first use. Each byte is decoded alone in 1252; a byte without a single-code-unit
// result keeps its own value as the code unit.
const std::array<char16_t, 256> &cp1252Table() {
    static const std::array<char16_t, 256> table = [] {
        std::array<char16_t, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const std::optional<QString> one = CodePage::decode(1252, QByteArray(1, char(b)));
            t[size_t(b)] = one && one->size() == 1 ? one->at(0).unicode() : char16_t(b);
        }
        return t;
    }();
    return table;
}

// Reads an 8-bit file of records: the title, the count (and, with three header lines, the sound folder), then
// one word for each whole record, built by makeWord(line, system) where line(i) is field i of the record.
template <typename MakeWord>
LegacyBook readRecords(QByteArrayView bytes, const RecordShape &shape, MakeWord &&makeWord) {
    const ByteLines src = splitByteLines(bytes);
    LegacyBook out;
    // The count line is read as Latin-1 because only ASCII digits and blanks can make a valid
    // count.
    out.announced = LegacyWordCount(QString::fromLatin1(src.at(1)));
    const RecordSpan span = spanOf(src.size(), shape, out.announced);
    // The reading is settled before the title is decoded, over exactly the records that will be
    // read, so title, sound folder and words share one decoding.
    const SystemReading system(src, shape, span.records);
    out.book.title = system(src.at(0));
    if (shape.header > 2)
        out.book.soundFolder = system(src.at(2));
    out.book.words.reserve(span.records);
    for (int k = 0; k < span.records; ++k) {
        const qsizetype base = shape.header + qsizetype(k) * shape.size;
        out.book.words.append(makeWord([&](int field) { return src.at(base + field); }, system));
    }
    out.complete = span.complete;
    return out;
}

} // namespace

// In 1252 each byte becomes one code unit, so the result has the line's length. Other code pages
// go through CodePage::decodeLenient.
QString DecodeLegacyLine(int codePage, QByteArrayView line) {
    if (codePage == 1252) {
        const std::array<char16_t, 256> &table = cp1252Table();
        QString out(line.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < line.size(); ++i)
            out[i] = QChar(table[static_cast<unsigned char>(line[i])]);
        return out;
    }
    return CodePage::decodeLenient(codePage, line.toByteArray());
}

int LegacyWordCount(const QString &line) {
    bool ok = false;
    // Example: " 12 " gives 12, while "12a" and "" give 0. "-3" gives -3, which spanOf treats like
    // 0.
    const int n = TrimBlanks(line).toInt(&ok, 10);
    return ok ? n : 0;
}

LegacyRule LegacyRuleFor(const QString &fileName) {
    // The suffix is taken after the last dot: "A.b.PWD" gives "pwd", so Phonetic with 1252. A name
    // without a suffix falls to FourLine in the system reading.
    const QString ext = QFileInfo(fileName).suffix().toLower();
    if (ext == u"tud")
        return {LegacyLayout::SevenLine, SystemCodePage};
    if (ext == u"cvd")
        return {LegacyLayout::SixLine, SystemCodePage};
    if (ext == u"pwd")
        return {LegacyLayout::Phonetic, 1252};
    static const std::pair<const char16_t *, int> pages[] = {
        {u"kwd", 949},  {u"twd", 874},  {u"rwd", 1251}, {u"ewd", 1252},
        {u"vwd", 1258}, {u"gwd", 1253}, {u"uwd", 1254}, {u"awd", 1256},
    };
    for (const auto &[name, page] : pages)
        if (ext == QStringView(name))
            return {LegacyLayout::FourLine, page};
    return {LegacyLayout::FourLine, SystemCodePage};
}

LegacyBook ReadFourLineRecords(QByteArrayView bytes, int codePage) {
    const bool foreignInSystem = codePage == SystemCodePage;
    // Without a code page of its own, the foreign word (bit 3) also has to pass the UTF-8 check.
    // Otherwise only the first three fields count, and the foreign word is decoded in the
    // extension's code page.
    return readRecords(bytes, {2, 4, foreignInSystem ? 0b1111u : 0b0111u}, [&](auto line, const SystemReading &system) {
        WordEntry word;
        word.japanese = system(line(0));
        word.phoneticKana = system(line(1));
        word.note = system(line(2));
        word.foreignWord = foreignInSystem ? system(line(3)) : DecodeLegacyLine(codePage, line(3));
        word.foreignWord.remove(u'"');
        return word;
    });
}

LegacyBook ReadSevenLineRecords(QByteArrayView bytes) {
    // Always little-endian; a mark FF FE is skipped. An odd last byte is not a code unit.
    if (bytes.startsWith("\xFF\xFE"))
        bytes = bytes.sliced(2);
    // An odd trailing byte is dropped: 5 bytes give 2 code units. Each unit is the low byte ORed
    // with the high byte shifted left by 8.
    QString text(bytes.size() / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(
            char16_t(static_cast<unsigned char>(bytes[2 * i]) | static_cast<unsigned char>(bytes[2 * i + 1]) << 8));
    const QStringList lines = SplitLines(text);
    auto at = [&](qsizetype i) { return i < lines.size() ? lines[i] : QString(); };

    // systemFields stays 0 because no SystemReading is made here. spanOf guarantees that
    // lines[base + 6] exists for every record read.
    const RecordShape shape{3, 7, 0};
    LegacyBook out;
    out.book.title = at(0);
    out.announced = LegacyWordCount(at(1));
    out.book.soundFolder = at(2);
    const RecordSpan span = spanOf(lines.size(), shape, out.announced);
    out.book.words.reserve(span.records);
    for (int k = 0; k < span.records; ++k) {
        const qsizetype base = shape.header + qsizetype(k) * shape.size;
        WordEntry word;
        word.japanese = lines[base];
        word.foreignWord = lines[base + 1];
        word.phoneticSymbols = lines[base + 2];
        word.phoneticKana = lines[base + 3];
        word.note = lines[base + 4];
        word.soundFile = lines[base + 5];
        word.textColor = lines[base + 6];
        out.book.words.append(std::move(word));
    }
    out.complete = span.complete;
    return out;
}

LegacyBook ReadSixLineRecords(QByteArrayView bytes) {
    return readRecords(bytes, {3, 6, 0b111111u}, [](auto line, const SystemReading &system) {
        WordEntry word;
        word.japanese = system(line(0));
        word.foreignWord = system(line(1));
        word.phoneticSymbols = system(line(2));
        word.note = system(line(3));
        word.soundFile = system(line(4));
        word.textColor = system(line(5));
        return word;
    });
}

LegacyBook ReadPhoneticRecords(QByteArrayView bytes, bool westernForeignWords) {
    // Western foreign words take field 0 out of the UTF-8 check. The phonetic line (bit 3) is
    // never checked, since it is always read in 1252 and passed to ConvertOldPhonetic.
    return readRecords(bytes, {2, 4, westernForeignWords ? 0b0110u : 0b0111u},
                       [&](auto line, const SystemReading &system) {
                           WordEntry word;
                           word.foreignWord = westernForeignWords ? DecodeLegacyLine(1252, line(0)) : system(line(0));
                           word.phoneticKana = system(line(1));
                           word.japanese = system(line(2));
                           word.phoneticSymbols = ConvertOldPhonetic(DecodeLegacyLine(1252, line(3)));
                           return word;
                       });
}

LegacyBook ReadLegacyWordBook(const LegacyRule &rule, QByteArrayView bytes, bool westernForeignWords) {
    switch (rule.layout) {
    case LegacyLayout::FourLine: return ReadFourLineRecords(bytes, rule.codePage);
    case LegacyLayout::SevenLine: return ReadSevenLineRecords(bytes);
    case LegacyLayout::SixLine: return ReadSixLineRecords(bytes);
    case LegacyLayout::Phonetic: return ReadPhoneticRecords(bytes, westernForeignWords);
    }
    // Reached only for a layout value outside the enum; it gives an empty book with announced 0.
    return {};
}

} // namespace varnix
