// The lower page "単語リスト": the word book menu (listing, grouping, sorting), folders ("変更", "辞書",
// FolList.txt), the sliding panel, opening and closing books, the word list (double click, sorting, direction,
// column widths), sound files and a failed write.

#include "tests/wordbook/PaneFixture.h"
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

const QString kFolderPrefix = u"●単語帳フォルダ　"_s;

QString folderStatus(const QString &folder, int total) {
    return kFolderPrefix + folder + u"　・・・　["_s + QString::number(total) + u"]"_s;
}

QList<QStringList> fiveWords() {
    QList<QStringList> words;
    for (int i = 1; i <= 5; ++i)
        words.append(simpleWord(u"w"_s + QString::number(i), u"意味"_s + QString::number(i)));
    return words;
}

} // namespace

class TestWordBookPane : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan)); }
    void menuGroupsAndSorts();
    void menuListsOnlyWordBooks();
    void openingAndClosing();
    void menuClickSlidesOnlyWithAutoDoor();
    void slideSteps();
    void notAWordBookAndVanishedFile();
    void dictionaryRoundTrip();
    void dictionaryAtStartUp();
    void folderMenu();
    void folderListBrowse_data();
    void folderListBrowse();
    void missingFolderIsReported();
    void switchingFoldersForgetsTheBook();
    void doubleClick_data();
    void doubleClick();
    void soundFiles_data();
    void soundFiles();
    void mediaPlayerMenuItem();
    void sortingAsksAndStartsDescending();
    void directionSwitch();
    void directionSwitchKeepsTheSelection();
    void failedWriteSurvivesDirectionSwitch_data();
    void failedWriteSurvivesDirectionSwitch();
    void columnWidthsFromAndToSettings();
    void wordClickEnablesEverything();
    void unavailableActionsStayDisabled();
    void lastVisibleScrollsToTheEnd();
    void failedWriteKeepsTheChange();
    void insertAndReplaceForTheEntryDialogs();
    void scrollsAHundredThousandWords();
};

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
    QCOMPARE(f.ctx().wordbook.bookMenuDirections, (BookMenuDirections{-1, 1, 1}));

    // A rebuild groups again, with the group column's direction as it stands (ascending after two clicks).
    f.controller().RebuildBookMenu();
    QCOMPARE(f.menuColumn(0), (QStringList{u"a"_s, u"b"_s, u"C"_s}));
}

void TestWordBookPane::menuListsOnlyWordBooks() {
    PaneFixture f;
    QVERIFY(writeBytes(f.books() + u"/two.utx"_s, utf16le(u"t\r\ng\r\n"_s)));
    QVERIFY(writeBook(f.books(), u"empty.utx"_s, u"empty"_s, QString(), {}));
    // A trailing empty line is counted by the menu.
    QVERIFY(writeBytes(f.books() + u"/trail.utx"_s,
                       utf16le(u"trail\r\n\r\n\r\n\"a\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n\r\n"_s)));
    QVERIFY(writeBook(f.books(), u"other.txt"_s, u"not listed"_s, QString(), {}));
    QDir().mkpath(f.books() + u"/folder.utx"_s);
    f.build();
    QCOMPARE(f.menuColumn(1), (QStringList{u"empty.utx"_s, u"trail.utx"_s}));
    QCOMPARE(f.menuColumn(3), (QStringList{u"0"_s, u"2"_s}));
    QCOMPARE(f.host.status[1], folderStatus(f.books(), 2));
    QVERIFY(f.controller().SelectBookByFileName(u"trail.utx"_s));
    QCOMPARE(f.pane->ListView1->model()->rowCount(), 1);
}

void TestWordBookPane::openingAndClosing() {
    PaneFixture f;
    QVERIFY(writeBook(f.books(), u"b.utx"_s, u"本の題"_s, u"g"_s, fiveWords()));
    f.build();
    QVERIFY(f.show());
    // At start: no book, the list disabled on the button face, every word action off.
    QVERIFY(!f.pane->ListView1->isEnabled());
    QCOMPARE(f.pane->ListView1->palette().color(QPalette::Base),
             f.pane->ListView1->palette().color(QPalette::Active, QPalette::Button));
    QCOMPARE(f.controller().actionStates(), WordActionStates::allOff());
    QSignalSpy actionsChanged(f.pane.get(), &TWordBookPane::wordActionsChanged);

    f.clickRow(f.pane->ListView2, 0);
    QVERIFY(f.pane->ListView1->isEnabled());
    QCOMPARE(f.listColumn(4), (QStringList{u"w1"_s, u"w2"_s, u"w3"_s, u"w4"_s, u"w5"_s}));
    QCOMPARE(f.listColumn(1), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}));
    QCOMPARE(f.host.status[0], u"●タイトル：「本の題」"_s);
    QCOMPARE(f.ctx().settings.LastWB, u"b.utx"_s);
    QCOMPARE(f.controller().actionStates(), WordActionStates::bookOpened());
    QVERIFY(f.pane->action(WordAction::RegWord)->isEnabled());
    QVERIFY(!f.pane->action(WordAction::ModWord)->isEnabled());
    QVERIFY(!actionsChanged.isEmpty());
    // The menu slides closed by itself.
    QTRY_VERIFY(!f.pane->DoorTimer->isActive());
    QCOMPARE(f.pane->menuPanelWidth(), 32);
    QCOMPARE(f.pane->MenuPanel->width(), 32);
    QCOMPARE(f.pane->DoorButton->text(), u"←"_s);

    f.pane->action(WordAction::CloseWB)->trigger();
    QCOMPARE(f.pane->ListView1->model()->rowCount(), 0);
    QVERIFY(!f.pane->ListView1->isEnabled());
    QCOMPARE(f.controller().actionStates(), WordActionStates::allOff());
    QVERIFY(!f.pane->action(WordAction::RegWord)->isEnabled());
    QCOMPARE(f.host.status[0], QString());
    QCOMPARE(f.ctx().settings.LastWB, QString());
    QVERIFY(!f.ctx().wordbook.isBookOpen());
    QCOMPARE(f.pane->selectedMenuRow(), -1);
    QCOMPARE(f.host.hangulFocus, 1);
    // and slides open again.
    QTRY_VERIFY(!f.pane->DoorTimer->isActive());
    QCOMPARE(f.pane->menuPanelWidth(), 382);
    QCOMPARE(f.pane->DoorButton->text(), u"→"_s);
    QVERIFY(f.pane->BookLabel->isVisibleTo(f.pane.get()));

    // The PAD mode forgets the book without touching the menu or the focus.
    QVERIFY(f.openByMenu(u"b.utx"_s));
    f.pane->selectMenuRow(0);
    f.ctx().wordbook.LastPlayedSound = u"x.mp3"_s;
    f.controller().ForgetWordBook();
    QVERIFY(!f.ctx().wordbook.isBookOpen());
    QCOMPARE(f.pane->ListView1->model()->rowCount(), 0);
    QCOMPARE(f.controller().actionStates(), WordActionStates::allOff());
    QCOMPARE(f.ctx().settings.LastWB, QString());
    QCOMPARE(f.ctx().wordbook.LastPlayedSound, QString());
    QCOMPARE(f.pane->selectedMenuRow(), 0);
    QCOMPARE(f.host.hangulFocus, 1);
}

void TestWordBookPane::menuClickSlidesOnlyWithAutoDoor() {
    PaneFixture f;
    f.ctx().settings.AutoDoorFlg = false;
    QVERIFY(writeBook(f.books(), u"b.utx"_s, u"b"_s, QString(), fiveWords()));
    f.build();
    QVERIFY(!f.pane->AutoDoorCheck->isChecked());
    QVERIFY(f.controller().SelectBookByFileName(u"b.utx"_s));
    QVERIFY(!f.pane->DoorTimer->isActive());
    f.pane->DoorButton->click();
    QVERIFY(!f.pane->DoorTimer->isActive());
    QCOMPARE(f.pane->menuPanelWidth(), 382);
    // The check box sets the setting.
    f.pane->AutoDoorCheck->click();
    QVERIFY(f.ctx().settings.AutoDoorFlg);
    f.pane->DoorButton->click();
    QVERIFY(f.pane->DoorTimer->isActive());
}

void TestWordBookPane::slideSteps() {
    PaneFixture f;
    f.build();
    QCOMPARE(f.pane->menuPanelWidth(), 382);
    f.pane->DoorButton->click();
    QVERIFY(f.pane->DoorTimer->isActive());
    QCOMPARE(f.pane->DoorTimer->interval(), 20);
    f.pane->DoorTimer->stop(); // ticked by hand below
    QList<int> widths;
    bool slidingSeen = false;
    bool buttonsOffSeen = false;
    for (int i = 0; i < 30 && f.pane->DoorButton->text() == u"→"_s; ++i) {
        f.controller().DoorTimerTick();
        widths.append(f.pane->menuPanelWidth());
        slidingSeen |= f.ctx().wordbook.MenuSliding;
        buttonsOffSeen |= !f.pane->DicButton->isEnabled() && !f.pane->ChangeFolderButton->isEnabled();
    }
    QCOMPARE(widths, (QList<int>{352, 322, 292, 262, 232, 202, 172, 142, 112, 82, 52, 22, 32}));
    QVERIFY(slidingSeen && buttonsOffSeen);
    QVERIFY(!f.ctx().wordbook.MenuSliding);
    QVERIFY(f.pane->DicButton->isEnabled() && f.pane->ChangeFolderButton->isEnabled());
    QVERIFY(!f.pane->NewWBButton->isEnabled()); // no new-book dialog yet
    QVERIFY(!f.pane->BookLabel->isVisibleTo(f.pane.get()));
    QCOMPARE(f.pane->DoorButton->text(), u"←"_s);

    widths.clear();
    for (int i = 0; i < 30 && f.pane->DoorButton->text() == u"←"_s; ++i) {
        f.controller().DoorTimerTick();
        widths.append(f.pane->menuPanelWidth());
    }
    QCOMPARE(widths, (QList<int>{62, 92, 122, 152, 182, 212, 242, 272, 302, 332, 362, 392, 382}));
    QVERIFY(f.pane->BookLabel->isVisibleTo(f.pane.get()));
    QCOMPARE(f.pane->DoorButton->text(), u"→"_s);

    f.pane->setNewBookAvailable(true);
    QVERIFY(f.pane->NewWBButton->isEnabled());
    QSignalSpy requested(f.pane.get(), &TWordBookPane::newBookRequested);
    f.pane->NewWBButton->click();
    QCOMPARE(requested.size(), 1);
}

void TestWordBookPane::notAWordBookAndVanishedFile() {
    PaneFixture f;
    QVERIFY(writeBook(f.books(), u"a.utx"_s, u"a"_s, QString(), fiveWords()));
    QVERIFY(writeBook(f.books(), u"b.utx"_s, u"b"_s, QString(), fiveWords()));
    f.build();
    QVERIFY(f.openByMenu(u"a.utx"_s));

    // A listed file that has become two lines by the time it is clicked.
    QVERIFY(writeBytes(f.books() + u"/b.utx"_s, utf16le(u"b\r\n\r\n"_s)));
    QVERIFY(!f.openByMenu(u"b.utx"_s));
    QCOMPARE(f.platform().messages.size(), 1);
    QCOMPARE(f.platform().messages[0].text, NotAWordBookMessage(u"b.utx"_s));
    QVERIFY(f.platform().messages[0].text.contains(u"単語帳ファイルではありません"_s));
    QCOMPARE(f.pane->ListView1->model()->rowCount(), 0);
    QVERIFY(!f.pane->ListView1->isEnabled());
    QVERIFY(!f.ctx().wordbook.isBookOpen());
    QCOMPARE(f.controller().actionStates(), WordActionStates::allOff());
    // Nothing is written to a book that is not open.
    QVERIFY(!f.controller().InsertWord(0, WordEntry{u"x"_s, {}, {}, {}, {}, {}, {}}));
    QCOMPARE(readBytes(f.books() + u"/b.utx"_s), utf16le(u"b\r\n\r\n"_s));

    // A file that vanished: the open book stays as it was.
    QVERIFY(f.openByMenu(u"a.utx"_s));
    QVERIFY(QFile::remove(f.books() + u"/b.utx"_s));
    QVERIFY(!f.openByMenu(u"b.utx"_s));
    QCOMPARE(f.platform().messages.last().text, WordBookMissingMessage(u"b.utx"_s));
    QCOMPARE(f.ctx().wordbook.OpenBook.fileName, u"a.utx"_s);
    QCOMPARE(f.pane->ListView1->model()->rowCount(), 5);
}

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
    QVERIFY(writeBytes(list, (fifteen.join(u"\r\n"_s) + u"\r\n"_s).toUtf8()));
    menu.reset(f.pane->buildFolderMenu(nullptr));
    QCOMPARE(menu->actions().size(), 15 + 3);
    QCOMPARE(menu->actions().at(14)->text(), f.home.path(u"A&&B"_s));
    QDir().mkpath(fifteen[14]);
    menu->actions().at(14)->trigger();
    QCOMPARE(f.ctx().folders.CurrentBookFolder, fifteen[14]);
}

void TestWordBookPane::folderListBrowse_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("chosen"); // index of an existing line, or -1 for a new folder
    QTest::addColumn<int>("kept");   // old lines kept after the new one; -1: the file is unchanged
    QTest::newRow("ten lines, new folder") << 10 << -1 << 9;
    QTest::newRow("fifteen lines, new folder") << 15 << -1 << 9;
    QTest::newRow("folder already in the list") << 10 << 4 << -1;
    QTest::newRow("two lines, new folder") << 2 << -1 << 2;
}

void TestWordBookPane::folderListBrowse() {
    QFETCH(int, lines);
    QFETCH(int, chosen);
    QFETCH(int, kept);
    PaneFixture f;
    QStringList old;
    for (int i = 1; i <= lines; ++i) {
        old.append(f.home.path(u"f"_s + QString::number(i)));
        QDir().mkpath(old.last());
    }
    const QString list = FolderListPath(f.ctx().folders);
    QVERIFY(writeBytes(list, (old.join(u"\r\n"_s) + u"\r\n"_s).toUtf8()));
    const QString folder = chosen < 0 ? f.home.path(u"new"_s) : old[chosen];
    QDir().mkpath(folder);
    QVERIFY(writeBook(folder, u"x.utx"_s, u"x"_s, QString(), {}));
    f.build();
    const QByteArray before = readBytes(list);

    f.platform().folderAnswers.push_back(folder);
    std::unique_ptr<QMenu> menu(f.pane->buildFolderMenu(nullptr));
    menu->findChild<QAction *>(u"BrowseFolder"_s)->trigger();
    QCOMPARE(f.ctx().folders.CurrentBookFolder, folder);
    QCOMPARE(f.menuColumn(0), QStringList{u"x"_s});
    if (kept < 0) {
        QCOMPARE(readBytes(list), before);
    } else {
        const QStringList expected = QStringList{folder} + old.mid(0, kept);
        QCOMPARE(QString::fromUtf8(readBytes(list)), expected.join(u"\r\n"_s) + u"\r\n"_s);
    }

    // Cancelling the picker changes nothing.
    const QByteArray after = readBytes(list);
    menu->findChild<QAction *>(u"BrowseFolder"_s)->trigger();
    QCOMPARE(f.ctx().folders.CurrentBookFolder, folder);
    QCOMPARE(readBytes(list), after);
}

void TestWordBookPane::missingFolderIsReported() {
    PaneFixture f;
    QVERIFY(writeBook(f.books(), u"n.utx"_s, u"normal"_s, QString(), fiveWords()));
    const QString gone = f.home.path(u"gone"_s);
    QVERIFY(writeBytes(FolderListPath(f.ctx().folders), (gone + u"\r\n"_s).toUtf8()));
    f.build();
    std::unique_ptr<QMenu> menu(f.pane->buildFolderMenu(nullptr));
    menu->actions().at(0)->trigger();
    QCOMPARE(f.platform().messages.size(), 1);
    QCOMPARE(f.platform().messages[0].text, FolderMissingMessage(gone));
    QCOMPARE(f.ctx().folders.CurrentBookFolder, gone);
    QCOMPARE(f.pane->ListView2->model()->rowCount(), 0);
    QCOMPARE(f.host.status[1], folderStatus(gone, 0));
}

void TestWordBookPane::switchingFoldersForgetsTheBook() {
    PaneFixture f;
    QVERIFY(writeBook(f.books(), u"b.utx"_s, u"b"_s, QString(), fiveWords()));
    f.build();
    QVERIFY(f.openByMenu(u"b.utx"_s));
    const QByteArray before = readBytes(f.books() + u"/b.utx"_s);
    f.controller().SwitchBookFolder(f.ctx().folders.DictionaryFolder);
    QCOMPARE(f.pane->ListView1->model()->rowCount(), 0);
    QVERIFY(!f.pane->ListView1->isEnabled());
    QCOMPARE(f.host.status[0], QString());
    QCOMPARE(f.controller().actionStates(), WordActionStates::allOff());
    QVERIFY(!f.controller().InsertWord(0, WordEntry{u"x"_s, {}, {}, {}, {}, {}, {}}));
    QVERIFY(!f.controller().DeleteSelectedWord());
    QCOMPARE(readBytes(f.books() + u"/b.utx"_s), before);
}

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
    QCOMPARE(f.controller().actionStates(), WordActionStates::wordClicked());
}

void TestWordBookPane::soundFiles_data() {
    QTest::addColumn<bool>("mediaPlayer");
    QTest::addColumn<QString>("soundFolder"); // "" the book's folder, "snd" a folder of its own
    QTest::addColumn<QString>("soundFile");
    QTest::addColumn<QString>("opened"); // relative to the home, "" when nothing is opened
    QTest::addColumn<QString>("lastPlayed");
    QTest::addColumn<bool>("opens");      // whether an application takes the file
    QTest::addColumn<QString>("warning"); // the beginning of the one warning, "" when none
    const QString notAudio = u"「"_s;
    QTest::newRow("audio in the book folder")
        << true << QString() << u"a.mp3"_s << u"documents/Quillmoor/Varnix/bookA/a.mp3"_s << u"a.mp3"_s << true
        << QString();
    QTest::newRow("audio in the sound folder")
        << true << u"snd"_s << u"a.mp3"_s << u"snd/a.mp3"_s << u"a.mp3"_s << true << QString();
    QTest::newRow("folder part ignored") << true << u"snd"_s << u"../documents/Quillmoor/Varnix/bookA/a.mp3"_s
                                         << u"snd/a.mp3"_s << u"a.mp3"_s << true << QString();
    QTest::newRow("Windows folder part ignored")
        << true << u"snd"_s << u"C:\\music\\a.mp3"_s << u"snd/a.mp3"_s << u"a.mp3"_s << true << QString();
    QTest::newRow("no application opens it") << true << u"snd"_s << u"a.mp3"_s << u"snd/a.mp3"_s << u"before"_s << false
                                             << u"音声ファイルを開けませんでした。"_s;
    QTest::newRow("script named mp3") << true << u"snd"_s << u"evil.mp3"_s << QString() << u"before"_s << true
                                      << notAudio;
    QTest::newRow("shell script") << true << u"snd"_s << u"run.sh"_s << QString() << u"before"_s << true << notAudio;
    QTest::newRow("desktop entry") << true << u"snd"_s << u"x.desktop"_s << QString() << u"before"_s << true
                                   << notAudio;
    QTest::newRow("missing file") << true << u"snd"_s << u"none.mp3"_s << QString() << u"before"_s << true << QString();
    QTest::newRow("no sound file") << true << u"snd"_s << QString() << QString() << QString() << true << QString();
    QTest::newRow("MediaPlayerFlg off") << false << u"snd"_s << u"a.mp3"_s << QString() << QString() << true
                                        << QString();
}

void TestWordBookPane::soundFiles() {
    QFETCH(bool, mediaPlayer);
    QFETCH(QString, soundFolder);
    QFETCH(QString, soundFile);
    QFETCH(QString, opened);
    QFETCH(QString, lastPlayed);
    QFETCH(bool, opens);
    QFETCH(QString, warning);
    PaneFixture f;
    f.ctx().settings.MediaPlayerFlg = mediaPlayer;
    f.platform().openSucceeds = opens;
    const QString snd = f.home.path(u"snd"_s);
    QDir().mkpath(snd);
    const QByteArray id3("ID3\x03\x00\x00\x00\x00\x00\x00", 10);
    const QByteArray script("#!/bin/sh\nxterm\n");
    for (const QString &folder : {snd, f.books()}) {
        QVERIFY(writeBytes(folder + u"/a.mp3"_s, id3));
        QVERIFY(writeBytes(folder + u"/evil.mp3"_s, script));
        QVERIFY(writeBytes(folder + u"/run.sh"_s, script));
        QVERIFY(writeBytes(folder + u"/x.desktop"_s, "[Desktop Entry]\nExec=xterm\n"));
    }
    QFile::setPermissions(snd + u"/run.sh"_s, QFile::permissions(snd + u"/run.sh"_s) | QFile::ExeOwner);
    QVERIFY(writeBook(f.books(), u"b.utx"_s, u"b"_s, QString(),
                      {simpleWord(u"가"_s, u"か"_s, QString(), QString(), soundFile)},
                      soundFolder.isEmpty() ? QString() : snd));
    f.build();
    QVERIFY(f.openByMenu(u"b.utx"_s));
    f.ctx().wordbook.LastPlayedSound = u"before"_s;
    f.pane->selectWordRow(0);
    f.controller().WordListDoubleClicked();
    QCOMPARE(f.platform().openedPaths, opened.isEmpty() ? QStringList{} : QStringList{f.home.path(opened)});
    QCOMPARE(f.ctx().wordbook.LastPlayedSound, lastPlayed);
    QCOMPARE(f.platform().messages.size(), warning.isEmpty() ? 0 : 1);
    if (!warning.isEmpty()) {
        const QString text = f.platform().messages[0].text;
        QVERIFY2(text.startsWith(warning), qPrintable(text));
        if (opens)
            QVERIFY2(text.contains(u"は音声ファイルではないため、開きませんでした。"_s), qPrintable(text));
        else
            QVERIFY2(text.endsWith(f.home.path(opened)), qPrintable(text));
    }
}

void TestWordBookPane::mediaPlayerMenuItem() {
    PaneFixture f;
    f.build();
    QAction *item = f.pane->mediaPlayerAction();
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
    f.clickHeader(f.pane->ListView1, 1);
    QCOMPARE(f.platform().questions.size(), asked);
    QVERIFY(f.pane->ListView1->isColumnHidden(7));
}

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

    f.pane->EiwaRadio->click(); // already checked: nothing
    QCOMPARE(f.pane->wordColumnWidth(0), 200);
    f.pane->WaeiRadio->click();
    QVERIFY(!f.ctx().settings.EiwaFlg);
    QCOMPARE(f.pane->wordColumnWidth(0), 120);
    QCOMPARE(f.listColumn(0), QStringList{u"か"_s});
    QCOMPARE(readBytes(f.books() + u"/b.utx"_s), before);
}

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
    QCOMPARE(f.controller().actionStates(), WordActionStates::wordClicked());
    QScrollBar *bar = f.pane->ListView1->verticalScrollBar();
    const int scrolled = bar->value();
    QVERIFY(scrolled > 0);

    for (QRadioButton *radio : {f.pane->EiwaRadio, f.pane->WaeiRadio}) {
        radio->click();
        QCOMPARE(f.pane->selectedWordRow(), 150);
        QCOMPARE(f.pane->ListView1->currentIndex().row(), 150);
        QCOMPARE(bar->value(), scrolled);
        // The word commands still apply to the word that is shown selected.
        QCOMPARE(f.controller().actionStates(), WordActionStates::wordClicked());
        for (WordAction which : {WordAction::MoveWord, WordAction::DeleteWord, WordAction::ChColor})
            QVERIFY(f.pane->action(which)->isEnabled());
    }
    QCOMPARE(f.listColumn(0).at(150), u"意味151"_s);
    QVERIFY(f.controller().MoveSelectedWord(1));
    QCOMPARE(f.listColumn(4).first(), u"w151"_s);
}

void TestWordBookPane::failedWriteSurvivesDirectionSwitch_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("words");   // the foreign words afterwards
    QTest::addColumn<QStringList>("colours"); // the word colours afterwards
    const QStringList none(5, QString());
    QTest::newRow("delete") << u"delete"_s << QStringList{u"w1"_s, u"w3"_s, u"w4"_s, u"w5"_s}
                            << QStringList(4, QString());
    QTest::newRow("sort") << u"sort"_s << QStringList{u"w5"_s, u"w4"_s, u"w3"_s, u"w2"_s, u"w1"_s} << none;
    QTest::newRow("move 2 to 5") << u"move"_s << QStringList{u"w1"_s, u"w3"_s, u"w4"_s, u"w2"_s, u"w5"_s} << none;
    QTest::newRow("colour") << u"colour"_s << QStringList{u"w1"_s, u"w2"_s, u"w3"_s, u"w4"_s, u"w5"_s}
                            << QStringList{QString(), u"#FF0000"_s, QString(), QString(), QString()};
}

void TestWordBookPane::failedWriteSurvivesDirectionSwitch() {
    // The book's folder is away while the change is written (a network drive that dropped out) and back when
    // the direction is switched: the change, kept in memory, must still be what the list shows.
    QFETCH(QString, command);
    QFETCH(QStringList, words);
    QFETCH(QStringList, colours);
    PaneFixture f;
    const QString folder = f.home.path(u"shaky"_s);
    const QString away = f.home.path(u"away"_s);
    QVERIFY(writeBook(folder, u"b.utx"_s, u"b"_s, QString(), fiveWords()));
    f.ctx().folders.CurrentBookFolder = folder;
    f.build();
    QVERIFY(f.openByMenu(u"b.utx"_s));
    const QByteArray onDisk = readBytes(folder + u"/b.utx"_s);
    f.pane->selectWordRow(1);

    QVERIFY(QDir().rename(folder, away));
    if (command == u"delete"_s) {
        QVERIFY(f.controller().DeleteSelectedWord());
    } else if (command == u"sort"_s) {
        f.platform().yesNoAnswers = {true};
        f.controller().WordColumnClicked(4);
    } else if (command == u"move"_s) {
        QVERIFY(f.controller().MoveSelectedWord(5));
    } else {
        QVERIFY(f.controller().SetSelectedWordColor(u"#FF0000"_s));
    }
    QVERIFY(QDir().rename(away, folder));
    QCOMPARE(f.platform().messages.size(), 1);
    QVERIFY(f.platform().messages[0].text.startsWith(u"単語帳ファイルに書き込めませんでした。"_s));
    QCOMPARE(f.listColumn(4), words);

    f.pane->EiwaRadio->click();
    QCOMPARE(f.listColumn(0), words);
    QCOMPARE(f.listColumn(7), colours);
    QCOMPARE(f.listColumn(1).size(), words.size());
    QCOMPARE(f.listColumn(1).last(), QString::number(words.size()));
    QCOMPARE(f.menuColumn(3), QStringList{QString::number(words.size())});
    QVERIFY(f.host.status[1].endsWith(u"["_s + QString::number(words.size()) + u"]"_s));
    // The switch itself neither reads nor writes: the file keeps what it had, and nothing more was reported.
    QCOMPARE(readBytes(folder + u"/b.utx"_s), onDisk);
    QCOMPARE(f.platform().messages.size(), 1);

    f.pane->WaeiRadio->click();
    QCOMPARE(f.listColumn(4), words);
    QCOMPARE(f.listColumn(7), colours);
}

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

void TestWordBookPane::wordClickEnablesEverything() {
    PaneFixture f;
    QVERIFY(writeBook(f.books(), u"b.utx"_s, u"b"_s, QString(), fiveWords()));
    f.build();
    QVERIFY(f.show());
    QVERIFY(f.openByMenu(u"b.utx"_s));
    // A row selected by the program (as after "挿入") runs no click command.
    f.pane->selectWordRow(2);
    QCOMPARE(f.controller().actionStates(), WordActionStates::bookOpened());
    f.clickRow(f.pane->ListView1, 1);
    QCOMPARE(f.pane->selectedWordRow(), 1);
    QCOMPARE(f.controller().actionStates(), WordActionStates::wordClicked());
    for (int i = 0; i < WordActionCount; ++i)
        QVERIFY(f.pane->action(WordAction(i))->isEnabled());
    // Moving with the keyboard counts as a click.
    f.controller().CloseWordBook();
    QVERIFY(f.openByMenu(u"b.utx"_s));
    f.pane->ListView1->setFocus();
    f.pane->selectWordRow(0);
    QTest::keyClick(f.pane->ListView1, Qt::Key_Down);
    QCOMPARE(f.pane->selectedWordRow(), 1);
    QCOMPARE(f.controller().actionStates(), WordActionStates::wordClicked());
}

void TestWordBookPane::unavailableActionsStayDisabled() {
    // The word actions without a command yet stay disabled in the pane's context menus, whatever is chosen.
    PaneFixture f;
    QVERIFY(writeBook(f.books(), u"b.utx"_s, u"b"_s, QString(), fiveWords()));
    f.build();
    QVERIFY(f.show());
    const QList<WordAction> later{WordAction::RegWord, WordAction::ModWord, WordAction::DeleteWB, WordAction::ChWBProp};
    for (WordAction which : later)
        f.pane->setActionAvailable(which, false);
    QSignalSpy shown(f.pane.get(), &TWordBookPane::wordActionsChanged);
    auto enabledIn = [](QWidget *view) {
        QStringList names;
        for (QAction *a : view->actions())
            if (!a->isSeparator() && a->isEnabled())
                names.append(a->objectName());
        return names;
    };

    QVERIFY(f.openByMenu(u"b.utx"_s));
    f.clickRow(f.pane->ListView1, 2);
    QCOMPARE(f.controller().actionStates(), WordActionStates::wordClicked());
    for (int i = 0; i < WordActionCount; ++i) {
        const WordAction which = WordAction(i);
        QCOMPARE(f.pane->action(which)->isEnabled(), !later.contains(which));
        QCOMPARE(f.pane->isActionAvailable(which), !later.contains(which));
    }
    QCOMPARE(enabledIn(f.pane->ListView1), (QStringList{u"MoveWord"_s, u"JumpWord"_s, u"DeleteWord"_s, u"ChColor"_s}));
    QCOMPARE(enabledIn(f.pane->ListView2), QStringList{u"CloseWB"_s});
    QVERIFY(!shown.isEmpty());
    WordActionStates expected = WordActionStates::wordClicked();
    for (WordAction which : later)
        expected.set(which, false);
    QCOMPARE(shown.last().at(0).value<WordActionStates>(), expected);

    // Made available, an action follows the book and the selection at once.
    f.pane->setActionAvailable(WordAction::ModWord, true);
    QVERIFY(f.pane->action(WordAction::ModWord)->isEnabled());
    QVERIFY(shown.last().at(0).value<WordActionStates>().ModWord);
    f.controller().CloseWordBook();
    QVERIFY(!f.pane->action(WordAction::ModWord)->isEnabled());
    QVERIFY(f.openByMenu(u"b.utx"_s));
    QVERIFY(!f.pane->action(WordAction::ModWord)->isEnabled()); // no word chosen
    QVERIFY(!f.pane->action(WordAction::RegWord)->isEnabled()); // still unavailable
    QVERIFY(f.pane->action(WordAction::JumpWord)->isEnabled());
}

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

void TestWordBookPane::failedWriteKeepsTheChange() {
    PaneFixture f;
    const QString folder = f.home.path(u"shaky"_s);
    QVERIFY(writeBook(folder, u"b.utx"_s, u"b"_s, QString(), fiveWords()));
    f.ctx().folders.CurrentBookFolder = folder;
    f.build();
    QVERIFY(f.openByMenu(u"b.utx"_s));
    QVERIFY(QDir(folder).removeRecursively()); // the disk went away
    f.pane->selectWordRow(1);
    QVERIFY(f.controller().DeleteSelectedWord());
    QCOMPARE(f.platform().messages.size(), 1);
    QVERIFY(f.platform().messages[0].text.startsWith(u"単語帳ファイルに書き込めませんでした。"_s));
    QCOMPARE(f.listColumn(4), (QStringList{u"w1"_s, u"w3"_s, u"w4"_s, u"w5"_s}));
    QCOMPARE(f.ctx().wordbook.OpenBook.words.size(), 4);
    QCOMPARE(f.menuColumn(3), QStringList{u"4"_s});
}

void TestWordBookPane::insertAndReplaceForTheEntryDialogs() {
    PaneFixture f;
    QVERIFY(writeBook(f.books(), u"b.utx"_s, u"b"_s, QString(), fiveWords()));
    QVERIFY(writeBook(f.books(), u"c.utx"_s, u"c"_s, QString(), {}));
    f.build();
    QVERIFY(f.openByMenu(u"b.utx"_s));
    QVERIFY(f.controller().InsertWord(0, WordEntry{u"new"_s, {}, {}, {}, {}, {}, {}}));
    QVERIFY(f.controller().InsertWord(6, WordEntry{u"end"_s, {}, {}, {}, {}, {}, {}}));
    QVERIFY(!f.controller().InsertWord(9, WordEntry{u"far"_s, {}, {}, {}, {}, {}, {}}));
    QCOMPARE(f.foreignWordsOnDisk(u"b.utx"_s),
             (QStringList{u"new"_s, u"w1"_s, u"w2"_s, u"w3"_s, u"w4"_s, u"w5"_s, u"end"_s}));
    QCOMPARE(f.listColumn(1).last(), u"7"_s);
    QCOMPARE(f.menuColumn(3), (QStringList{u"7"_s, u"0"_s}));
    QCOMPARE(f.host.status[1], folderStatus(f.books(), 7));
    WordEntry changed{u"changed"_s, {}, {}, {}, {}, {}, u"#FF0000"_s};
    QVERIFY(f.controller().ReplaceWord(1, changed));
    QCOMPARE(f.foreignWordsOnDisk(u"b.utx"_s).at(1), u"changed"_s);
    QCOMPARE(f.menuColumn(3).first(), u"7"_s);
}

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
    QVERIFY2(children < 50, qPrintable(QString::number(children)));
    f.pane->selectWordRow(99999);
    QCOMPARE(f.pane->ListView1->rowAt(f.pane->ListView1->viewport()->height() - 2) >= 99990, true);
    QPixmap shot = f.pane->ListView1->grab();
    QVERIFY(!shot.isNull());
}

QTEST_MAIN(TestWordBookPane)
#include "tst_wordbookpane.moc"
