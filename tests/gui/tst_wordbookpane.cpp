// The lower page "単語リスト": the word book menu (listing, grouping, sorting), folders ("変更", "辞書",
// FolList.txt), the sliding panel, opening and closing books, the word list (double click, sorting, direction,
// column widths), sound files and a failed write.

#include "tests/gui/PaneFixture.h"
#include "wordbook/FolderList.h"
#include "wordbook/widgets/WordListDelegate.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {

// The nine word commands, in the order of WordAction.
const QList<Command> kWordCommands{Command::RegWord,    Command::ModWord,  Command::DeleteWB,
                                   Command::DeleteWord, Command::MoveWord, Command::ChWBProp,
                                   Command::CloseWB,    Command::JumpWord, Command::ChColor};

} // namespace

// Each test makes its own PaneFixture: books are written into its folders first, then build()
// creates the pane, and show() is needed where real clicks or scrolling are checked. Host calls,
// messages and questions land in records on the fixture and its platform, which the tests read
// back.
class TestWordBookPane : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Set once before any test runs, so the locale is Japanese for each pane the tests build.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan)); }
    void menuGroupsAndSorts();
    void openingAndClosing();
    void menuClickSlidesOnlyWithAutoDoor();
    void slideAnimation();
    void dictionaryRoundTrip();
    void dictionaryAtStartUp();
    void folderMenu();
    void doubleClick_data();
    void doubleClick();
    void mediaPlayerMenuItem();
    void sortingAsksAndStartsDescending();
    void directionSwitch();
    void directionSwitchKeepsTheSelection();
    void columnWidthsFromAndToSettings();
    void wordClickEnablesEverything();
    void unavailableActionsStayDisabled();
    void lastVisibleScrollsToTheEnd();
    void scrollsAHundredThousandWords();
};

// The menu starts grouped: groups ascending in code units (あいさつ before その他), then titles ascending
// ignoring case within a group ("b" before "C", although 'C' comes first in code units). Column 3
// shows each book's word count, and the second status field reports the folder's three books.
void TestWordBookPane::menuGroupsAndSorts() {
    PaneFixture f;
    QVERIFY(writeBook(f.books(), u"b.utx"_s, u"b"_s, u"その他"_s, {simpleWord(u"x"_s, u"y"_s)}));
    QVERIFY(writeBook(f.books(), u"a.utx"_s, u"a"_s, u"あいさつ"_s, {}));
    QVERIFY(writeBook(f.books(), u"c.utx"_s, u"C"_s, u"その他"_s,
                      {simpleWord(u"x"_s, u"y"_s), simpleWord(u"z"_s, u"w"_s)}));
    f.build();
    QVERIFY(f.show());
    QCOMPARE(f.menuColumn(2), (QStringList{u"あいさつ"_s, u"その他"_s, u"その他"_s}));
    QCOMPARE(f.menuColumn(0), (QStringList{u"a"_s, u"b"_s, u"C"_s}));
    QCOMPARE(f.menuColumn(3), (QStringList{u"0"_s, u"1"_s, u"2"_s}));
    QCOMPARE(f.host.status[1], folderStatus(f.books(), 3));

    f.clickHeader(f.pane->ListView2, 2); // グループ, descending in code units
    QCOMPARE(f.menuColumn(2), (QStringList{u"その他"_s, u"その他"_s, u"あいさつ"_s}));
    QCOMPARE(f.menuColumn(0), (QStringList{u"b"_s, u"C"_s, u"a"_s}));
    f.clickHeader(f.pane->ListView2, 2); // and back
    QCOMPARE(f.menuColumn(0), (QStringList{u"a"_s, u"b"_s, u"C"_s}));
    f.clickHeader(f.pane->ListView2, 0); // タイトル: descending, ignoring case
    QCOMPARE(f.menuColumn(0), (QStringList{u"C"_s, u"b"_s, u"a"_s}));
    f.clickHeader(f.pane->ListView2, 3); // 個数: nothing
    QCOMPARE(f.menuColumn(0), (QStringList{u"C"_s, u"b"_s, u"a"_s}));
    // After two clicks on the group column, one on the title column and one on the count column, a
    // single direction reads -1.
    QCOMPARE(f.ctx().wordbook.bookMenuDirections, (BookMenuDirections{-1, 1, 1}));

    // A rebuild groups again, with the group column's direction as it stands (ascending after two clicks).
    f.menu().RebuildBookMenu();
    QCOMPARE(f.menuColumn(0), (QStringList{u"a"_s, u"b"_s, u"C"_s}));
}

// Covers the whole cycle: open from the menu, close with CloseWB, reopen, then forget through the
// PAD-mode call.
void TestWordBookPane::openingAndClosing() {
    PaneFixture f;
    QVERIFY(writeBook(f.books(), u"b.utx"_s, u"本の題"_s, u"g"_s, fiveWords()));
    f.build();
    QVERIFY(f.show());
    // At start: no book, the list disabled on the button face, every word action off.
    QVERIFY(!f.pane->ListView1->isEnabled());
    // The disabled list paints its base in the button colour.
    QCOMPARE(f.pane->ListView1->palette().color(QPalette::Base),
             f.pane->ListView1->palette().color(QPalette::Active, QPalette::Button));
    QCOMPARE(f.openBook().actionStates(), WordActionStates::allOff());
    // RegWord's dialog lives elsewhere; with a handler it follows the open book like the pane's own commands.
    f.commands.connect(Command::RegWord, f.pane.get(), [] {});
    QVERIFY(!f.command(Command::RegWord)->isEnabled());
    QVERIFY(!f.command(Command::CloseWB)->isEnabled());

    f.clickRow(f.pane->ListView2, 0);
    QVERIFY(f.pane->ListView1->isEnabled());
    QCOMPARE(f.listColumn(4), (QStringList{u"w1"_s, u"w2"_s, u"w3"_s, u"w4"_s, u"w5"_s}));
    QCOMPARE(f.listColumn(1), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}));
    // Opening writes the book's title into the first status field and its file name into LastWB.
    QCOMPARE(f.host.status[0], u"●タイトル：「本の題」"_s);
    QCOMPARE(f.ctx().settings.LastWB, u"b.utx"_s);
    QCOMPARE(f.openBook().actionStates(), WordActionStates::bookOpened());
    QVERIFY(f.command(Command::RegWord)->isEnabled());
    QVERIFY(f.command(Command::CloseWB)->isEnabled());
    QVERIFY(!f.command(Command::ModWord)->isEnabled());
    // The menu slides closed by itself.
    QVERIFY(f.sliding());
    QTRY_VERIFY(!f.sliding());
    QCOMPARE(f.pane->menuPanelWidth(), 32);
    QCOMPARE(f.pane->MenuPanel->width(), 32);
    QCOMPARE(f.pane->DoorButton->text(), u"←"_s);

    f.command(Command::CloseWB)->trigger();
    QCOMPARE(f.pane->ListView1->model()->rowCount(), 0);
    QVERIFY(!f.pane->ListView1->isEnabled());
    QCOMPARE(f.openBook().actionStates(), WordActionStates::allOff());
    QVERIFY(!f.command(Command::RegWord)->isEnabled());
    QCOMPARE(f.host.status[0], QString());
    QCOMPARE(f.ctx().settings.LastWB, QString());
    QVERIFY(!f.ctx().wordbook.isBookOpen());
    QCOMPARE(f.pane->selectedMenuRow(), -1);
    // The close hands focus to the Hangul field once, which the host counts.
    QCOMPARE(f.host.hangulFocus, 1);
    // and slides open again.
    QTRY_VERIFY(!f.sliding());
    QCOMPARE(f.pane->menuPanelWidth(), 382);
    QCOMPARE(f.pane->DoorButton->text(), u"→"_s);
    QVERIFY(f.pane->BookLabel->isVisibleTo(f.pane.get()));

    // The PAD mode forgets the book without touching the menu or the focus.
    QVERIFY(f.openByMenu(u"b.utx"_s));
    f.pane->selectMenuRow(0);
    f.ctx().wordbook.LastPlayedSound = u"x.mp3"_s;
    // Unlike CloseWB, ForgetWordBook leaves menu row 0 selected and the focus count at 1, while it
    // still empties the list, clears LastWB and LastPlayedSound and turns every word action off.
    f.openBook().ForgetWordBook();
    QVERIFY(!f.ctx().wordbook.isBookOpen());
    QCOMPARE(f.pane->ListView1->model()->rowCount(), 0);
    QCOMPARE(f.openBook().actionStates(), WordActionStates::allOff());
    QCOMPARE(f.ctx().settings.LastWB, QString());
    QCOMPARE(f.ctx().wordbook.LastPlayedSound, QString());
    QCOMPARE(f.pane->selectedMenuRow(), 0);
    QCOMPARE(f.host.hangulFocus, 1);
}

// With AutoDoorFlg off, neither choosing a book nor clicking the door starts a slide, and the
// panel stays 382 wide. Clicking the check box sets the flag, after which the door slides.
void TestWordBookPane::menuClickSlidesOnlyWithAutoDoor() {
    PaneFixture f;
    f.ctx().settings.AutoDoorFlg = false;
    QVERIFY(writeBook(f.books(), u"b.utx"_s, u"b"_s, QString(), fiveWords()));
    f.build();
    QVERIFY(!f.pane->AutoDoorCheck->isChecked());
    QVERIFY(f.menu().SelectBookByFileName(u"b.utx"_s));
    QVERIFY(!f.sliding());
    f.pane->DoorButton->click();
    QVERIFY(!f.sliding());
    QCOMPARE(f.pane->menuPanelWidth(), 382);
    // The check box sets the setting.
    f.pane->AutoDoorCheck->click();
    QVERIFY(f.ctx().settings.AutoDoorFlg);
    f.pane->DoorButton->click();
    QVERIFY(f.sliding());
}

// The panel starts open at 382 and closes to 32, 350 pixels. The duration is 350 × 20 / 30 = 233
// milliseconds in integer division, and half way the width is about 382 − 175 = 207.
void TestWordBookPane::slideAnimation() {
    PaneFixture f;
    f.build();
    QCOMPARE(f.pane->menuPanelWidth(), 382);
    QVariantAnimation *slide = f.pane->DoorAnimation;
    f.pane->DoorButton->click();
    // Closing: 350 pixels at 30 pixels every 20 milliseconds. Meanwhile the buttons rest and the word list leaves
    // out its notes.
    QVERIFY(f.sliding());
    QCOMPARE(slide->duration(), 350 * 20 / 30);
    QVERIFY(f.ctx().wordbook.MenuSliding);
    QVERIFY(!f.pane->DicButton->isEnabled() && !f.pane->ChangeFolderButton->isEnabled());
    slide->pause();
    slide->setCurrentTime(slide->duration() / 2);
    QVERIFY(qAbs(f.pane->menuPanelWidth() - 207) <= 2); // half way
    // Another click while it moves changes nothing.
    f.pane->DoorButton->click();
    QCOMPARE(slide->state(), QAbstractAnimation::Paused);
    f.finishSlide();
    QCOMPARE(f.pane->menuPanelWidth(), 32);
    QVERIFY(!f.ctx().wordbook.MenuSliding);
    QVERIFY(f.pane->DicButton->isEnabled() && f.pane->ChangeFolderButton->isEnabled());
    // NewWB has no handler yet, so its button stays disabled even after the slide ends.
    QVERIFY(!f.pane->NewWBButton->isEnabled()); // no new-book dialog yet
    QVERIFY(!f.pane->BookLabel->isVisibleTo(f.pane.get()));
    QCOMPARE(f.pane->DoorButton->text(), u"←"_s);
    QVERIFY(!f.pane->menuPanelOpen());

    // Opening goes back to 382.
    f.pane->DoorButton->click();
    QCOMPARE(slide->startValue().toInt(), 32);
    QCOMPARE(slide->endValue().toInt(), 382);
    f.finishSlide();
    QCOMPARE(f.pane->menuPanelWidth(), 382);
    QVERIFY(f.pane->BookLabel->isVisibleTo(f.pane.get()));
    QCOMPARE(f.pane->DoorButton->text(), u"→"_s);
    QVERIFY(f.pane->menuPanelOpen());

    // "新規作成" is the command NewWB: enabled once its dialog connects, and it runs that command.
    int requested = 0;
    // Once a handler connects, the button enables and a click runs the handler once; during the
    // next slide it is disabled with the other buttons and comes back afterwards.
    f.commands.connect(Command::NewWB, f.pane.get(), [&requested] { ++requested; });
    QVERIFY(f.pane->NewWBButton->isEnabled());
    f.pane->NewWBButton->click();
    QCOMPARE(requested, 1);
    // While the panel slides it rests with the other buttons.
    f.pane->DoorButton->click();
    QVERIFY(!f.pane->NewWBButton->isEnabled());
    f.finishSlide();
    QVERIFY(f.pane->NewWBButton->isEnabled());
}

// FolList.txt is written by hand with one extra folder and a CRLF. Pressing 辞書 switches the
// current folder to the dictionary folder and saves the books folder. Choosing another folder from
// the menu meanwhile does not change what the release restores: the books folder again, with the
// saved folder cleared and no message shown.
void TestWordBookPane::dictionaryRoundTrip() {
    PaneFixture f;
    const QString dict = f.ctx().folders.DictionaryFolder;
    const QString other = f.home.path(u"other"_s);
    QVERIFY(writeBook(f.books(), u"n.utx"_s, u"normal"_s, QString(), {}));
    QVERIFY(writeBook(dict, u"d.utx"_s, u"dict"_s, u"辞書"_s, {}));
    QVERIFY(writeBook(other, u"o.utx"_s, u"other"_s, QString(), {}));
    QVERIFY(writeBytes(FolderListPath(f.ctx().folders), (other + u"\r\n"_s).toUtf8()));
    f.build();
    QCOMPARE(f.menuColumn(0), QStringList{u"normal"_s});

    QTest::mouseClick(f.pane->DicButton, Qt::LeftButton);
    QVERIFY(f.pane->DicButton->isChecked());
    QVERIFY(f.ctx().settings.DicFlg);
    QCOMPARE(f.ctx().folders.CurrentBookFolder, dict);
    QCOMPARE(f.ctx().wordbook.SavedBookFolder, f.books());
    QCOMPARE(f.menuColumn(0), QStringList{u"dict"_s});

    std::unique_ptr<QMenu> menu(f.pane->buildFolderMenu(nullptr));
    menu->actions().at(0)->trigger(); // the other folder
    QCOMPARE(f.ctx().folders.CurrentBookFolder, other);
    QCOMPARE(f.menuColumn(0), QStringList{u"other"_s});

    QTest::mouseClick(f.pane->DicButton, Qt::LeftButton);
    QVERIFY(!f.pane->DicButton->isChecked());
    QVERIFY(!f.ctx().settings.DicFlg);
    QCOMPARE(f.ctx().folders.CurrentBookFolder, f.books());
    QCOMPARE(f.ctx().wordbook.SavedBookFolder, QString());
    QCOMPARE(f.menuColumn(0), QStringList{u"normal"_s});
    QVERIFY(f.platform().messages.isEmpty());

    // The word search presses the button only when it is up.
    f.pane->PressDicButton();
    QVERIFY(f.pane->DicButton->isChecked());
    QCOMPARE(f.ctx().folders.CurrentBookFolder, dict);
    f.pane->PressDicButton();
    QCOMPARE(f.ctx().wordbook.SavedBookFolder, f.books());
}

// DicFlg set before build starts the pane in the dictionary folder with the books folder saved;
// the status reports no books there (count 0), since the book was written into the dictionary
// folder itself.
void TestWordBookPane::dictionaryAtStartUp() {
    PaneFixture f;
    f.ctx().settings.DicFlg = true;
    QVERIFY(writeBook(f.ctx().folders.DictionaryFolder, u"d.utx"_s, u"dict"_s, u"辞書"_s, {}));
    f.build();
    QVERIFY(f.pane->DicButton->isChecked());
    QCOMPARE(f.ctx().folders.CurrentBookFolder, f.ctx().folders.DictionaryFolder);
    QCOMPARE(f.ctx().wordbook.SavedBookFolder, f.books());
    QCOMPARE(f.menuColumn(0), QStringList{u"dict"_s});
    QCOMPARE(f.host.status[1], folderStatus(f.ctx().folders.DictionaryFolder, 0));
}

// Building the folder menu creates FolList.txt when it is missing, holding the books folder and
// the dictionary folder; the menu adds a separator, "参照" and the edit item after them. The edit
// item opens the list file through the platform.
void TestWordBookPane::folderMenu() {
    PaneFixture f;
    f.build();
    const QString list = FolderListPath(f.ctx().folders);
    QVERIFY(!QFile::exists(list));
    std::unique_ptr<QMenu> menu(f.pane->buildFolderMenu(nullptr));
    // Created with its two lines; then a separator, "参照" and the edit item.
    QVERIFY(QFile::exists(list));
    QStringList captions;
    for (QAction *a : menu->actions())
        captions.append(a->isSeparator() ? u"-"_s : a->text());
    QCOMPARE(captions, (QStringList{f.books(), f.ctx().folders.DictionaryFolder, u"-"_s, u"参照"_s,
                                    u"このメニューを編集する （最大10フォルダ）"_s}));
    menu->actions().at(4)->trigger();
    QCOMPARE(f.platform().openedPaths, QStringList{list});

    // Fifteen hand-written lines are all offered; an "&" in a folder is not an accelerator.
    QStringList fifteen;
    for (int i = 1; i <= 15; ++i)
        fifteen.append(f.home.path(u"f"_s + QString::number(i)));
    fifteen[14] = f.home.path(u"A&B"_s);
    // Fifteen folders give 15 + 3 = 18 actions, despite the edit item's "最大10フォルダ" caption. The
    // "&" in the last folder is doubled in the caption so it shows as text. The folder is created
    // before its item is triggered.
    QVERIFY(writeBytes(list, (fifteen.join(u"\r\n"_s) + u"\r\n"_s).toUtf8()));
    menu.reset(f.pane->buildFolderMenu(nullptr));
    QCOMPARE(menu->actions().size(), 15 + 3);
    QCOMPARE(menu->actions().at(14)->text(), f.home.path(u"A&&B"_s));
    QDir().mkpath(fifteen[14]);
    menu->actions().at(14)->trigger();
    QCOMPARE(f.ctx().folders.CurrentBookFolder, fifteen[14]);
}

// Each expected Put names the area, the text and the placement, in the order the host received
// them. "#$0D" in the stored word comes out as CRLF in the Hangul text. Without phonetic symbols,
// only the Hangul area is written.
void TestWordBookPane::doubleClick_data() {
    using P = WordBookHost::Placement;
    using Put = RecordingHost::Put;
    QTest::addColumn<bool>("reset");
    QTest::addColumn<QString>("phonetic");
    QTest::addColumn<QList<Put>>("expected");
    const QString two = u"안녕\r\n하세요"_s;
    QTest::newRow("ResetInputFlg off: inserted at the carets")
        << false << u"an.njʌŋ"_s
        << QList<Put>{{u"phonetic"_s, u"an.njʌŋ"_s, P::InsertAtCaret, false},
                      {u"hangul"_s, two, P::InsertAtCaret, true}};
    QTest::newRow("ResetInputFlg on: both areas replaced")
        << true << u"an.njʌŋ"_s
        << QList<Put>{{u"phonetic"_s, u"an.njʌŋ"_s, P::ReplaceAll, true}, {u"hangul"_s, two, P::ReplaceAll, true}};
    QTest::newRow("no phonetic symbols") << true << QString() << QList<Put>{{u"hangul"_s, two, P::ReplaceAll, true}};
}

// The book's second word is the one double-clicked, on column 2 of row 1.
void TestWordBookPane::doubleClick() {
    QFETCH(bool, reset);
    QFETCH(QString, phonetic);
    QFETCH(QList<RecordingHost::Put>, expected);
    PaneFixture f;
    f.ctx().settings.ResetInputFlg = reset;
    QVERIFY(
        writeBook(f.books(), u"b.utx"_s, u"b"_s, QString(),
                  {simpleWord(u"x"_s, u"y"_s), simpleWord(u"안녕#$0D하세요"_s, u"こんにちは"_s, QString(), phonetic)}));
    f.build();
    QVERIFY(f.show());
    QVERIFY(f.openByMenu(u"b.utx"_s));
    const QRect rect = f.pane->ListView1->visualRect(f.pane->ListView1->model()->index(1, 2));
    // A double click as the desktop delivers it: a click, then the second press as a double click.
    QTest::mouseClick(f.pane->ListView1->viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(f.pane->ListView1->viewport(), Qt::LeftButton, {}, rect.center());
    QCOMPARE(f.host.puts, expected);
    // The click that came with it enabled every word action.
    QCOMPARE(f.openBook().actionStates(), WordActionStates::wordClicked());
}

// MediaPlayer1 is a checkable item tied to MediaPlayerFlg: triggering it sets the flag, and
// refreshMenuStates() copies a flag changed elsewhere back into the check mark.
void TestWordBookPane::mediaPlayerMenuItem() {
    PaneFixture f;
    f.build();
    QAction *item = f.command(Command::MediaPlayer1);
    QCOMPARE(item->text(), u"音声ファイルをWMPで再生する"_s);
    QVERIFY(item->isCheckable());
    QVERIFY(!item->isChecked());
    item->trigger();
    QVERIFY(f.ctx().settings.MediaPlayerFlg);
    QVERIFY(item->isChecked());
    f.ctx().settings.MediaPlayerFlg = false; // changed elsewhere: shown when the menu opens
    f.pane->refreshMenuStates();
    QVERIFY(!item->isChecked());
}

// Each sort first asks a yes/no question naming the column's caption. The first confirmed sort is
// descending ("c", "b", "A"), renumbers the No column 1 to 3 in the new order, and rewrites the
// book on disk in that order.
void TestWordBookPane::sortingAsksAndStartsDescending() {
    PaneFixture f;
    QVERIFY(writeBook(f.books(), u"b.utx"_s, u"b"_s, QString(),
                      {simpleWord(u"b"_s, u"2"_s), simpleWord(u"A"_s, u"1"_s), simpleWord(u"c"_s, u"3"_s)}));
    f.build();
    QVERIFY(f.show());
    QVERIFY(f.openByMenu(u"b.utx"_s));
    // "日韓": the foreign word is column 4, captioned "韓国語".
    f.platform().yesNoAnswers = {true};
    f.clickHeader(f.pane->ListView1, 4);
    QCOMPARE(f.platform().questions,
             QStringList{u"項目「韓国語」でソートします。ソートをすると順番は元に戻りませんがソートをしますか？"_s});
    QCOMPARE(f.listColumn(4), (QStringList{u"c"_s, u"b"_s, u"A"_s}));
    QCOMPARE(f.listColumn(1), (QStringList{u"1"_s, u"2"_s, u"3"_s}));
    QCOMPARE(f.foreignWordsOnDisk(u"b.utx"_s), (QStringList{u"c"_s, u"b"_s, u"A"_s}));

    // A "No" answer changes neither the rows nor the stored direction, so the next confirmed sort
    // is ascending ("A", "b", "c").
    f.platform().yesNoAnswers = {false}; // "いいえ": nothing changes, the direction stays
    f.clickHeader(f.pane->ListView1, 4);
    QCOMPARE(f.listColumn(4), (QStringList{u"c"_s, u"b"_s, u"A"_s}));
    f.platform().yesNoAnswers = {true};
    f.clickHeader(f.pane->ListView1, 4);
    QCOMPARE(f.listColumn(4), (QStringList{u"A"_s, u"b"_s, u"c"_s}));
    QCOMPARE(f.foreignWordsOnDisk(u"b.utx"_s), (QStringList{u"A"_s, u"b"_s, u"c"_s}));

    // The Japanese column compares code units as they stand.
    f.platform().yesNoAnswers = {true};
    f.clickHeader(f.pane->ListView1, 0);
    QCOMPARE(f.listColumn(0), (QStringList{u"3"_s, u"2"_s, u"1"_s}));
    // "No" is never sorted and asks nothing.
    const int asked = int(f.platform().questions.size());
    // Clicking the No column asks no question.
    f.clickHeader(f.pane->ListView1, 1);
    QCOMPARE(f.platform().questions.size(), asked);
    QVERIFY(f.pane->ListView1->isColumnHidden(7));
}

// Switching from 日韓 to 韓日 swaps the headers and contents of columns 0 and 4, and their widths move
// with them: LVColWidth gives 120 and 200, which become 200 and 120. The book file stays byte for
// byte the same and the book stays open.
void TestWordBookPane::directionSwitch() {
    PaneFixture f;
    f.ctx().settings.LVColWidth = {120, 50, 150, 150, 200, 150, 100};
    QVERIFY(writeBook(f.books(), u"b.utx"_s, u"b"_s, QString(), {simpleWord(u"가"_s, u"か"_s)}));
    f.build();
    QVERIFY(f.pane->WaeiRadio->isChecked());
    QVERIFY(f.openByMenu(u"b.utx"_s));
    const QByteArray before = readBytes(f.books() + u"/b.utx"_s);
    QCOMPARE(f.pane->ListView1->model()->headerData(0, Qt::Horizontal).toString(), u"日本語"_s);
    QCOMPARE(f.listColumn(0), QStringList{u"か"_s});

    f.pane->EiwaRadio->click();
    QVERIFY(f.ctx().settings.EiwaFlg);
    QCOMPARE(f.pane->ListView1->model()->headerData(0, Qt::Horizontal).toString(), u"韓国語"_s);
    QCOMPARE(f.pane->ListView1->model()->headerData(4, Qt::Horizontal).toString(), u"日本語"_s);
    QCOMPARE(f.listColumn(0), QStringList{u"가"_s});
    QCOMPARE(f.listColumn(4), QStringList{u"か"_s});
    QCOMPARE(f.pane->wordColumnWidth(0), 200);
    QCOMPARE(f.pane->wordColumnWidth(4), 120);
    QCOMPARE(readBytes(f.books() + u"/b.utx"_s), before);
    QVERIFY(f.ctx().wordbook.isBookOpen());

    // Clicking an already checked radio button changes nothing; the width of column 0 stays 200.
    f.pane->EiwaRadio->click(); // already checked: nothing
    QCOMPARE(f.pane->wordColumnWidth(0), 200);
    f.pane->WaeiRadio->click();
    QVERIFY(!f.ctx().settings.EiwaFlg);
    QCOMPARE(f.pane->wordColumnWidth(0), 120);
    QCOMPARE(f.listColumn(0), QStringList{u"か"_s});
    QCOMPARE(readBytes(f.books() + u"/b.utx"_s), before);
}

// After row 150 is clicked, both direction switches keep the selected row, the current index and
// the scroll position, and every word action stays on.
void TestWordBookPane::directionSwitchKeepsTheSelection() {
    PaneFixture f;
    QList<QStringList> many;
    for (int i = 1; i <= 200; ++i)
        many.append(simpleWord(u"w"_s + QString::number(i), u"意味"_s + QString::number(i)));
    QVERIFY(writeBook(f.books(), u"b.utx"_s, u"b"_s, QString(), many));
    f.build();
    QVERIFY(f.show());
    QVERIFY(f.openByMenu(u"b.utx"_s));
    f.pane->selectWordRow(150); // scrolled into view
    f.clickRow(f.pane->ListView1, 150);
    QCOMPARE(f.pane->selectedWordRow(), 150);
    QCOMPARE(f.openBook().actionStates(), WordActionStates::wordClicked());
    QScrollBar *bar = f.pane->ListView1->verticalScrollBar();
    const int scrolled = bar->value();
    QVERIFY(scrolled > 0);

    for (QRadioButton *radio : {f.pane->EiwaRadio, f.pane->WaeiRadio}) {
        radio->click();
        QCOMPARE(f.pane->selectedWordRow(), 150);
        QCOMPARE(f.pane->ListView1->currentIndex().row(), 150);
        QCOMPARE(bar->value(), scrolled);
        // The word commands still apply to the word that is shown selected.
        QCOMPARE(f.openBook().actionStates(), WordActionStates::wordClicked());
        for (Command which : {Command::MoveWord, Command::DeleteWord, Command::ChColor})
            QVERIFY(f.command(which)->isEnabled());
    }
    // Back in 日韓, row 150 holds the 151st word, "意味151".
    QCOMPARE(f.listColumn(0).at(150), u"意味151"_s);
    // After MoveSelectedWord(1), the selected word heads the list.
    QVERIFY(f.openBook().MoveSelectedWord(1));
    QCOMPARE(f.listColumn(4).first(), u"w151"_s);
}

// Stored widths are clamped for the No column: 30 becomes 50, and a drag to 140 gives 100.
// ShutDown writes the current widths back into LVColWidth and empties the list.
void TestWordBookPane::columnWidthsFromAndToSettings() {
    PaneFixture f;
    f.ctx().settings.LVColWidth = {120, 30, 140, 130, 160, 170, 90};
    f.ctx().settings.LVLineHeight = 40;
    f.ctx().settings.EiwaFlg = true;
    f.build();
    QVERIFY(f.pane->EiwaRadio->isChecked());
    const QList<int> expected{120, 50, 140, 130, 160, 170, 90}; // "No" is at least 50 wide
    for (int c = 0; c < 7; ++c)
        QCOMPARE(f.pane->wordColumnWidth(c), expected[c]);
    QCOMPARE(f.pane->ListView1->verticalHeader()->defaultSectionSize(), 40);
    f.pane->ListView1->horizontalHeader()->resizeSection(1, 140); // at most 100
    QCOMPARE(f.pane->wordColumnWidth(1), 100);
    f.pane->ListView1->horizontalHeader()->resizeSection(0, 210);
    f.pane->ShutDown();
    QCOMPARE(f.ctx().settings.LVColWidth, (std::array<int, 7>{210, 100, 140, 130, 160, 170, 90}));
    QCOMPARE(f.pane->ListView1->model()->rowCount(), 0);

    // The next start shows the same widths, even in the other direction.
    PaneFixture g;
    g.ctx().settings.LVColWidth = f.ctx().settings.LVColWidth;
    g.build();
    QCOMPARE(g.pane->wordColumnWidth(0), 210);
    QCOMPARE(g.pane->wordColumnWidth(4), 160);
}

// The four commands that otherwise have no handler get empty ones, so all nine can enable.
void TestWordBookPane::wordClickEnablesEverything() {
    PaneFixture f;
    QVERIFY(writeBook(f.books(), u"b.utx"_s, u"b"_s, QString(), fiveWords()));
    f.build();
    QVERIFY(f.show());
    // With every word command carried out by someone, a word click enables all nine.
    for (Command which : {Command::RegWord, Command::ModWord, Command::DeleteWB, Command::ChWBProp})
        f.commands.connect(which, f.pane.get(), [] {});
    QVERIFY(f.openByMenu(u"b.utx"_s));
    // A row selected by the program (as after "挿入") runs no click command.
    f.pane->selectWordRow(2);
    QCOMPARE(f.openBook().actionStates(), WordActionStates::bookOpened());
    f.clickRow(f.pane->ListView1, 1);
    QCOMPARE(f.pane->selectedWordRow(), 1);
    QCOMPARE(f.openBook().actionStates(), WordActionStates::wordClicked());
    for (Command which : kWordCommands)
        QVERIFY2(f.command(which)->isEnabled(), qPrintable(f.command(which)->objectName()));
    // Moving with the keyboard counts as a click.
    f.menu().CloseWordBook();
    QVERIFY(f.openByMenu(u"b.utx"_s));
    f.pane->ListView1->setFocus();
    f.pane->selectWordRow(0);
    QTest::keyClick(f.pane->ListView1, Qt::Key_Down);
    QCOMPARE(f.pane->selectedWordRow(), 1);
    QCOMPARE(f.openBook().actionStates(), WordActionStates::wordClicked());
}

// Connecting a handler enables its command at once, and closing and reopening the book disables it
// again until a word is clicked. JumpWord needs only an open book.
void TestWordBookPane::unavailableActionsStayDisabled() {
    // The word commands nobody carries out yet stay disabled in the pane's context menus, whatever is chosen.
    PaneFixture f;
    QVERIFY(writeBook(f.books(), u"b.utx"_s, u"b"_s, QString(), fiveWords()));
    f.build();
    QVERIFY(f.show());
    const QList<Command> later{Command::RegWord, Command::ModWord, Command::DeleteWB, Command::ChWBProp};
    // Lists the enabled, non-separator actions of a view by objectName, in the order the view
    // holds them.
    auto enabledIn = [](QWidget *view) {
        QStringList names;
        for (QAction *a : view->actions())
            if (!a->isSeparator() && a->isEnabled())
                names.append(a->objectName());
        return names;
    };

    QVERIFY(f.openByMenu(u"b.utx"_s));
    f.clickRow(f.pane->ListView1, 2);
    QCOMPARE(f.openBook().actionStates(), WordActionStates::wordClicked());
    for (Command which : kWordCommands) {
        QCOMPARE(f.command(which)->isEnabled(), !later.contains(which));
        QCOMPARE(f.commands.hasHandler(which), !later.contains(which));
    }
    QCOMPARE(enabledIn(f.pane->ListView1), (QStringList{u"MoveWord"_s, u"JumpWord"_s, u"DeleteWord"_s, u"ChColor"_s}));
    QCOMPARE(enabledIn(f.pane->ListView2), QStringList{u"CloseWB"_s});
    // The context menus hold the commands' own actions, not copies.
    QVERIFY(f.pane->ListView1->actions().contains(f.command(Command::ModWord)));
    QVERIFY(f.pane->ListView2->actions().contains(f.command(Command::ChWBProp)));

    // Once its window connects a handler, a command follows the book and the selection at once.
    QObject editor;
    f.commands.connect(Command::ModWord, &editor, [] {});
    QVERIFY(f.command(Command::ModWord)->isEnabled());
    QVERIFY(enabledIn(f.pane->ListView1).contains(u"ModWord"_s));
    f.menu().CloseWordBook();
    QVERIFY(!f.command(Command::ModWord)->isEnabled());
    QVERIFY(f.openByMenu(u"b.utx"_s));
    QVERIFY(!f.command(Command::ModWord)->isEnabled()); // no word chosen
    QVERIFY(!f.command(Command::RegWord)->isEnabled()); // still nobody's
    QVERIFY(f.command(Command::JumpWord)->isEnabled());
    f.clickRow(f.pane->ListView1, 1);
    QVERIFY(f.command(Command::ModWord)->isEnabled());
}

// With LastVisibleFlg on, opening a 200-word book scrolls the list to the end; QTRY_COMPARE waits
// for the scroll to reach the maximum.
void TestWordBookPane::lastVisibleScrollsToTheEnd() {
    PaneFixture f;
    QList<QStringList> many;
    for (int i = 0; i < 200; ++i)
        many.append(simpleWord(QString::number(i), QString()));
    QVERIFY(writeBook(f.books(), u"b.utx"_s, u"b"_s, QString(), many));
    f.ctx().settings.LastVisibleFlg = true;
    f.build();
    QVERIFY(f.show());
    QVERIFY(f.openByMenu(u"b.utx"_s));
    QScrollBar *bar = f.pane->ListView1->verticalScrollBar();
    QVERIFY(bar->maximum() > 0);
    QTRY_COMPARE(bar->value(), bar->maximum());
}

// Every third word (i % 3 == 0) carries the colour #0000FF, so coloured rows are mixed through the
// book.
void TestWordBookPane::scrollsAHundredThousandWords() {
    // The list is a model: opening a big book creates no widget per row, and any place in it can be shown.
    PaneFixture f;
    QList<QStringList> many;
    many.reserve(100000);
    for (int i = 0; i < 100000; ++i)
        many.append({u"단어"_s + QString::number(i), u"tan.ʌ"_s, u"タノ"_s, u"単語"_s + QString::number(i), u"備考"_s,
                     QString(), (i % 3) ? QString() : u"#0000FF"_s});
    QVERIFY(writeBook(f.books(), u"big.utx"_s, u"big"_s, QString(), many));
    f.build();
    QVERIFY(f.show());
    QVERIFY(f.openByMenu(u"big.utx"_s));
    QCOMPARE(f.pane->ListView1->model()->rowCount(), 100000);
    const int children = int(f.pane->ListView1->findChildren<QWidget *>().size());
    // Fewer than 50 child widgets for 100000 rows shows the rows are not widgets.
    QVERIFY2(children < 50, qPrintable(QString::number(children)));
    // Selecting the last row scrolls it into view: the row near the bottom of the viewport is
    // 99990 or later.
    f.pane->selectWordRow(99999);
    QCOMPARE(f.pane->ListView1->rowAt(f.pane->ListView1->viewport()->height() - 2) >= 99990, true);
    QPixmap shot = f.pane->ListView1->grab();
    QVERIFY(!shot.isNull());
}

QTEST_MAIN(TestWordBookPane)
#include "tst_wordbookpane.moc"
