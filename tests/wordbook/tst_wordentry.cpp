// The logic of the word entry dialogs: what they start with, registering at the end and above a number, editing a
// word without losing its colour, what is trimmed and escaped, the sound buttons, the palette's field, the
// keyboard layouts and where the dialogs open.

#include "core/DataFolders.h"
#include "core/KeyboardLayout.h"
#include "core/Settings.h"
#include "tests/support/FakePlatform.h"
#include "tests/wordbook/WordBookTestSupport.h"
#include "tests/wordbook/WordEditingFakes.h"
#include "wordbook/WordEntryController.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {

// Checks WordEntryController, the logic behind the word registration and word edit dialogs. It
// runs against fakes for the open book, the main window's input areas and the dialog's view. An
// EntryFixture writes book.utx into a temporary folder and opens it in FakeBookEditor. make then
// builds a controller in Register or Edit mode over the fixture's members, and the controller
// keeps using them, so settings changed afterwards still count. Tests call Show first, put text
// into the view with type, press a button, and then check the view's fields, focus and close
// count, the editor's recorded selections and sounds, and the file on disk.
struct EntryFixture {
    QTemporaryDir dir;
    FakePlatform platform;
    Settings settings;
    DataFolders folders;
    DialogBounds bounds;
    FakeBookEditor editor;
    FakeInputAreas areas;
    FakeEntryView view;
    std::unique_ptr<WordEntryController> controller;

    // Each QStringList is one word's fields in book order. The start-up layout is set so that
    // layout switches have a known value to return to.
    explicit EntryFixture(const QList<QStringList> &words = {}) {
        folders.CurrentBookFolder = dir.path();
        settings.StartupKeyboardLayout = u"00000411"_s;
        writeBook(dir.path(), u"book.utx"_s, u"題"_s, QString(), words);
        editor.open(dir.path(), u"book.utx"_s);
    }
    WordEntryController &make(WordEntryController::Mode mode) {
        controller =
            std::make_unique<WordEntryController>(mode, settings, platform, folders, bounds, editor, areas, view);
        return *controller;
    }
    // Rereads the file each time, so it shows what was saved rather than the editor's copy; an
    // unreadable file gives an empty list.
    QStringList foreignOnDisk() const {
        QStringList out;
        if (auto book = ReadWordBook(dir.path(), u"book.utx"_s))
            for (const WordEntry &w : book->words)
                out.append(w.foreignWord);
        return out;
    }
    // The view's texts are keyed by the field's int value; a later call overwrites that field.
    void type(WordField f, const QString &text) { view.texts.insert(int(f), text); }
};

using Mode = WordEntryController::Mode;

} // namespace

class TestWordEntry : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void registerStartsFromTheInputAreas_data();
    void registerStartsFromTheInputAreas();
    void addPutsTheWordAtTheEnd();
    void insertPutsTheWordAboveTheChosenNumber();
    void insertNeedsWords();
    void clearFlagDecidesWhetherTheAreasEmpty();
    void fieldsAreTrimmedAndTheNoteEscaped();
    void editShowsTheWordAndKeepsItsColour();
    void reflectWithoutSelectedWordChangesNothing();
    void soundButtons();
    void paletteFieldAndLayoutsFollowTheFocus();
    void dialogOpensWhereItWasClosed();
};

// In order: copy is RegCopyFlg, memo and edit are the main window's hangul and phonetic areas,
// then come the expected foreign and phonetic fields and the field that should end with focus.
void TestWordEntry::registerStartsFromTheInputAreas_data() {
    QTest::addColumn<bool>("copy");
    QTest::addColumn<QString>("memo");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("foreign");
    QTest::addColumn<QString>("phonetic");
    QTest::addColumn<int>("focus");

    // Every line-break form (CRLF, LF, CR and U+2029) becomes one #$0D. Focus moves to the kana
    // field only when a foreign word was copied, as the third row shows.
    QTest::newRow("two lines in Memo1 joined by #$0D")
        << true << u"안녕\r\n하세요"_s << u"an.njʌŋ"_s << u"안녕#$0D하세요"_s << u"an.njʌŋ"_s << int(WordField::Kana);
    QTest::newRow("line breaks of any form keep their lines")
        << true << u"a\nb\rc\u2029d"_s << QString() << u"a#$0Db#$0Dc#$0Dd"_s << QString() << int(WordField::Kana);
    QTest::newRow("only Edit1: the focus stays on the foreign word")
        << true << QString() << u"ʔa"_s << QString() << u"ʔa"_s << int(WordField::Foreign);
    QTest::newRow("RegCopyFlg off") << false << u"안녕"_s << u"an"_s << QString() << QString()
                                    << int(WordField::Foreign);
}

// The book holds one word, so the view offers one insert position, and Show sets a style for each
// of the WordFieldEditCount edit fields.
void TestWordEntry::registerStartsFromTheInputAreas() {
    QFETCH(bool, copy);
    QFETCH(QString, memo);
    QFETCH(QString, edit);
    QFETCH(QString, foreign);
    QFETCH(QString, phonetic);
    QFETCH(int, focus);

    EntryFixture f({simpleWord(u"a"_s, u"x"_s)});
    f.settings.RegCopyFlg = copy;
    f.areas.hangul = memo;
    f.areas.phonetic = edit;
    f.make(Mode::Register).Show();
    QCOMPARE(f.view.fieldText(WordField::Foreign), foreign);
    QCOMPARE(f.view.fieldText(WordField::Phonetic), phonetic);
    QCOMPARE(f.view.focused, focus);
    QCOMPARE(f.view.positions, 1);
    QCOMPARE(f.view.styles.size(), WordFieldEditCount);
}

// F4 in Register mode adds: the word goes after the two existing ones, and the new word gets no
// text colour.
void TestWordEntry::addPutsTheWordAtTheEnd() {
    EntryFixture f({simpleWord(u"a"_s, u"x"_s), simpleWord(u"b"_s, u"y"_s)});
    f.areas.hangul = u"안녕\r\n하세요"_s;
    WordEntryController &c = f.make(Mode::Register);
    c.Show();
    f.type(WordField::Japanese, u"こんにちは"_s);
    QVERIFY(c.F4Pressed()); // F4 is "追加 (F4)"
    QCOMPARE(f.foreignOnDisk(), (QStringList{u"a"_s, u"b"_s, u"안녕#$0D하세요"_s}));
    QCOMPARE(f.editor.book.words.last().japanese, u"こんにちは"_s);
    QCOMPARE(f.editor.book.words.last().textColor, QString());
    // The new row is selected with the list's click command, and the dialog closes.
    QCOMPARE(f.editor.selections, (QList<std::pair<int, bool>>{{2, true}}));
    QCOMPARE(f.view.closes, 1);
}

// With three words there are three insert positions, labelled as InsertPositionText gives them.
// Index 0 inserts before the first word and index 2 before the third, so the new word takes the
// chosen row.
void TestWordEntry::insertPutsTheWordAboveTheChosenNumber() {
    for (int chosen : {0, 2}) {
        EntryFixture f({simpleWord(u"a"_s, {}), simpleWord(u"b"_s, {}), simpleWord(u"c"_s, {})});
        WordEntryController &c = f.make(Mode::Register);
        c.Show();
        QCOMPARE(f.view.positions, 3);
        QCOMPARE(InsertPositionText(3), u" 3"_s);
        f.view.selectedPosition = chosen; // " 1" or " 3"
        f.type(WordField::Foreign, u"new"_s);
        QVERIFY(c.InsertBtnClick());
        const QStringList expected =
            chosen == 0 ? QStringList{u"new"_s, u"a"_s, u"b"_s, u"c"_s} : QStringList{u"a"_s, u"b"_s, u"new"_s, u"c"_s};
        QCOMPARE(f.foreignOnDisk(), expected);
        // Selected and scrolled into view, but without the click command: the word actions keep their state.
        QCOMPARE(f.editor.selections, (QList<std::pair<int, bool>>{{chosen, false}}));
        QCOMPARE(f.view.closes, 1);
    }
}

// An empty book offers no insert position, so insert is refused and the dialog stays open, while
// add still works.
void TestWordEntry::insertNeedsWords() {
    EntryFixture f;
    WordEntryController &c = f.make(Mode::Register);
    c.Show();
    QCOMPARE(f.view.positions, 0);
    f.type(WordField::Foreign, u"first"_s);
    QVERIFY(!c.InsertBtnClick());
    QCOMPARE(f.view.closes, 0);
    QVERIFY(c.AddBtnClick()); // an empty book takes a word at the end
    QCOMPARE(f.foreignOnDisk(), QStringList{u"first"_s});
}

// After an add, the main window's input areas are emptied only when RegClearFlg is set.
void TestWordEntry::clearFlagDecidesWhetherTheAreasEmpty() {
    for (bool clear : {true, false}) {
        EntryFixture f;
        f.settings.RegClearFlg = clear;
        f.areas.hangul = u"물"_s;
        f.areas.phonetic = u"mul"_s;
        WordEntryController &c = f.make(Mode::Register);
        c.Show();
        QVERIFY(c.AddBtnClick());
        QCOMPARE(f.areas.hangul, clear ? QString() : u"물"_s);
        QCOMPARE(f.areas.phonetic, clear ? QString() : u"mul"_s);
    }
}

// BuildWord trims ASCII blanks, tabs and line breaks from both ends of each field, and turns the
// note's inner line break into #$0D. The saved file reads back as the same word.
void TestWordEntry::fieldsAreTrimmedAndTheNoteEscaped() {
    EntryFixture f;
    WordEntryController &c = f.make(Mode::Register);
    c.Show();
    f.type(WordField::Foreign, u"  물 \t"_s);
    f.type(WordField::Phonetic, u" mul "_s);
    f.type(WordField::Kana, u"\u3000ムル\u3000"_s); // full-width blanks are text, not blanks
    f.type(WordField::Japanese, u"水\r\n"_s);
    f.type(WordField::Note, u"\r\n 一行目\n二行目 \n"_s);
    f.type(WordField::Sound, u"  mul.mp3  "_s);
    const WordEntry w = c.BuildWord();
    QCOMPARE(w, (WordEntry{u"물"_s, u"mul"_s, u"\u3000ムル\u3000"_s, u"水"_s, u"一行目#$0D二行目"_s, u"mul.mp3"_s,
                           QString()}));
    QVERIFY(c.AddBtnClick());
    const std::optional<WordBook> onDisk = ReadWordBook(f.dir.path(), u"book.utx"_s);
    QVERIFY(onDisk);
    QCOMPARE(onDisk->words, QList<WordEntry>{w});
}

// The second word is selected in the list. In Edit mode Show fills the fields from it, turns #$0D
// back into CRLF in the note, and puts the caret at the end of the note.
void TestWordEntry::editShowsTheWordAndKeepsItsColour() {
    EntryFixture f({simpleWord(u"a"_s, {}),
                    QStringList{u"물"_s, u"mul"_s, u"ムル"_s, u"水"_s, u"冷たい#$0D水"_s, u"mul.mp3"_s, u"#FF0000"_s}});
    f.editor.selectedRow = 1;
    WordEntryController &c = f.make(Mode::Edit);
    c.Show();
    QCOMPARE(c.caption(), u"単語編集"_s);
    QCOMPARE(f.view.fieldText(WordField::Foreign), u"물"_s);
    QCOMPARE(f.view.fieldText(WordField::Note), u"冷たい\r\n水"_s);
    QCOMPARE(f.view.fieldText(WordField::Sound), u"mul.mp3"_s);
    QCOMPARE(f.view.focused, int(WordField::Note));
    QVERIFY(f.view.caretAtEnd);

    f.type(WordField::Japanese, u"お水"_s);
    QVERIFY(c.F4Pressed()); // F4 is "反映 (F4)"
    // The reflected row keeps the note in #$0D form and carries over the colour, which no field
    // shows.
    const WordEntry changed = f.editor.book.words.at(1);
    QCOMPARE(changed.japanese, u"お水"_s);
    QCOMPARE(changed.note, u"冷たい#$0D水"_s);
    QCOMPARE(changed.textColor, u"#FF0000"_s);
    QCOMPARE(ReadWordBook(f.dir.path(), u"book.utx"_s)->words.at(1), changed);
    QCOMPARE(f.editor.selections, (QList<std::pair<int, bool>>{{1, false}}));
    QCOMPARE(f.view.closes, 1);
    QCOMPARE(f.editor.book.words.size(), 2);
}

// In Edit mode with no row selected in the list, reflect writes nothing, but the dialog still
// closes.
void TestWordEntry::reflectWithoutSelectedWordChangesNothing() {
    EntryFixture f({simpleWord(u"a"_s, {})});
    WordEntryController &c = f.make(Mode::Edit);
    c.Show();
    f.type(WordField::Foreign, u"b"_s);
    QVERIFY(!c.ReflectBtnClick());
    QCOMPARE(f.foreignOnDisk(), QStringList{u"a"_s});
    QCOMPARE(f.view.closes, 1);
    // The edit dialog has no "追加": registering through it changes nothing.
    QVERIFY(!c.AddBtnClick());
}

void TestWordEntry::soundButtons() {
    EntryFixture f;
    WordEntryController &c = f.make(Mode::Register);
    c.Show();
    // "参照" keeps only the chosen file's name, wherever it lies; a cancelled dialog changes nothing.
    f.platform.openFileAnswers.push_back(u"/somewhere/else/voice 1.mp3"_s);
    c.BrowseBtnClick();
    QCOMPARE(f.view.fieldText(WordField::Sound), u"voice 1.mp3"_s);
    c.BrowseBtnClick();
    QCOMPARE(f.view.fieldText(WordField::Sound), u"voice 1.mp3"_s);
    // "再生" hands the text to the word list's rule; blanks alone play nothing.
    QVERIFY(c.PlayBtnClick());
    QCOMPARE(f.editor.playedSounds, QStringList{u"voice 1.mp3"_s});
    f.type(WordField::Sound, u"  "_s);
    // Blank sound text is refused before it reaches the editor, so the played list stays at one
    // entry.
    QVERIFY(!c.PlayBtnClick());
    QCOMPARE(f.editor.playedSounds.size(), 1);
}

// In two-set mode Show activates the start-up layout and gives the foreign field the half-width
// hangul input style.
void TestWordEntry::paletteFieldAndLayoutsFollowTheFocus() {
    EntryFixture f;
    f.settings.InputMode = InputMode::TwoSet; // two-set keyboard mode
    WordEntryController &c = f.make(Mode::Register);
    c.Show();
    QCOMPARE(f.platform.layoutActivations, QStringList{u"00000411"_s}); // shown: the start-up layout
    QCOMPARE(f.view.styles.value(int(WordField::Foreign)).ime, std::optional<ImeMode>(ImeMode::HangulHalfWidth));
    QVERIFY(!f.view.styles.value(int(WordField::Japanese)).ime); // the desktop's input method types Japanese
    QCOMPARE(c.paletteField(), WordField::Foreign);

    c.FieldEntered(WordField::Note);
    QCOMPARE(c.paletteField(), WordField::Note);
    c.FieldEntered(WordField::Kana); // other fields leave the choice alone
    QCOMPARE(c.paletteField(), WordField::Note);
    // Entering the foreign field switches to the Korean layout; entering the phonetic field after
    // it restores the start-up layout.
    c.FieldEntered(WordField::Foreign);
    QCOMPARE(c.paletteField(), WordField::Foreign);
    QCOMPARE(f.platform.layout, KoreanLayoutId);
    c.FieldEntered(WordField::Phonetic);
    QCOMPARE(f.platform.layout, u"00000411"_s);

    // Closing hands the keyboard back to the main window: the Korean layout is active again and
    // the hangul area gets focus once.
    c.Closing(QRect(10, 20, 700, 420));
    QCOMPARE(f.platform.layout, KoreanLayoutId);
    QCOMPARE(f.areas.hangulFocus, 1);

    // Characters of the foreign-word field go to the palette window: in registration always, in editing only with
    // the ソレル method.
    QVERIFY(c.characterGoesToPalette(true));
    QVERIFY(!c.keyDownGoesToPalette(true, false));
    // A second fixture builds an Edit controller. Changing its settings after make changes the
    // answers, so the input mode is read at each call. With the ソレル method, key downs go to the
    // palette unless the second flag is set.
    EntryFixture g;
    g.settings.InputMode = InputMode::TwoSet;
    WordEntryController &e = g.make(Mode::Edit);
    QVERIFY(!e.characterGoesToPalette(true));
    g.settings.InputMode = InputMode::Sorel;
    QVERIFY(e.characterGoesToPalette(true));
    QVERIFY(e.keyDownGoesToPalette(true, false));
    QVERIFY(!e.keyDownGoesToPalette(true, true));
}

// The first opening centres a 640 by 420 dialog on the main window: x = 100 + (1000 - 640) / 2 =
// 280 and y = 100 + (800 - 420) / 2 = 290. Closing stores left, top, right and bottom, here 30,
// 40, 930 and 460. The next opening reuses them, raising any width below 640 to 640.
void TestWordEntry::dialogOpensWhereItWasClosed() {
    EntryFixture f;
    WordEntryController &c = f.make(Mode::Register);
    const QRect main(100, 100, 1000, 800);
    QCOMPARE(c.initialGeometry(main), QRect(280, 290, 640, 420)); // centred the first time
    c.Closing(QRect(30, 40, 900, 420));
    QCOMPARE(f.bounds, (DialogBounds{30, 40, 930, 460}));
    QCOMPARE(c.initialGeometry(main), QRect(30, 40, 900, 420));
    c.Closing(QRect(5, 6, 500, 420));
    QCOMPARE(c.initialGeometry(main), QRect(5, 6, 640, 420)); // never narrower than 640
}

QTEST_GUILESS_MAIN(TestWordEntry)
#include "tst_wordentry.moc"
