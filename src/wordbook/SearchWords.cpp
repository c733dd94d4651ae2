#include "wordbook/SearchWords.h"

#include "core/ULib.h"
#include "wordbook/Utf16Scan.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace varnix {

WordEntry WordSearchResults::word(qsizetype row) const {
    const SearchHit &h = hits_.at(row);
    const SearchedBook &b = books_.at(h.book);
    return ParseWordLine(QStringView(b.lines).sliced(h.offset, h.length)).value_or(WordEntry{});
}

QString WordSearchResults::numberText(qsizetype row) const {
    const SearchHit &h = hits_.at(row);
    return h.exact ? u'*' + QString::number(h.number) : QString::number(h.number);
}

namespace {

constexpr int MaxSearchThreads = 4; // the files come from one disk; more threads only compete for it
constexpr int CancelCheckLines = 4096;

// The lines of a text as the word book reader cuts them: CR LF, a lone CR and a lone LF end a line, a break at the
// very end starts no further line, and a NUL ends the text.
class LineCursor {
public:
    LineCursor(const char16_t *begin, const char16_t *end) : p_(begin), end_(end) {}

    bool next(QStringView &line) {
        if (p_ >= end_)
            return false;
        const char16_t *begin = p_;
        const char16_t *e = FindLineEnd(p_, end_);
        line = QStringView(begin, e - begin);
        if (e == end_ || *e == 0) {
            end_ = p_ = e;
            return e > begin; // text after the last break is a line of its own
        }
        p_ = e + 1;
        if (*e == u'\r' && p_ < end_ && *p_ == u'\n')
            ++p_;
        return true;
    }
    const char16_t *end() const { return end_; }

private:
    const char16_t *p_;
    const char16_t *end_;
};

// Whether a line is a word line in the form the program writes, seven quoted fields without quotes inside joined
// by ",": every quote between the first and the last unit must be part of one of exactly six `","`. This is the
// test the reader's own splitting makes, in one pass and without cutting anything.
bool isPlainWordLine(QStringView line) {
    const char16_t *p = line.utf16();
    const qsizetype n = line.size();
    if (n < 2 || p[0] != u'"' || p[n - 1] != u'"')
        return false;
    int separators = 0;
    // A quote at j opens a separator: it needs `,"` after it and the line's closing quote after that.
    auto separatorAt = [&](qsizetype j) {
        return j + 2 <= n - 2 && p[j + 1] == u',' && p[j + 2] == u'"' && ++separators < WordFieldCount;
    };
    qsizetype i = 1;
    const qsizetype stop = n - 1;
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi16(u'"');
    while (stop - i >= 8) {
        unsigned mask = unsigned(
            _mm_movemask_epi8(_mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + i)), quote)));
        qsizetype next = i + 8;
        while (mask) {
            const qsizetype j = i + (__builtin_ctz(mask) >> 1);
            if (!separatorAt(j))
                return false;
            const qsizetype after = j + 3; // past the separator's own second quote
            if (after >= i + 8) {
                next = after;
                break;
            }
            mask &= ~0u << (2 * (after - i));
        }
        i = next;
    }
#endif
    for (; i < stop; ++i) {
        if (p[i] != u'"')
            continue;
        if (!separatorAt(i))
            return false;
        i += 2;
    }
    return separators == WordFieldCount - 1;
}

// Whether a line gives a word, as the reader decides it.
bool isWordLine(QStringView line) {
    return isPlainWordLine(line) || SplitCommaText(line.toString()).size() == WordFieldCount;
}

// One file's content as UTF-16 code units in native order, the mark FF FE skipped. The buffer is kept from file
// to file, so a thread allocates only when a file is larger than any before.
class FileBuffer {
public:
    bool read(const QString &path) {
        units_ = start_ = 0;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
            return false;
        const qint64 size = file.size();
        if (size <= 0)
            return size == 0;
        const qsizetype units = qsizetype(size / 2 + 1);
        if (units > capacity_) {
            data_ = std::make_unique_for_overwrite<char16_t[]>(size_t(units));
            capacity_ = units;
        }
        const qint64 got = file.read(reinterpret_cast<char *>(data_.get()), size);
        if (got < 0)
            return false;
        units_ = qsizetype(got / 2); // an odd last byte is not a code unit
        if constexpr (QSysInfo::ByteOrder != QSysInfo::LittleEndian) {
            for (qsizetype i = 0; i < units_; ++i)
                data_[i] = qFromLittleEndian(data_[i]);
        }
        start_ = units_ > 0 && data_[0] == 0xFEFF ? 1 : 0;
        return true;
    }
    QStringView text() const { return QStringView(data_.get() + start_, units_ - start_); }

private:
    std::unique_ptr<char16_t[]> data_;
    qsizetype capacity_ = 0;
    qsizetype units_ = 0;
    qsizetype start_ = 0;
};

} // namespace

BookSearch SearchWordBookText(QStringView text, int fieldIndex, QStringView storedText,
                              const std::atomic<bool> *cancel) {
    BookSearch out;
    if (fieldIndex < 0 || fieldIndex >= SearchFieldCount || storedText.isEmpty())
        return out;
    const char16_t *needle = storedText.utf16();
    const qsizetype needleSize = storedText.size();
    const char16_t *begin = text.utf16();
    const char16_t *end = begin + text.size();

    // Most books do not hold the text at all: one pass over the units settles them.
    const char16_t *hit = FindText(begin, end, needle, needleSize);
    if (hit == end)
        return out;

    LineCursor lines(begin, end);
    QStringView line;
    for (int k = 0; k < 3; ++k) {
        if (!lines.next(line))
            return out; // fewer than three lines: not a word book
        if (k == 0)
            out.book.title = line.toString();
    }
    StoredWordFields fields;
    QStringList storage;
    int number = 0;
    int walked = 0;
    while (lines.next(line)) {
        if (cancel && ++walked % CancelCheckLines == 0 && cancel->load(std::memory_order_relaxed))
            return BookSearch{};
        const char16_t *lineEnd = line.utf16() + line.size();
        if (hit < line.utf16()) { // the last hit was in the header: find the first one below it
            hit = FindText(line.utf16(), end, needle, needleSize);
            if (hit == end)
                break;
        }
        // Every word line counts, so that the number is the one the word list shows, but only the line that holds
        // the text is cut into fields.
        if (hit >= lineEnd) {
            number += isWordLine(line);
            continue;
        }
        if (SplitWordLine(line, fields, storage)) {
            ++number;
            const QStringView field = fields[size_t(fieldIndex)];
            const bool exact = field == storedText;
            if (exact || field.contains(storedText)) {
                SearchHit h;
                h.number = number;
                h.exact = exact;
                h.offset = out.book.lines.size();
                h.length = line.size();
                out.book.lines += line;
                out.hits.append(h);
            }
        }
        hit = FindText(lineEnd, end, needle, needleSize);
        if (hit == end)
            break;
    }
    if (out.hits.isEmpty())
        out.book = SearchedBook{};
    return out;
}

QStringList WordBookFilesOf(const QString &folder) {
    if (folder.isEmpty())
        return {};
    const QDir dir(folder);
    if (!dir.exists())
        return {};
    return dir.entryList({u"*.utx"_s}, QDir::Files, QDir::Unsorted);
}

WordSearchResults SearchWords(const QString &folder, int fieldIndex, const QString &text, SearchProgress *progress,
                              int threads) {
    WordSearchResults results;
    results.folder = folder;
    results.fieldIndex = fieldIndex;
    results.text = text;
    const QString stored = StoredFieldText(text);
    // A NUL ends a word book's text, so no field can hold one.
    if (text.isEmpty() || fieldIndex < 0 || fieldIndex >= SearchFieldCount || stored.contains(QChar(u'\0')))
        return results;

    const QStringList files = WordBookFilesOf(folder);
    const int fileCount = int(files.size());
    if (progress)
        progress->filesTotal = fileCount;
    std::atomic<bool> noCancel{false};
    const std::atomic<bool> *cancel = progress ? &progress->cancel : &noCancel;

    std::vector<BookSearch> perFile(static_cast<size_t>(fileCount));
    std::atomic<int> nextFile{0};
    std::atomic<int> filesRead{0};
    auto work = [&] {
        FileBuffer buffer;
        for (;;) {
            if (cancel->load(std::memory_order_relaxed))
                return;
            const int i = nextFile.fetch_add(1);
            if (i >= fileCount)
                return;
            if (buffer.read(folder + u'/' + files[i])) {
                perFile[size_t(i)] = SearchWordBookText(buffer.text(), fieldIndex, stored, cancel);
                filesRead.fetch_add(1, std::memory_order_relaxed);
            }
            if (progress) {
                progress->wordsFound.fetch_add(int(perFile[size_t(i)].hits.size()), std::memory_order_relaxed);
                progress->filesDone.fetch_add(1, std::memory_order_relaxed);
            }
        }
    };

    int threadCount = threads > 0 ? threads : qMin(int(std::thread::hardware_concurrency()), MaxSearchThreads);
    threadCount = qBound(1, threadCount, qMax(1, fileCount));
    std::vector<std::thread> helpers;
    for (int k = 1; k < threadCount; ++k) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error &) {
            break; // fewer threads: the others take the files
        }
    }
    work();
    for (std::thread &t : helpers)
        t.join();

    if (cancel->load()) {
        results.cancelled = true;
        return results;
    }
    results.filesSearched = filesRead.load();
    // Exact matches go to the top as they are found, so they stand in the reverse of the order found; the others
    // follow in the order found.
    QList<SearchHit> exact;
    QList<SearchHit> partial;
    for (int i = 0; i < fileCount; ++i) {
        BookSearch &found = perFile[size_t(i)];
        if (found.hits.isEmpty())
            continue;
        const int book = int(results.books_.size());
        found.book.fileName = files[i];
        results.books_.append(std::move(found.book));
        for (SearchHit h : std::as_const(found.hits)) {
            h.book = book;
            (h.exact ? exact : partial).append(h);
        }
    }
    std::reverse(exact.begin(), exact.end());
    results.hits_ = std::move(exact);
    results.hits_.append(partial);
    return results;
}

} // namespace varnix
