// The word book file: reading lines and fields, the summary the menu lists, writing and reading back, the
// installation's sample books, and a write that fails.

#include "core/TextCodec.h"
#include "tests/support/TestFolders.h"
#include "tests/wordbook/WordBookTestSupport.h"
#include "wordbook/WordBookFile.h"

#include <QDir>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {

// Fields in the order a word line stores them: foreign word, phonetic symbols, kana, Japanese,
// note, sound file, colour; read joins them with "|" to match the row data.
QStringList fieldsOf(const WordEntry &w) {
    return {w.foreignWord, w.phoneticSymbols, w.phoneticKana, w.japanese, w.note, w.soundFile, w.textColor};
}

// Three header lines: title, group and an empty sound folder line.
const QString header = u"タイトル\r\nグループ\r\n\r\n"_s;

} // namespace

class TestWordBookFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void read_data();
    void read();
    void bytesWithoutMarkAndOtherEncodings_data();
    void bytesWithoutMarkAndOtherEncodings();
    void writesTheFormat();
    void roundTripOfEveryField();
    void unsafeCharactersCannotBreakTheFile();
    void createAndSummary();
    void sampleBooks();
    void failedWriteIsReported();
    void skippedLinesAreKeptAside_data();
    void skippedLinesAreKeptAside();
    void noCopyNoRewrite();
};

// Each case: the file's text (a UTF-16 file with the mark), whether it is a word book, the words the reader keeps
// (fields as WordEntry holds them, separated by "|"), and the count the menu shows.
void TestWordBookFile::read_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isBook");
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("menuCount");

    // The note keeps "#$0D" as text; the reader does not turn it into a line break.
    QTest::newRow("the example line")
        << header +
               u"\"안녕하세요\",\"\",\"アンニョンハセヨ\",\"こんにちは\",\"丁寧な挨拶#$0D朝でも夜でも\",\"\",\"#FF0000\"\r\n"_s
        << true << QStringList{u"안녕하세요||アンニョンハセヨ|こんにちは|丁寧な挨拶#$0D朝でも夜でも||#FF0000"_s} << 1;
    // "#$22" becomes a quote in the first six fields, at any position in the field.
    QTest::newRow("quote escape in fields 1 to 6")
        << header + u"\"a#$22\",\"b\",\"c\",\"彼は#$22はい#$22と言った\",\"e\",\"#$22f\",\"\"\r\n"_s << true
        << QStringList{u"a\"|b|c|彼は\"はい\"と言った|e|\"f|"_s} << 1;
    // The seventh field, the colour, is left as written, so "#$22" stays.
    QTest::newRow("colour field not unescaped")
        << header + u"\"a\",\"\",\"\",\"\",\"\",\"\",\"#$22\"\r\n"_s << true << QStringList{u"a||||||#$22"_s} << 1;
    // A doubled quote inside quotes reads as one quote.
    QTest::newRow("doubled quotes inside a quoted field")
        << header + u"\"a\"\"b\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"_s << true << QStringList{u"a\"b||||||"_s} << 1;
    // The reader does not check colours: lower-case hex and a colour name both stay as written.
    QTest::newRow("invalid colour kept verbatim")
        << header + u"\"a\",\"\",\"\",\"\",\"\",\"\",\"#ff0000\"\r\n\"b\",\"\",\"\",\"\",\"\",\"\",\"red\"\r\n"_s
        << true << QStringList{u"a||||||#ff0000"_s, u"b||||||red"_s} << 2;
    // The header lines "t", "g" and "s" end with LF, CR and LF; word lines may likewise end with a
    // lone CR or LF.
    QTest::newRow("lone LF and lone CR end lines")
        << u"t\ng\rs\n\"a\",\"\",\"\",\"\",\"\",\"\",\"\"\r\"b\",\"\",\"\",\"\",\"\",\"\",\"\"\n"_s << true
        << QStringList{u"a||||||"_s, u"b||||||"_s} << 2;
    // The last line counts without a final break.
    QTest::newRow("last line without a line break")
        << header + u"\"a\",\"\",\"\",\"\",\"\",\"\",\"\""_s << true << QStringList{u"a||||||"_s} << 1;
    // Fewer than three lines is not a word book; the menu count -1 is then never compared.
    QTest::newRow("two lines: not a word book") << u"t\r\ng\r\n"_s << false << QStringList{} << -1;
    QTest::newRow("two lines and an empty third without break") << u"t\r\ng"_s << false << QStringList{} << -1;
    QTest::newRow("three lines: an empty word book") << header << true << QStringList{} << 0;
    // Three header lines and no words make an empty book, even when the third ends the text
    // without a break.
    QTest::newRow("three lines, the last without a break") << u"t\r\ng\r\ns"_s << true << QStringList{} << 0;
    // The menu counts the empty last line, giving 2, while the reader keeps one word.
    QTest::newRow("trailing empty line counted by the menu only")
        << header + u"\"a\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n\r\n"_s << true << QStringList{u"a||||||"_s} << 2;
    QTest::newRow("unquoted line") << header + u"a,b,c,d,e,f,g\r\n"_s << true << QStringList{u"a|b|c|d|e|f|g"_s} << 1;
    // A line of six fields is skipped by the reader but still counted by the menu.
    QTest::newRow("six fields skipped")
        << header + u"\"a\",\"b\",\"c\",\"d\",\"e\",\"f\"\r\n\"x\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"_s << true
        << QStringList{u"x||||||"_s} << 2;
    QTest::newRow("eight fields skipped")
        << header + u"\"a\",\"b\",\"c\",\"d\",\"e\",\"f\",\"g\",\"h\"\r\n"_s << true << QStringList{} << 1;
    // A trailing comma makes a seventh, empty field, so the line is kept.
    QTest::newRow("comma at the end gives an empty seventh field")
        << header + u"\"a\",\"b\",\"c\",\"d\",\"e\",\"f\",\r\n"_s << true << QStringList{u"a|b|c|d|e|f|"_s} << 1;
    // Blanks outside quotes are dropped, blanks inside are kept.
    QTest::newRow("blanks between fields")
        << header + u" \"a\" , \"b c\",\"\",\"\",\"\",\"\",\"\"\r\n"_s << true << QStringList{u"a|b c|||||"_s} << 1;
    // "a"x yields a and x as two fields, so the line has seven fields in all and is kept.
    QTest::newRow("text after a closing quote starts a new field")
        << header + u"\"a\"x,\"\",\"\",\"\",\"\",\"\"\r\n"_s << true << QStringList{u"a|x|||||"_s} << 1;
    // Text after a NUL is ignored by the reader and by the menu count.
    QTest::newRow("a NUL ends the text") << header + u"\"a\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"_s + QChar(u'\0') +
                                                u"\"b\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"_s
                                         << true << QStringList{u"a||||||"_s} << 1;
    // The NUL ends the text after two header lines, so this is not a book.
    QTest::newRow("a NUL inside the header")
        << u"t\r\ng"_s + QChar(u'\0') + u"\r\n\r\n"_s << false << QStringList{} << -1;
}

void TestWordBookFile::read() {
    QFETCH(QString, text);
    QFETCH(bool, isBook);
    QFETCH(QStringList, words);
    QFETCH(int, menuCount);
    // The default writes UTF-16LE with the byte order mark.
    const QByteArray bytes = utf16le(text);

    // The book goes through text decoding while the summary reads the bytes itself; both paths
    // must agree on whether this is a book and on title and group.
    const std::optional<WordBook> book = ParseWordBook(DecodeWordBookText(bytes));
    const std::optional<WordBookSummary> summary = ParseWordBookSummary(bytes);
    QCOMPARE(book.has_value(), isBook);
    QCOMPARE(summary.has_value(), isBook);
    // Nothing more to check for a non-book.
    if (!isBook)
        return;
    QStringList got;
    for (const WordEntry &w : book->words)
        got.append(fieldsOf(w).join(u'|'));
    QCOMPARE(got, words);
    QCOMPARE(summary->lineCount, menuCount);
    QCOMPARE(summary->title, book->title);
    QCOMPARE(summary->group, book->group);

    // The same through the files the program reads.
    TestHome home;
    const QString folder = home.path(u"books"_s);
    QDir().mkpath(folder);
    QVERIFY(writeBytes(folder + u"/b.utx"_s, bytes));
    const std::optional<WordBook> fromFile = ReadWordBook(folder, u"b.utx"_s);
    QVERIFY(fromFile);
    // fileName comes from the name asked for.
    QCOMPARE(fromFile->fileName, u"b.utx"_s);
    QCOMPARE(fromFile->words, book->words);
    const std::optional<WordBookSummary> fileSummary = ReadWordBookSummary(folder, u"b.utx"_s);
    QVERIFY(fileSummary);
    QCOMPARE(fileSummary->fileName, u"b.utx"_s);
    // The summary read from file gives the same menu count as the one parsed from bytes.
    QCOMPARE(fileSummary->lineCount, menuCount);
}

void TestWordBookFile::bytesWithoutMarkAndOtherEncodings_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("words"); // -1: not a word book
    const QString text = u"題\r\n組\r\n\r\n\"가\",\"\",\"\",\"か\",\"\",\"\",\"\"\r\n"_s;
    QTest::newRow("UTF-16 with the mark") << utf16le(text, true) << 1;
    // Bytes without the mark are still read as UTF-16LE.
    QTest::newRow("UTF-16 without the mark") << utf16le(text, false) << 1;
    // UTF-8 read as UTF-16 pairs bytes into wrong characters and yields no usable word.
    QTest::newRow("UTF-8") << text.toUtf8() << -1;
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF") + text.toUtf8() << -1;
    // Code page 932 cannot hold Hangul, so this row's foreign word is kana; value() takes the
    // encoded bytes.
    QTest::newRow("code page 932")
        << CodePage::encode(932, u"題\r\n組\r\n\r\n\"か\",\"\",\"\",\"か\",\"\",\"\",\"\"\r\n"_s).value() << -1;
    // A trailing odd byte is ignored and the word still reads.
    QTest::newRow("odd number of bytes") << utf16le(text) + QByteArray("x") << 1;
    // An empty file, or one holding only the mark, has no lines and is not a book.
    QTest::newRow("empty file") << QByteArray() << -1;
    QTest::newRow("only the mark") << QByteArray("\xFF\xFE") << -1;
}

void TestWordBookFile::bytesWithoutMarkAndOtherEncodings() {
    // A file in another encoding is read as UTF-16 all the same: no crash, no usable words.
    QFETCH(QByteArray, bytes);
    QFETCH(int, words);
    const std::optional<WordBook> book = ParseWordBook(DecodeWordBookText(bytes));
    const std::optional<WordBookSummary> summary = ParseWordBookSummary(bytes);
    if (words < 0) {
        // Either not a book or a book without words; the summary must agree only on whether it is
        // a book.
        QVERIFY(!book || book->words.isEmpty());
        QCOMPARE(summary.has_value(), book.has_value());
        return;
    }
    QVERIFY(book);
    QCOMPARE(book->title, u"題"_s);
    QCOMPARE(book->words.size(), words);
    // The first word is the line after the three header lines.
    QCOMPARE(book->words.first().foreignWord, u"가"_s);
}

void TestWordBookFile::writesTheFormat() {
    WordBook book;
    book.fileName = u"x.utx"_s;
    book.title = u"あいさつ"_s;
    // An empty group makes the file's second line empty.
    book.group = QString();
    book.soundFolder = u"/snd"_s;
    book.words.append({u"안녕하세요"_s, QString(), u"アンニョンハセヨ"_s, u"こんにちは"_s,
                       u"丁寧な挨拶#$0D朝でも夜でも"_s, QString(), u"#FF0000"_s});
    book.words.append({u"a"_s, u"b"_s, u"c"_s, u"彼は\"はい\"と言った"_s, u"e"_s, u"f.mp3"_s, QString()});
    // Every field is quoted, empty ones included, and every line ends with CR LF.
    const QByteArray bytes = EncodeWordBook(book);
    // The meaning's quotes are written as "#$22", while the note's "#$0D" and the colour go out as
    // given.
    const QString expected =
        u"あいさつ\r\n\r\n/snd\r\n"
        u"\"안녕하세요\",\"\",\"アンニョンハセヨ\",\"こんにちは\",\"丁寧な挨拶#$0D朝でも夜でも\",\"\",\"#FF0000\"\r\n"
        u"\"a\",\"b\",\"c\",\"彼は#$22はい#$22と言った\",\"e\",\"f.mp3\",\"\"\r\n"_s;
    // utf16le puts the mark first, so the written bytes must start with it too.
    QCOMPARE(bytes, utf16le(expected));
}

void TestWordBookFile::roundTripOfEveryField() {
    WordBook book;
    book.fileName = u"r.utx"_s;
    // Title and group hold commas, quotes and edge blanks; header lines are stored as whole lines,
    // so they come back unchanged.
    book.title = u"Title, with \"quotes\" and blanks "_s;
    book.group = u" その他"_s;
    book.soundFolder = u"C:\\sounds"_s;
    book.words.append(
        {u"안녕#$0D하세요"_s, u"an.njʌŋ"_s, u"アンニョン"_s, u"\"はい\""_s, u"a, b, c"_s, u"s.mp3"_s, u"#00FF00"_s});
    // A word with every field empty.
    book.words.append({QString(), QString(), QString(), QString(), QString(), QString(), QString()});
    // Blanks, a tab, a lone comma, "#$" without a code, repeated "#$0D" and a lower-case colour
    // must all come back unchanged.
    book.words.append({u"  blanks  "_s, u"\t"_s, u","_s, u"#$"_s, u"#$0D#$0D"_s, u"x y.mp3"_s, u"#ff0000"_s});
    // A hand-edited colour with a quote in it survives too (doubled in the file).
    book.words.append({u"q"_s, QString(), QString(), QString(), QString(), QString(), u"a\"b"_s});

    TestHome home;
    const QString folder = home.path(u"books"_s);
    QDir().mkpath(folder);
    QString error;
    // The error text is printed when the write fails.
    QVERIFY2(WriteWordBookFile(folder + u"/r.utx"_s, book, &error), qPrintable(error));
    const QByteArray bytes = readBytes(folder + u"/r.utx"_s);
    QVERIFY(bytes.startsWith("\xFF\xFE"));
    // Every line ends with CR LF: no CR or LF stands alone.
    const QString text = DecodeWordBookText(bytes);
    QVERIFY(text.endsWith(u"\r\n"_s));
    // CR and LF each appear only inside CR LF pairs.
    QCOMPARE(text.count(u'\r'), text.count(u"\r\n"_s));
    QCOMPARE(text.count(u'\n'), text.count(u"\r\n"_s));
    // 3 header lines plus 4 words gives 7 line ends, so the last word line ends with one too.
    QCOMPARE(text.count(u"\r\n"_s), 3 + book.words.size());

    const std::optional<WordBook> back = ReadWordBook(folder, u"r.utx"_s);
    QVERIFY(back);
    // The whole book, fileName included, compares equal.
    QCOMPARE(*back, book);
}

void TestWordBookFile::unsafeCharactersCannotBreakTheFile() {
    // A line break or a NUL that reached a field by mistake must not cut the word in two or end the file: the line
    // break is stored as "#$0D" (how line breaks are held), a NUL is dropped, header line breaks are dropped.
    WordBook book;
    // The CR LF in the title is dropped, giving "ab".
    book.title = u"a\r\nb"_s;
    book.words.append(
        {u"x\r\ny"_s, QString(), QString(), u"j"_s + QChar(u'\0') + u"k"_s, u"n\ro"_s, QString(), QString()});
    book.words.append({u"second"_s, QString(), QString(), QString(), QString(), QString(), QString()});
    const std::optional<WordBook> back = ParseWordBook(DecodeWordBookText(EncodeWordBook(book)));
    QVERIFY(back);
    QCOMPARE(back->title, u"ab"_s);
    QCOMPARE(back->words.size(), 2);
    // The CR LF pair in a field becomes a single "#$0D", not two.
    QCOMPARE(back->words[0].foreignWord, u"x#$0Dy"_s);
    QCOMPARE(back->words[0].japanese, u"jk"_s);
    // A lone CR is stored as "#$0D" too.
    QCOMPARE(back->words[0].note, u"n#$0Do"_s);
    // The second word stays separate, so the break did not split the first line.
    QCOMPARE(back->words[1].foreignWord, u"second"_s);
}

void TestWordBookFile::createAndSummary() {
    TestHome home;
    const QString folder = home.path(u"books"_s);
    QDir().mkpath(folder);
    // The arguments are path, title, group and sound folder; the file holds just the three header
    // lines.
    QVERIFY(CreateWordBookFile(folder + u"/new.utx"_s, u"辞書（か）"_s, u"辞書"_s, QString()));
    QCOMPARE(readBytes(folder + u"/new.utx"_s), utf16le(u"辞書（か）\r\n辞書\r\n\r\n"_s));
    const std::optional<WordBookSummary> s = ReadWordBookSummary(folder, u"new.utx"_s);
    QVERIFY(s);
    // A new file counts 0 word lines.
    QCOMPARE(*s, (WordBookSummary{u"辞書（か）"_s, u"new.utx"_s, u"辞書"_s, 0}));
    // It replaces a file of the same name.
    QVERIFY(CreateWordBookFile(folder + u"/new.utx"_s, u"t"_s, QString(), u"/s"_s));
    // The empty group gives an empty second line and the sound folder fills the third.
    QCOMPARE(readBytes(folder + u"/new.utx"_s), utf16le(u"t\r\n\r\n/s\r\n"_s));
    // Missing files and folders give nothing.
    QVERIFY(!ReadWordBook(folder, u"none.utx"_s));
    QVERIFY(!ReadWordBookSummary(folder, u"none.utx"_s));
    QVERIFY(!ReadWordBook(folder, QString()));
    // Parent folders are not created, so a missing folder makes creation fail.
    QVERIFY(!CreateWordBookFile(folder + u"/no/such/folder/x.utx"_s, u"t"_s, QString(), QString()));
}

void TestWordBookFile::sampleBooks() {
    // The installation's sample books are read by the same reader: every word line is well formed, and writing
    // a sample back gives its bytes exactly.
    const QDir dist(QStringLiteral(VARNIX_DIST_DIR "/bookA"));
    // Only files, sorted by name, so failures show in a stable order.
    const QStringList files = dist.entryList({u"*.utx"_s}, QDir::Files, QDir::Name);
    QVERIFY(!files.isEmpty());
    for (const QString &file : files) {
        const std::optional<WordBook> book = ReadWordBook(dist.path(), file);
        QVERIFY2(book, qPrintable(file));
        const std::optional<WordBookSummary> summary = ReadWordBookSummary(dist.path(), file);
        QVERIFY(summary);
        QVERIFY2(!book->title.isEmpty(), qPrintable(file));
        QVERIFY2(!book->words.isEmpty(), qPrintable(file));
        // The menu count equals the word count, so no sample holds a skipped or trailing empty
        // line.
        QCOMPARE(summary->lineCount, book->words.size());
        for (const WordEntry &w : book->words) {
            QVERIFY2(!w.foreignWord.isEmpty(), qPrintable(file));
            QVERIFY2(w.textColor.isEmpty() || IsColorString(w.textColor), qPrintable(w.textColor));
        }
        // Byte-for-byte equality means each sample uses the writer's exact form: mark, quoting and
        // CR LF.
        QCOMPARE(EncodeWordBook(*book), readBytes(dist.filePath(file)));
    }
}

void TestWordBookFile::failedWriteIsReported() {
    TestHome home;
    // initFolders sets up the book and system folders the writer uses.
    home.initFolders();
    AppContext &ctx = home.context;
    Platform &platform = home.platform;
    WordBook book;
    book.fileName = u"b.utx"_s;
    book.title = u"t"_s;
    book.words.append({u"a"_s, {}, {}, {}, {}, {}, {}});

    // No book open: nothing is written and nothing is said.
    QVERIFY(WriteWordBook(ctx.folders, platform, ctx.wordbook.BackupChecked, WordBook{}));
    QVERIFY(home.platform.messages.isEmpty());

    QVERIFY(WriteWordBook(ctx.folders, platform, ctx.wordbook.BackupChecked, book));
    // The book lands in the current book folder under its fileName.
    QVERIFY(ReadWordBook(ctx.folders.CurrentBookFolder, u"b.utx"_s));

    // A folder that does not exist makes the write fail.
    ctx.folders.CurrentBookFolder = home.path(u"gone"_s); // a folder that is not there
    const WordBook before = book;
    QVERIFY(!WriteWordBook(ctx.folders, platform, ctx.wordbook.BackupChecked, book));
    // A failed write leaves the book value unchanged.
    QCOMPARE(book, before);
    QCOMPARE(home.platform.messages.size(), 1);
    QCOMPARE(home.platform.messages[0].kind, MessageKind::Warning);
    // One warning, starting with the failure text and giving the path tried.
    QVERIFY(home.platform.messages[0].text.startsWith(u"単語帳ファイルに書き込めませんでした。"_s));
    QVERIFY(home.platform.messages[0].text.contains(u"gone/b.utx"_s));
}

void TestWordBookFile::skippedLinesAreKeptAside_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("skipped");
    // One well-formed word line, placed around the broken ones.
    const QString word = wordLine(simpleWord(u"가"_s, u"か"_s));
    // A six-field line counts as skipped.
    QTest::newRow("six fields") << utf16le(header + word + u"\r\n\"a\",\"b\",\"c\",\"d\",\"e\",\"f\"\r\n"_s) << 1;
    // "broken" has one field and "\"x" opens a quote that never closes; both are skipped.
    QTest::newRow("two bad lines") << utf16le(header + u"broken\r\n"_s + word + u"\r\n\"x\r\n"_s) << 2;
    // The copy after the NUL counts as one skipped line.
    QTest::newRow("text after a NUL") << utf16le(header + word + QChar(0) + word + u"\r\n"_s) << 1;
    // Empty lines are not counted as skipped.
    QTest::newRow("only empty lines") << utf16le(header + u"\r\n"_s + word + u"\r\n\r\n"_s) << 0;
    // NULs at the end only end the text, so nothing is skipped.
    QTest::newRow("NULs at the end") << utf16le(header + word + u"\r\n"_s + QString(3, QChar(0))) << 0;
}

void TestWordBookFile::skippedLinesAreKeptAside() {
    // Lines the reader skipped would vanish with the next rewrite: before the first one, the file as it was goes
    // into the backup folder and the user is told once.
    QFETCH(QByteArray, file);
    QFETCH(int, skipped);
    // The count works on the raw bytes.
    QCOMPARE(CountSkippedWordLines(file), skipped);
    TestHome home;
    home.initFolders();
    AppContext &ctx = home.context;
    const QString path = ctx.folders.CurrentBookFolder + u"/あいさつ.utx"_s;
    QVERIFY(writeBytes(path, file));
    std::optional<WordBook> book = ReadWordBook(ctx.folders.CurrentBookFolder, u"あいさつ.utx"_s);
    QVERIFY(book);
    // The first write after reading is the one that may set the old file aside.
    book->words.append(WordEntry{u"나"_s, {}, {}, u"な"_s, {}, {}, {}});
    QVERIFY(WriteWordBook(ctx.folders, ctx.platform, ctx.wordbook.BackupChecked, *book));
    // A second write checks that the copy and the message are not made again.
    book->words.removeFirst();
    QVERIFY(WriteWordBook(ctx.folders, ctx.platform, ctx.wordbook.BackupChecked, *book));
    // After both writes the file holds exactly the current words, skipped lines gone.
    QCOMPARE(ReadWordBook(ctx.folders.CurrentBookFolder, u"あいさつ.utx"_s), book);

    // Backups go to a folder beside the system folder.
    const QString backup = ctx.folders.SysFolder + u"/../backup"_s;
    const QStringList copies = QDir(backup).entryList(QDir::Files);
    if (skipped == 0) {
        QVERIFY(copies.isEmpty());
        QVERIFY(home.platform.messages.isEmpty());
        return;
    }
    QCOMPARE(copies.size(), 1);
    // The copy is named after the book with a suffix after an underscore, keeping .utx.
    QVERIFY(copies[0].startsWith(u"あいさつ_"_s) && copies[0].endsWith(u".utx"_s));
    // It holds the file as read, not the rewritten one.
    QCOMPARE(readBytes(backup + u'/' + copies[0]), file);
    QCOMPARE(home.platform.messages.size(), 1);
    QCOMPARE(home.platform.messages[0].kind, MessageKind::Information);
    // One information message naming the copy.
    QVERIFY(home.platform.messages[0].text.contains(copies[0]));
}

void TestWordBookFile::noCopyNoRewrite() {
    // When the copy cannot be made, the file is not rewritten; the change stays on the screen only.
    TestHome home;
    home.initFolders();
    AppContext &ctx = home.context;
    const QString path = ctx.folders.CurrentBookFolder + u"/b.utx"_s;
    // One line that is not a word line, so a rewrite needs a backup copy first.
    const QByteArray original = utf16le(header + u"not a word\r\n"_s);
    QVERIFY(writeBytes(path, original));
    // A plain file at the backup folder's path keeps that folder from being made.
    QVERIFY(writeBytes(ctx.folders.SysFolder + u"/../backup"_s, "in the way"));
    std::optional<WordBook> book = ReadWordBook(ctx.folders.CurrentBookFolder, u"b.utx"_s);
    QVERIFY(book);
    book->words.append(WordEntry{u"나"_s, {}, {}, u"な"_s, {}, {}, {}});
    // The write reports failure because the copy could not be made.
    QVERIFY(!WriteWordBook(ctx.folders, ctx.platform, ctx.wordbook.BackupChecked, *book));
    // The book file keeps its original bytes.
    QCOMPARE(readBytes(path), original);
    QCOMPARE(home.platform.messages.size(), 1);
    // The user gets one warning.
    QCOMPARE(home.platform.messages[0].kind, MessageKind::Warning);
}

QTEST_GUILESS_MAIN(TestWordBookFile)
#include "tst_wordbookfile.moc"
