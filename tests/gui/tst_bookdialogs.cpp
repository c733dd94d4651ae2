// The word book management dialogs on the offscreen platform: what each enables when, and what its buttons do;
// a new book made through the dialog is listed in its group by the real word book menu and opened.

#include "tests/gui/PaneFixture.h"
#include "tests/wordbook/FakeBookMenu.h"
#include "wordbook/GroupNames.h"
#include "wordbook/widgets/UChPropFrm.h"
#include "wordbook/widgets/UDelWBFrm.h"
#include "wordbook/widgets/UGroupFrm.h"
#include "wordbook/widgets/UNewWBFrm.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {

// A temporary home plus a fake book menu. The menu holds the book that the property and delete
// dialogs work on, and records in calls what the dialogs ask of it.
struct Dialogs {
    TestHome home;
    FakeBookMenu menu;
    Dialogs() { home.initFolders(); }
    DataFolders &folders() { return home.context.folders; }
    Settings &settings() { return home.context.settings; }
    FakePlatform &platform() { return home.platform; }
    // QVERIFY inside a helper returns only from the helper. A failed write is recorded as a
    // failure, but the calling test goes on.
    void writeGroups(const QStringList &names) {
        TextEncoding encoding = TextEncoding::Utf8;
        QVERIFY(WriteGroupNames(folders(), names, encoding));
    }
};

// Item texts in row order, to compare whole lists at once.
QStringList items(const QComboBox *box) {
    QStringList out;
    for (int i = 0; i < box->count(); ++i)
        out.append(box->itemText(i));
    return out;
}

QStringList items(const QListWidget *list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out.append(list->item(i)->text());
    return out;
}

// Clicks the centre of the item's rectangle in viewport coordinates, so the list's own mouse
// handling picks the row, as a user's click would.
void clickRow(QListWidget *list, int row) {
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

// The five editing buttons of the group editor: 追加 挿入 削除 ↑ ↓.
QList<bool> editButtons(const TGroupFrm &d) {
    // The order of the returned values is the order of the expected lists below.
    return {d.AddBtn->isEnabled(), d.InsBtn->isEnabled(), d.DelBtn->isEnabled(), d.UpBtn->isEnabled(),
            d.DownBtn->isEnabled()};
}

} // namespace

class TestBookDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newBookEnabling();
    void newBookGroupList();
    void newBookGroupEditorRefillsTheList();
    void newBookIsListedInItsGroupAndOpened();
    void properties();
    void propertiesKeepsAMissingGroupEmpty();
    void deleteBook();
    void groupEditorStartsEmpty();
    void groupEditorButtons();
    void groupEditorLimits();
    void groupEditorCancelWritesNothing();
};

// The create button follows the title field. "  " alone keeps it off, "  tango " turns it on, and
// clearing turns it off again.
void TestBookDialogs::newBookEnabling() {
    Dialogs d;
    TNewWBFrm dialog(d.platform(), d.settings(), d.folders(), d.menu, nullptr);
    QCOMPARE(dialog.windowTitle(), u"単語帳の新規作成"_s);
    QCOMPARE(dialog.size(), QSize(480, 320));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(QApplication::focusWidget(), dialog.Edit1);
    QVERIFY(!dialog.CreateBtn->isEnabled());
    QTest::keyClicks(dialog.Edit1, u"  "_s);
    QVERIFY(!dialog.CreateBtn->isEnabled());
    QTest::keyClick(dialog.Edit1, Qt::Key_Return); // a blank title does not create
    QVERIFY(dialog.isVisible());
    QTest::keyClicks(dialog.Edit1, u"tango "_s);
    QVERIFY(dialog.CreateBtn->isEnabled());
    dialog.Edit1->clear();
    QVERIFY(!dialog.CreateBtn->isEnabled());

    // "参照" puts the folder in the field, caret at its end.
    d.platform().folderAnswers = {u"/music/korean"_s};
    // The fake platform answers the folder dialog from folderAnswers. "/music/korean" has 13
    // characters, so 13 is the end.
    dialog.RefBtn->click();
    QCOMPARE(dialog.Edit2->text(), u"/music/korean"_s);
    QCOMPARE(dialog.Edit2->cursorPosition(), 13);

    // Enter in the title field creates: the proposed name is the trimmed title.
    dialog.Edit1->setText(u" 単語 "_s);
    // Index 0 of the default group list is あいさつ, the group read back below.
    dialog.ComboBox1->setCurrentIndex(0);
    // The fake save dialog returns this path. The book is then read back from disk rather than
    // from the dialog.
    d.platform().saveFileAnswers = {d.folders().CurrentBookFolder + u"/単語.utx"_s};
    QTest::keyClick(dialog.Edit1, Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    const std::optional<WordBook> book = ReadWordBook(d.folders().CurrentBookFolder, u"単語.utx"_s);
    QVERIFY(book);
    QCOMPARE(book->title, u"単語"_s);
    QCOMPARE(book->group, u"あいさつ"_s);
    QCOMPARE(book->soundFolder, u"/music/korean"_s);
}

// Without a group file the combo offers the two default names and preselects LastGroup.
void TestBookDialogs::newBookGroupList() {
    Dialogs d;
    d.settings().LastGroup = u"その他"_s;
    {
        TNewWBFrm dialog(d.platform(), d.settings(), d.folders(), d.menu, nullptr);
        QCOMPARE(items(dialog.ComboBox1), (QStringList{u"あいさつ"_s, u"その他"_s}));
        QCOMPARE(dialog.ComboBox1->currentText(), u"その他"_s);
        QCOMPARE(dialog.ComboBox1->maxVisibleItems(), 20);
    }
    // Once a group file exists, its names replace the defaults. LastGroup その他 is not among them,
    // so nothing is selected.
    d.writeGroups({u"会話"_s, u"旅行"_s, u"文法"_s});
    TNewWBFrm dialog(d.platform(), d.settings(), d.folders(), d.menu, nullptr);
    QCOMPARE(items(dialog.ComboBox1), (QStringList{u"会話"_s, u"旅行"_s, u"文法"_s}));
    QCOMPARE(dialog.ComboBox1->currentIndex(), -1);
    QCOMPARE(dialog.ComboBox1->currentText(), QString());

    // Without a group "作　成" warns and stays.
    dialog.Edit1->setText(u"x"_s);
    dialog.CreateBtn->click();
    // messages.value(0) yields an empty message when nothing was shown, so a missing warning fails
    // the compare instead of crashing.
    QCOMPARE(d.platform().messages.value(0).text, u"いずれかのグループを指定して下さい。"_s);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    // Choosing a group makes it the one preselected next time.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.ComboBox1->setFocus();
    QTest::keyClick(dialog.ComboBox1, Qt::Key_Down);
    QCOMPARE(d.settings().LastGroup, u"会話"_s);
}

// The group button opens the editor modally. The zero-time timer fires inside that modal loop and
// drives the editor, and seen proves it ran, since a QVERIFY in the lambda only leaves the lambda.
void TestBookDialogs::newBookGroupEditorRefillsTheList() {
    Dialogs d;
    TNewWBFrm dialog(d.platform(), d.settings(), d.folders(), d.menu, nullptr);
    // Set after the dialog was built. The refilled list still selects 二, so the dialog reads
    // LastGroup again when it refills.
    d.settings().LastGroup = u"二"_s;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto *editor = qobject_cast<TGroupFrm *>(QApplication::activeModalWidget());
        QVERIFY(editor);
        seen = true;
        for (const QString &name : {u"一"_s, u"二"_s}) {
            editor->Edit1->setText(name);
            editor->AddBtn->click();
        }
        editor->UpdateBtn->click();
    });
    dialog.GroupBtn->click();
    QVERIFY(seen);
    QCOMPARE(d.platform().messages.value(0).text, u"グループ名リストを保存しました。"_s);
    QCOMPARE(items(dialog.ComboBox1), (QStringList{u"一"_s, u"二"_s}));
    QCOMPARE(dialog.ComboBox1->currentText(), u"二"_s);
    // A second new-book dialog offers the same names.
    TNewWBFrm next(d.platform(), d.settings(), d.folders(), d.menu, nullptr);
    QCOMPARE(items(next.ComboBox1), (QStringList{u"一"_s, u"二"_s}));
}

// A real pane with its menu, so the new book must show up in the menu the pane built from disk.
void TestBookDialogs::newBookIsListedInItsGroupAndOpened() {
    PaneFixture f;
    QVERIFY(writeBook(f.books(), u"a.utx"_s, u"a"_s, u"その他"_s, {}));
    QVERIFY(writeBook(f.books(), u"c.utx"_s, u"c"_s, u"あいさつ"_s, {}));
    f.build();
    TNewWBFrm dialog(f.platform(), f.ctx().settings, f.ctx().folders, f.menu(), f.pane.get());
    dialog.Edit1->setText(u"b"_s);
    // The index is looked up by name, so the test holds whatever the order of the default list.
    dialog.ComboBox1->setCurrentIndex(int(items(dialog.ComboBox1).indexOf(u"その他"_s)));
    f.platform().saveFileAnswers = {f.books() + u"/b.utx"_s};
    dialog.CreateBtn->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // あいさつ comes first, as in the default group list. Within その他 the new b follows a.
    QCOMPARE(f.menuColumn(0), (QStringList{u"c"_s, u"a"_s, u"b"_s}));
    QCOMPARE(f.menuColumn(2), (QStringList{u"あいさつ"_s, u"その他"_s, u"その他"_s}));
    QCOMPARE(f.menuColumn(3), (QStringList{u"0"_s, u"0"_s, u"0"_s}));
    QCOMPARE(f.ctx().wordbook.OpenBook.fileName, u"b.utx"_s);
    // The new book's row, 2, is the one selected in the menu.
    QCOMPARE(f.pane->ListView2->selectionModel()->selectedRows().value(0).row(), 2);
    // With a book open, the property command becomes available.
    QVERIFY(f.openBook().actionStates().ChWBProp);
}

// The property dialog fills its fields from the book the menu holds. "/snd/dir" has 8 characters,
// so the caret is at the end.
void TestBookDialogs::properties() {
    Dialogs d;
    QVERIFY(writeBook(d.folders().CurrentBookFolder, u"b.utx"_s, u"古い"_s, u"その他"_s, {simpleWord(u"a"_s, u"b"_s)},
                      u"/snd/dir"_s));
    d.menu.book = *ReadWordBook(d.folders().CurrentBookFolder, u"b.utx"_s);
    TChPropFrm dialog(d.platform(), d.settings(), d.folders(), d.menu, nullptr);
    QCOMPARE(dialog.windowTitle(), u"単語帳のプロパティ変更"_s);
    QCOMPARE(dialog.size(), QSize(480, 280));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(QApplication::focusWidget(), dialog.CancelBtn);
    QCOMPARE(dialog.Edit1->text(), u"古い"_s);
    QCOMPARE(dialog.ComboBox1->currentText(), u"その他"_s);
    QCOMPARE(dialog.Edit2->text(), u"/snd/dir"_s);
    QCOMPARE(dialog.Edit2->cursorPosition(), 8);

    // A blank title warns and keeps the dialog open.
    dialog.Edit1->setText(u"  "_s);
    dialog.ChangeBtn->click();
    QCOMPARE(d.platform().messages.value(0).text, u"単語帳には必ずタイトルが必要です。タイトルは入力して下さい。"_s);
    QVERIFY(dialog.isVisible());

    // The title is stored trimmed and the cleared folder as empty, while the one word survives.
    // The menu is rebuilt before the book is reopened.
    dialog.Edit1->setText(u" 新しい "_s);
    dialog.ComboBox1->setCurrentIndex(0);
    dialog.Edit2->clear();
    dialog.ChangeBtn->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(d.menu.calls, (QStringList{u"rebuild"_s, u"open:b.utx"_s}));
    const std::optional<WordBook> book = ReadWordBook(d.folders().CurrentBookFolder, u"b.utx"_s);
    QCOMPARE(book->title, u"新しい"_s);
    QCOMPARE(book->group, u"あいさつ"_s);
    QCOMPARE(book->soundFolder, QString());
    QCOMPARE(book->words.size(), 1);
}

// The book's group 辞書1 is not in the default list, so nothing is selected, and saving writes an
// empty group rather than picking one.
void TestBookDialogs::propertiesKeepsAMissingGroupEmpty() {
    Dialogs d;
    QVERIFY(writeBook(d.folders().CurrentBookFolder, u"KR辞書（あ）.utx"_s, u"辞書（あ）"_s, u"辞書1"_s, {}));
    d.menu.book = *ReadWordBook(d.folders().CurrentBookFolder, u"KR辞書（あ）.utx"_s);
    TChPropFrm dialog(d.platform(), d.settings(), d.folders(), d.menu, nullptr);
    QCOMPARE(dialog.ComboBox1->currentIndex(), -1);
    dialog.ChangeBtn->click();
    QCOMPARE(ReadWordBook(d.folders().CurrentBookFolder, u"KR辞書（あ）.utx"_s)->group, QString());
}

// Both fields only show the book. The dialog works on the menu's book and its file name.
void TestBookDialogs::deleteBook() {
    Dialogs d;
    QVERIFY(writeBook(d.folders().CurrentBookFolder, u"b.utx"_s, u"消す本"_s, QString(), {}));
    d.menu.book = *ReadWordBook(d.folders().CurrentBookFolder, u"b.utx"_s);
    TDelWBFrm dialog(d.platform(), d.settings(), d.folders(), d.menu, nullptr);
    QCOMPARE(dialog.windowTitle(), u"単語帳の削除"_s);
    QCOMPARE(dialog.size(), QSize(480, 200));
    QCOMPARE(dialog.Edit1->text(), u"消す本"_s);
    QCOMPARE(dialog.Edit2->text(), u"b.utx"_s);
    QVERIFY(dialog.Edit1->isReadOnly() && dialog.Edit2->isReadOnly());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));

    // The file vanished meanwhile: nothing happens and the dialog stays.
    QVERIFY(QFile::rename(d.folders().CurrentBookFolder + u"/b.utx"_s, d.folders().CurrentBookFolder + u"/x"_s));
    dialog.OKBtn->click();
    QVERIFY(dialog.isVisible());
    QVERIFY(d.menu.calls.isEmpty());

    QVERIFY(QFile::rename(d.folders().CurrentBookFolder + u"/x"_s, d.folders().CurrentBookFolder + u"/b.utx"_s));
    // With the file back, OK deletes it, rebuilds the menu and closes the book, in that order.
    dialog.OKBtn->click();
    QVERIFY(!dialog.isVisible());
    QVERIFY(!QFileInfo::exists(d.folders().CurrentBookFolder + u"/b.utx"_s));
    QCOMPARE(d.menu.calls, (QStringList{u"rebuild"_s, u"close"_s}));
}

// With no group file the list starts empty. Typed text enables only Add, since no row is selected.
void TestBookDialogs::groupEditorStartsEmpty() {
    Dialogs d;
    TGroupFrm dialog(d.platform(), d.settings(), d.folders(), nullptr);
    QCOMPARE(dialog.windowTitle(), u"グループ名の編集"_s);
    QCOMPARE(dialog.size(), QSize(480, 340));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(QApplication::focusWidget(), dialog.Edit1);
    QCOMPARE(dialog.ListBox1->count(), 0);
    QCOMPARE(dialog.CountLabel->text(), u"個数： 0個"_s);
    QCOMPARE(editButtons(dialog), (QList<bool>{false, false, false, false, false}));
    QTest::keyClicks(dialog.Edit1, u"kaiwa"_s);
    QCOMPARE(editButtons(dialog), (QList<bool>{true, false, false, false, false}));
    dialog.Edit1->setText(u"会話"_s);
    dialog.AddBtn->click();
    dialog.Edit1->setText(u"旅行"_s);
    dialog.AddBtn->click();
    QCOMPARE(items(dialog.ListBox1), (QStringList{u"会話"_s, u"旅行"_s}));
    QCOMPARE(dialog.CountLabel->text(), u"個数： 2個"_s);
    // The update button writes the list to the group file and accepts.
    dialog.UpdateBtn->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(GroupListEntries(d.folders()), (QStringList{u"会話"_s, u"旅行"_s}));
}

// The first row cannot move up and the last cannot move down. Add stays off while the name field
// is empty.
void TestBookDialogs::groupEditorButtons() {
    Dialogs d;
    d.writeGroups({u"一"_s, u"二"_s, u"三"_s});
    TGroupFrm dialog(d.platform(), d.settings(), d.folders(), nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.CountLabel->text(), u"個数： 3個"_s);
    clickRow(dialog.ListBox1, 0);
    QCOMPARE(editButtons(dialog), (QList<bool>{false, true, true, false, true}));
    clickRow(dialog.ListBox1, 1);
    QCOMPARE(editButtons(dialog), (QList<bool>{false, true, true, true, true}));
    clickRow(dialog.ListBox1, 2);
    QCOMPARE(editButtons(dialog), (QList<bool>{false, true, true, true, false}));

    // Row 2 (三) moves up twice: 一 二 三 becomes 一 三 二, then 三 一 二, with the selection following the
    // moved entry.
    dialog.UpBtn->click();
    dialog.UpBtn->click();
    QCOMPARE(items(dialog.ListBox1), (QStringList{u"三"_s, u"一"_s, u"二"_s}));
    QCOMPARE(dialog.ListBox1->currentRow(), 0);
    QVERIFY(!dialog.UpBtn->isEnabled());
    QVERIFY(dialog.DownBtn->isEnabled());
    dialog.DownBtn->click();
    QCOMPARE(items(dialog.ListBox1), (QStringList{u"一"_s, u"三"_s, u"二"_s}));
    QCOMPARE(dialog.ListBox1->currentRow(), 1);

    // The arrow keys pick an entry as a click does.
    dialog.ListBox1->setFocus();
    QTest::keyClick(dialog.ListBox1, Qt::Key_Down);
    QCOMPARE(dialog.ListBox1->currentRow(), 2);
    QVERIFY(!dialog.DownBtn->isEnabled());

    dialog.Edit1->setText(u"零"_s);
    clickRow(dialog.ListBox1, 0);
    // Insert puts 零 before the selected row. The selection stays on 一, now row 1, so Delete
    // removes 一.
    dialog.InsBtn->click();
    QCOMPARE(items(dialog.ListBox1), (QStringList{u"零"_s, u"一"_s, u"三"_s, u"二"_s}));
    dialog.DelBtn->click();
    QCOMPARE(items(dialog.ListBox1), (QStringList{u"零"_s, u"三"_s, u"二"_s}));
    QCOMPARE(dialog.CountLabel->text(), u"個数： 3個"_s);
}

// With two names, deleting one shows the warning and keeps both.
void TestBookDialogs::groupEditorLimits() {
    Dialogs d;
    d.writeGroups({u"一"_s, u"二"_s});
    {
        TGroupFrm dialog(d.platform(), d.settings(), d.folders(), nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        clickRow(dialog.ListBox1, 1);
        QVERIFY(dialog.DelBtn->isEnabled());
        dialog.DelBtn->click();
        QCOMPARE(d.platform().messages.value(0).text, u"グループをゼロにすることはできません。"_s);
        QCOMPARE(dialog.ListBox1->count(), 2);
    }
    // At thirty names, Add and Insert are off even with a name typed and a row selected.
    QStringList thirty;
    for (int i = 1; i <= 30; ++i)
        thirty.append(QString::number(i));
    d.writeGroups(thirty);
    TGroupFrm dialog(d.platform(), d.settings(), d.folders(), nullptr);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QTest::keyClicks(dialog.Edit1, u"31"_s);
    clickRow(dialog.ListBox1, 0);
    QVERIFY(!dialog.AddBtn->isEnabled());
    QVERIFY(!dialog.InsBtn->isEnabled());
    // The click handlers are called directly and still add nothing, so the limit is kept in the
    // handlers as well as by the disabled buttons.
    dialog.AddBtnClick();
    dialog.InsBtnClick();
    QCOMPARE(dialog.ListBox1->count(), 30);
}

// The dialog is never shown; click() works on hidden buttons. Cancel must leave the file byte for
// byte as it was and show no message.
void TestBookDialogs::groupEditorCancelWritesNothing() {
    Dialogs d;
    d.writeGroups({u"一"_s, u"二"_s});
    const QByteArray before = readBytes(GroupNamePath(d.folders()));
    TGroupFrm dialog(d.platform(), d.settings(), d.folders(), nullptr);
    dialog.Edit1->setText(u"三"_s);
    dialog.AddBtn->click();
    dialog.CancelBtn->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(readBytes(GroupNamePath(d.folders())), before);
    QVERIFY(d.platform().messages.isEmpty());
}

// QTEST_MAIN makes the QApplication and runs the slots. The .moc include is needed because the
// Q_OBJECT class lives in this .cpp file.
QTEST_MAIN(TestBookDialogs)
#include "tst_bookdialogs.moc"
