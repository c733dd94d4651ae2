// The word search: which words a search finds in one book and in what order, how found words are numbered, the
// order across books, a comparison with a plain reading of random books, and the runner that searches on a thread.

#include "core/ULib.h"
#include "tests/wordbook/WordBookTestSupport.h"
#include "wordbook/SearchWords.h"
#include "wordbook/WordSearchRunner.h"

#include <QDir>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {

// A word book's three header lines: title, group and an empty third line. Word lines start on the
// fourth line, index 3.
const QString kHeader = u"単語帳\r\nグループ\r\n\r\n"_s;

// A word line from a foreign word and a Japanese meaning (fields as they stand in the file), and one with a note.
QString W(const QString &foreign, const QString &japanese = QString(), const QString &note = QString(),
          const QString &sound = QString()) {
    // Fields are passed as the file stores them, for example quotes already written as "#$22", so
    // wordLine does not have to convert them.
    return wordLine({foreign, QString(), QString(), japanese, note, sound, QString()});
}

// "N|foreign" for each result, "*N|foreign" for an exact match.
QStringList describe(const WordSearchResults &r) {
    QStringList out;
    for (qsizetype i = 0; i < r.size(); ++i)
        out.append(r.numberText(i) + u'|' + r.word(i).foreignWord);
    return out;
}

// Indexes 0 to 5 follow the word fields. Any other index returns the sound file, so the text
// colour is never chosen.
QString fieldOf(const WordEntry &w, int index) {
    switch (index) {
    case 0: return w.foreignWord;
    case 1: return w.phoneticSymbols;
    case 2: return w.phoneticKana;
    case 3: return w.japanese;
    case 4: return w.note;
    default: return w.soundFile;
    }
}

} // namespace

class TestSearchWords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void oneBook_data();
    void oneBook();
    void foundWordCarriesTheWholeWord();
    void orderAcrossBooksAndBooksByFile();
    void agreesWithReadingEveryBook();
    void runnerDeliversOnlyTheNewestSearch();
    void runnerCanBeDroppedWhileSearching();
};

void TestSearchWords::oneBook_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("withMark");

    const QString crlf = u"\r\n"_s;
    QTest::newRow("exact above partial") << kHeader + W(u"a"_s, u"こんにちは、皆さん"_s) + crlf +
                                                W(u"b"_s, u"こんにちは"_s) + crlf
                                         << 3 << u"こんにちは"_s << QStringList{u"*2|b"_s, u"1|a"_s} << true;
    // Exact matches come first, newest first (c, 3, before a, 1). Partial matches follow in the
    // order found (b, then d).
    QTest::newRow("exact matches in the reverse of the order found")
        << kHeader + W(u"a"_s, u"水"_s) + crlf + W(u"b"_s, u"水色"_s) + crlf + W(u"c"_s, u"水"_s) + crlf +
               W(u"d"_s, u"お水"_s) + crlf
        << 3 << u"水"_s << QStringList{u"*3|c"_s, u"*1|a"_s, u"2|b"_s, u"4|d"_s} << true;
    QTest::newRow("case-sensitive: Apple")
        << kHeader + W(u"Apple"_s) + crlf + W(u"apple"_s) + crlf + W(u"pineApple"_s) + crlf << 0 << u"Apple"_s
        << QStringList{u"*1|Apple"_s, u"3|pineApple"_s} << true;
    QTest::newRow("case-sensitive: APPLE finds nothing")
        << kHeader + W(u"Apple"_s) + crlf + W(u"apple"_s) + crlf << 0 << u"APPLE"_s << QStringList{} << true;
    // A typed quote is compared as the stored "#$22", so the search matches the file's escaped
    // text.
    QTest::newRow("a double quote matches its stored #$22") << kHeader + W(u"a"_s, u"彼は#$22はい#$22と言った"_s) + crlf
                                                            << 3 << u"\"はい\""_s << QStringList{u"1|a"_s} << true;
    QTest::newRow("a line break matches its stored #$0D")
        << kHeader + W(u"a"_s, QString(), u"一行目#$0D二行目"_s) + crlf << 4 << u"一行目\r\n二行目"_s
        << QStringList{u"*1|a"_s} << true;
    QTest::newRow("a lone LF matches #$0D too") << kHeader + W(u"a"_s, QString(), u"一行目#$0D二行目"_s) + crlf << 4
                                                << u"行目\n二"_s << QStringList{u"1|a"_s} << true;
    // A typed "#$0D" is searched literally and finds only the note that holds a stored line break.
    QTest::newRow("#$0D typed finds notes of several lines")
        << kHeader + W(u"a"_s, QString(), u"一行#$0D二行"_s) + crlf + W(u"b"_s, QString(), u"一行"_s) + crlf << 4
        << u"#$0D"_s << QStringList{u"1|a"_s} << true;
    // The six-field line and the empty line get no number, so b is word 2, as the word book reader
    // counts.
    QTest::newRow("malformed and empty lines are not counted")
        << kHeader + W(u"a"_s, u"x"_s) + crlf + u"\"a\",\"b\",\"c\",\"d\",\"e\",\"f\""_s + crlf + crlf +
               W(u"b"_s, u"目当て"_s) + crlf
        << 3 << u"目当て"_s << QStringList{u"*2|b"_s} << true;
    QTest::newRow("a malformed line holding the text is skipped")
        << kHeader + u"\"目当て\",\"\",\"\",\"目当て\",\"\",\"\""_s + crlf + W(u"b"_s, u"目当て"_s) + crlf << 3
        << u"目当て"_s << QStringList{u"*1|b"_s} << true;
    // The first three lines are never searched, even when they hold the text.
    QTest::newRow("header lines are not words")
        << u"目当て\r\n目当て\r\n目当て\r\n"_s + W(u"b"_s, u"他"_s) + crlf << 3 << u"目当て"_s << QStringList{} << true;
    // A file of fewer than three lines is not a word book, so its word-shaped line is not
    // searched.
    QTest::newRow("two lines are no word book")
        << u"単語帳\r\n"_s + W(u"a"_s, u"目当て"_s) + crlf << 3 << u"目当て"_s << QStringList{} << true;
    QTest::newRow("three lines are an empty word book")
        << u"単語帳\r\nグループ\r\n目当て"_s << 3 << u"目当て"_s << QStringList{} << true;
    // An empty search finds nothing, even though b's Japanese field is empty and would match it
    // exactly.
    QTest::newRow("empty text finds nothing")
        << kHeader + W(u"a"_s, u"x"_s) + crlf + W(u"b"_s, QString()) + crlf << 3 << QString() << QStringList{} << true;
    QTest::newRow("only the chosen field") << kHeader + W(u"a"_s, u"目当て"_s) + crlf + W(u"目当て"_s, u"z"_s) + crlf
                                           << 0 << u"目当て"_s << QStringList{u"*2|目当て"_s} << true;
    QTest::newRow("several occurrences in one line give one word")
        << kHeader + W(u"abab"_s, u"ab"_s) + crlf << 0 << u"ab"_s << QStringList{u"1|abab"_s} << true;
    // An unquoted line still counts when it cuts into seven fields.
    QTest::newRow("a hand-edited line without quotes")
        << kHeader + u"a,b,c,d,e,f,g"_s + crlf << 0 << u"a"_s << QStringList{u"*1|a"_s} << true;
    // Everything after the NUL is ignored, so b is never found.
    QTest::newRow("a NUL ends the text") << kHeader + W(u"a"_s, u"目当て"_s) + crlf + QChar(u'\0') +
                                                W(u"b"_s, u"目当て"_s) + crlf
                                         << 3 << u"目当て"_s << QStringList{u"*1|a"_s} << true;
    // The first three line ends are a lone CR, a lone LF and a lone CR. The last word has no line
    // end at all.
    QTest::newRow("lone CR and lone LF end lines, the last line needs no break")
        << u"単語帳\rグループ\n\r"_s + W(u"a"_s, u"x"_s) + u"\n"_s + W(u"b"_s, u"目当て"_s) + u"\r"_s +
               W(u"c"_s, u"目当て"_s)
        << 3 << u"目当て"_s << QStringList{u"*3|c"_s, u"*2|b"_s} << true;
    QTest::newRow("no byte-order mark") << kHeader + W(u"a"_s, u"目当て"_s) + crlf << 3 << u"目当て"_s
                                        << QStringList{u"*1|a"_s} << false;
    // Only field 5, the sound file, is searched, so b's Japanese "a01.mp3" does not match.
    QTest::newRow("sound file field") << kHeader + W(u"a"_s, QString(), QString(), u"a01.mp3"_s) + crlf +
                                             W(u"b"_s, u"a01.mp3"_s) + crlf
                                      << 5 << u".mp3"_s << QStringList{u"1|a"_s} << true;
}

// Each case runs with one and with two threads, and both must give the same ordered results, not
// cancelled.
void TestSearchWords::oneBook() {
    QFETCH(QString, text);
    QFETCH(int, field);
    QFETCH(QString, search);
    QFETCH(QStringList, expected);
    QFETCH(bool, withMark);

    QTemporaryDir dir;
    // withMark decides whether the UTF-16LE text is written with a byte-order mark.
    QVERIFY(writeBytes(dir.filePath(u"book.utx"_s), utf16le(text, withMark)));
    for (int threads : {1, 2}) {
        const WordSearchResults r = SearchWords(dir.path(), field, search, nullptr, threads);
        QCOMPARE(describe(r), expected);
        QVERIFY(!r.cancelled);
    }
}

void TestSearchWords::foundWordCarriesTheWholeWord() {
    QTemporaryDir dir;
    const QString line = wordLine({u"안녕#$0D하세요"_s, u"an.njʌŋ"_s, u"アンニョン"_s, u"彼は#$22はい#$22"_s,
                                   u"備考#$0D二行目"_s, u"a.mp3"_s, u"#FF0000"_s});
    QVERIFY(writeBook(dir.path(), u"b.utx"_s, u"題"_s, QString(), {}));
    // The file is then replaced by raw text, so the fields stand exactly as written in line, with
    // "#$22" and "#$0D".
    QVERIFY(writeBytes(dir.filePath(u"b.utx"_s), utf16le(kHeader + line + u"\r\n"_s)));
    const WordSearchResults r = SearchWords(dir.path(), 1, u"an.njʌŋ"_s);
    QCOMPARE(r.size(), 1);
    const WordEntry w = r.word(0);
    // As the word list holds it: quotes real, line breaks still "#$0D", the colour as stored.
    QCOMPARE(w.foreignWord, u"안녕#$0D하세요"_s);
    QCOMPARE(w.japanese, u"彼は\"はい\""_s);
    QCOMPARE(w.note, u"備考#$0D二行目"_s);
    QCOMPARE(w.textColor, u"#FF0000"_s);
    // The title comes from the file's first line, "単語帳", not from the "題" given to writeBook,
    // which shows that the replaced file is the one searched.
    QCOMPARE(r.bookOf(0).title, u"単語帳"_s);
    QCOMPARE(r.bookOf(0).fileName, u"b.utx"_s);
    QCOMPARE(r.numberText(0), u"*1"_s);
}

void TestSearchWords::orderAcrossBooksAndBooksByFile() {
    QTemporaryDir dir;
    // Two books share a title; each holds one exact and one partial match. Files that are not word books are not
    // read, nor is a folder named like one.
    for (const QString &name : {u"a.utx"_s, u"b.utx"_s, u"c.utx"_s}) {
        QVERIFY(writeBook(dir.path(), name, name == u"c.utx"_s ? u"別"_s : u"同じ題"_s, QString(),
                          {simpleWord(name + u"-partial"_s, u"水色"_s), simpleWord(name + u"-exact"_s, u"水"_s)}));
    }
    QVERIFY(writeBook(dir.path(), u"other.txt"_s, u"同じ題"_s, QString(), {simpleWord(u"x"_s, u"水"_s)}));
    QVERIFY(QDir(dir.path()).mkdir(u"sub.utx"_s));

    // Only the three .utx files count: other.txt is not a word book and the folder sub.utx is not
    // a file.
    const QStringList files = WordBookFilesOf(dir.path());
    QCOMPARE(files.size(), 3);
    QStringList expected;
    // The expected results list each book's exact match (word 2) in reverse file order, then each
    // partial match (word 1) in file order. Books that share a title are kept apart.
    for (auto it = files.crbegin(); it != files.crend(); ++it)
        expected.append(u"*2|"_s + *it + u"-exact"_s);
    for (const QString &f : files)
        expected.append(u"1|"_s + f + u"-partial"_s);

    for (int threads : {1, 3}) {
        const WordSearchResults r = SearchWords(dir.path(), 3, u"水"_s, nullptr, threads);
        QCOMPARE(describe(r), expected);
        QCOMPARE(r.filesSearched, 3);
        for (qsizetype i = 0; i < r.size(); ++i)
            QVERIFY(r.word(i).foreignWord.startsWith(r.bookOf(i).fileName));
    }
}

// Random books of words the program writes, hand-edited lines and lines the reader skips, searched for texts taken
// from them: the results must be what cutting every line by the comma-text rule and comparing the stored field
// gives, numbered as the word book reader numbers its words.
void TestSearchWords::agreesWithReadingEveryBook() {
    // A fixed seed makes every run build the same books and needles.
    QRandomGenerator rng(20240515);
    // Quotes, blanks, "#" and "$" are mixed in so that escaping and field splitting are exercised.
    const QStringList pieces = {u"水"_s, u"みず"_s, u"물"_s, u"a"_s, u"Ab"_s, u"\""_s, u" "_s, u"、"_s, u"#"_s, u"$"_s};
    auto randomText = [&](int maxPieces) {
        QString s;
        const int n = int(rng.bounded(maxPieces + 1));
        for (int i = 0; i < n; ++i)
            s += pieces[int(rng.bounded(int(pieces.size())))];
        return s;
    };
    QTemporaryDir dir;
    QStringList needles;
    for (int b = 0; b < 12; ++b) {
        QString text = u"題%1\r\n\r\n\r\n"_s.arg(b % 4); // titles repeat
        for (int l = 0; l < 60; ++l) {
            // Kind 0 writes an empty line, kind 1 writes a three-field line the reader skips, kind
            // 2 writes a program-written line edited by hand, and kinds 3 to 9 write well-formed
            // lines.
            const int kind = int(rng.bounded(10));
            if (kind == 0) {
                text += u"\r\n"_s; // an empty line
            } else if (kind == 1) {
                text += u"\"a\",\"b\",\"c\""_s + (rng.bounded(2) ? u"\r\n"_s : u"\n"_s); // three fields
            } else {
                WordEntry w{randomText(3), randomText(2), randomText(2), randomText(3),
                            randomText(2), randomText(1), QString()};
                if (rng.bounded(4) == 0)
                    w.note += u"#$0D"_s + randomText(2);
                QString line = FormatWordLine(w);
                if (kind == 2) {
                    // A hand-edited line: a quote, comma or blank put in, or a character taken out. Some of these
                    // still give seven fields, most do not.
                    const int at = int(rng.bounded(int(line.size())));
                    if (rng.bounded(3) == 0)
                        line.remove(at, 1);
                    else
                        line.insert(at, QStringList{u"\""_s, u","_s, u" "_s, u"\"\""_s}[int(rng.bounded(4))]);
                }
                text += line + u"\r\n"_s;
                if (rng.bounded(8) == 0)
                    needles.append(fieldOf(w, int(rng.bounded(6))).left(int(rng.bounded(1, 4))));
            }
        }
        QVERIFY(writeBytes(dir.filePath(u"b%1.utx"_s.arg(b)), utf16le(text)));
    }
    // Empty needles are dropped because an empty search finds nothing. Duplicates would only
    // repeat a check.
    needles.removeAll(QString());
    needles.removeDuplicates();
    QVERIFY(needles.size() > 10);

    const QStringList files = WordBookFilesOf(dir.path());
    for (const QString &needle : std::as_const(needles)) {
        const int field = int(rng.bounded(6));
        // The needle is converted to its stored form, so the raw fields can be compared as they
        // stand in the file.
        const QString stored = EscapeQuotes(needle);
        QStringList exact;
        QStringList partial;
        for (const QString &file : files) {
            // Each line cut by the comma-text rule, the field compared as it stands in the file; the number counts
            // the lines that give seven fields, and must name the same word in the reader's book.
            const std::optional<WordBook> book = ReadWordBook(dir.path(), file);
            QVERIFY(book);
            // Lines from index 3 on are word lines. This split treats only CR LF and LF as line
            // ends, which covers everything the generator writes.
            const QStringList lines =
                DecodeWordBookText(readBytes(dir.filePath(file))).split(QRegularExpression(u"\r\n|\n"_s));
            int number = 0;
            for (int l = 3; l < lines.size(); ++l) {
                const QStringList fields = SplitCommaText(lines[l]);
                if (fields.size() != WordFieldCount)
                    continue;
                ++number;
                const QString row = file + u':' + QString::number(number) + u':' + book->words[number - 1].foreignWord;
                if (fields[field] == stored)
                    exact.prepend(u'*' + row);
                else if (fields[field].contains(stored))
                    partial.append(row);
            }
            // The reader's word count must equal the number of seven-field lines, so number-1
            // indexes the same word in book->words.
            QCOMPARE(number, book->words.size());
        }
        for (int threads : {1, 3}) {
            const WordSearchResults r = SearchWords(dir.path(), field, needle, nullptr, threads);
            QStringList got;
            for (qsizetype i = 0; i < r.size(); ++i)
                got.append((r.hit(i).exact ? u"*"_s : QString()) + r.bookOf(i).fileName + u':' +
                           QString::number(r.hit(i).number) + u':' + r.word(i).foreignWord);
            QCOMPARE(got, exact + partial);
        }
    }
}

// Sixty books of 400 words each, with the Japanese alternating between "偶数" and "偶数でない".
void TestSearchWords::runnerDeliversOnlyTheNewestSearch() {
    QTemporaryDir dir;
    QList<QStringList> words;
    for (int i = 0; i < 400; ++i)
        words.append(simpleWord(u"단어%1"_s.arg(i), i % 2 ? u"偶数でない"_s : u"偶数"_s));
    for (int b = 0; b < 60; ++b)
        QVERIFY(writeBook(dir.path(), u"b%1.utx"_s.arg(b), u"題"_s, QString(), words));

    WordSearchRunner runner;
    QSignalSpy finished(&runner, &WordSearchRunner::finished);
    QSignalSpy progressed(&runner, &WordSearchRunner::progressed);
    runner.start(dir.path(), 3, u"偶数でない"_s);
    // Starting again while the first search runs replaces it, so only the second search may
    // deliver results.
    runner.start(dir.path(), 3, u"偶数"_s); // replaces the first one
    QVERIFY(runner.isRunning());
    QTRY_COMPARE(finished.size(), 1);
    QVERIFY(!runner.isRunning());
    // The finished signal's first argument carries the WordSearchResults in a QVariant.
    const auto results = finished.at(0).at(0).value<WordSearchResults>();
    QCOMPARE(results.text, u"偶数"_s);
    // "偶数" matches both meanings: 200 exact and 200 partial matches in each of the 60 books. The
    // exact matches come first, so index 60*200 is the first partial match.
    QCOMPARE(results.size(), 60 * 400);
    QVERIFY(results.hit(0).exact);
    QVERIFY(!results.hit(60 * 200).exact);
    // The last progress report tells the whole folder and the whole count.
    QVERIFY(!progressed.isEmpty());
    QCOMPARE(progressed.last().at(0).toInt(), 60);
    QCOMPARE(progressed.last().at(1).toInt(), 60);
    QCOMPARE(progressed.last().at(2).toInt(), 60 * 400);
    // The wait lets any late signal from the replaced search arrive. The count must still be one.
    QTest::qWait(50);
    QCOMPARE(finished.size(), 1);
}

void TestSearchWords::runnerCanBeDroppedWhileSearching() {
    QTemporaryDir dir;
    QList<QStringList> words;
    for (int i = 0; i < 2000; ++i)
        words.append(simpleWord(u"단어%1"_s.arg(i), u"意味"_s));
    for (int b = 0; b < 20; ++b)
        QVERIFY(writeBook(dir.path(), u"b%1.utx"_s.arg(b), u"題"_s, QString(), words));
    auto runner = std::make_unique<WordSearchRunner>();
    QSignalSpy finished(runner.get(), &WordSearchRunner::finished);
    runner->start(dir.path(), 3, u"意味"_s);
    // Destroying the runner mid-search must not later deliver a finished signal.
    runner.reset(); // the window closed mid-search
    QTest::qWait(50);
    QCOMPARE(finished.size(), 0);

    WordSearchRunner second;
    QSignalSpy done(&second, &WordSearchRunner::finished);
    second.start(dir.path(), 3, u"意味"_s);
    // cancel() stops the runner at once: it is no longer running and no finished signal follows.
    second.cancel();
    QVERIFY(!second.isRunning());
    QTest::qWait(50);
    QCOMPARE(done.size(), 0);
}

QTEST_GUILESS_MAIN(TestSearchWords)
#include "tst_searchwords.moc"
