// The logic of the search window: opening, the item selector, searching the current or the dictionary folder,
// the result list with "- なし -", the detail panel, "この単語を入力する", "この単語を編集する" (the book of the found
// file, the word the word list numbers so) and "ｸﾘｱ".

#include "core/DataFolders.h"
#include "core/KeyboardLayout.h"
#include "core/Settings.h"
#include "tests/support/FakePlatform.h"
#include "tests/wordbook/WordBookTestSupport.h"
#include "tests/wordbook/WordEditingFakes.h"
#include "wordbook/WordSearchController.h"

#include <QTemporaryDir>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {

// The fixture uses one temporary folder, with bookA as both the current and the word book folder
// and bookG as both dictionary folders. The controller is built last from references to all the
// other members. Being declared last, it is also destroyed first.
struct SearchFixture {
    QTemporaryDir dir;
    FakePlatform platform;
    Settings settings;
    DataFolders folders;
    WindowPosition bounds;
    FakeInputAreas areas;
    FakeBookEditor editor;
    FakeSearchView view;
    std::unique_ptr<FakeSearchHost> host;
    std::unique_ptr<WordSearchController> controller;

    SearchFixture() {
        folders.CurrentBookFolder = folders.WordBookFolder = dir.filePath(u"bookA"_s);
        folders.CurrentDictionaryFolder = folders.DictionaryFolder = dir.filePath(u"bookG"_s);
        // selectorAppliesItsField expects the platform layout to return to this value for item 1.
        settings.StartupKeyboardLayout = u"00000411"_s;
        // The host gets the two folder paths and the same editor that the controller uses.
        host = std::make_unique<FakeSearchHost>(folders.CurrentBookFolder, folders.CurrentDictionaryFolder, editor);
        controller =
            std::make_unique<WordSearchController>(settings, platform, folders, bounds, areas, editor, *host, view);
    }
    WordSearchController &c() { return *controller; }
    // Types the text, runs "検索" and waits for the results.
    bool search(const QString &text) {
        view.text = text;
        c().SearchBtnClick();
        // The search finishes in the event loop; qWaitFor spins the loop for up to 5000 ms and
        // returns false if it is still running, which callers check with QVERIFY.
        return QTest::qWaitFor([this] { return !c().isSearching(); }, 5000);
    }
    // Reads the display text of one result column, top to bottom.
    QStringList column(int col) const {
        QStringList out;
        const SearchResultModel &m = controller->resultModel();
        for (int r = 0; r < m.rowCount(); ++r)
            out.append(m.index(r, col).data().toString());
        return out;
    }
};

using M = SearchResultModel;

// A title followed by three CRLF breaks is written ahead of the hand-made word lines in
// editOpensTheFoundBookAndWord.
QString headerFor(const QString &title) {
    return title + u"\r\n\r\n\r\n"_s;
}

} // namespace

class TestWordSearch : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void openingShowsTheStoredChoices();
    void selectorAppliesItsField();
    void searchListsRowsAndNothingFound();
    void resultClickShowsTheDetail();
    void inputPutsTheWordIntoTheAreas();
    void editOpensTheFoundBookAndWord();
    void editInTheDictionaryFolder();
    void editFindsTheWordAfterTheBookChanged();
    void clearEmptiesEverything();
    void windowOpensWhereItWasClosed();
};

// The out-of-range index 9 comes back as 3, in the view, in the controller and written into the
// settings. With no result yet, the buttons are disabled and the detail panel is collapsed.
void TestWordSearch::openingShowsTheStoredChoices() {
    SearchFixture f;
    f.settings.DicSearchFlg = false;
    f.settings.SearchIndex = 9; // a hand-edited settings file
    f.c().Show();
    QCOMPARE(f.view.dictionary, std::optional<bool>(false));
    QCOMPARE(f.view.itemIndex, 3);
    QCOMPARE(f.c().itemIndex(), 3);
    QCOMPARE(f.settings.SearchIndex, 3);
    QVERIFY(!f.view.buttonsEnabled);
    QVERIFY(!f.view.expanded);
    QCOMPARE(f.view.text, QString());
    QVERIFY(f.view.focusRequests > 0);
    // The item selector has one entry per search field.
    QCOMPARE(WordSearchController::itemEntries().size(), SearchFieldCount);
}

// With InputMode TwoSet, item 0 stores its index, empties the box and sets the main font, the
// Hangul half-width IME and the Korean layout. Item 1 takes the trigger keys, uses the candidate
// background and restores the startup layout. Item 4 forces no IME.
void TestWordSearch::selectorAppliesItsField() {
    SearchFixture f;
    f.settings.InputMode = InputMode::TwoSet;
    f.c().Show();
    f.view.text = u"残り"_s;
    f.c().ItemIndexChanged(0);
    QCOMPARE(f.settings.SearchIndex, 0);
    QCOMPARE(f.view.text, QString());
    QCOMPARE(f.view.boxStyle.fontFamily, f.settings.UsrMainFont);
    QCOMPARE(f.view.boxStyle.ime, std::optional<ImeMode>(ImeMode::HangulHalfWidth));
    QCOMPARE(f.platform.layout, KoreanLayoutId);
    QVERIFY(f.c().searchBoxIsHangul());
    f.c().ItemIndexChanged(1);
    QVERIFY(f.c().searchBoxTakesTriggerKeys());
    QVERIFY(f.view.boxStyle.candBackground);
    QCOMPARE(f.platform.layout, u"00000411"_s);
    f.c().ItemIndexChanged(4);
    QVERIFY(!f.view.boxStyle.ime); // Japanese through the desktop's input method
    QVERIFY(!f.c().searchBoxTakesTriggerKeys());
}

// The test expects the word whose Japanese equals the search text exactly to come first, shown as
// "*2", ahead of the word that only contains it, shown as "1".
void TestWordSearch::searchListsRowsAndNothingFound() {
    SearchFixture f;
    QVERIFY(writeBook(f.folders.WordBookFolder, u"a.utx"_s, u"挨拶"_s, QString(),
                      {simpleWord(u"안녕하세요"_s, u"こんにちは、皆さん"_s, QString(), u"an"_s),
                       simpleWord(u"안녕"_s, u"こんにちは"_s, u"#FF0000"_s)}));
    QVERIFY(writeBook(f.folders.DictionaryFolder, u"d.utx"_s, u"辞書"_s, QString(),
                      {simpleWord(u"사전"_s, u"こんにちは"_s)}));
    // With the flag false only the current book folder is searched, so 사전 of the dictionary is not
    // listed.
    f.settings.DicSearchFlg = false;
    f.c().Show();
    QVERIFY(f.search(u"こんにちは"_s));
    QCOMPARE(f.column(M::ForeignColumn), (QStringList{u"안녕"_s, u"안녕하세요"_s}));
    QCOMPARE(f.column(M::NumberColumn), (QStringList{u"*2"_s, u"1"_s}));
    QCOMPARE(f.column(M::TitleColumn), (QStringList{u"挨拶"_s, u"挨拶"_s}));
    QCOMPARE(f.column(M::ColorColumn), (QStringList{u"#FF0000"_s, QString()}));
    QVERIFY(f.c().searchFound());
    QCOMPARE(f.view.status, WordSearchController::foundText(2));

    // The choice is stored in DicSearchFlg, and the next search reads only the dictionary folder.
    f.c().DictionaryClicked(true); // "辞書"
    QVERIFY(f.settings.DicSearchFlg);
    QVERIFY(f.search(u"こんにちは"_s));
    QCOMPARE(f.column(M::ForeignColumn), QStringList{u"사전"_s});

    QVERIFY(f.search(u"さようなら"_s));
    // With no match, the list holds a single NothingFound row with an empty number, and
    // searchFound() is false.
    QCOMPARE(f.column(M::ForeignColumn), QStringList{SearchResultModel::NothingFound});
    QCOMPARE(f.column(M::NumberColumn), QStringList{QString()});
    QVERIFY(!f.c().searchFound());

    // An empty text clears the list and shows nothing, not even "- なし -".
    QVERIFY(f.search(QString()));
    QCOMPARE(f.c().resultModel().rowCount(), 0);
}

// A click on a found row expands the panel, enables the buttons and fills the five detail fields,
// with "#$0D" in the note shown as a CRLF break.
void TestWordSearch::resultClickShowsTheDetail() {
    SearchFixture f;
    QVERIFY(writeBook(f.folders.WordBookFolder, u"a.utx"_s, u"題"_s, QString(),
                      {{u"물"_s, u"mul"_s, u"ムル"_s, u"水"_s, u"冷たい#$0D水"_s, QString(), QString()}}));
    f.settings.DicSearchFlg = false;
    f.c().Show();
    QVERIFY(f.search(u"水"_s));
    f.view.selectedRow = 0;
    f.c().ResultClicked();
    QVERIFY(f.view.expanded);
    QVERIFY(f.view.buttonsEnabled);
    QCOMPARE(f.view.detail,
             std::optional<SearchDetail>(SearchDetail{u"물"_s, u"mul"_s, u"ムル"_s, u"水"_s, u"冷たい\r\n水"_s}));

    // The "- なし -" row shows nothing and enables nothing.
    QVERIFY(f.search(u"火"_s));
    // The detail is cleared first, so the check shows whether this click sets it again.
    f.view.detail.reset();
    f.view.selectedRow = 0;
    f.c().ResultClicked();
    QVERIFY(!f.view.detail);
    QVERIFY(!f.view.buttonsEnabled);
}

// InputBtnClick appends the foreign word to the text already in the Hangul area, turning "#$0D"
// into CRLF. It also puts the phonetic into the phonetic area and closes the window once.
void TestWordSearch::inputPutsTheWordIntoTheAreas() {
    SearchFixture f;
    QVERIFY(writeBook(f.folders.WordBookFolder, u"a.utx"_s, u"題"_s, QString(),
                      {simpleWord(u"안녕#$0D하세요"_s, u"挨拶"_s, QString(), u"an.njʌŋ"_s)}));
    f.settings.DicSearchFlg = false;
    f.c().Show();
    QVERIFY(f.search(u"挨拶"_s));
    f.areas.hangul = u"앞 "_s;
    f.view.selectedRow = 0;
    f.c().InputBtnClick();
    QCOMPARE(f.areas.hangul, u"앞 안녕\r\n하세요"_s);
    QCOMPARE(f.areas.phonetic, u"an.njʌŋ"_s);
    QCOMPARE(f.view.closes, 1);

    // With the "- なし -" row the button only closes the window.
    QVERIFY(f.search(u"無い"_s));
    f.view.selectedRow = 0;
    f.c().InputBtnClick();
    QCOMPARE(f.areas.hangul, u"앞 안녕\r\n하세요"_s);
    // The Hangul area keeps its text and only the close count grows, to 2.
    QCOMPARE(f.view.closes, 2);
}

// Two books of the same title, a malformed line before the found word: the edit reaches the found word of the
// found file, numbered as the word list numbers it.
void TestWordSearch::editOpensTheFoundBookAndWord() {
    // Both books carry the title 同じ題; only two.utx holds 目当て, after a line of two fields that is
    // not a word line.
    SearchFixture f;
    QVERIFY(writeBook(f.folders.WordBookFolder, u"one.utx"_s, u"同じ題"_s, QString(), {simpleWord(u"x"_s, u"他"_s)}));
    // The malformed line is not counted, so "b" keeps number 2 and row 1 (0-based) in the editor.
    const QString two = headerFor(u"同じ題"_s) + wordLine(simpleWord(u"a"_s, u"他"_s)) + u"\r\n"_s +
                        u"\"壊れた\",\"行\"\r\n"_s + wordLine(simpleWord(u"b"_s, u"目当て"_s)) + u"\r\n"_s;
    QVERIFY(writeBytes(f.folders.WordBookFolder + u"/two.utx"_s, utf16le(two)));
    f.settings.DicSearchFlg = false;
    f.c().Show();
    QVERIFY(f.search(u"目当て"_s));
    QCOMPARE(f.column(M::NumberColumn), QStringList{u"*2"_s});
    f.view.selectedRow = 0;
    f.c().EditBtnClick();
    // The host is asked to open the found file, then to show the list, then to edit, in that
    // order.
    QCOMPARE(f.host->calls, (QStringList{u"open:two.utx"_s, u"list"_s, u"edit"_s}));
    QCOMPARE(f.editor.book.fileName, u"two.utx"_s);
    QCOMPARE(f.editor.selections, (QList<std::pair<int, bool>>{{1, true}}));
    QCOMPARE(f.editor.book.words.at(f.editor.selectedRow).foreignWord, u"b"_s);
    QCOMPARE(f.view.closes, 1);
}

void TestWordSearch::editInTheDictionaryFolder() {
    SearchFixture f;
    QVERIFY(
        writeBook(f.folders.DictionaryFolder, u"d.utx"_s, u"辞書"_s, QString(), {simpleWord(u"사전"_s, u"辞書"_s)}));
    f.settings.DicSearchFlg = true;
    f.c().Show();
    QVERIFY(f.search(u"辞書"_s));
    f.view.selectedRow = 0;
    f.c().EditBtnClick();
    // In the dictionary folder the host is first switched with "dic" before the file is opened.
    QCOMPARE(f.host->calls, (QStringList{u"dic"_s, u"open:d.utx"_s, u"list"_s, u"edit"_s}));
    QCOMPARE(f.editor.selectedRow, 0);

    // The menu has moved to another folder since the search: nothing is opened there, the user is told.
    SearchFixture g;
    QVERIFY(writeBook(g.folders.WordBookFolder, u"a.utx"_s, u"題"_s, QString(), {simpleWord(u"a"_s, u"辞書"_s)}));
    QVERIFY(writeBook(g.folders.DictionaryFolder, u"a.utx"_s, u"題"_s, QString(), {simpleWord(u"z"_s, u"辞書"_s)}));
    g.settings.DicSearchFlg = false;
    g.c().Show();
    QVERIFY(g.search(u"辞書"_s));
    g.host->pressDictionaryButton();
    // The calls are cleared, so only those made by the edit are checked.
    g.host->calls.clear();
    g.view.selectedRow = 0;
    g.c().EditBtnClick();
    QCOMPARE(g.host->calls, QStringList{});
    QCOMPARE(g.platform.messages.size(), 1);
    // One message names the folder the search ran in, and the window still closes.
    QCOMPARE(g.platform.messages.at(0).text, SearchFolderChangedMessage(g.folders.WordBookFolder));
    QCOMPARE(g.view.closes, 1);
}

// The book is rewritten after the search with a word in front. The edit still reaches "b", now at
// row 2 (0-based), and not whatever word stands at the stored number 2.
void TestWordSearch::editFindsTheWordAfterTheBookChanged() {
    SearchFixture f;
    QVERIFY(writeBook(f.folders.WordBookFolder, u"a.utx"_s, u"題"_s, QString(),
                      {simpleWord(u"a"_s, {}), simpleWord(u"b"_s, u"目当て"_s)}));
    f.settings.DicSearchFlg = false;
    f.c().Show();
    QVERIFY(f.search(u"目当て"_s));
    // A word was put in front after the search: number 2 is now another word.
    QVERIFY(writeBook(f.folders.WordBookFolder, u"a.utx"_s, u"題"_s, QString(),
                      {simpleWord(u"new"_s, {}), simpleWord(u"a"_s, {}), simpleWord(u"b"_s, u"目当て"_s)}));
    f.view.selectedRow = 0;
    f.c().EditBtnClick();
    QCOMPARE(f.editor.selectedRow, 2);
    QCOMPARE(f.host->calls.last(), u"edit"_s);

    // The word is gone altogether: nothing is edited and the user is told.
    QVERIFY(f.search(u"目当て"_s));
    QVERIFY(writeBook(f.folders.WordBookFolder, u"a.utx"_s, u"題"_s, QString(), {simpleWord(u"a"_s, {})}));
    f.host->calls.clear();
    f.view.selectedRow = 0;
    f.c().EditBtnClick();
    // The file is opened, but with the word gone neither list nor edit follows, and a message
    // names the book's title.
    QCOMPARE(f.host->calls, QStringList{u"open:a.utx"_s});
    QCOMPARE(f.platform.messages.last().text, FoundWordMissingMessage(u"題"_s));
}

// The clear empties the rows, collapses the panel, sets the detail to an empty SearchDetail rather
// than none, empties the text and resets searchFound().
void TestWordSearch::clearEmptiesEverything() {
    SearchFixture f;
    QVERIFY(writeBook(f.folders.WordBookFolder, u"a.utx"_s, u"題"_s, QString(), {simpleWord(u"a"_s, u"水"_s)}));
    f.settings.DicSearchFlg = false;
    f.c().Show();
    QVERIFY(f.search(u"水"_s));
    f.view.selectedRow = 0;
    f.c().ResultClicked();
    f.c().ClearBtnClick();
    QCOMPARE(f.c().resultModel().rowCount(), 0);
    QVERIFY(!f.view.expanded);
    QCOMPARE(f.view.detail, std::optional<SearchDetail>(SearchDetail{}));
    QCOMPARE(f.view.text, QString());
    QVERIFY(!f.c().searchFound());
    // With no row selected the button leaves the Hangul area empty.
    f.c().InputBtnClick(); // nothing selected any more: only closes
    QCOMPARE(f.areas.hangul, QString());
}

// With no stored position the 640 × 331 window is centred on the main window: (1000 − 640) / 2 =
// 180 and (800 − 331) / 2 = 234.
void TestWordSearch::windowOpensWhereItWasClosed() {
    SearchFixture f;
    const QRect main(0, 0, 1000, 800);
    QCOMPARE(f.c().initialGeometry(main), QRect(180, 234, 640, 331));
    f.settings.InputMode = InputMode::TwoSet;
    // Closing stores only the top-left corner, so the next opening keeps the height of 331 and not
    // 600. With InputMode TwoSet it also sets the Korean layout.
    f.c().Closing(QRect(70, 80, 640, 600));
    QCOMPARE(f.bounds, (WindowPosition{70, 80}));
    QCOMPARE(f.c().initialGeometry(main), QRect(70, 80, 640, 331));
    QCOMPARE(f.platform.layout, KoreanLayoutId);
}

QTEST_GUILESS_MAIN(TestWordSearch)
#include "tst_wordsearch.moc"
