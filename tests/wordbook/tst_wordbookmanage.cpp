// Managing word books without their windows: the dictionary generation, "GroupName.txt" and the group editor,
// creating a book, changing its header and deleting it.

#include "core/DataFolders.h"
#include "core/Settings.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/ReadOnlyFolder.h"
#include "tests/wordbook/FakeBookMenu.h"
#include "tests/wordbook/WordBookTestSupport.h"
#include "wordbook/BookManagement.h"
#include "wordbook/DictionaryGenerator.h"
#include "wordbook/GroupNames.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {

// Drives the word-book management code with no windows, through FakePlatform and FakeBookMenu.
// Each test builds a Home, a temporary tree with system, word-book and dictionary folders. It then
// calls the dictionary generator, the group-name editor or a book form. Afterwards it checks the
// files on disk, the questions and messages the fake platform recorded, and the calls list of the
// fake menu. Yes/no answers and save-dialog paths are queued on the platform before the call that
// uses them, in the order the code asks. Dictionary tests first point CurrentBookFolder at the
// dictionary folder, because generation writes into the current book folder.
const QString kAskGenerate = u"この辞書フォルダに一括で空の辞書ファイルを生成します。よろしいですか？"_s;
const QString kAskReflect = u"生成を完了しました。今すぐ主画面に反映しますか？"_s;

struct Home {
    QTemporaryDir dir;
    DataFolders folders;
    Settings settings;
    FakePlatform platform;
    FakeBookMenu menu;

    Home() {
        // All three folders sit under the temporary directory, so each test starts from empty
        // folders that are removed with the Home.
        folders.SysFolder = dir.filePath(u"Sys"_s);
        folders.WordBookFolder = dir.filePath(u"bookA"_s);
        folders.DictionaryFolder = dir.filePath(u"bookG"_s);
        folders.CurrentBookFolder = folders.WordBookFolder;
        folders.CurrentDictionaryFolder = folders.DictionaryFolder;
        for (const QString &f : {folders.SysFolder, folders.WordBookFolder, folders.DictionaryFolder})
            QDir().mkpath(f);
    }
    QString groupFile() const { return folders.SysFolder + u"/GroupName.txt"_s; }
    QStringList files(const QString &folder) const {
        QStringList names = QDir(folder).entryList(QDir::Files, QDir::Name);
        return names;
    }
};

// Gives g1 to gN, to fill the group file to an exact count; thirty is the most the editor keeps.
QStringList groupNames(int n) {
    QStringList names;
    for (int i = 1; i <= n; ++i)
        names.append(u"g"_s + QString::number(i));
    return names;
}

} // namespace

class TestWordBookManage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dictionaryRunsInAnEmptyFolder();
    void dictionaryNumbersTakenNames();
    void dictionaryQuestions();
    void dictionaryInAReadOnlyFolder();
    void groupFileEncodings_data();
    void groupFileEncodings();
    void groupListWithoutFile();
    void groupEditorLimits();
    void groupEditorButtons();
    void newBook();
    void newBookAsksBeforeReplacing();
    void newBookElsewhere();
    void properties();
    void propertiesWriteFailureKeepsTheBook();
    void deleteBook();
};

// Generation runs three times into the same folder. Run 0 writes unnumbered names, and each later
// run finds every name taken and adds the next number. The folder therefore holds 45, then 90,
// then 135 files.
void TestWordBookManage::dictionaryRunsInAnEmptyFolder() {
    Home h;
    h.folders.CurrentBookFolder = h.folders.DictionaryFolder;
    for (int run = 0; run < 3; ++run) {
        // Empty on the first run, then "1" and "2"; the same number appears in the file name and
        // in the group line.
        const QString number = run ? QString::number(run) : QString();
        h.platform.yesNoAnswers = {true, true};
        h.menu.calls.clear();
        QVERIFY(RunDictionaryGeneration(h.platform, h.folders, h.menu));
        QCOMPARE(h.menu.calls, (QStringList{u"rebuild"_s, u"sort"_s}));
        QCOMPARE(h.files(h.folders.DictionaryFolder).size(), 45 * (run + 1));
        const QStringList labels = DictionarySectionLabels();
        QCOMPARE(labels.size(), 45);
        QCOMPARE(labels.first(), u"（Alpha）"_s);
        QCOMPARE(labels.last(), u"（わ）"_s);
        for (const QString &label : labels) {
            const QString name = u"KR"_s + number + u"辞書"_s + label + u".utx"_s;
            const QByteArray bytes = readBytes(h.folders.DictionaryFolder + u'/' + name);
            // Each file is UTF-16LE with three CRLF-ended header lines (title, the group carrying
            // the run's number, an empty sound line) and no word lines.
            QCOMPARE(bytes, utf16le(u"辞書"_s + label + u"\r\n辞書"_s + number + u"\r\n\r\n"_s));
        }
    }
    // A fourth pass, called directly with no questions or menu, picks the number 3 for every
    // label.
    const DictionaryGeneration again = GenerateDictionaryFiles(h.folders.DictionaryFolder, u"KR"_s);
    QCOMPARE(again.created.first(), u"KR3辞書（Alpha）.utx"_s);
    QCOMPARE(again.created.last(), u"KR3辞書（わ）.utx"_s);
}

// Numbering is decided per file name: only the label whose plain name is taken gets "1", and the
// other labels keep the plain name.
void TestWordBookManage::dictionaryNumbersTakenNames() {
    Home h;
    QVERIFY(writeBytes(h.folders.DictionaryFolder + u"/KR辞書（あ）.utx"_s, "mine"));
    const DictionaryGeneration result = GenerateDictionaryFiles(h.folders.DictionaryFolder, u"KR"_s);
    QVERIFY(result.failedFile.isEmpty());
    QCOMPARE(result.created.size(), 45);
    QCOMPARE(result.created[1], u"KR1辞書（あ）.utx"_s);
    QCOMPARE(result.created[2], u"KR辞書（い）.utx"_s);
    // The file that was already there is left byte for byte.
    QCOMPARE(readBytes(h.folders.DictionaryFolder + u"/KR辞書（あ）.utx"_s), QByteArray("mine"));
    // The group line follows the number of its own file, so numbered and plain files from one pass
    // carry different groups.
    QCOMPARE(ReadWordBookSummary(h.folders.DictionaryFolder, u"KR1辞書（あ）.utx"_s)->group, u"辞書1"_s);
    QCOMPARE(ReadWordBookSummary(h.folders.DictionaryFolder, u"KR辞書（い）.utx"_s)->group, u"辞書"_s);

    // Any folder but the dictionary folder gets the prefix XZ.
    QCOMPARE(DictionaryFilePrefix(h.folders.DictionaryFolder + u"/"_s, h.folders.DictionaryFolder), u"KR"_s);
    // The comparison above shows that a trailing slash still matches the dictionary folder.
    // CurrentBookFolder is still the word-book folder here, so the run below writes its XZ files
    // there.
    QCOMPARE(DictionaryFilePrefix(h.folders.WordBookFolder, h.folders.DictionaryFolder), u"XZ"_s);
    h.platform.yesNoAnswers = {true, false};
    QVERIFY(RunDictionaryGeneration(h.platform, h.folders, h.menu));
    QVERIFY(QFileInfo::exists(h.folders.WordBookFolder + u"/XZ辞書（あ）.utx"_s));
}

// A no to the first question stops the run: only that question is asked, nothing is written and
// the call returns false.
void TestWordBookManage::dictionaryQuestions() {
    Home h;
    h.folders.CurrentBookFolder = h.folders.DictionaryFolder;
    h.platform.yesNoAnswers = {false};
    QVERIFY(!RunDictionaryGeneration(h.platform, h.folders, h.menu));
    QCOMPARE(h.platform.questions, QStringList{kAskGenerate});
    QVERIFY(h.files(h.folders.DictionaryFolder).isEmpty());

    // いいえ to the second question: the books are there, the menu stays as it was.
    h.platform.questions.clear();
    // Answers are taken in the order the questions come; this pair is used up by the two questions
    // of one run.
    h.platform.yesNoAnswers = {true, false};
    QVERIFY(RunDictionaryGeneration(h.platform, h.folders, h.menu));
    QCOMPARE(h.platform.questions, (QStringList{kAskGenerate, kAskReflect}));
    QCOMPARE(h.files(h.folders.DictionaryFolder).size(), 45);
    QVERIFY(h.menu.calls.isEmpty());
}

// A write failure after the first yes stops the run before the second question and is reported in
// one message.
void TestWordBookManage::dictionaryInAReadOnlyFolder() {
    Home h;
    h.folders.CurrentBookFolder = h.folders.DictionaryFolder;
    ReadOnlyFolder readOnly(h.folders.DictionaryFolder);
    // If ReadOnlyFolder could not take write access away, the failure path cannot be reached, so
    // the test is skipped.
    if (readOnly.writable())
        QSKIP("no way to make a folder read-only here");
    h.platform.yesNoAnswers = {true, true};
    QVERIFY(!RunDictionaryGeneration(h.platform, h.folders, h.menu));
    QCOMPARE(h.platform.questions, QStringList{kAskGenerate});
    QCOMPARE(h.platform.messages.size(), 1);
    // The message names the first file the generator tried, the unnumbered Alpha one.
    QVERIFY(h.platform.messages[0].text.contains(u"KR辞書（Alpha）.utx"_s));
    QVERIFY(h.files(h.folders.DictionaryFolder).isEmpty());
    QVERIFY(h.menu.calls.isEmpty());
}

// Each row gives the group file as stored and the bytes expected after one name is added and
// saved. The editor writes back in the encoding it read, mark included.
void TestWordBookManage::groupFileEncodings_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("written"); // after adding "人"
    const QByteArray utf8 = u"あいさつ\r\n旅行\r\n"_s.toUtf8();
    QTest::newRow("UTF-8") << utf8 << utf8 + u"人\r\n"_s.toUtf8();
    QTest::newRow("UTF-8 with mark") << QByteArray("\xEF\xBB\xBF") + utf8
                                     << QByteArray("\xEF\xBB\xBF") + utf8 + u"人\r\n"_s.toUtf8();
    QTest::newRow("UTF-16") << utf16le(u"あいさつ\r\n旅行\r\n"_s) << utf16le(u"あいさつ\r\n旅行\r\n人\r\n"_s);
    // Two lines in a non-Unicode encoding; the expected bytes are the same lines followed by the
    // new name and CRLF in that encoding.
    QTest::newRow("932") << QByteArray("\x82\xA0\x82\xA2\x82\xB3\x82\xC2\r\n\x97\xB7\x8D\x73\r\n")
                         << QByteArray("\x82\xA0\x82\xA2\x82\xB3\x82\xC2\r\n\x97\xB7\x8D\x73\r\n\x90\x6C\r\n");
}

void TestWordBookManage::groupFileEncodings() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, written);
    Home h;
    QVERIFY(writeBytes(h.groupFile(), bytes));
    QCOMPARE(GroupListEntries(h.folders), (QStringList{u"あいさつ"_s, u"旅行"_s}));
    GroupNameEditor editor(h.platform, h.folders);
    // Blanks around the name are trimmed: the written line holds the name alone.
    QVERIFY(editor.add(u" 人 "_s));
    QVERIFY(editor.save());
    QCOMPARE(readBytes(h.groupFile()), written);
    // QList::value yields an empty message when none was shown, so a missing message fails the
    // comparison instead of indexing out of range.
    QCOMPARE(h.platform.messages.value(0).text, u"グループ名リストを保存しました。"_s);
}

// With no GroupName.txt, the list offered to books falls back to two built-in names while the
// editor starts empty. Saving therefore writes only the names added here.
void TestWordBookManage::groupListWithoutFile() {
    Home h;
    QCOMPARE(GroupListEntries(h.folders), (QStringList{u"あいさつ"_s, u"その他"_s}));
    GroupNameEditor editor(h.platform, h.folders);
    QVERIFY(editor.names().isEmpty());
    QCOMPARE(editor.countText(), u"個数： 0個"_s);
    QVERIFY(editor.add(u"会話"_s));
    QVERIFY(editor.add(u"한국어"_s));
    QVERIFY(editor.save());
    // A new file: UTF-8 without a mark.
    QCOMPARE(readBytes(h.groupFile()), u"会話\r\n한국어\r\n"_s.toUtf8());
    QCOMPARE(GroupListEntries(h.folders), (QStringList{u"会話"_s, u"한국어"_s}));

    // A 932 file that gets a name 932 cannot hold is written as UTF-8 with a mark: nothing is lost.
    QVERIFY(writeBytes(h.groupFile(), "\x97\xB7\x8D\x73\r\n"));
    GroupNameEditor again(h.platform, h.folders);
    QVERIFY(again.add(u"인사"_s));
    QVERIFY(again.save());
    // A name the old encoding cannot hold switches the whole file to UTF-8 with a mark, and the
    // old line is re-encoded with it.
    QCOMPARE(readBytes(h.groupFile()), QByteArray("\xEF\xBB\xBF") + u"旅行\r\n인사\r\n"_s.toUtf8());
}

// The editor keeps between one and thirty names: remove refuses to leave zero, and add and insert
// refuse a thirty-first.
void TestWordBookManage::groupEditorLimits() {
    Home h;
    TextEncoding encoding = TextEncoding::Utf8;
    QVERIFY(WriteGroupNames(h.folders, groupNames(2), encoding));
    GroupNameEditor two(h.platform, h.folders);
    // The remove button is enabled with a row selected even at two names; the refusal happens in
    // remove itself, with a message.
    two.rowClicked(0);
    QVERIFY(two.buttons().remove);
    QVERIFY(!two.remove());
    QCOMPARE(h.platform.messages.value(0).text, u"グループをゼロにすることはできません。"_s);
    QCOMPARE(two.names(), groupNames(2));

    // Each editor reads the file when it is constructed, so the file is rewritten before the next
    // editor is built.
    QVERIFY(WriteGroupNames(h.folders, groupNames(3), encoding));
    GroupNameEditor three(h.platform, h.folders);
    QVERIFY(!three.remove()); // nothing selected
    three.rowClicked(1);
    QVERIFY(three.remove());
    QCOMPARE(three.names(), (QStringList{u"g1"_s, u"g3"_s}));
    QCOMPARE(three.countText(), u"個数： 2個"_s);

    QVERIFY(WriteGroupNames(h.folders, groupNames(30), encoding));
    GroupNameEditor full(h.platform, h.folders);
    // Even with a name typed and a row selected, a full list disables add and insert, and both
    // calls refuse.
    full.nameEdited(u"new"_s);
    full.rowClicked(3);
    QVERIFY(!full.buttons().add);
    QVERIFY(!full.buttons().insert);
    QVERIFY(!full.add(u"new"_s));
    QVERIFY(!full.insert(u"new"_s));
    QCOMPARE(full.names(), groupNames(30));

    // A second editor over the same thirty names: one removal makes room for exactly one add.
    GroupNameEditor nearlyFull(h.platform, h.folders);
    QVERIFY(nearlyFull.remove() == false);
    nearlyFull.rowClicked(0);
    QVERIFY(nearlyFull.remove());
    nearlyFull.nameEdited(u"x"_s);
    QVERIFY(nearlyFull.buttons().add);
    QVERIFY(nearlyFull.add(u"x"_s));
    QVERIFY(!nearlyFull.add(u"y"_s)); // the button stays enabled, but the thirty-first name is refused
    QCOMPARE(nearlyFull.names().size(), 30);
}

// Buttons compares as a whole. A fresh editor, with nothing typed or selected, shows the
// value-initialised Buttons with every flag off.
void TestWordBookManage::groupEditorButtons() {
    Home h;
    TextEncoding encoding = TextEncoding::Utf8;
    QVERIFY(WriteGroupNames(h.folders, groupNames(3), encoding));
    GroupNameEditor editor(h.platform, h.folders);
    QCOMPARE(editor.buttons(), GroupNameEditor::Buttons{});
    editor.nameEdited(u"  "_s);
    QVERIFY(!editor.buttons().add);
    editor.nameEdited(u" x"_s);
    QVERIFY(editor.buttons().add);

    using B = GroupNameEditor::Buttons;
    editor.rowClicked(0);
    // The last two flags are up and down: the first row cannot move up and the last row cannot
    // move down, while the first three flags stay on with a row selected.
    QCOMPARE(editor.buttons(), (B{true, true, true, false, true}));
    editor.rowClicked(2);
    QCOMPARE(editor.buttons(), (B{true, true, true, true, false}));

    // A move swaps the name with its neighbour and the selection follows it, so repeated calls
    // keep moving the same entry; g3 goes from row 2 to row 1 here.
    QVERIFY(editor.moveUp());
    QCOMPARE(editor.names(), (QStringList{u"g1"_s, u"g3"_s, u"g2"_s}));
    QCOMPARE(editor.selectedRow(), 1);
    QVERIFY(editor.buttons().down);
    QVERIFY(editor.moveUp());
    QCOMPARE(editor.selectedRow(), 0);
    QVERIFY(!editor.buttons().up);
    QVERIFY(!editor.moveUp());
    QVERIFY(editor.moveDown());
    QVERIFY(editor.moveDown());
    QCOMPARE(editor.names(), groupNames(3));
    QVERIFY(!editor.buttons().down);

    // Insertion goes before the selected entry, which stays selected.
    editor.rowClicked(1);
    QVERIFY(editor.insert(u"new"_s));
    QCOMPARE(editor.names(), (QStringList{u"g1"_s, u"new"_s, u"g2"_s, u"g3"_s}));
    // The selection index goes from 1 to 2 because the new name takes row 1.
    QCOMPARE(editor.selectedRow(), 2);
    QVERIFY(!editor.insert(u" "_s));
}

void TestWordBookManage::newBook() {
    Home h;
    NewWordBookForm form(h.platform, h.folders, h.settings, h.menu);
    QVERIFY(!NewWordBookForm::canCreate(u" \t"_s));
    QVERIFY(NewWordBookForm::canCreate(u" 単語 "_s));
    QCOMPARE(NewWordBookForm::proposedFileName(u"  単語 "_s), u"単語.utx"_s);
    // The slash becomes a full-width slash, so a title cannot turn the proposed file name into a
    // path.
    QCOMPARE(NewWordBookForm::proposedFileName(u"A/B"_s), u"A／B.utx"_s);

    form.groupChosen(u" "_s);
    QCOMPARE(h.settings.LastGroup, QString());
    form.groupChosen(u"旅行"_s);
    QCOMPARE(h.settings.LastGroup, u"旅行"_s);

    // With no group the call is refused with a message before any save dialog is asked for.
    QVERIFY(!form.create(u"単語"_s, QString(), QString()));
    QCOMPARE(h.platform.messages.value(0).text, u"いずれかのグループを指定して下さい。"_s);
    QVERIFY(!form.create(u"単語"_s, u"旅行"_s, QString())); // the save dialog cancelled
    QVERIFY(h.menu.calls.isEmpty());

    // The default extension is added to a name typed without one.
    h.platform.saveFileAnswers = {h.folders.WordBookFolder + u"/単語"_s};
    // Title and sound folder are trimmed before they become the three header lines.
    QVERIFY(form.create(u" 単語 "_s, u"旅行"_s, u" /snd "_s));
    QCOMPARE(readBytes(h.folders.WordBookFolder + u"/単語.utx"_s), utf16le(u"単語\r\n旅行\r\n/snd\r\n"_s));
    // The new file lies in the current book folder, so between rebuilding and sorting the menu
    // also selects it.
    QCOMPARE(h.menu.calls, (QStringList{u"rebuild"_s, u"select:単語.utx"_s, u"sort"_s}));
}

void TestWordBookManage::newBookAsksBeforeReplacing() {
    Home h;
    NewWordBookForm form(h.platform, h.folders, h.settings, h.menu);
    QVERIFY(writeBook(h.folders.WordBookFolder, u"x.utx"_s, u"x"_s, QString(), {simpleWord(u"a"_s, u"b"_s)}));
    const QByteArray before = readBytes(h.folders.WordBookFolder + u"/x.utx"_s);
    h.platform.saveFileAnswers = {h.folders.WordBookFolder + u"/x.utx"_s};
    h.platform.yesNoAnswers = {false};
    // A no keeps the old file byte for byte and the menu unchanged.
    QVERIFY(!form.create(u"x"_s, u"旅行"_s, QString()));
    QCOMPARE(h.platform.questions.size(), 1);
    QVERIFY(h.platform.questions[0].contains(u"「x.utx」"_s));
    QCOMPARE(readBytes(h.folders.WordBookFolder + u"/x.utx"_s), before);
    QVERIFY(h.menu.calls.isEmpty());

    h.platform.saveFileAnswers = {h.folders.WordBookFolder + u"/x.utx"_s};
    h.platform.yesNoAnswers = {true};
    QVERIFY(form.create(u"x"_s, u"旅行"_s, QString()));
    // A yes replaces the file with an empty book, so the old word is gone.
    QCOMPARE(ReadWordBook(h.folders.WordBookFolder, u"x.utx"_s)->words.size(), 0);
}

// A book saved outside the current book folder is created, but the menu only rebuilds and sorts,
// with no select.
void TestWordBookManage::newBookElsewhere() {
    Home h;
    NewWordBookForm form(h.platform, h.folders, h.settings, h.menu);
    const QString other = h.dir.filePath(u"other"_s);
    QVERIFY(QDir().mkpath(other));
    h.platform.saveFileAnswers = {other + u"/y.utx"_s};
    QVERIFY(form.create(u"y"_s, u"旅行"_s, QString()));
    QVERIFY(QFileInfo::exists(other + u"/y.utx"_s));
    QCOMPARE(h.menu.calls, (QStringList{u"rebuild"_s, u"sort"_s}));

    // A folder that cannot take the file: the dialog stays with a message.
    h.menu.calls.clear();
    h.platform.saveFileAnswers = {h.dir.filePath(u"missing/z.utx"_s)};
    QVERIFY(!form.create(u"z"_s, u"旅行"_s, QString()));
    QVERIFY(h.platform.messages.value(0).text.startsWith(u"単語帳ファイルを作成できませんでした。"_s));
    QVERIFY(h.menu.calls.isEmpty());
}

void TestWordBookManage::properties() {
    Home h;
    QVERIFY(
        writeBook(h.folders.WordBookFolder, u"b.utx"_s, u"古い"_s, u"旅行"_s, {simpleWord(u"a"_s, u"b"_s)}, u"/snd"_s));
    h.menu.book = *ReadWordBook(h.folders.WordBookFolder, u"b.utx"_s);
    WordBookPropertiesForm form(h.platform, h.folders, h.menu);

    QVERIFY(!form.change(u"  "_s, u"旅行"_s, QString()));
    QCOMPARE(h.platform.messages.value(0).text, u"単語帳には必ずタイトルが必要です。タイトルは入力して下さい。"_s);
    QVERIFY(h.menu.calls.isEmpty());

    // The title is trimmed, an empty group is accepted, and a sound folder of blanks is stored
    // empty.
    QVERIFY(form.change(u" 新しい "_s, QString(), u"  "_s));
    QCOMPARE(h.menu.calls, (QStringList{u"rebuild"_s, u"open:b.utx"_s}));
    const std::optional<WordBook> book = ReadWordBook(h.folders.WordBookFolder, u"b.utx"_s);
    QCOMPARE(book->title, u"新しい"_s);
    QCOMPARE(book->group, QString());
    QCOMPARE(book->soundFolder, QString()); // the book's own folder holds its sounds now
    QCOMPARE(book->words.size(), 1);
}

void TestWordBookManage::propertiesWriteFailureKeepsTheBook() {
    Home h;
    QVERIFY(writeBook(h.folders.WordBookFolder, u"b.utx"_s, u"古い"_s, u"旅行"_s, {}));
    h.menu.book = *ReadWordBook(h.folders.WordBookFolder, u"b.utx"_s);
    const QByteArray before = readBytes(h.folders.WordBookFolder + u"/b.utx"_s);
    WordBookPropertiesForm form(h.platform, h.folders, h.menu);
    ReadOnlyFolder readOnly(h.folders.WordBookFolder);
    if (readOnly.writable())
        QSKIP("no way to make a folder read-only here");
    QVERIFY(!form.change(u"新しい"_s, u"旅行"_s, QString()));
    QCOMPARE(h.platform.messages.size(), 1);
    QVERIFY(h.menu.calls.isEmpty());
    // The menu's copy of the book keeps its old title, so it is updated only after the file has
    // been written.
    QCOMPARE(h.menu.book.title, u"古い"_s);
    QCOMPARE(readBytes(h.folders.WordBookFolder + u"/b.utx"_s), before);
}

void TestWordBookManage::deleteBook() {
    Home h;
    QVERIFY(writeBook(h.folders.WordBookFolder, u"b.utx"_s, u"b"_s, QString(), {}));
    DeleteWordBookForm form(h.platform, h.folders, h.menu);
    h.menu.book.fileName = u"gone.utx"_s;
    QVERIFY(!form.deleteBook());
    QVERIFY(h.menu.calls.isEmpty());
    h.menu.book.fileName = u"../bookA/b.utx"_s; // never a path
    // This path leads back to the real b.utx through the parent folder, yet it is refused, and the
    // file is still there for the next step.
    QVERIFY(!form.deleteBook());
    h.menu.book.fileName = u"b.utx"_s;
    QVERIFY(form.deleteBook());
    QVERIFY(!QFileInfo::exists(h.folders.WordBookFolder + u"/b.utx"_s));
    // After deleting, the menu is rebuilt and then told to close the book.
    QCOMPARE(h.menu.calls, (QStringList{u"rebuild"_s, u"close"_s}));
}

// QTEST_GUILESS_MAIN runs the tests under a QCoreApplication, so nothing here may need a widget.
QTEST_GUILESS_MAIN(TestWordBookManage)
#include "tst_wordbookmanage.moc"
