#include "wordbook/WordBookFile.h"

#include "core/DataFolders.h"
#include "core/SafeFile.h"
#include "core/ULib.h"
#include "platform/Platform.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <limits>

using namespace Qt::StringLiterals;

namespace varnix {

namespace {

// Calls f(line) for every line of the text: CR LF, a lone CR and a lone LF end a line; a break at the very end
// does not start another line. Returning false from f stops the scan.
template <typename F> void forEachLine(QStringView text, F &&f) {
    const qsizetype n = text.size();
    const QChar *p = text.data();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (c != u'\r' && c != u'\n')
            continue;
        if (!f(text.sliced(start, i - start)))
            return;
        if (c == u'\r' && i + 1 < n && p[i + 1].unicode() == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        f(text.sliced(start));
}

QString unescapedField(QStringView field) {
    // Most fields hold no "#" at all, and looking for one character is much cheaper than looking for four.
    if (field.indexOf(u'#') < 0 || !field.contains(u"#$22"))
        return field.toString();
    return UnescapeQuotes(field.toString());
}

// A word line as the program writes it: seven quoted fields without quotes inside, joined by "," and nothing
// else. SplitCommaText gives exactly these fields for such a line, so it is cut here without copying the line.
bool splitPlainWordLine(QStringView line, QStringView (&fields)[WordFieldCount]) {
    const qsizetype n = line.size();
    if (n < 2 || line[0] != u'"' || line[n - 1] != u'"')
        return false;
    qsizetype pos = 0; // at an opening quote
    for (int k = 0; k < WordFieldCount; ++k) {
        const qsizetype close = line.indexOf(u'"', pos + 1);
        if (close < 0)
            return false;
        fields[k] = line.sliced(pos + 1, close - pos - 1);
        if (k == WordFieldCount - 1)
            return close == n - 1;
        if (close + 2 >= n || line[close + 1] != u',' || line[close + 2] != u'"')
            return false;
        pos = close + 2;
    }
    return false;
}

// What a field may not hold on disk: a line break would cut the word in two, a NUL would end the file.
QString storable(const QString &field) {
    bool clean = true;
    for (QChar c : field) {
        const char16_t u = c.unicode();
        if (u == u'\r' || u == u'\n' || u == 0) {
            clean = false;
            break;
        }
    }
    if (clean)
        return field;
    QString out;
    out.reserve(field.size() + 8);
    for (QChar c : field) {
        const char16_t u = c.unicode();
        if (u == u'\r')
            out += u"#$0D"_s; // the stored form of a line break
        else if (u != u'\n' && u != 0)
            out += c;
    }
    return out;
}

QString headerLine(const QString &text) {
    QString out = text;
    out.remove(u'\r');
    out.remove(u'\n');
    out.remove(QChar(u'\0'));
    return out;
}

void appendLine(QString &out, QStringView line) {
    out += line;
    out += u"\r\n";
}

QByteArray toUtf16LEWithMark(const QString &text) {
    QByteArray out(2 + text.size() * 2, Qt::Uninitialized);
    out[0] = char(0xFF);
    out[1] = char(0xFE);
    char *dst = out.data() + 2;
    if constexpr (QSysInfo::ByteOrder == QSysInfo::LittleEndian) {
        if (!text.isEmpty())
            std::memcpy(dst, text.constData(), size_t(text.size()) * 2);
    } else {
        for (QChar c : text) {
            qToLittleEndian<quint16>(c.unicode(), dst);
            dst += 2;
        }
    }
    return out;
}

bool readFile(const QString &path, QByteArray &bytes) {
    const QFileInfo info(path);
    if (!info.isFile())
        return false;
    return ReadWholeFile(path, bytes);
}

} // namespace

QString DecodeWordBookText(QByteArrayView bytes) {
    const char *p = bytes.data();
    qsizetype size = bytes.size();
    if (size >= 2 && quint8(p[0]) == 0xFF && quint8(p[1]) == 0xFE) {
        p += 2;
        size -= 2;
    }
    const qsizetype units = size / 2; // an odd last byte is not a code unit
    QString text(units, Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    if (units > 0)
        std::memcpy(out, p, size_t(units) * 2);
    if constexpr (QSysInfo::ByteOrder != QSysInfo::LittleEndian) {
        for (qsizetype i = 0; i < units; ++i)
            out[i] = qFromLittleEndian(out[i]);
    }
    const qsizetype nul = text.indexOf(QChar(u'\0'));
    if (nul >= 0)
        text.truncate(nul);
    return text;
}

bool SplitWordLine(QStringView line, StoredWordFields &fields, QStringList &storage) {
    QStringView plain[WordFieldCount];
    if (splitPlainWordLine(line, plain)) {
        std::copy(std::begin(plain), std::end(plain), fields.begin());
        return true;
    }
    storage = SplitCommaText(line.toString());
    if (storage.size() != WordFieldCount)
        return false;
    for (int k = 0; k < WordFieldCount; ++k)
        fields[size_t(k)] = storage[k];
    return true;
}

std::optional<WordEntry> ParseWordLine(QStringView line) {
    StoredWordFields f;
    QStringList storage;
    if (!SplitWordLine(line, f, storage))
        return std::nullopt;
    WordEntry word;
    word.foreignWord = unescapedField(f[0]);
    word.phoneticSymbols = unescapedField(f[1]);
    word.phoneticKana = unescapedField(f[2]);
    word.japanese = unescapedField(f[3]);
    word.note = unescapedField(f[4]);
    word.soundFile = unescapedField(f[5]);
    word.textColor = f[6].toString();
    return word;
}

QString StoredLineBreaks(const QString &text) {
    QString out;
    out.reserve(text.size() + 8);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator) {
            out += u"#$0D"_s;
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
        } else {
            out += QChar(c);
        }
    }
    return out;
}

QString StoredFieldText(const QString &text) {
    return EscapeQuotes(StoredLineBreaks(text));
}

std::optional<WordBook> ParseWordBook(QStringView text) {
    WordBook book;
    int lineNo = 0;
    // About as many words as there are line ends: the list is allocated once.
    qsizetype lf = 0;
    qsizetype cr = 0;
    const char16_t *units = text.utf16();
    for (qsizetype i = 0, n = text.size(); i < n; ++i) {
        lf += units[i] == u'\n';
        cr += units[i] == u'\r';
    }
    book.words.reserve(qMax(lf, cr));
    forEachLine(text, [&](QStringView line) {
        switch (lineNo++) {
        case 0: book.title = line.toString(); break;
        case 1: book.group = line.toString(); break;
        case 2: book.soundFolder = line.toString(); break;
        default:
            if (auto word = ParseWordLine(line))
                book.words.append(std::move(*word));
            break;
        }
        return true;
    });
    if (lineNo < 3)
        return std::nullopt;
    return book;
}

int CountSkippedWordLines(QByteArrayView bytes) {
    const QString text = DecodeWordBookText(bytes);
    int skipped = 0;
    int lineNo = 0;
    forEachLine(text, [&](QStringView line) {
        if (lineNo++ >= 3 && !line.isEmpty() && !ParseWordLine(line))
            ++skipped;
        return true;
    });
    // The reader stops at a NUL; anything but more NULs after it is text the rewrite drops.
    QByteArrayView body = bytes;
    if (body.size() >= 2 && quint8(body[0]) == 0xFF && quint8(body[1]) == 0xFE)
        body = body.sliced(2);
    const qsizetype end = body.size() & ~qsizetype(1); // an odd last byte is not a code unit
    for (qsizetype i = text.size() * 2 + 2; i < end; ++i) {
        if (body[i] != 0) {
            ++skipped;
            break;
        }
    }
    return skipped;
}

std::optional<WordBookSummary> ParseWordBookSummary(QByteArrayView bytes) {
    const uchar *p = reinterpret_cast<const uchar *>(bytes.data());
    qsizetype size = bytes.size();
    if (size >= 2 && p[0] == 0xFF && p[1] == 0xFE) {
        p += 2;
        size -= 2;
    }
    const qsizetype units = size / 2;
    auto unit = [p](qsizetype i) -> char16_t { return char16_t(p[2 * i] | (p[2 * i + 1] << 8)); };
    auto textOf = [&](qsizetype from, qsizetype to) {
        QString s(to - from, Qt::Uninitialized);
        for (qsizetype k = from; k < to; ++k)
            s[k - from] = QChar(unit(k));
        return s;
    };

    WordBookSummary summary;
    qint64 lines = 0;
    qsizetype start = 0;
    qsizetype i = 0;
    for (; i < units; ++i) {
        const char16_t c = unit(i);
        if (c == 0)
            break;
        if (c != u'\r' && c != u'\n')
            continue;
        if (lines == 0)
            summary.title = textOf(start, i);
        else if (lines == 1)
            summary.group = textOf(start, i);
        ++lines;
        if (c == u'\r' && i + 1 < units && unit(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < i) { // text after the last line break
        if (lines == 0)
            summary.title = textOf(start, i);
        else if (lines == 1)
            summary.group = textOf(start, i);
        ++lines;
    }
    if (lines < 3)
        return std::nullopt;
    summary.lineCount = int(qMin<qint64>(lines - 3, std::numeric_limits<int>::max()));
    return summary;
}

QString FormatWordLine(const WordEntry &word) {
    const QString *fields[] = {&word.foreignWord, &word.phoneticSymbols, &word.phoneticKana, &word.japanese,
                               &word.note,        &word.soundFile};
    QString line;
    line.reserve(64);
    line += u'"';
    for (const QString *field : fields) {
        line += EscapeQuotes(storable(*field));
        line += u"\",\"";
    }
    // The colour is written as it stands. A quote in a hand-edited colour is doubled, which is how the comma-text
    // rule reads a quote inside a quoted field, so the word does not fall apart on the next reading.
    QString color = storable(word.textColor);
    color.replace(u'"', u"\"\""_s);
    line += color;
    line += u'"';
    return line;
}

QByteArray EncodeWordBook(const WordBook &book) {
    QString text;
    qsizetype guess = 16 + book.title.size() + book.group.size() + book.soundFolder.size();
    for (const WordEntry &w : book.words)
        guess += 24 + w.foreignWord.size() + w.phoneticSymbols.size() + w.phoneticKana.size() + w.japanese.size() +
                 w.note.size() + w.soundFile.size() + w.textColor.size();
    text.reserve(guess);
    appendLine(text, headerLine(book.title));
    appendLine(text, headerLine(book.group));
    appendLine(text, headerLine(book.soundFolder));
    for (const WordEntry &word : book.words)
        appendLine(text, FormatWordLine(word));
    return toUtf16LEWithMark(text);
}

std::optional<WordBook> ReadWordBook(const QString &folder, const QString &fileName) {
    if (fileName.isEmpty())
        return std::nullopt;
    QByteArray bytes;
    if (!readFile(folder + u'/' + fileName, bytes))
        return std::nullopt;
    std::optional<WordBook> book = ParseWordBook(DecodeWordBookText(bytes));
    if (book)
        book->fileName = fileName;
    return book;
}

std::optional<WordBookSummary> ReadWordBookSummary(const QString &folder, const QString &fileName) {
    QByteArray bytes;
    if (fileName.isEmpty() || !readFile(folder + u'/' + fileName, bytes))
        return std::nullopt;
    std::optional<WordBookSummary> summary = ParseWordBookSummary(bytes);
    if (summary)
        summary->fileName = fileName;
    return summary;
}

bool WriteWordBookFile(const QString &path, const WordBook &book, QString *error) {
    return WriteFileAtomically(path, EncodeWordBook(book), error);
}

QString WordBookWriteFailedMessage(const QString &path, const QString &reason) {
    QString text = u"単語帳ファイルに書き込めませんでした。\r\n"_s + path;
    if (!reason.isEmpty())
        text += u"\r\n（"_s + reason + u"）"_s;
    text += u"\r\n変更は画面には残っていますが、ファイルには保存されていません。"_s;
    return text;
}

QString WordBookBackupMessage(const QString &path, int lines, const QString &copy) {
    return u"単語帳ファイル「"_s + path + u"」には読み取れない行が "_s + QString::number(lines) +
           u" 行ありました。\r\n書き換えるとその行は失われるため、元のファイルを次の場所に保存しました。\r\n"_s + copy;
}

QString WordBookBackupFailedMessage(const QString &path, int lines, const QString &reason) {
    return u"単語帳ファイル「"_s + path + u"」には読み取れない行が "_s + QString::number(lines) +
           u" 行あります。\r\n元のファイルのコピーを作れなかったため（"_s + reason +
           u"）、ファイルは書き換えていません。変更は画面には残っています。"_s;
}

namespace {

// Lines the reader skipped would vanish with the first rewrite: the file as it is goes into the backup folder
// first, once per file and run. False when that copy could not be made.
bool backUpSkippedLines(const DataFolders &folders, Platform &platform, QSet<QString> &checked, const QString &path) {
    if (checked.contains(path))
        return true;
    QByteArray bytes;
    const int lines = ReadWholeFile(path, bytes) ? CountSkippedWordLines(bytes) : 0;
    if (lines == 0) {
        checked.insert(path);
        return true;
    }
    QString error;
    if (const auto copy = MakeBackupCopy(path, BackupFolder(folders), &error)) {
        checked.insert(path);
        platform.showMessage(MessageKind::Information, WordBookBackupMessage(path, lines, *copy));
        return true;
    }
    platform.showMessage(MessageKind::Warning, WordBookBackupFailedMessage(path, lines, error));
    return false;
}

} // namespace

bool WriteWordBook(const DataFolders &folders, Platform &platform, QSet<QString> &backupChecked, const WordBook &book) {
    if (book.fileName.isEmpty())
        return true;
    const QString path = folders.CurrentBookFolder + u'/' + book.fileName;
    if (!backUpSkippedLines(folders, platform, backupChecked, path))
        return false;
    QString error;
    if (WriteWordBookFile(path, book, &error))
        return true;
    platform.showMessage(MessageKind::Warning, WordBookWriteFailedMessage(path, error));
    return false;
}

bool CreateWordBookFile(const QString &path, const QString &title, const QString &group, const QString &soundFolder,
                        QString *error) {
    WordBook book;
    book.title = title;
    book.group = group;
    book.soundFolder = soundFolder;
    return WriteWordBookFile(path, book, error);
}

} // namespace varnix
