// The conversion of the older products' word books: file names, every record layout in its code pages, the old
// phonetic font, counts, short files and the destination folder.

#include "core/TextCodec.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/wordbook/LegacyFixtures.h"
#include "tests/wordbook/WordBookTestSupport.h"
#include "wordbook/LegacyWordBooks.h"
#include "wordbook/OldPhoneticFont.h"
#include "wordbook/WordBookConverter.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {

// Each test builds its own Folders, so every test starts from an empty source and destination
// under a fresh temporary directory, with a fake platform whose preset answers, questions and
// messages the tests set and read.
struct Folders {
    QTemporaryDir dir;
    // The temporary directory is declared first so it exists before these initializers call its
    // filePath; members initialize in declaration order, and moving dir below them would build
    // paths from an unconstructed object.
    QString source = dir.filePath(u"src"_s);
    QString destination = dir.filePath(u"dst"_s);
    FakePlatform platform;
    RecordingProgress progress;

    // Both folders are made up front, so a convert call only meets a missing destination when a
    // test passes another path.
    Folders() {
        QDir().mkpath(source);
        QDir().mkpath(destination);
    }
    // Writes raw bytes into the source folder under the given name; tests wrap the result in
    // QVERIFY.
    bool put(const QString &name, const QByteArray &bytes) { return writeBytes(source + u'/' + name, bytes); }
    // Runs the converter from source to destination on the listed names, with the fake platform
    // answering any question and progress recording each step; the outcome lists the written names
    // and whether the run stopped.
    ConvertOutcome convert(const QStringList &files) {
        return ConvertWordBooks(source, destination, files, platform, progress);
    }
    // Reads a converted book back through the reader the program itself uses; it is empty when the
    // file is missing.
    std::optional<WordBook> output(const QString &name) const { return ReadWordBook(destination, name); }
    // Gives the output's raw lines, header included, so a test can check the exact text written as
    // well as the parsed words.
    QStringList outputLines(const QString &name) const {
        return SplitLines(DecodeWordBookText(readBytes(destination + u'/' + name)));
    }
};

// The iconv name of code page 932, used for the Japanese lines of the legacy fixtures here.
const char *const kSjis = "CP932";

// A ".kwd" file of four-line records: each word a Japanese meaning and a Korean word (kana and note empty); the
// tail lines follow in 932.
QByteArray kwdFile(const QString &title, const QString &count, const QList<std::pair<QString, QString>> &words,
                   const QStringList &tail = {}) {
    // The two header lines, title then the declared word count, come first; the count is a string
    // so tests can pass text that is not a number.
    QList<SourceLine> lines = {{kSjis, title}, {kSjis, count}};
    for (const auto &[japanese, korean] : words)
        lines += {{kSjis, japanese}, {kSjis, QString()}, {kSjis, QString()}, {"CP949", korean}};
    for (const QString &line : tail)
        lines.append({kSjis, line});
    return sourceFile(lines);
}

} // namespace

// QtTest runs each private slot as a test; a slot with a matching _data slot runs once per row
// that slot adds.
class TestWordBookConvert : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void convertedFileName_data();
    void convertedFileName();
    void repeatedConversionsNeverReplace();
    void fourLineLayouts_data();
    void fourLineLayouts();
    void sevenLineRecords();
    void sixLineRecords();
    void phoneticRecords_data();
    void phoneticRecords();
    void oldPhoneticFont();
    void counts_data();
    void counts();
    void shortFileKeepsTheWordsBuiltAndStops();
    void destinationFolder();
    void unwritableDestinationStops();
    void modesAndSourceList();
};

void TestWordBookConvert::convertedFileName_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("expected");
    // ASCII parentheses in the base name become full-width ones and the extension becomes .utx.
    QTest::newRow("parentheses") << u"単語(上).kwd"_s << QStringList() << u"単語（上）.utx"_s;
    // When the plain name is taken, "(1)" goes before .utx; with (1) also taken, the next row gets
    // (2).
    QTest::newRow("second") << u"単語(上).kwd"_s << QStringList{u"単語（上）.utx"_s} << u"単語（上）(1).utx"_s;
    QTest::newRow("third") << u"単語(上).kwd"_s << QStringList{u"単語（上）.utx"_s, u"単語（上）(1).utx"_s}
                           << u"単語（上）(2).utx"_s;
    QTest::newRow("two dots free") << u"a.b.kwd"_s << QStringList() << u"a.b.utx"_s;
    // With a.b.utx taken the result is a(1).utx, not a.b(1).utx: the numbered form keeps only the
    // text before the first dot, while the free name keeps both dots.
    QTest::newRow("two dots taken") << u"a.b.kwd"_s << QStringList{u"a.b.utx"_s} << u"a(1).utx"_s;
    // A name with no dot just gets .utx added, and numbering works the same way.
    QTest::newRow("no extension") << u"noext"_s << QStringList{u"noext.utx"_s} << u"noext(1).utx"_s;
    // With x.utx and x(2).utx present the result is x(1).utx: the lowest unused number is taken,
    // not one past the highest; the row also shows .tud maps to .utx.
    QTest::newRow("gap is not reused") << u"x.tud"_s << QStringList{u"x.utx"_s, u"x(2).utx"_s} << u"x(1).utx"_s;
}

void TestWordBookConvert::convertedFileName() {
    QFETCH(QString, source);
    QFETCH(QStringList, existing);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    // The one-byte content only serves to make each name exist in the folder.
    for (const QString &name : existing)
        QVERIFY(writeBytes(dir.filePath(name), "x"));
    // The chosen name depends on the source name and on what already sits in the folder.
    QCOMPARE(ConvertedFileName(source, dir.path()), expected);
}

void TestWordBookConvert::repeatedConversionsNeverReplace() {
    Folders f;
    // A four-line .kwd: title, count 1, then meaning, kana, empty note and the Korean word in 949.
    const QByteArray source = sourceFile({{kSjis, u"上巻"_s},
                                          {kSjis, u"1"_s},
                                          {kSjis, u"上"_s},
                                          {kSjis, u"ウィ"_s},
                                          {kSjis, QString()},
                                          {"CP949", u"위"_s}});
    QVERIFY(f.put(u"単語(上).kwd"_s, source));
    // A book the user already has under the plain converted name, which neither run may overwrite.
    QVERIFY(writeBytes(f.destination + u"/単語（上）.utx"_s, "a user's own book"));
    // The first run steps around the user's book and takes (1).
    QCOMPARE(f.convert({u"単語(上).kwd"_s}).written, QStringList{u"単語（上）(1).utx"_s});
    const QByteArray first = readBytes(f.destination + u"/単語（上）(1).utx"_s);
    // A second run of the same source takes (2) instead of replacing the first output.
    QCOMPARE(f.convert({u"単語(上).kwd"_s}).written, QStringList{u"単語（上）(2).utx"_s});
    // The progress object is shared by both runs, yet holds only the second run's name.
    QCOMPARE(f.progress.generated, QStringList{u"単語（上）(2).utx"_s});
    // The user's file, the first output and the source all keep their bytes after both runs.
    QCOMPARE(readBytes(f.destination + u"/単語（上）.utx"_s), QByteArray("a user's own book"));
    QCOMPARE(readBytes(f.destination + u"/単語（上）(1).utx"_s), first);
    QCOMPARE(readBytes(f.source + u"/単語(上).kwd"_s), source);
    // The new output is a real conversion: its first word is the Korean word from the record's
    // fourth line.
    QCOMPARE(f.output(u"単語（上）(2).utx"_s)->words.value(0).foreignWord, u"위"_s);
}

void TestWordBookConvert::fourLineLayouts_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("foreignPage"); // the iconv name of the foreign words' code page
    QTest::addColumn<QByteArray>("systemPage");  // the iconv name of the Japanese lines' code page
    QTest::addColumn<QString>("foreign");
    // The extension picks the foreign words' code page: .kwd 949, .twd 874, .rwd 1251 and so on,
    // one row per extension.
    QTest::newRow("Korean 949") << u"k.kwd"_s << QByteArray("CP949") << QByteArray(kSjis) << u"안녕하세요"_s;
    QTest::newRow("Thai 874") << u"t.twd"_s << QByteArray("CP874") << QByteArray(kSjis) << u"สวัสดีครับ"_s;
    QTest::newRow("Cyrillic 1251") << u"r.rwd"_s << QByteArray("CP1251") << QByteArray(kSjis) << u"Привет"_s;
    QTest::newRow("Western 1252") << u"e.ewd"_s << QByteArray("CP1252") << QByteArray(kSjis) << u"Ça va œuvre"_s;
    QTest::newRow("Vietnamese 1258") << u"v.vwd"_s << QByteArray("CP1258") << QByteArray(kSjis) << u"Cảm ơn"_s;
    QTest::newRow("Greek 1253") << u"g.gwd"_s << QByteArray("CP1253") << QByteArray(kSjis) << u"Καλημέρα"_s;
    QTest::newRow("Turkish 1254") << u"u.uwd"_s << QByteArray("CP1254") << QByteArray(kSjis) << u"Günaydın"_s;
    QTest::newRow("Arabic 1256") << u"a.awd"_s << QByteArray("CP1256") << QByteArray(kSjis) << u"مرحبا"_s;
    // Extensions match regardless of case.
    QTest::newRow("upper-case extension") << u"K.KWD"_s << QByteArray("CP949") << QByteArray(kSjis) << u"사랑"_s;
    // For an extension outside the table every line is in one encoding here, and both a 932 file
    // and a UTF-8 file must convert.
    QTest::newRow("other extension, 932") << u"j.txt"_s << QByteArray(kSjis) << QByteArray(kSjis) << u"漢字"_s;
    QTest::newRow("other extension, UTF-8") << u"j.txt"_s << QByteArray("UTF-8") << QByteArray("UTF-8") << u"漢字"_s;
    // Japanese lines in UTF-8 beside 949 foreign words: the Japanese lines are not decoded as 932
    // regardless of content.
    QTest::newRow("Korean with UTF-8 Japanese")
        << u"k.kwd"_s << QByteArray("CP949") << QByteArray("UTF-8") << u"안녕"_s;
}

void TestWordBookConvert::fourLineLayouts() {
    QFETCH(QString, file);
    QFETCH(QByteArray, foreignPage);
    QFETCH(QByteArray, systemPage);
    QFETCH(QString, foreign);
    Folders f;
    const char *sys = systemPage.constData();
    const char *cp = foreignPage.constData();
    // Fails early if a row's word cannot be written in its code page, which would otherwise show
    // as a confusing mismatch further down.
    QVERIFY(!inCodePage(cp, foreign).isEmpty());
    // Title, count 2, then two four-line records of meaning, kana, note and foreign word; the
    // first foreign word is wrapped in double quotes, the second meaning holds quotes and the
    // second kana is empty.
    QVERIFY(f.put(file, sourceFile({{sys, u"旅行の単語"_s},
                                    {sys, u"2"_s},
                                    {sys, u"こんにちは"_s},
                                    {sys, u"アンニョンハセヨ"_s},
                                    {sys, u"丁寧な挨拶"_s},
                                    {cp, u"\""_s + foreign + u"\""_s},
                                    {sys, u"彼は\"はい\"と言った"_s},
                                    {sys, QString()},
                                    {sys, u"引用"_s},
                                    {cp, foreign}})));
    const ConvertOutcome outcome = f.convert({file});
    QVERIFY(!outcome.stopped);
    // The destination was empty before the run, so the expected name is the unnumbered one, which
    // an empty folder argument yields here.
    const QString out = ConvertedFileName(file, QString());
    QCOMPARE(outcome.written, QStringList{out});
    // A clean conversion shows no message.
    QVERIFY(f.platform.messages.isEmpty());

    const std::optional<WordBook> book = f.output(out);
    QVERIFY(book);
    QCOMPARE(book->title, u"旅行の単語"_s);
    // Four-line layouts carry no group or sound folder, so both stay empty.
    QCOMPARE(book->group, QString());
    QCOMPARE(book->soundFolder, QString());
    QCOMPARE(book->words.size(), 2);
    // The quotes around the first foreign word are removed, so it reads back as the bare word.
    const WordEntry first{foreign, {}, u"アンニョンハセヨ"_s, u"こんにちは"_s, u"丁寧な挨拶"_s, {}, {}};
    QCOMPARE(book->words[0], first);
    // A quote in the Japanese meaning is stored as "#$22", so the word reads back whole.
    const WordEntry second{foreign, {}, {}, u"彼は\"はい\"と言った"_s, u"引用"_s, {}, {}};
    QCOMPARE(book->words[1], second);
    const QStringList lines = f.outputLines(out);
    // Five lines: title, group, sound folder and the two words.
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines[4], u"\""_s + foreign + u"\",\"\",\"\",\"彼は#$22はい#$22と言った\",\"引用\",\"\",\"\""_s);
    // The progress object receives the same lines that were written to the file.
    QCOMPARE(f.progress.lastLines, lines);
}

void TestWordBookConvert::sevenLineRecords() {
    Folders f;
    // A UTF-16 .tud whose header is title, count 2 and a sound folder line.
    QStringList source = {u"コルヴィオ"_s, u"2"_s, u"/home/snd"_s};
    // A seven-line record in source order: meaning, foreign word, phonetic symbols, kana, note,
    // sound file, colour; the output reorders them into the word book's field order.
    source += {u"ありがとう"_s,     u"감사합니다"_s, u"kamsahamnida"_s, u"カムサハムニダ"_s,
               u"丁寧#$0D二行目"_s, u"a.mp3"_s,      u"#FF0000"_s};
    // Quotes around this meaning are kept as text, unlike those around a four-line foreign word.
    source += {u"\"いいえ\""_s, u"아니요"_s, QString(), u"アニヨ"_s, QString(), QString(), QString()};
    // A line past the two declared records, which must be ignored.
    source += {u"余りの行"_s};
    QVERIFY(f.put(u"c.tud"_s, utf16le(JoinLines(source))));
    // The same text without the byte order mark must still be read as UTF-16.
    QVERIFY(f.put(u"nomark.tud"_s, utf16le(JoinLines(source), false)));
    // Both files convert in one run, in the order given.
    QCOMPARE(f.convert({u"c.tud"_s, u"nomark.tud"_s}).written, (QStringList{u"c.utx"_s, u"nomark.utx"_s}));

    const QStringList lines = f.outputLines(u"c.utx"_s);
    // Five lines: three header lines and two words; the extra source line is not carried over.
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines[2], u"/home/snd"_s);
    // The note's "#$0D" passes through unchanged.
    QCOMPARE(lines[3], u"\"감사합니다\",\"kamsahamnida\",\"カムサハムニダ\",\"ありがとう\",\"丁寧#$0D二行目\","
                       u"\"a.mp3\",\"#FF0000\""_s);
    const std::optional<WordBook> book = f.output(u"nomark.utx"_s);
    QVERIFY(book);
    QCOMPARE(book->soundFolder, u"/home/snd"_s);
    QCOMPARE(book->words.size(), 2);
    QCOMPARE(book->words[1].japanese, u"\"いいえ\""_s);
    QCOMPARE(book->words[1].foreignWord, u"아니요"_s);
}

void TestWordBookConvert::sixLineRecords() {
    Folders f;
    // Six-line .cvd files are read from both 932 and UTF-8; the same Folders is reused, with the
    // file name taken from the encoding so the outputs differ.
    for (const char *page : {kSjis, "UTF-8"}) {
        const QString name = QString::fromLatin1(page) + u".cvd"_s;
        // Header of title, count 1 and sound folder, then one record: meaning, foreign word,
        // phonetic symbols, note, sound file, colour; there is no kana line, so kana stays empty.
        QVERIFY(f.put(name, sourceFile({{page, u"中国語"_s},
                                        {page, u"1"_s},
                                        {page, u"snd"_s},
                                        {page, u"ありがとう"_s},
                                        {page, u"謝謝"_s},
                                        {page, u"xie4 xie"_s},
                                        {page, u"お礼"_s},
                                        {page, u"x.mp3"_s},
                                        {page, u"#0000FF"_s}})));
        QVERIFY(!f.convert({name}).stopped);
        const std::optional<WordBook> book = f.output(QString::fromLatin1(page) + u".utx"_s);
        QVERIFY(book);
        QCOMPARE(book->title, u"中国語"_s);
        QCOMPARE(book->soundFolder, u"snd"_s);
        QCOMPARE(book->words.size(), 1);
        const WordEntry word{u"謝謝"_s, u"xie4 xie"_s, {}, u"ありがとう"_s, u"お礼"_s, u"x.mp3"_s, u"#0000FF"_s};
        QCOMPARE(book->words[0], word);
    }
}

void TestWordBookConvert::phoneticRecords_data() {
    // The answer given to the yes/no question the converter asks about a .pwd file.
    QTest::addColumn<bool>("western");
    QTest::addColumn<QString>("foreign");
    QTest::newRow("Western") << true << u"café"_s;
    // Read in the system code page, the 1252 byte of é does not decode.
    QTest::newRow("not Western") << false << u"caf\uFFFD"_s;
}

void TestWordBookConvert::phoneticRecords() {
    QFETCH(bool, western);
    QFETCH(QString, foreign);
    Folders f;
    // One preset answer, for the single question this run asks.
    f.platform.yesNoAnswers = {western};
    // A .pwd record follows the two header lines: foreign word, kana, meaning, then phonetic
    // symbols in the old font's bytes.
    QByteArray bytes = sourceFile({{kSjis, u"発音"_s}, {kSjis, u"1"_s}});
    // The foreign word is written in 1252 in both rows; only the answer decides which page it is
    // read with.
    bytes += inCodePage("CP1252", u"café"_s) + "\r\n";
    bytes += inCodePage(kSjis, u"キャット\r\n猫\r\n"_s);
    bytes += QByteArray("kQt\x80\xAE\x81\r\n"); // the old font's k, æ, t; a euro sign; ı̵; ɒ
    QVERIFY(f.put(u"p.pwd"_s, bytes));
    QCOMPARE(f.convert({u"p.pwd"_s}).written, QStringList{u"p.utx"_s});
    // The question names the source file and is asked once for it.
    QCOMPARE(f.platform.questions, QStringList{u"p.pwdの、外国語は英語か欧文ですか？"_s});
    const std::optional<WordBook> book = f.output(u"p.utx"_s);
    QVERIFY(book);
    QCOMPARE(book->words.size(), 1);
    // The old-font bytes come out as Unicode phonetic symbols, combining mark included, whichever
    // answer was given.
    const WordEntry word{foreign, u"kæt\u0131\u0335\u0252"_s, u"キャット"_s, u"猫"_s, {}, {}, {}};
    QCOMPARE(book->words[0], word);
}

void TestWordBookConvert::oldPhoneticFont() {
    // The table maps characters of the old phonetic font to Unicode.
    const std::span<const OldPhoneticGlyph> table = OldPhoneticFontTable();
    QCOMPARE(table.size(), size_t(211));
    // Entries must be in ascending order of their source character.
    QVERIFY(std::is_sorted(table.begin(), table.end(),
                           [](const OldPhoneticGlyph &a, const OldPhoneticGlyph &b) { return a.from < b.from; }));
    QCOMPARE(ConvertOldPhonetic(u"kQt"), u"kæt"_s);
    // The input here is text already decoded from 1252, so the euro sign stands where the font
    // byte 0x80 was.
    QCOMPARE(ConvertOldPhonetic(u"\u20AC\u00E9A\u2022\u203A"), u"\u0302\u0251\u02E7\u2193"_s);
    // In 1252 decoding, the undefined byte 0x81 becomes the control character of the same value
    // rather than a replacement character, so the font lookup still sees it.
    QCOMPARE(DecodeLegacyLine(1252, "\x80\x81\x9F"), u"\u20AC\u0081\u0178"_s);
}

void TestWordBookConvert::counts_data() {
    // The declared count line as text, and the words expected from a file that holds two records.
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("words");
    // Zero, unparseable, empty, negative and overflowing counts all convert to a book with no
    // words and no message.
    QTest::newRow("zero") << u"0"_s << 0;
    QTest::newRow("not a number") << u"abc"_s << 0;
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("negative") << u"-2"_s << 0;
    QTest::newRow("too big for an integer") << u"99999999999"_s << 0;
    // Spaces around the number are ignored.
    QTest::newRow("blanks around") << u" 1 "_s << 1;
    // A count below the number of records reads only that many; the second record is dropped
    // without a message.
    QTest::newRow("fewer than the records") << u"1"_s << 1;
}

void TestWordBookConvert::counts() {
    QFETCH(QString, count);
    QFETCH(int, words);
    Folders f;
    // Two complete records whatever the count line says.
    QVERIFY(f.put(u"n.kwd"_s, kwdFile(u"題"_s, count, {{u"一"_s, u"일"_s}, {u"二"_s, u"이"_s}})));
    // None of these counts stops the conversion.
    QVERIFY(!f.convert({u"n.kwd"_s}).stopped);
    QVERIFY(f.platform.messages.isEmpty());
    // Three header lines plus one line per word.
    QCOMPARE(f.outputLines(u"n.utx"_s).size(), 3 + words);
    QCOMPARE(f.output(u"n.utx"_s)->words.size(), words);
}

void TestWordBookConvert::shortFileKeepsTheWordsBuiltAndStops() {
    Folders f;
    // a.kwd declares 3 words but holds two records plus two lines of a third, so it ends inside
    // the third record.
    QVERIFY(
        f.put(u"a.kwd"_s, kwdFile(u"短い"_s, u"3"_s, {{u"一"_s, u"일"_s}, {u"二"_s, u"이"_s}}, {u"三"_s, u"サム"_s})));
    // b.kwd is valid and would convert if the run went on.
    QVERIFY(f.put(u"b.kwd"_s, kwdFile(u"次"_s, u"0"_s, {})));
    // A .tud declaring two words whose first seven-line record has only six lines after the
    // header.
    QStringList tud = {u"t"_s, u"2"_s, QString(), u"一"_s, u"일"_s, QString(), QString(), QString(), QString()};
    QVERIFY(f.put(u"c.tud"_s, utf16le(JoinLines(tud))));

    // b.kwd is never reached because the run stops at a.kwd.
    const ConvertOutcome outcome = f.convert({u"a.kwd"_s, u"b.kwd"_s});
    QVERIFY(outcome.stopped);
    // The words built before the break are still written.
    QCOMPARE(outcome.written, QStringList{u"a.utx"_s});
    QCOMPARE(f.progress.generated, QStringList{u"a.utx"_s});
    QVERIFY(!QFileInfo::exists(f.destination + u"/b.utx"_s));
    QCOMPARE(f.output(u"a.utx"_s)->words.size(), 2);
    // One message naming the source file, the word where it broke (3), and the output file that
    // holds the partial result.
    QCOMPARE(f.platform.messages.size(), 1);
    const QString message = f.platform.messages[0].text;
    QVERIFY2(message.contains(u"「a.kwd」"_s) && message.contains(u"3 語目"_s) && message.contains(u"「a.utx」"_s),
             qPrintable(message));

    // Cleared so the next checks see only the .tud run's message.
    f.platform.messages.clear();
    QVERIFY(f.convert({u"c.tud"_s}).stopped);
    // Its first record is already short, so the output has no words and the message counts from
    // word 1.
    QCOMPARE(f.output(u"c.utx"_s)->words.size(), 0);
    QVERIFY(f.platform.messages.value(0).text.contains(u"1 語目"_s));
}

void TestWordBookConvert::destinationFolder() {
    Folders f;
    QVERIFY(f.put(u"a.kwd"_s, kwdFile(u"題"_s, u"0"_s, {})));
    // Two levels that do not exist yet, to check that parent folders are made too.
    const QString missing = f.dir.filePath(u"new/deeper"_s);

    // いいえ: nothing is made.
    f.platform.yesNoAnswers = {false};
    // Declining stops the run before anything converts.
    QVERIFY(ConvertWordBooks(f.source, missing, {u"a.kwd"_s}, f.platform, f.progress).stopped);
    QCOMPARE(f.platform.questions, QStringList{u"保存先フォルダが存在しません。新たに生成しますか？"_s});
    QCOMPARE(f.platform.messages.value(0).text, u"参照ボタンを用いて別の保存先フォルダを指定して下さい。"_s);
    QVERIFY(!QFileInfo::exists(missing));
    // Progress records no start, so the refusal happens before any file is touched.
    QCOMPARE(f.progress.starts, 0);

    // はい: the folder and its parents are made and the file converted.
    f.platform.yesNoAnswers = {true};
    // Accepting makes the path with its parents and the conversion goes on.
    const ConvertOutcome made = ConvertWordBooks(f.source, missing, {u"a.kwd"_s}, f.platform, f.progress);
    QCOMPARE(made.written, QStringList{u"a.utx"_s});
    QVERIFY(QFileInfo::exists(missing + u"/a.utx"_s));

    // A folder that cannot be made (below a plain file).
    f.platform.messages.clear();
    // A plain file where a folder is needed makes the creation fail.
    QVERIFY(writeBytes(f.dir.filePath(u"plain"_s), "x"));
    f.platform.yesNoAnswers = {true};
    // Answering yes cannot help here; the run stops with a message advising another folder.
    QVERIFY(ConvertWordBooks(f.source, f.dir.filePath(u"plain/sub"_s), {u"a.kwd"_s}, f.platform, f.progress).stopped);
    QCOMPARE(f.platform.messages.value(0).text,
             u"保存先フォルダの生成に失敗しました。参照ボタンを用いて別のフォルダを指定することをお勧めします。"_s);

    // An empty field is not the current folder of the process.
    f.platform.messages.clear();
    // Earlier questions are cleared so it is clear that none is asked here.
    f.platform.questions.clear();
    // An empty destination stops with one message and asks nothing.
    QVERIFY(ConvertWordBooks(f.source, QString(), {u"a.kwd"_s}, f.platform, f.progress).stopped);
    QVERIFY(f.platform.questions.isEmpty());
    QCOMPARE(f.platform.messages.size(), 1);
}

void TestWordBookConvert::unwritableDestinationStops() {
    Folders f;
    QVERIFY(f.put(u"a.kwd"_s, kwdFile(u"題"_s, u"0"_s, {})));
    QVERIFY(f.put(u"b.kwd"_s, kwdFile(u"題"_s, u"0"_s, {})));
    // Makes the destination read-only for the rest of the test; if the platform still lets it be
    // written, the test is skipped.
    ReadOnlyFolder readOnly(f.destination);
    if (readOnly.writable())
        QSKIP("no way to make a folder read-only here");
    // Two files, so a run that went on after the failure would show up as b.utx.
    const ConvertOutcome outcome = f.convert({u"a.kwd"_s, u"b.kwd"_s});
    QVERIFY(outcome.stopped);
    // A failed write is not listed as written.
    QVERIFY(outcome.written.isEmpty());
    // Progress already names a.utx, so the name is announced before the write, and b.utx never
    // appears, so the run stops at the first failure.
    QCOMPARE(f.progress.generated, QStringList{u"a.utx"_s});
    QCOMPARE(f.platform.messages.size(), 1);
    // The single message names the output file that could not be written.
    QVERIFY(f.platform.messages[0].text.contains(u"a.utx"_s));
}

void TestWordBookConvert::modesAndSourceList() {
    // Five conversion modes; each entry is the text shown for choosing a mode.
    const QList<ConvertMode> &modes = ConvertModes();
    QCOMPARE(modes.size(), 5);
    // The first entry pairs the source pattern with the target pattern, separated by full-width
    // spaces and an arrow.
    QCOMPARE(modes[0].entry, u"Orvella\u3000(*.kwd)\u3000\u3000→\u3000Varnix  (*.utx)"_s);
    // Each entry text maps back to its own index.
    for (int i = 0; i < modes.size(); ++i)
        QCOMPARE(ConvertModeOf(modes[i].entry), i);
    // A text that matches no entry whole gives -1, even though it begins the first entry.
    QCOMPARE(ConvertModeOf(u"Orvella"_s), -1);
    // -1 selects every file; mode 4 lists .tud files.
    QCOMPARE(ConvertModePattern(-1), u"*"_s);
    QCOMPARE(ConvertModePattern(4), u"*.tud"_s);

    QTemporaryDir dir;
    for (const QString &name : {u"a.kwd"_s, u"B.KWD"_s, u"c.tud"_s, u"d.txt"_s})
        QVERIFY(writeBytes(dir.filePath(name), "x"));
    // A folder whose name matches the pattern, which must not be listed.
    QVERIFY(QDir().mkpath(dir.filePath(u"folder.kwd"_s)));
    // Matching ignores case, so B.KWD is found; c.tud, d.txt and the folder are not.
    QCOMPARE(ListSourceFiles(dir.path(), u"*.kwd"_s), (QStringList{u"a.kwd"_s, u"B.KWD"_s}));
    // With "*" the four plain files are listed and the folder still is not.
    QCOMPARE(ListSourceFiles(dir.path(), u"*"_s).size(), 4);
    // A folder that does not exist yields an empty list.
    QVERIFY(ListSourceFiles(dir.filePath(u"missing"_s), u"*"_s).isEmpty());
}

QTEST_GUILESS_MAIN(TestWordBookConvert)
#include "tst_wordbookconvert.moc"
