// The two controllers behind the word book page, driven through fake views: the folder and its menu, opening,
// closing and the slide decisions, the open book's words, their commands and the word actions' states, sound files,
// and a write that fails.

#include "tests/wordbook/WordBookFakes.h"
#include "wordbook/FolderList.h"

#include <QDir>
#include <QFile>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

// Drives the folder-menu controller and the open-book controller of a ControllerFixture. Checks
// what they leave in the fake views, in the fake platform (messages, opened paths, spoken texts)
// and on disk.
class TestWordBookControllers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before every slot, so all expected Japanese captions and messages are produced
    // under this default locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan)); }
    void menuRowOpensAndSlides_data();
    void menuRowOpensAndSlides();
    void openingShowsTheBook();
    void actionStatesFollowTheWordList();
    void columnWidthsAndDirection();
    void menuListsOnlyWordBooks();
    void notAWordBookAndVanishedFile();
    void folderListBrowse_data();
    void folderListBrowse();
    void missingFolderIsReported();
    void switchingFoldersForgetsTheBook();
    void soundFiles_data();
    void soundFiles();
    void failedWriteSurvivesDirectionSwitch_data();
    void failedWriteSurvivesDirectionSwitch();
    void failedWriteKeepsTheChange();
    void insertAndReplaceForTheEntryDialogs();
};

// Runs the slide checks once with AutoDoorFlg set and once without it.
void TestWordBookControllers::menuRowOpensAndSlides_data() {
    QTest::addColumn<bool>("autoDoor");
    QTest::newRow("AutoDoorFlg on") << true;
    QTest::newRow("AutoDoorFlg off") << false;
}

void TestWordBookControllers::menuRowOpensAndSlides() {
    // A book chosen in the menu opens and the panel slides out of the way; closing the book brings it back. Both
    // only with AutoDoorFlg, which also guards the slide button.
    QFETCH(bool, autoDoor);
    // Settings and books are set up before build(), and the menu built from them lists a.utx as
    // row 0 and b.utx as row 1.
    ControllerFixture f;
    f.ctx().settings.AutoDoorFlg = autoDoor;
    QVERIFY(writeBook(f.books(), u"a.utx"_s, u"a"_s, QString(), fiveWords()));
    QVERIFY(writeBook(f.books(), u"b.utx"_s, u"b"_s, QString(), fiveWords()));
    f.build();
    f.menu().MenuRowClicked(1);
    QCOMPARE(f.ctx().wordbook.OpenBook.fileName, u"b.utx"_s);
    QCOMPARE(f.openBook().actionStates(), WordActionStates::bookOpened());
    // With AutoDoorFlg, opening causes one slide and leaves the panel closed. Without it, there is
    // no slide and the panel stays open.
    QCOMPARE(f.menuView.slides, autoDoor ? 1 : 0);
    QCOMPARE(f.menuView.open, !autoDoor);
    // A row past the end of the menu is ignored, and the slide count does not move.
    f.menu().MenuRowClicked(7); // no such row
    QCOMPARE(f.menuView.slides, autoDoor ? 1 : 0);

    // A row is marked as selected so that the close can be seen clearing it to -1.
    f.menuView.selected = 1;
    f.menu().CloseWordBook();
    QVERIFY(!f.ctx().wordbook.isBookOpen());
    QCOMPARE(f.menuView.selected, -1);
    // With AutoDoorFlg, the close is the second slide and the panel is open again. Without it, the
    // panel was never closed.
    QCOMPARE(f.menuView.slides, autoDoor ? 2 : 0);
    QVERIFY(f.menuView.open);
    // Closing the book leaves host.hangulFocus at 1.
    QCOMPARE(f.host.hangulFocus, 1);
    // With the panel open already, closing does not slide it.
    QVERIFY(f.openByMenu(u"a.utx"_s));
    // The panel is forced open so that this close finds it open already.
    f.menuView.open = true;
    const int slides = f.menuView.slides;
    f.menu().CloseWordBook();
    QCOMPARE(f.menuView.slides, slides);
    // The slide button slides only when AutoDoorFlg is set.
    f.menu().DoorButtonClick();
    QCOMPARE(f.menuView.slides, slides + (autoDoor ? 1 : 0));
}

void TestWordBookControllers::openingShowsTheBook() {
    ControllerFixture f;
    f.ctx().settings.LastVisibleFlg = true;
    QVERIFY(writeBook(f.books(), u"b.utx"_s, u"本の題"_s, QString(), fiveWords()));
    QVERIFY(writeBook(f.books(), u"e.utx"_s, u"空"_s, QString(), {}));
    f.build();
    QVERIFY(!f.list.open);
    QVERIFY(f.openBook().OpenWordBook(u"b.utx"_s));
    QVERIFY(f.list.open);
    QCOMPARE(f.ctx().settings.LastWB, u"b.utx"_s);
    QCOMPARE(f.host.status[0], u"●タイトル：「本の題」"_s);
    QCOMPARE(f.listColumn(1), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}));
    QCOMPARE(f.list.scrolledToLast, 1);
    // An empty book opens as well, but it has no last row, so the scroll count stays at 1.
    QVERIFY(f.openBook().OpenWordBook(u"e.utx"_s));
    QCOMPARE(f.list.scrolledToLast, 1); // nothing to scroll to
    QCOMPARE(f.openBook().book().title, u"空"_s);
}

// Tracks the WordActionStates shown by the list through opening, clicking, jumping, moving,
// deleting and colouring.
void TestWordBookControllers::actionStatesFollowTheWordList() {
    ControllerFixture f;
    QVERIFY(writeBook(f.books(), u"b.utx"_s, u"b"_s, QString(), fiveWords()));
    f.build();
    QCOMPARE(f.list.shownStates.last(), WordActionStates::allOff());
    QVERIFY(f.openByMenu(u"b.utx"_s));
    QCOMPARE(f.list.shownStates.last(), WordActionStates::bookOpened());
    // A click that chose no word changes nothing; one on a word enables everything.
    f.openBook().WordListClicked();
    QCOMPARE(f.openBook().actionStates(), WordActionStates::bookOpened());
    f.list.selected = 2;
    f.openBook().WordListClicked();
    QCOMPARE(f.list.shownStates.last(), WordActionStates::wordClicked());

    // Jump and move take numbers 1 … count only.
    for (int outside : {0, 6})
        QVERIFY(!f.openBook().JumpToWord(outside));
    // Word numbers are 1-based. Number 4 selects row 3, and the list gets focus once.
    QVERIFY(f.openBook().JumpToWord(4));
    QCOMPARE(f.list.selected, 3);
    QCOMPARE(f.list.focused, 1);
    for (int outside : {0, 6})
        QVERIFY(!f.openBook().MoveSelectedWord(outside));
    // w4 in row 3 moves to number 1. The others shift down one place, giving w4, w1, w2, w3, w5,
    // and the selection follows w4 to row 0.
    QVERIFY(f.openBook().MoveSelectedWord(1));
    QCOMPARE(f.list.selected, 0);
    QCOMPARE(f.listColumn(4), (QStringList{u"w4"_s, u"w1"_s, u"w2"_s, u"w3"_s, u"w5"_s}));

    // After a delete no word is chosen, the actions are those of a book just opened and the menu counts one less.
    QVERIFY(f.openBook().DeleteSelectedWord());
    QCOMPARE(f.list.selected, -1);
    QCOMPARE(f.list.shownStates.last(), WordActionStates::bookOpened());
    QCOMPARE(f.menuColumn(3), QStringList{u"4"_s});
    QCOMPARE(f.host.status[1], folderStatus(f.books(), 4));
    QVERIFY(!f.openBook().DeleteSelectedWord()); // nothing chosen
    // Colours: black is stored as none, anything but "#RRGGBB" is refused.
    f.list.selected = 0;
    QVERIFY(f.openBook().SetSelectedWordColor(u"#FF0000"_s));
    QCOMPARE(f.listColumn(7).first(), u"#FF0000"_s);
    // Black is stored as an empty colour.
    QVERIFY(f.openBook().SetSelectedWordColor(u"#000000"_s));
    QCOMPARE(f.listColumn(7).first(), QString());
    QVERIFY(!f.openBook().SetSelectedWordColor(u"red"_s));
    // A refused colour only returns false; no message is shown.
    QVERIFY(f.platform().messages.isEmpty());
}

// Seven stored widths feed the list, with column 1 clamped to 50…100. The first build turns 30
// into 50, and a later 140 becomes 100.
void TestWordBookControllers::columnWidthsAndDirection() {
    ControllerFixture f;
    f.ctx().settings.LVColWidth = {120, 30, 140, 130, 160, 170, 90};
    f.build();
    QCOMPARE(f.list.widths[1], 50); // "No" is at least 50 wide
    QCOMPARE(f.list.widths[0], 120);
    QCOMPARE(f.list.widths[4], 160);
    f.ctx().settings.LVColWidth[1] = 140;
    f.openBook().ApplyColumnWidths();
    QCOMPARE(f.list.widths[1], 100); // and at most 100
    // A switch of direction exchanges the widths of columns 0 and 4 and turns their captions.
    f.openBook().SetDisplayDirection(true);
    QVERIFY(f.ctx().settings.EiwaFlg);
    QCOMPARE(f.list.widths[0], 160);
    QCOMPARE(f.list.widths[4], 120);
    QCOMPARE(f.openBook().wordModel().headerData(0, Qt::Horizontal).toString(), u"韓国語"_s);
    // With no switch of direction, the widths are left as they are.
    f.openBook().ApplyDisplayDirection(false); // the start: captions only
    QCOMPARE(f.list.widths[0], 160);
    // The view has eight widths, but only the first seven are stored. The trailing 0 is dropped,
    // and the 60 in column 1 is within range so it is kept as it is.
    f.list.widths = {11, 60, 13, 14, 15, 16, 17, 0};
    f.openBook().StoreColumnWidths();
    QCOMPARE(f.ctx().settings.LVColWidth, (std::array<int, 7>{11, 60, 13, 14, 15, 16, 17}));
}

// Only regular .utx files that parse as word books are listed. The two-line two.utx, the .txt file
// and the folder named folder.utx are all left out. The remaining rows come back sorted by file
// name.
void TestWordBookControllers::menuListsOnlyWordBooks() {
    ControllerFixture f;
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
    QVERIFY(f.menu().SelectBookByFileName(u"trail.utx"_s));
    QCOMPARE(f.openBook().wordModel().rowCount(), 1);
}

// Checks a listed book that stops being a word book, and one that is deleted, before each is
// clicked.
void TestWordBookControllers::notAWordBookAndVanishedFile() {
    ControllerFixture f;
    QVERIFY(writeBook(f.books(), u"a.utx"_s, u"a"_s, QString(), fiveWords()));
    QVERIFY(writeBook(f.books(), u"b.utx"_s, u"b"_s, QString(), fiveWords()));
    f.build();
    QVERIFY(f.openByMenu(u"a.utx"_s));

    // A listed file that has become two lines by the time it is clicked.
    QVERIFY(writeBytes(f.books() + u"/b.utx"_s, utf16le(u"b\r\n\r\n"_s)));
    // One message names the file. The unparsable file also closes a.utx: the model is emptied, the
    // list closed and every action turned off.
    QVERIFY(!f.openByMenu(u"b.utx"_s));
    QCOMPARE(f.platform().messages.size(), 1);
    QCOMPARE(f.platform().messages[0].text, NotAWordBookMessage(u"b.utx"_s));
    QVERIFY(f.platform().messages[0].text.contains(u"単語帳ファイルではありません"_s));
    QCOMPARE(f.openBook().wordModel().rowCount(), 0);
    QVERIFY(!f.list.open);
    QVERIFY(!f.ctx().wordbook.isBookOpen());
    QCOMPARE(f.openBook().actionStates(), WordActionStates::allOff());
    // Nothing is written to a book that is not open.
    QVERIFY(!f.openBook().InsertWord(0, WordEntry{u"x"_s, {}, {}, {}, {}, {}, {}}));
    QCOMPARE(readBytes(f.books() + u"/b.utx"_s), utf16le(u"b\r\n\r\n"_s));

    // A file that vanished: the open book stays as it was.
    QVERIFY(f.openByMenu(u"a.utx"_s));
    QVERIFY(QFile::remove(f.books() + u"/b.utx"_s));
    QVERIFY(!f.openByMenu(u"b.utx"_s));
    QCOMPARE(f.platform().messages.last().text, WordBookMissingMessage(u"b.utx"_s));
    QCOMPARE(f.ctx().wordbook.OpenBook.fileName, u"a.utx"_s);
    QCOMPARE(f.openBook().wordModel().rowCount(), 5);
}

// "lines" is how many folders the folder list file holds before the browse. A new folder goes
// first and at most nine old lines follow it: 10 or 15 old lines keep nine, and 2 keep both.
// Choosing a listed folder leaves the file byte for byte unchanged.
void TestWordBookControllers::folderListBrowse_data() {
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("chosen"); // index of an existing line, or -1 for a new folder
    QTest::addColumn<int>("kept");   // old lines kept after the new one; -1: the file is unchanged
    QTest::newRow("ten lines, new folder") << 10 << -1 << 9;
    QTest::newRow("fifteen lines, new folder") << 15 << -1 << 9;
    QTest::newRow("folder already in the list") << 10 << 4 << -1;
    QTest::newRow("two lines, new folder") << 2 << -1 << 2;
}

void TestWordBookControllers::folderListBrowse() {
    QFETCH(int, lines);
    QFETCH(int, chosen);
    QFETCH(int, kept);
    ControllerFixture f;
    QStringList old;
    // Every listed folder is created under the home so that each line names a real folder.
    for (int i = 1; i <= lines; ++i) {
        old.append(f.home.path(u"f"_s + QString::number(i)));
        QDir().mkpath(old.last());
    }
    const QString list = FolderListPath(f.ctx().folders);
    // The list file is written as UTF-8 with CRLF after every line, including the last.
    QVERIFY(writeBytes(list, (old.join(u"\r\n"_s) + u"\r\n"_s).toUtf8()));
    const QString folder = chosen < 0 ? f.home.path(u"new"_s) : old[chosen];
    QDir().mkpath(folder);
    // The chosen folder holds a single empty book titled "x", which is what the menu shows after
    // the switch.
    QVERIFY(writeBook(folder, u"x.utx"_s, u"x"_s, QString(), {}));
    f.build();
    const QByteArray before = readBytes(list);

    // The fake picker returns this answer once. The second browse finds no answer queued and acts
    // as a cancel.
    f.platform().folderAnswers.push_back(folder);
    f.menu().BrowseBookFolder(); // "参照"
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
    f.menu().BrowseBookFolder();
    QCOMPARE(f.ctx().folders.CurrentBookFolder, folder);
    QCOMPARE(readBytes(list), after);
}

// The folder list names a folder that was never created. Choosing it reports the folder once but
// still makes it the current folder, with an empty menu and a status count of 0.
void TestWordBookControllers::missingFolderIsReported() {
    ControllerFixture f;
    QVERIFY(writeBook(f.books(), u"n.utx"_s, u"normal"_s, QString(), fiveWords()));
    const QString gone = f.home.path(u"gone"_s);
    QVERIFY(writeBytes(FolderListPath(f.ctx().folders), (gone + u"\r\n"_s).toUtf8()));
    f.build();
    f.menu().FolderMenuChosen(f.menu().FolderMenuEntries().at(0));
    QCOMPARE(f.platform().messages.size(), 1);
    QCOMPARE(f.platform().messages[0].text, FolderMissingMessage(gone));
    QCOMPARE(f.ctx().folders.CurrentBookFolder, gone);
    QCOMPARE(f.menu().menuModel().rowCount(), 0);
    QCOMPARE(f.host.status[1], folderStatus(gone, 0));
}

// Switching to another folder closes the open book. The list empties, the title status line is
// cleared and all actions are turned off. Later edits are refused, and the file on disk keeps its
// bytes.
void TestWordBookControllers::switchingFoldersForgetsTheBook() {
    ControllerFixture f;
    QVERIFY(writeBook(f.books(), u"b.utx"_s, u"b"_s, QString(), fiveWords()));
    f.build();
    QVERIFY(f.openByMenu(u"b.utx"_s));
    const QByteArray before = readBytes(f.books() + u"/b.utx"_s);
    f.menu().SwitchBookFolder(f.ctx().folders.DictionaryFolder);
    QCOMPARE(f.openBook().wordModel().rowCount(), 0);
    QVERIFY(!f.list.open);
    QCOMPARE(f.host.status[0], QString());
    QCOMPARE(f.openBook().actionStates(), WordActionStates::allOff());
    QVERIFY(!f.openBook().InsertWord(0, WordEntry{u"x"_s, {}, {}, {}, {}, {}, {}}));
    QVERIFY(!f.openBook().DeleteSelectedWord());
    QCOMPARE(readBytes(f.books() + u"/b.utx"_s), before);
}

// Each row double-clicks the single word of a book whose sound file is soundFile. For example, in
// "no application opens it" the path is still handed over but the opener fails. LastPlayedSound
// then keeps "before", and the warning ends with that path.
void TestWordBookControllers::soundFiles_data() {
    QTest::addColumn<bool>("mediaPlayer");
    QTest::addColumn<QString>("soundFolder"); // "" the book's folder, "snd" a folder of its own
    QTest::addColumn<QString>("soundFile");
    QTest::addColumn<QString>("opened"); // relative to the home, "" when nothing is opened
    QTest::addColumn<QString>("lastPlayed");
    QTest::addColumn<bool>("opens");      // whether an application takes the file
    QTest::addColumn<QString>("warning"); // the beginning of the one warning, "" when none
    QTest::addColumn<bool>("spoken");     // the word is spoken instead: it has no sound file
    // Only the first character of the not-audio warning is compared at its start; the sentence it
    // must contain is checked in soundFiles.
    const QString notAudio = u"「"_s;
    QTest::newRow("audio in the book folder")
        << true << QString() << u"a.mp3"_s << u"documents/Quillmoor/Varnix/bookA/a.mp3"_s << u"a.mp3"_s << true
        << QString() << false;
    QTest::newRow("audio in the sound folder")
        << true << u"snd"_s << u"a.mp3"_s << u"snd/a.mp3"_s << u"a.mp3"_s << true << QString() << false;
    QTest::newRow("folder part ignored") << true << u"snd"_s << u"../documents/Quillmoor/Varnix/bookA/a.mp3"_s
                                         << u"snd/a.mp3"_s << u"a.mp3"_s << true << QString() << false;
    QTest::newRow("Windows folder part ignored")
        << true << u"snd"_s << u"C:\\music\\a.mp3"_s << u"snd/a.mp3"_s << u"a.mp3"_s << true << QString() << false;
    QTest::newRow("no application opens it") << true << u"snd"_s << u"a.mp3"_s << u"snd/a.mp3"_s << u"before"_s << false
                                             << u"音声ファイルを開けませんでした。"_s << false;
    QTest::newRow("script named mp3") << true << u"snd"_s << u"evil.mp3"_s << QString() << u"before"_s << true
                                      << notAudio << false;
    QTest::newRow("shell script") << true << u"snd"_s << u"run.sh"_s << QString() << u"before"_s << true << notAudio
                                  << false;
    QTest::newRow("desktop entry") << true << u"snd"_s << u"x.desktop"_s << QString() << u"before"_s << true << notAudio
                                   << false;
    // A missing file gives no warning and nothing is opened.
    QTest::newRow("missing file") << true << u"snd"_s << u"none.mp3"_s << QString() << u"before"_s << true << QString()
                                  << false;
    // A word with no sound file is spoken instead, and LastPlayedSound is emptied.
    QTest::newRow("no sound file") << true << u"snd"_s << QString() << QString() << QString() << true << QString()
                                   << true;
    // With MediaPlayerFlg off, nothing is opened or spoken, no warning is shown, and
    // LastPlayedSound is emptied.
    QTest::newRow("MediaPlayerFlg off") << false << u"snd"_s << u"a.mp3"_s << QString() << QString() << true
                                        << QString() << false;
}

void TestWordBookControllers::soundFiles() {
    QFETCH(bool, mediaPlayer);
    QFETCH(QString, soundFolder);
    QFETCH(QString, soundFile);
    QFETCH(QString, opened);
    QFETCH(QString, lastPlayed);
    QFETCH(bool, opens);
    QFETCH(QString, warning);
    QFETCH(bool, spoken);
    ControllerFixture f;
    f.ctx().settings.MediaPlayerFlg = mediaPlayer;
    f.platform().openSucceeds = opens;
    const QString snd = f.home.path(u"snd"_s);
    QDir().mkpath(snd);
    const QByteArray id3("ID3\x03\x00\x00\x00\x00\x00\x00", 10);
    const QByteArray script("#!/bin/sh\nxterm\n");
    // Both candidate folders get the same four files, so only the folder the book names decides
    // which path is opened.
    for (const QString &folder : {snd, f.books()}) {
        QVERIFY(writeBytes(folder + u"/a.mp3"_s, id3));
        QVERIFY(writeBytes(folder + u"/evil.mp3"_s, script));
        QVERIFY(writeBytes(folder + u"/run.sh"_s, script));
        QVERIFY(writeBytes(folder + u"/x.desktop"_s, "[Desktop Entry]\nExec=xterm\n"));
    }
    // run.sh in the sound folder is made executable for its owner, to show that being executable
    // does not make a file playable.
    QFile::setPermissions(snd + u"/run.sh"_s, QFile::permissions(snd + u"/run.sh"_s) | QFile::ExeOwner);
    // The last argument is the book's sound folder. It is left empty when the row wants the book's
    // own folder.
    QVERIFY(writeBook(f.books(), u"b.utx"_s, u"b"_s, QString(),
                      {simpleWord(u"가"_s, u"か"_s, QString(), QString(), soundFile)},
                      soundFolder.isEmpty() ? QString() : snd));
    f.build();
    QVERIFY(f.openByMenu(u"b.utx"_s));
    // LastPlayedSound is preset to "before" so each row can show whether it was replaced, cleared
    // or left alone.
    f.ctx().wordbook.LastPlayedSound = u"before"_s;
    f.list.selectWordRow(0);
    f.openBook().WordListDoubleClicked();
    QCOMPARE(f.platform().openedPaths, opened.isEmpty() ? QStringList{} : QStringList{f.home.path(opened)});
    QCOMPARE(f.ctx().wordbook.LastPlayedSound, lastPlayed);
    QCOMPARE(f.platform().spokenTexts, spoken ? QStringList{u"가"_s} : QStringList{});
    QCOMPARE(f.platform().messages.size(), warning.isEmpty() ? 0 : 1);
    if (!warning.isEmpty()) {
        const QString text = f.platform().messages[0].text;
        QVERIFY2(text.startsWith(warning), qPrintable(text));
        // If the opener would have succeeded, the file must have been refused as not audio.
        // Otherwise the opener failed, and the message ends with the full path it was given.
        if (opens)
            QVERIFY2(text.contains(u"は音声ファイルではないため、開きませんでした。"_s), qPrintable(text));
        else
            QVERIFY2(text.endsWith(f.home.path(opened)), qPrintable(text));
    }
}

// Row 1 (w2) is selected before each command. Deleting removes w2, and the sort answered with yes
// gives w5…w1. "move" to number 5 places w2 just before w5. The colour lands on row 1 only.
void TestWordBookControllers::failedWriteSurvivesDirectionSwitch_data() {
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

// The folder is renamed away during the command, so the write fails, and renamed back before the
// switch. The in-memory change must survive the switch, and the switch must not touch the file.
void TestWordBookControllers::failedWriteSurvivesDirectionSwitch() {
    // The book's folder is away while the change is written (a network drive that dropped out) and back when
    // the direction is switched: the change, kept in memory, must still be what the list shows.
    QFETCH(QString, command);
    QFETCH(QStringList, words);
    QFETCH(QStringList, colours);
    ControllerFixture f;
    const QString folder = f.home.path(u"shaky"_s);
    const QString away = f.home.path(u"away"_s);
    QVERIFY(writeBook(folder, u"b.utx"_s, u"b"_s, QString(), fiveWords()));
    f.ctx().folders.CurrentBookFolder = folder;
    f.build();
    QVERIFY(f.openByMenu(u"b.utx"_s));
    const QByteArray onDisk = readBytes(folder + u"/b.utx"_s);
    f.list.selectWordRow(1);

    QVERIFY(QDir().rename(folder, away));
    if (command == u"delete"_s) {
        QVERIFY(f.openBook().DeleteSelectedWord());
    } else if (command == u"sort"_s) {
        // The sort asks one yes/no question, and it is answered yes.
        f.platform().yesNoAnswers = {true};
        f.openBook().WordColumnClicked(4);
    } else if (command == u"move"_s) {
        QVERIFY(f.openBook().MoveSelectedWord(5));
    } else {
        QVERIFY(f.openBook().SetSelectedWordColor(u"#FF0000"_s));
    }
    QVERIFY(QDir().rename(away, folder));
    QCOMPARE(f.platform().messages.size(), 1);
    QVERIFY(f.platform().messages[0].text.startsWith(u"単語帳ファイルに書き込めませんでした。"_s));
    QCOMPARE(f.listColumn(4), words);

    // With the direction switched, the foreign words move to column 0. Colours stay in column 7,
    // row numbers run 1…n, and the menu and the status end with the new count n.
    f.openBook().SetDisplayDirection(true); // "韓日"
    QCOMPARE(f.listColumn(0), words);
    QCOMPARE(f.listColumn(7), colours);
    QCOMPARE(f.listColumn(1).size(), words.size());
    QCOMPARE(f.listColumn(1).last(), QString::number(words.size()));
    QCOMPARE(f.menuColumn(3), QStringList{QString::number(words.size())});
    QVERIFY(f.host.status[1].endsWith(u"["_s + QString::number(words.size()) + u"]"_s));
    // The switch itself neither reads nor writes: the file keeps what it had, and nothing more was reported.
    QCOMPARE(readBytes(folder + u"/b.utx"_s), onDisk);
    QCOMPARE(f.platform().messages.size(), 1);

    // Switching back returns the foreign words to column 4 with the same colours.
    f.openBook().SetDisplayDirection(false); // "日韓"
    QCOMPARE(f.listColumn(4), words);
    QCOMPARE(f.listColumn(7), colours);
}

// The folder is deleted before the delete command. The command still returns true and reports one
// write failure, and the list, the in-memory book and the menu count all show four words.
void TestWordBookControllers::failedWriteKeepsTheChange() {
    ControllerFixture f;
    const QString folder = f.home.path(u"shaky"_s);
    QVERIFY(writeBook(folder, u"b.utx"_s, u"b"_s, QString(), fiveWords()));
    f.ctx().folders.CurrentBookFolder = folder;
    f.build();
    QVERIFY(f.openByMenu(u"b.utx"_s));
    QVERIFY(QDir(folder).removeRecursively()); // the disk went away
    f.list.selectWordRow(1);
    QVERIFY(f.openBook().DeleteSelectedWord());
    QCOMPARE(f.platform().messages.size(), 1);
    QVERIFY(f.platform().messages[0].text.startsWith(u"単語帳ファイルに書き込めませんでした。"_s));
    QCOMPARE(f.listColumn(4), (QStringList{u"w1"_s, u"w3"_s, u"w4"_s, u"w5"_s}));
    QCOMPARE(f.ctx().wordbook.OpenBook.words.size(), 4);
    QCOMPARE(f.menuColumn(3), QStringList{u"4"_s});
}

// Insert positions are 0…count. Position 0 goes before w1, and position 6 appends after the six
// words that exist by then. Position 9 lies past the seven words and is refused.
void TestWordBookControllers::insertAndReplaceForTheEntryDialogs() {
    ControllerFixture f;
    QVERIFY(writeBook(f.books(), u"b.utx"_s, u"b"_s, QString(), fiveWords()));
    QVERIFY(writeBook(f.books(), u"c.utx"_s, u"c"_s, QString(), {}));
    f.build();
    QVERIFY(f.openByMenu(u"b.utx"_s));
    QVERIFY(f.openBook().InsertWord(0, WordEntry{u"new"_s, {}, {}, {}, {}, {}, {}}));
    QVERIFY(f.openBook().InsertWord(6, WordEntry{u"end"_s, {}, {}, {}, {}, {}, {}}));
    QVERIFY(!f.openBook().InsertWord(9, WordEntry{u"far"_s, {}, {}, {}, {}, {}, {}}));
    QCOMPARE(f.foreignWordsOnDisk(u"b.utx"_s),
             (QStringList{u"new"_s, u"w1"_s, u"w2"_s, u"w3"_s, u"w4"_s, u"w5"_s, u"end"_s}));
    // Both insertions reached the disk, the list numbers, the menu count and the status, while the
    // empty c.utx still counts 0.
    QCOMPARE(f.listColumn(1).last(), u"7"_s);
    QCOMPARE(f.menuColumn(3), (QStringList{u"7"_s, u"0"_s}));
    QCOMPARE(f.host.status[1], folderStatus(f.books(), 7));
    WordEntry changed{u"changed"_s, {}, {}, {}, {}, {}, u"#FF0000"_s};
    // Row 1 is w1 after "new" went in front. Replacing it changes the stored word but not the
    // count of 7.
    QVERIFY(f.openBook().ReplaceWord(1, changed));
    QCOMPARE(f.foreignWordsOnDisk(u"b.utx"_s).at(1), u"changed"_s);
    QCOMPARE(f.menuColumn(3).first(), u"7"_s);
}

QTEST_GUILESS_MAIN(TestWordBookControllers)
#include "tst_wordbookcontrollers.moc"
