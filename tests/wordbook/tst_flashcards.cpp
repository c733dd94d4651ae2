// Exchange with flash-card programs: the exported file as such programs read it, files from elsewhere (a mark,
// CR LF and LF, quotes, tabs inside fields, empty fields, HTML, commas) read as they stand, and word books that
// come back from a round trip unchanged.

#include "tests/support/TestFiles.h"
#include "tests/support/TestFolders.h"
#include "wordbook/BookMenuCommands.h"
#include "wordbook/FlashCardCommands.h"
#include "wordbook/FlashCards.h"
#include "wordbook/WordBookFile.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace varnix;
using namespace Qt::StringLiterals;

namespace {

// VARNIX_FIXTURES_DIR is a preprocessor macro that must be defined when this file is compiled. Its
// string literal joins "/flashcards" before QStringLiteral sees the text.
const QString kFixtures = QStringLiteral(VARNIX_FIXTURES_DIR "/flashcards");

// Builds a WordEntry by aggregate initialisation, taking the arguments in field order. The last
// three fields default to empty, so most test words only need the first four.
WordEntry word(const QString &foreign, const QString &phonetic, const QString &kana, const QString &japanese,
               const QString &note = QString(), const QString &sound = QString(), const QString &color = QString()) {
    return {foreign, phonetic, kana, japanese, note, sound, color};
}

// The way back in, with what the file itself suggests.
WordBook roundTrip(const WordBook &book) {
    // Exports to bytes and parses those bytes back, so both directions are covered without
    // touching a disk. The mapping, title and group all come from what the exported header says.
    // "x.txt" would only matter if no deck were named: without one, SuggestedTitle takes the
    // file's base name, as plain.csv giving "plain" shows below.
    const FlashCardTable table = ParseFlashCards(ExportFlashCards(book));
    const FieldMapping mapping = GuessFieldMapping(table);
    return ImportFlashCards(table, mapping, SuggestedTitle(table, u"x.txt"_s),
                            GroupFromTags(table, mapping.tagsColumn));
}

// The word book menu as the import sees it: what it was asked to do.
class MenuRecorder : public BookMenuCommands {
public:
    // Each override appends one entry in call order. A test can then compare the whole sequence of
    // menu actions an import made, or check that it made none.
    QStringList calls;
    void RebuildBookMenu() override { calls << u"rebuild"_s; }
    void SortMenuByGroup() override { calls << u"sort"_s; }
    // Answers true so that the import carries on as if the book were found in the menu.
    bool SelectBookByFileName(const QString &fileName) override {
        calls << u"select "_s + fileName;
        return true;
    }
    bool OpenWordBook(const QString &fileName) override {
        calls << u"open "_s + fileName;
        return true;
    }
    void CloseWordBook() override { calls << u"close"_s; }
    // Returns the member below, which stays default-constructed unless a test fills it.
    const WordBook &OpenBook() const override { return book; }
    WordBook book;
};

// Joins all seven fields into one line. When a QCOMPARE on two words fails, it then prints every
// field of both words instead of only saying that they differ.
QString describe(const WordEntry &w) {
    return QStringList{w.foreignWord, w.phoneticSymbols, w.phoneticKana, w.japanese, w.note, w.soundFile, w.textColor}
        .join(u" | ");
}

// QCOMPARE returns from this helper on failure. A size mismatch therefore ends the comparison
// before the loop can index past the shorter list, and the calling test is already marked failed.
void compareBooks(const WordBook &actual, const WordBook &expected) {
    QCOMPARE(actual.title, expected.title);
    QCOMPARE(actual.group, expected.group);
    QCOMPARE(actual.words.size(), expected.words.size());
    for (qsizetype i = 0; i < expected.words.size(); ++i)
        QCOMPARE(describe(actual.words[i]), describe(expected.words[i]));
}

} // namespace

class TestFlashCards : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void exportedFile();
    void roundTripOfSampleBooks();
    void roundTripOfAwkwardWords();
    void roundTripThroughFiles();
    void mixedFile();
    void commaFileWithoutHeader();
    void htmlFields();
    void separators_data();
    void separators();
    void mappingFromNames();
    void freeFileName();
    void menuCommandsExportAndImport();
    void menuCommandsRefuseAndCancel();
};

// The expected text pins the header lines, tab-separated fields and LF line ends. A note's "#$0D"
// becomes a quoted field holding a real line break. A leading "#" in "#1" is quoted so it cannot
// be read as a header line. The quotes in "\"一\"" are doubled inside a quoted field. The group "基本
// 単語" becomes the tag "基本_単語" in the eighth column, which the "#tags column:8" line counts from
// one.
void TestFlashCards::exportedFile() {
    WordBook book;
    book.title = u"あいさつ"_s;
    book.group = u"基本 単語"_s;
    book.words = {word(u"안녕"_s, u"an.njʌŋ"_s, u"アンニョン"_s, u"やあ"_s, u"友達に#$0D年下に"_s),
                  word(u"#1"_s, QString(), QString(), u"\"一\""_s, QString(), u"a.mp3"_s, u"#FF0000"_s)};
    const QString text = QString::fromUtf8(ExportFlashCards(book));
    const QString expected = u"#separator:tab\n"
                             u"#html:false\n"
                             u"#deck:あいさつ\n"
                             u"#tags column:8\n"
                             u"#columns:韓国語\t発音記号\t発音カナ\t日本語\t備考\t音声ファイル\t文字色\tタグ\n"
                             u"안녕\tan.njʌŋ\tアンニョン\tやあ\t\"友達に\n年下に\"\t\t\t基本_単語\n"
                             u"\"#1\"\t\t\t\"\"\"一\"\"\"\t\ta.mp3\t#FF0000\t基本_単語\n"_s;
    // Comparing the split lists instead of the whole strings makes a failure report the first line
    // that differs.
    QCOMPARE(text.split(u'\n'), expected.split(u'\n'));
    QVERIFY(!ExportFlashCards(book).startsWith("\xEF\xBB\xBF")); // UTF-8 without a mark
}

// Every .utx file in the sample folders bookA and bookG must survive an export and import with the
// same title, group and words.
void TestFlashCards::roundTripOfSampleBooks() {
    int books = 0;
    for (const QString &folder : {u"bookA"_s, u"bookG"_s}) {
        const QDir dir(QStringLiteral(VARNIX_DIST_DIR) + u'/' + folder);
        for (const QString &fileName : dir.entryList({u"*.utx"_s}, QDir::Files)) {
            const std::optional<WordBook> book = ReadWordBook(dir.path(), fileName);
            QVERIFY2(book, qPrintable(fileName));
            QVERIFY(!book->words.isEmpty());
            // compareBooks looks at title, group and words only. The expected book therefore
            // leaves its first field, the file name, and its fourth field empty.
            compareBooks(roundTrip(*book), WordBook{QString(), book->title, book->group, QString(), book->words});
            ++books;
        }
    }
    // Guards against the loops passing with nothing checked, for example if the folders held no
    // .utx files.
    QVERIFY(books >= 2);
}

// The words hold the characters each format could trip on: tabs and quotes inside fields, "#$0D"
// line breaks (including a trailing one and a field made of nothing else), a word with every field
// empty, a leading "#", surrounding blanks, commas, semicolons and bars, and HTML-like text. The
// HTML-like text must come back literally, since the export declares "#html:false".
void TestFlashCards::roundTripOfAwkwardWords() {
    WordBook book;
    book.title = u"韓国語::難しい\t題名"_s;
    book.group = u"グループ"_s;
    book.words = {
        word(u"彼는 \"예\"라고"_s, QString(), QString(), u"彼は\"はい\"と言った"_s),
        word(u"a\tb"_s, u"\t"_s, u"\""_s, u"\"\""_s, u"一行目#$0D#$0D三行目#$0D"_s),
        word(QString(), QString(), QString(), QString()), // every field empty
        word(u"#見出し"_s, u" 前後の空白 "_s, u"#$0D"_s, u"a,b;c|d"_s, u"<br>そのまま"_s, u"音.mp3"_s, u"#00ff00"_s),
        word(u"끝"_s, QString(), QString(), u"終わり"_s),
    };
    WordBook expected = book;
    expected.title = u"韓国語::難しい 題名"_s; // a title cannot hold a tab in the header line
    compareBooks(roundTrip(book), expected);
}

// Out through a file and in through a file, into a word book file and back: the same words.
void TestFlashCards::roundTripThroughFiles() {
    QTemporaryDir dir;
    const std::optional<WordBook> book = ReadWordBook(QStringLiteral(VARNIX_DIST_DIR "/bookA"), u"基本単語.utx"_s);
    QVERIFY(book);
    const QString exported = dir.filePath(u"基本単語.txt"_s);
    QString error;
    QVERIFY2(WriteFlashCardFile(exported, *book, &error), qPrintable(error));

    const std::optional<FlashCardTable> table = ReadFlashCardFile(exported);
    QVERIFY(table);
    const FieldMapping mapping = GuessFieldMapping(*table);
    WordBook imported =
        ImportFlashCards(*table, mapping, SuggestedTitle(*table, exported), GroupFromTags(*table, mapping.tagsColumn));
    // The temporary folder holds only the exported .txt file, so the title's own name is still
    // free. No " (2)" suffix is added, unlike in freeFileName.
    imported.fileName = FreeWordBookFileName(dir.path(), imported.title);
    QCOMPARE(imported.fileName, u"基本単語.utx"_s);
    QVERIFY(WriteWordBookFile(dir.filePath(imported.fileName), imported, &error));
    const std::optional<WordBook> reread = ReadWordBook(dir.path(), imported.fileName);
    QVERIFY(reread);
    // Compares whole word lists with WordEntry's equality, not through describe, so every stored
    // field must match.
    QCOMPARE(reread->words, book->words);
    QCOMPARE(reread->title, book->title);
    QCOMPARE(reread->group, book->group);
    // A file that does not exist gives an empty optional, not an empty table.
    QVERIFY(!ReadFlashCardFile(dir.filePath(u"none.txt"_s)));
}

// A mark, CR LF and LF mixed, a quoted field over two lines, tabs and quotes inside fields, empty fields, a row
// of empty fields, a short last row without a line end.
void TestFlashCards::mixedFile() {
    const std::optional<FlashCardTable> table = ReadFlashCardFile(kFixtures + u"/mixed.tsv"_s);
    QVERIFY(table);
    QCOMPARE(table->separator, QChar(u'\t'));
    QCOMPARE(table->columnNames.size(), 8);
    QCOMPARE(table->columnNames.first(), u"韓国語"_s); // the mark is not part of the first name
    QCOMPARE(table->rows.size(), 5);
    const FieldMapping mapping = GuessFieldMapping(*table);
    // tagsColumn is zero-based: 7 is the last of the eight named columns.
    QCOMPARE(mapping.tagsColumn, 7);
    const WordBook book = ImportFlashCards(*table, mapping, u"題"_s, GroupFromTags(*table, mapping.tagsColumn));
    QCOMPARE(book.group, u"group_a"_s);
    // A real line break inside a quoted field comes back as "#$0D". The row of empty fields still
    // yields a word, and the short last row fills only the fields it has.
    const QList<WordEntry> expected = {
        word(u"彼は\"はい\"と言った"_s, QString(), QString(), u"a\tb"_s, u"一行目#$0D二行目"_s),
        word(u"안녕"_s, u"annyeong"_s, u"アンニョン"_s, u"こんにちは"_s, QString(), u"annyeong.mp3"_s, u"#FF0000"_s),
        word(QString(), QString(), QString(), QString()),
        word(u"#hash"_s, QString(), QString(), QString(), u"x#$0Dy"_s), // "#ff00zz" is no colour
        word(u"끝"_s, QString(), QString(), u"終わり"_s),
    };
    QCOMPARE(book.words.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i)
        QCOMPARE(describe(book.words[i]), describe(expected[i]));
}

// A file with no "#" header lines has no column names, so its first line, "Front,Back,Notes", is
// an ordinary row. The second row shows a comma, doubled quotes and a line break held inside
// quoted fields.
void TestFlashCards::commaFileWithoutHeader() {
    const std::optional<FlashCardTable> table = ReadFlashCardFile(kFixtures + u"/plain.csv"_s);
    QVERIFY(table);
    QCOMPARE(table->separator, QChar(u','));
    QVERIFY(table->columnNames.isEmpty());
    QCOMPARE(table->rows.size(), 3);
    QCOMPARE(table->rows[0], (QStringList{u"Front"_s, u"Back"_s, u"Notes"_s}));
    QCOMPARE(table->rows[1], (QStringList{u"사랑"_s, u"愛, 恋"_s, u"\"引用\" と\nカンマ"_s}));
    QCOMPARE(table->rows[2], (QStringList{u"학교"_s, u"学校"_s, QString()}));
    // Without named columns: the first is the word, the second its meaning.
    const FieldMapping mapping = GuessFieldMapping(*table);
    // mapping.columns is indexed by word field, in the order of word()'s arguments: 0 foreign
    // word, 3 Japanese, 4 note. The value is a zero-based file column, and -1 leaves the field
    // unfilled.
    QCOMPARE(mapping.columns[0], 0);
    QCOMPARE(mapping.columns[3], 1);
    QCOMPARE(mapping.columns[4], -1);
    // With no deck line, the title is the file's base name without its folder or extension.
    QCOMPARE(SuggestedTitle(*table, kFixtures + u"/plain.csv"_s), u"plain"_s);

    // Its first line names the columns after all: taken as names, the mapping follows them.
    const FlashCardTable named = WithFirstRowAsNames(*table);
    QCOMPARE(named.columnNames, (QStringList{u"Front"_s, u"Back"_s, u"Notes"_s}));
    QCOMPARE(named.rows.size(), 2);
    QCOMPARE(GuessFieldMapping(named).columns[4], 2);
    const WordBook book = ImportFlashCards(named, GuessFieldMapping(named), u"t"_s, QString());
    // The line break read from the quoted CSV field is stored in the word book form "#$0D".
    QCOMPARE(book.words[0].note, u"\"引用\" と#$0Dカンマ"_s);
}

// With "#html:true", "<br>" and "<br />" become line breaks, named and hexadecimal character
// references are decoded, and each "<div>" block becomes a line. The separator name "Tab" is
// accepted despite its capital letter. The deck name keeps its "::" and is used whole as the
// suggested title.
void TestFlashCards::htmlFields() {
    const QByteArray file =
        "#separator:Tab\n#html:true\n#deck:Korean::Lesson 1\n"
        "\xec\x82\xac\xeb\x9e\x91\tline one<br>line two<br />&lt;b&gt; &amp; &#x4E00;\t<div>a</div><div>b</div>\n";
    const FlashCardTable table = ParseFlashCards(file);
    QVERIFY(table.html);
    QCOMPARE(table.rows.size(), 1);
    QCOMPARE(table.rows[0][1], u"line one\nline two\n<b> & 一"_s);
    QCOMPARE(table.rows[0][2], u"a\nb"_s);
    QCOMPARE(SuggestedTitle(table, u"a.txt"_s), u"Korean::Lesson 1"_s);
    // Without the declaration the same text is taken as it stands.
    const FlashCardTable plain = ParseFlashCards("a\tx<br>y &amp;\n");
    QCOMPARE(plain.rows[0][1], u"x<br>y &amp;"_s);
}

// Each row gives raw bytes and the first row they must parse to. The separator cases work as
// follows. "a;b,c;d" picks the semicolon over the single comma. "a,b\tc" picks the tab even though
// commas are as many. A tab inside quotes does not count, so the comma wins there.
void TestFlashCards::separators_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("firstRow");
    QTest::newRow("named comma") << QByteArray("#separator:comma\na,\"b,c\"\n") << QStringList{u"a"_s, u"b,c"_s};
    QTest::newRow("semicolon guessed") << QByteArray("a;b,c;d\n") << QStringList{u"a"_s, u"b,c"_s, u"d"_s};
    QTest::newRow("tab guessed over commas") << QByteArray("a,b\tc\n") << QStringList{u"a,b"_s, u"c"_s};
    QTest::newRow("a separator inside quotes does not count")
        << QByteArray("\"a\tb\",c\n") << QStringList{u"a\tb"_s, u"c"_s};
    QTest::newRow("one column") << QByteArray("\xed\x95\x9c\n") << QStringList{u"한"_s};
    // The explicit length of 10 is needed because the bytes hold NULs, which would end a plain C
    // string early.
    QTest::newRow("UTF-16 with its mark") << QByteArray("\xFF\xFE"
                                                        "a\0\t\0b\0\n\0",
                                                        10)
                                          << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("code page 932") << QByteArray("\x88\xa4\t\x82\xa0\r\n") << QStringList{u"愛"_s, u"あ"_s};
    QTest::newRow("a lone CR ends a line") << QByteArray("a\tb\rc\td") << QStringList{u"a"_s, u"b"_s};
    // The two leading empty lines give no rows. The line "\ta" is not empty, so it gives an empty
    // first field followed by "a".
    QTest::newRow("empty lines are skipped") << QByteArray("\n\r\n\ta\n") << QStringList{QString(), u"a"_s};
    // With no closing quote, the field takes the rest of the input, including the tab and the line
    // break.
    QTest::newRow("an unclosed quote runs to the end") << QByteArray("\"a\tb\nc") << QStringList{u"a\tb\nc"_s};
}

void TestFlashCards::separators() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, firstRow);
    const FlashCardTable table = ParseFlashCards(file);
    QVERIFY(!table.rows.isEmpty());
    QCOMPARE(table.rows.first(), firstRow);
}

// Columns are matched by name, whatever their order. Front fills the foreign word from column 2,
// Back fills Japanese from column 0, Audio fills the sound file from column 3, and Tags becomes
// tagsColumn 1. The "[sound:...]" wrapper is stripped to "x.mp3".
void TestFlashCards::mappingFromNames() {
    const FlashCardTable table = ParseFlashCards("#separator:tab\n#columns:Back\tTags\tFront\tAudio\n"
                                                 "愛\tvocab\t사랑\t[sound:x.mp3]\n");
    const FieldMapping mapping = GuessFieldMapping(table);
    QCOMPARE(mapping.columns[0], 2);
    QCOMPARE(mapping.columns[3], 0);
    QCOMPARE(mapping.columns[5], 3);
    QCOMPARE(mapping.tagsColumn, 1);
    const WordBook book = ImportFlashCards(table, mapping, u"t"_s, GroupFromTags(table, mapping.tagsColumn));
    QCOMPARE(book.group, u"vocab"_s);
    QCOMPARE(describe(book.words.first()), describe(word(u"사랑"_s, {}, {}, u"愛"_s, {}, u"x.mp3"_s)));
    // A sound field that names a folder keeps only the file's name.
    FieldMapping soundOnly;
    soundOnly.columns[5] = 0;
    const FlashCardTable paths = ParseFlashCards("../../etc/passwd\n[sound:a/b\\c.mp3]\n");
    const WordBook sounds = ImportFlashCards(paths, soundOnly, u"t"_s, QString());
    // Folder parts are dropped whether they are written with "/" or "\", and parent-folder steps
    // leave only the last name.
    QCOMPARE(sounds.words[0].soundFile, u"passwd"_s);
    QCOMPARE(sounds.words[1].soundFile, u"c.mp3"_s);
}

void TestFlashCards::freeFileName() {
    QTemporaryDir dir;
    // "/", ":" and "?" each become "_". A title of blanks falls back to "単語帳".
    QCOMPARE(FreeWordBookFileName(dir.path(), u"a/b:c?"_s), u"a_b_c_.utx"_s);
    QCOMPARE(FreeWordBookFileName(dir.path(), u"  "_s), u"単語帳.utx"_s);
    QCOMPARE(FreeWordBookFileName(dir.path(), u"../x"_s), u"_x.utx"_s); // never a hidden file or a way out
    // An empty file named "本.utx" is enough to make that name taken, so the next free name adds "
    // (2)".
    QFile taken(dir.filePath(u"本.utx"_s));
    QVERIFY(taken.open(QIODevice::WriteOnly));
    taken.close();
    QCOMPARE(FreeWordBookFileName(dir.path(), u"本"_s), u"本 (2).utx"_s);
}

void TestFlashCards::menuCommandsExportAndImport() {
    // The open book goes out through "書き出す" and comes back through "取り込む" as a new book of the folder,
    // beside the original (never over it), listed and opened.
    test::TestHome home;
    home.initFolders();
    test::FakePlatform &platform = home.platform;
    const DataFolders &folders = home.context.folders;
    WordBook book{u"greetings.utx"_s,
                  u"あいさつ"_s,
                  u"基本"_s,
                  QString(),
                  {word(u"안녕"_s, u"an.njʌŋ"_s, u"アンニョン"_s, u"こんにちは"_s, u"一行目#$0D二行目"_s),
                   word(u"\"네\""_s, QString(), QString(), u"はい"_s)}};
    // The original book is written into the current book folder first. The import must then choose
    // a different file name beside it.
    QVERIFY(WriteWordBookFile(folders.CurrentBookFolder + u'/' + book.fileName, book));

    const QString exported = home.path(u"out.txt"_s);
    // This is the queued answer the fake platform gives to the save dialog. It must be queued
    // before ExportOpenBook asks.
    platform.saveFileAnswers.push_back(exported);
    QVERIFY(ExportOpenBook(platform, folders, book));
    QVERIFY(QFileInfo::exists(exported));
    // A successful export reports exactly one message, and it is informational.
    QCOMPARE(platform.messages.size(), 1);
    QCOMPARE(platform.messages[0].kind, MessageKind::Information);

    MenuRecorder menu;
    platform.openFileAnswers.push_back(exported);
    ImportProposal shown;
    // The chooser accepts the proposal unchanged and keeps a copy of it, so the test can check the
    // title and group that were suggested from the exported header.
    const QString fileName = ImportFlashCardBook(platform, folders, menu, [&](const ImportProposal &proposal) {
        shown = proposal;
        return std::optional<ImportChoice>(
            ImportChoice{proposal.table, proposal.mapping, proposal.title, proposal.group});
    });
    QCOMPARE(shown.title, u"あいさつ"_s);
    QCOMPARE(shown.group, u"基本"_s);
    QVERIFY(!fileName.isEmpty());
    QVERIFY(fileName != book.fileName);
    // The menu is rebuilt, sorted by group, and the new book is selected, in that order. The
    // import never calls open or close.
    QCOMPARE(menu.calls, (QStringList{u"rebuild"_s, u"sort"_s, u"select "_s + fileName}));
    std::optional<WordBook> back = ReadWordBook(folders.CurrentBookFolder, fileName);
    QVERIFY(back);
    QCOMPARE(back->title, book.title);
    QCOMPARE(back->group, book.group);
    QCOMPARE(back->words, book.words);
    QCOMPARE(ReadWordBook(folders.CurrentBookFolder, book.fileName), book); // the original untouched
}

void TestFlashCards::menuCommandsRefuseAndCancel() {
    test::TestHome home;
    home.initFolders();
    test::FakePlatform &platform = home.platform;
    const DataFolders &folders = home.context.folders;
    MenuRecorder menu;
    int asked = 0;
    // Counts each time the mapping dialog would be shown and answers with an empty optional, which
    // the import takes as a cancel.
    const ImportMappingChooser cancel = [&](const ImportProposal &) {
        ++asked;
        return std::optional<ImportChoice>();
    };
    const auto booksInFolder = [&] { return QDir(folders.CurrentBookFolder).entryList({u"*.utx"_s}, QDir::Files); };
    const QStringList before = booksInFolder();

    // No book open: nothing to export, nothing asked.
    QVERIFY(!ExportOpenBook(platform, folders, WordBook{}));
    // The file dialog cancelled, an unreadable file, a file without records, the mapping dialog cancelled.
    QVERIFY(ImportFlashCardBook(platform, folders, menu, cancel).isEmpty());
    platform.openFileAnswers.push_back(home.path(u"missing.txt"_s));
    QVERIFY(ImportFlashCardBook(platform, folders, menu, cancel).isEmpty());
    const QString empty = home.path(u"empty.txt"_s);
    // Header lines alone give a table without records.
    QVERIFY(test::writeBytes(empty, "#separator:tab\n#html:false\n"));
    platform.openFileAnswers.push_back(empty);
    QVERIFY(ImportFlashCardBook(platform, folders, menu, cancel).isEmpty());
    const QString one = home.path(u"one.txt"_s);
    // One readable row gets as far as the mapping dialog, which then cancels.
    QVERIFY(test::writeBytes(one, "\xEC\x95\x88\tan\n"));
    platform.openFileAnswers.push_back(one);
    QVERIFY(ImportFlashCardBook(platform, folders, menu, cancel).isEmpty());

    // Only the last attempt reached the chooser: a missing file, a file without records and a
    // cancelled file dialog all stop before it.
    QCOMPARE(asked, 1);
    // The five refused attempts leave exactly two messages between them, both warnings, with no
    // menu call and no new .utx file.
    QCOMPARE(platform.messages.size(), 2);
    for (const auto &message : platform.messages)
        QCOMPARE(message.kind, MessageKind::Warning);
    QVERIFY(menu.calls.isEmpty());
    QCOMPARE(booksInFolder(), before);
}

QTEST_GUILESS_MAIN(TestFlashCards)
#include "tst_flashcards.moc"
