// The symbol database editor and its new-database dialog on the offscreen platform: which commands are enabled
// before and after opening a file and choosing a row or a group, the code field and its preview, the system-table
// notice, the question before closing with unsaved changes, closing after the restart question, the list's
// colours, and the new-database dialog's rules.

#include "core/DataFolders.h"
#include "core/Settings.h"
#include "phonetic/widgets/UNewDBFrm.h"
#include "phonetic/widgets/USymDBFrm.h"
#include "tests/phonetic/TableHome.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {

// The database text: a first line with the script name and font, which the editor shows in
// ComboBox3 and ComboBox4, then three Group lines that fill ComboBox1 with three entries, then
// three symbol rows whose leading field is their group index. Group 0 has two rows, group 1 none
// and group 2 one, so the list shows two group header lines plus three rows, five lines in all.
// Symbol 1 is the only row with "1" in its fifth field and a note.
const QByteArray kDatabase = "\"発音記号\",\"Segoe UI\"\r\n"
                             "Group,0,\"Aのグループ\"\r\nGroup,1,\"Bのグループ\"\r\nGroup,2,\"Cのグループ\"\r\n"
                             "0,\"0250\",\"turned a\",\"a\",\"0\",\"\"\r\n"
                             "0,\"0251\",\"alpha\",\"アルファ\",\"1\",\"注意して\"\r\n"
                             "2,\"0252\",\"turned alpha\",\"b\",\"0\",\"\"\r\n";

// Each test builds its own Home, so each editor starts from a freshly written DBTest.csv and a
// fixed list of installed fonts.
struct Home : TableHome {
    Home() {
        QVERIFY(writeBytes(path(u"DBTest.csv"_s), kDatabase));
        // "@Vertical" is installed but must not be offered by the new-database dialog, and "Padauk
        // Book" is absent, which newDatabaseDialog needs for its fallback to GulimChe.
        platform.fonts = {u"GulimChe"_s, u"Segoe UI"_s, u"Times New Roman"_s, u"@Vertical"_s};
    }
};

// The enabled state of the eight database commands, in the order flags writes them.
struct Buttons {
    bool exit, open, overwrite, save, create, remove, insert, add;
};

Buttons buttonsOf(const TSymDBFrm &f) {
    return {f.DBExit->isEnabled(), f.DBOpen->isEnabled(),   f.DBOverWrite->isEnabled(), f.DBSave->isEnabled(),
            f.DBNew->isEnabled(),  f.DBDelete->isEnabled(), f.DBInsert->isEnabled(),    f.DBAdd->isEnabled()};
}

// Joins the states into one string of '1' and '0', exit first and add last, so a failed comparison
// shows which command differs; "11001000" means only exit, open and create are enabled.
QString flags(const Buttons &b) {
    QString out;
    for (bool on : {b.exit, b.open, b.overwrite, b.save, b.create, b.remove, b.insert, b.add})
        out += on ? u'1' : u'0';
    return out;
}

void clickRow(TSymDBFrm &f, int symbol) {
    const QModelIndex index = f.ListView1->model()->index(f.editor().model().lineOfSymbol(symbol), 1);
    f.ListView1->scrollTo(index);
    QTest::mouseClick(f.ListView1->viewport(), Qt::LeftButton, {}, f.ListView1->visualRect(index).center());
}

// The path is queued before the click because the click asks the platform for a file, and the
// platform answers from openFileAnswers.
void openDatabase(Home &h, TSymDBFrm &f) {
    h.platform.openFileAnswers.push_back(h.path(u"DBTest.csv"_s));
    QTest::mouseClick(f.DBOpen, Qt::LeftButton);
}

// Focus checks and key clicks later in a test need the window active, so each test waits for that
// before typing.
void showActive(QWidget &window) {
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

} // namespace

class TestSymDBFrm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void enablingRules();
    void codeFieldAndPreview();
    void listColours();
    void systemTablesNoticeAndDisabledWrites();
    void unsavedChangesAskBeforeClosing();
    void restartAfterWriteCloses();
    void keyboardLayoutAroundTheWindow();
    void newDatabaseDialog();
    void newDatabaseLoadsIntoEditor();
};

void TestSymDBFrm::enablingRules() {
    Home h;
    TSymDBFrm f(h.platform, h.settings, h.folders);
    showActive(f);
    QCOMPARE(f.windowTitle(), u"記号データベース[*]"_s);
    QCOMPARE(f.PageControl1->currentIndex(), 0);
    // Before a file is open only exit, open and create are enabled, and the editing fields and the
    // group box are off.
    QCOMPARE(flags(buttonsOf(f)), u"11001000"_s);
    QVERIFY(!f.Edit3->isEnabled() && !f.Edit4->isEnabled() && !f.Edit5->isEnabled() && !f.ComboBox1->isEnabled());

    openDatabase(h, f);
    QCOMPARE(flags(buttonsOf(f)), u"11111000"_s);
    QCOMPARE(f.ComboBox1->count(), 3);
    QVERIFY(f.ComboBox1->isEnabled());
    // Opening fills the group box with the three groups but chooses none, so its index is -1.
    QCOMPARE(f.ComboBox1->currentIndex(), -1);
    QCOMPARE(f.StatusPanel1->text(), u"\"DBTest.csv\""_s);
    QCOMPARE(f.ComboBox3->currentText(), u"発音記号"_s);
    QCOMPARE(f.ComboBox4->currentText(), u"Segoe UI"_s);
    // Two groups have rows: two header lines spanning the row.
    QCOMPARE(f.ListView1->model()->rowCount(), 5);
    QCOMPARE(f.ListView1->columnSpan(0, 0), 7);

    clickRow(f, 2);
    // Edit1 counts from 1, so symbol index 2 shows as "3"; the group box follows the row into
    // group 2.
    QCOMPARE(f.Edit1->text(), u"3"_s);
    QCOMPARE(f.Edit3->text(), u"turned alpha"_s);
    QCOMPARE(f.ComboBox1->currentIndex(), 2);
    QCOMPARE(f.ComboBox2->currentIndex(), 0);
    QVERIFY(f.Edit3->isEnabled() && f.Edit5->isEnabled() && f.ComboBox2->isEnabled());
    QCOMPARE(flags(buttonsOf(f)), u"11111111"_s);

    // Choosing a group clears the panel and leaves only "追加".
    f.ComboBox1->setFocus();
    // From group C, Up selects group B, the group without rows.
    QTest::keyClick(f.ComboBox1, Qt::Key_Up);
    QCOMPARE(f.ComboBox1->currentIndex(), 1);
    QVERIFY(f.Edit1->text().isEmpty() && f.Edit3->text().isEmpty());
    QVERIFY(!f.Edit3->isEnabled());
    QCOMPARE(flags(buttonsOf(f)), u"11111001"_s);
    QCOMPARE(f.ListView1->selectedSymbol(), -1);

    // "追加" into the empty group B puts the row before group C and focuses the code field.
    QTest::mouseClick(f.DBAdd, Qt::LeftButton);
    // The new row takes index 2, after group A's rows 0 and 1 and before group C's row, so the old
    // symbol 2 moves to index 3 and keeps its code "0252".
    QCOMPARE(f.ListView1->selectedSymbol(), 2);
    QCOMPARE(f.Edit1->text(), u"3"_s);
    QVERIFY(f.Edit2->hasFocus());
    QVERIFY(f.isWindowModified());
    QCOMPARE(f.editor().model().symbol(3).code, u"0252"_s);
    h.platform.yesNoAnswers = {true}; // leave without saving
}

void TestSymDBFrm::codeFieldAndPreview() {
    Home h;
    TSymDBFrm f(h.platform, h.settings, h.folders);
    showActive(f);
    openDatabase(h, f);
    clickRow(f, 0);
    // Symbol 0 has code "0250", and the preview draws that code point in the database font.
    QCOMPARE(f.Image1->glyph(), u"ɐ"_s);
    QCOMPARE(f.Image1->glyphFont().family(), u"Segoe UI"_s);
    f.Edit2->setFocus();
    f.Edit2->selectAll();
    QTest::keyClicks(f.Edit2, u"025"_s);
    QVERIFY(f.Image1->glyph().isEmpty());
    QCOMPARE(f.editor().model().symbol(0).code, u"0250"_s);
    QTest::keyClicks(f.Edit2, u"4"_s);
    QCOMPARE(f.Image1->glyph(), u"ɔ"_s);
    QCOMPARE(f.editor().model().symbol(0).code, u"0254"_s);
    QCOMPARE(f.ListView1->model()->index(1, 1).data().toString(), u"0254"_s);
    // A code another row has is refused with the warning.
    f.Edit2->selectAll();
    // "0251" belongs to symbol 1, which the warning shows as No:2, counting from 1; the refused
    // code never reaches the model.
    QTest::keyClicks(f.Edit2, u"0251"_s);
    QCOMPARE(h.platform.messages.size(), 1);
    QCOMPARE(h.platform.messages.first().text, u"すでに\" 0251 \"は、No:2に登録されています。"_s);
    QCOMPARE(f.editor().model().symbol(0).code, u"0254"_s);
    QCOMPARE(f.Edit2->maxLength(), 4);
    QCOMPARE(h.platform.imeModes.value(f.Edit2), ImeMode::Disabled);
    h.platform.yesNoAnswers = {true};
}

void TestSymDBFrm::listColours() {
    Home h;
    TSymDBFrm f(h.platform, h.settings, h.folders);
    showActive(f);
    openDatabase(h, f);
    // cellLook is called directly with a built option, so colours, fonts and alignment are checked
    // without painting.
    auto *delegate = qobject_cast<SymbolListDelegate *>(f.ListView1->itemDelegate());
    QVERIFY(delegate);
    QStyleOptionViewItem option;
    option.initFrom(f.ListView1);
    option.widget = f.ListView1;
    const QModelIndex marked = f.ListView1->model()->index(f.editor().model().lineOfSymbol(1), 6);
    const QModelIndex plain = f.ListView1->model()->index(f.editor().model().lineOfSymbol(0), 3);
    // Unselected first: symbol 1's column 6 is yellow, column 3 of symbol 0 uses Tahoma, column 2
    // uses the database font at size 15, and of these only column 0 is centred.
    option.state &= ~QStyle::State_Selected;
    QCOMPARE(delegate->cellLook(option, marked).background, QColor(0xFF, 0xFF, 0x00));
    QCOMPARE(delegate->cellLook(option, marked).fontName, u"ＭＳ Ｐゴシック"_s);
    QCOMPARE(delegate->cellLook(option, plain).fontName, u"Tahoma"_s);
    QCOMPARE(delegate->cellLook(option, plain.siblingAtColumn(2)).fontName, u"Segoe UI"_s);
    QCOMPARE(delegate->cellLook(option, plain.siblingAtColumn(2)).fontSize, 15);
    QVERIFY(delegate->cellLook(option, plain.siblingAtColumn(0)).centred);
    QVERIFY(!delegate->cellLook(option, plain).centred);
    // A selected cell is grey while another widget has focus and takes the palette's active
    // highlight once the list has focus, so the delegate reads the focus each time it is called.
    option.state |= QStyle::State_Selected;
    f.Edit3->setFocus();
    QCOMPARE(delegate->cellLook(option, marked).background, QColor(0xC0, 0xC0, 0xC0));
    f.ListView1->setFocus();
    QVERIFY(f.ListView1->hasFocus());
    QCOMPARE(delegate->cellLook(option, marked).background,
             option.palette.color(QPalette::Active, QPalette::Highlight));
}

void TestSymDBFrm::systemTablesNoticeAndDisabledWrites() {
    Home h;
    h.settings.SysTblFlg = true;
    bool sawButtons = false;
    // run shows the editor modally and returns only when it closes, so the checks run from a
    // zero-time timer that fires inside that modal loop and then closes the window. A failing
    // QVERIFY there only leaves the lambda, so the result is carried out through sawButtons.
    QTimer::singleShot(0, this, [&] {
        auto *f = qobject_cast<TSymDBFrm *>(QApplication::activeModalWidget());
        QVERIFY(f);
        openDatabase(h, *f);
        // With the system-table flag set, a file still loads all three symbols, but overwrite,
        // save and create stay off.
        sawButtons = !f->DBOverWrite->isEnabled() && !f->DBSave->isEnabled() && !f->DBNew->isEnabled() &&
                     f->DBOpen->isEnabled() && f->editor().model().symbolCount() == 3;
        f->close();
    });
    // Closing without writing makes run return false, and the notice is the only message shown.
    QVERIFY(!TSymDBFrm::run(h.platform, h.settings, h.folders, nullptr));
    QVERIFY(sawButtons);
    QCOMPARE(h.platform.messages.size(), 1);
    QCOMPARE(h.platform.messages.first().kind, MessageKind::Information);
    QVERIFY(h.platform.messages.first().text.startsWith(
        u"　テーブル選択が、システムテーブルになっています。記号DBを開く"_s));
}

void TestSymDBFrm::unsavedChangesAskBeforeClosing() {
    Home h;
    TSymDBFrm f(h.platform, h.settings, h.folders);
    showActive(f);
    openDatabase(h, f);
    clickRow(f, 1);
    f.Edit4->setFocus();
    QTest::keyClicks(f.Edit4, u"X"_s);
    QCOMPARE(f.editor().model().symbol(1).japaneseName, u"アルファX"_s);
    QVERIFY(f.isWindowModified());

    // Each yes/no question takes the next queued answer. "No" keeps the window open whether the
    // close came from the exit button, Escape or close(), and each attempt asks once, so the count
    // rises by one each time.
    h.platform.yesNoAnswers = {false};
    QTest::mouseClick(f.DBExit, Qt::LeftButton);
    QVERIFY(f.isVisible());
    QCOMPARE(h.platform.questions.size(), 1);
    h.platform.yesNoAnswers = {false};
    QTest::keyClick(&f, Qt::Key_Escape);
    QVERIFY(f.isVisible());
    QCOMPARE(h.platform.questions.size(), 2);
    h.platform.yesNoAnswers = {true};
    f.close();
    QVERIFY(!f.isVisible());
    QCOMPARE(h.platform.questions.size(), 3);

    // Without changes the editor closes at once.
    TSymDBFrm g(h.platform, h.settings, h.folders);
    g.show();
    QTest::mouseClick(g.DBExit, Qt::LeftButton);
    QVERIFY(!g.isVisible());
    QCOMPARE(h.platform.questions.size(), 3);
}

void TestSymDBFrm::restartAfterWriteCloses() {
    Home h;
    TSymDBFrm f(h.platform, h.settings, h.folders);
    showActive(f);
    openDatabase(h, f);
    clickRow(f, 0);
    f.Edit5->setText(u"注"_s);
    // Overwriting writes the file, then asks about a restart. Declining leaves the window open
    // with nothing unsaved; accepting closes it as accepted with restartRequested set, and no
    // unsaved-changes question is asked.
    h.platform.yesNoAnswers = {false};
    QTest::mouseClick(f.DBOverWrite, Qt::LeftButton);
    QVERIFY(f.isVisible());
    QVERIFY(!f.isWindowModified());
    h.platform.yesNoAnswers = {true};
    QTest::mouseClick(f.DBOverWrite, Qt::LeftButton);
    QVERIFY(!f.isVisible());
    QVERIFY(f.restartRequested());
    QCOMPARE(h.platform.questions.size(), 2); // the two restart questions, nothing about unsaved changes
    QCOMPARE(f.result(), int(QDialog::Accepted));
}

void TestSymDBFrm::keyboardLayoutAroundTheWindow() {
    Home h;
    // With the two-set input mode, showing the editor activates the startup layout, and closing it
    // activates the layout that was active before.
    h.settings.InputMode = InputMode::TwoSet;
    h.settings.StartupKeyboardLayout = u"00000411"_s;
    h.platform.layout = u"00000412"_s;
    TSymDBFrm f(h.platform, h.settings, h.folders);
    showActive(f);
    QCOMPARE(h.platform.layoutActivations, QStringList{u"00000411"_s});
    f.close();
    QCOMPARE(h.platform.layoutActivations, (QStringList{u"00000411"_s, u"00000412"_s}));
}

void TestSymDBFrm::newDatabaseDialog() {
    Home h;
    TNewDBFrm d(h.platform, h.settings, h.folders);
    d.show();
    QCOMPARE(d.ComboBox1->currentText(), u"発音記号"_s);
    QCOMPARE(d.ComboBox2->currentText(), u"Segoe UI"_s);
    QCOMPARE(d.Image1->glyph(), u"ɔ"_s);
    // ListBox1's 27 entries become the new file's groups; newDatabaseLoadsIntoEditor sees 27
    // groups, and here Memo1's two lines raise that to 29.
    QCOMPARE(d.ListBox1->count(), 27);
    QCOMPARE(d.ListBox2->count(), 1);
    QVERIFY(!d.Button1->isEnabled());
    QCOMPARE(d.ComboBox2->findText(u"@Vertical"_s), -1);

    // タイ文字 sets GulimChe and its sample; a script whose font is not installed falls back to GulimChe.
    d.ComboBox1->setFocus();
    // From index 0, Down selects index 1, タイ文字, which sets GulimChe and shows U+0E01 as its
    // sample.
    QTest::keyClick(d.ComboBox1, Qt::Key_Down);
    QCOMPARE(d.ComboBox2->currentText(), u"GulimChe"_s);
    QCOMPARE(d.Image1->glyph(), QString(QChar(0x0E01)));
    // Index 5 then Down selects index 6, whose font is not in Home's list, so GulimChe is kept.
    d.ComboBox1->setCurrentIndex(5);
    QTest::keyClick(d.ComboBox1, Qt::Key_Down); // ミャンマー文字: Padauk Book is not installed
    QCOMPARE(d.ComboBox2->currentText(), u"GulimChe"_s);

    d.Edit1->setFocus();
    // Two spaces alone count as no name, so "作る" stays off.
    QTest::keyClicks(d.Edit1, u"  "_s);
    QVERIFY(!d.Button1->isEnabled());
    d.Edit1->clear();
    QTest::keyClicks(d.Edit1, u"dbPhonet2.csv"_s);
    QVERIFY(d.Button1->isEnabled());
    // Enter runs the same check as the button; a name not starting with "DB" is refused with a
    // message, and the dialog stays open.
    QTest::keyClick(d.Edit1, Qt::Key_Return); // Enter acts as "作る"
    QCOMPARE(h.platform.messages.size(), 1);
    QCOMPARE(h.platform.messages.first().text, u"ﾌｧｲﾙ名の最初の2文字は\"DB\"でなくてはなりません。"_s);
    QVERIFY(d.isVisible());

    d.Edit1->setText(u"DBMyanmar.csv"_s);
    d.Memo1->setPlainText(u"追加1\n追加2"_s);
    // Answering "no" to the question after creation leaves openRequested false, but the file is
    // already written to the active table folder.
    h.platform.yesNoAnswers = {false};
    QTest::mouseClick(d.Button1, Qt::LeftButton);
    QVERIFY(!d.isVisible());
    QVERIFY(!d.openRequested());
    QCOMPARE(d.createdName(), u"DBMyanmar.csv"_s);
    const std::optional<SymbolDatabase> db = ReadSymbolDatabase(h.folders.ActiveTableFolder, u"DBMyanmar.csv"_s);
    QVERIFY(db);
    QCOMPARE(db->script, u"ミャンマー文字"_s);
    QCOMPARE(db->font, u"GulimChe"_s);
    // 27 groups from the list plus Memo1's two lines gives 29, with the memo's last line as the
    // last group.
    QCOMPARE(db->groups.size(), 29);
    QCOMPARE(db->groups.last().name, u"追加2"_s);
}

void TestSymDBFrm::newDatabaseLoadsIntoEditor() {
    Home h;
    TSymDBFrm f(h.platform, h.settings, h.folders);
    showActive(f);
    // DBNew shows the dialog modally, so a zero-time timer fills it from inside that loop.
    // Answering "yes" makes the editor load the new file, which has 27 groups because Memo1 is
    // left empty.
    QTimer::singleShot(0, this, [&] {
        auto *d = qobject_cast<TNewDBFrm *>(QApplication::activeModalWidget());
        QVERIFY(d);
        d->Edit1->setText(u"DBFresh.csv"_s);
        h.platform.yesNoAnswers = {true};
        QTest::mouseClick(d->Button1, Qt::LeftButton);
    });
    QTest::mouseClick(f.DBNew, Qt::LeftButton);
    QCOMPARE(f.StatusPanel1->text(), u"\"DBFresh.csv\""_s);
    QCOMPARE(f.ComboBox1->count(), 27);
    QVERIFY(f.DBOverWrite->isEnabled());
    QCOMPARE(f.editor().path(), h.path(u"DBFresh.csv"_s));
}

QTEST_MAIN(TestSymDBFrm)
#include "tst_symdbfrm.moc"
