// The candidate editor and its new-file dialog on the offscreen platform: the commands and keys enabled before and
// after opening a file, the keys' colours and sizes, the slots with their glyphs, "登録" and the modified mark,
// "Jump", the questions before closing, the system tables, and the new-file dialog.

#include "core/DataFolders.h"
#include "core/Settings.h"
#include "phonetic/widgets/UCEditorFrm.h"
#include "phonetic/widgets/UNewCeFrm.h"
#include "tests/phonetic/TableHome.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {

// A scratch directory with two files. DBTest.csv is a symbol database holding symbols 0250, 0251
// and 0252 in one group. CandTest.csv is a candidate file that names DBTest.csv and
// Alphabet_Upper, and gives key "A" the candidates 0250 and 0251 and key "&" the candidate 0252. A
// failed write records a test failure through QVERIFY and leaves the constructor early.
struct Home : TableHome {
    Home() {
        QVERIFY(writeBytes(path(u"DBTest.csv"_s), "\"発音記号\",\"Segoe UI\"\r\nGroup,0,\"Aのグループ\"\r\n"
                                                  "0,\"0250\",\"turned a\",\"\",\"0\",\"\"\r\n"
                                                  "0,\"0251\",\"alpha\",\"\",\"0\",\"\"\r\n"
                                                  "0,\"0252\",\"turned alpha\",\"\",\"0\",\"\"\r\n"));
        QVERIFY(writeBytes(path(u"CandTest.csv"_s), "\"DBTest.csv\",Alphabet_Upper\r\n"
                                                    "\"A\",0250,0251,,,,,,,\r\n"
                                                    "\"&\",0252,,,,,,,,\r\n"));
    }
};

// Linear search of KeyboardKeyOrder for the character's UTF-16 code unit, returning its position
// or -1 when the keyboard has no such key.
int keyIndex(QChar c) {
    for (int i = 0; i < KeyboardKeyCount; ++i)
        if (KeyboardKeyOrder()[size_t(i)] == c.unicode())
            return i;
    return -1;
}

// Precondition: only characters that appear in KeyboardKeyOrder may be passed, because the index
// from keyIndex is used without a check.
QPushButton *key(TCEditorFrm &f, QChar c) {
    return f.Keyboard1->Keys[size_t(keyIndex(c))];
}

// Key states are told apart by this colour: blue for a key with candidates, red for the selected
// key and black for a key with none.
QColor captionColour(const QPushButton *b) {
    return b->palette().color(QPalette::Active, QPalette::ButtonText);
}

// The path is queued on the fake platform before the click, so that the file dialog raised by
// CEOpen gets it as its answer.
void openFile(Home &h, TCEditorFrm &f) {
    h.platform.openFileAnswers.push_back(h.path(u"CandTest.csv"_s));
    QTest::mouseClick(f.CEOpen, Qt::LeftButton);
}

// Waits until the window is really active, because the later setFocus, keyClicks and Escape
// presses need keyboard focus in this window.
void showActive(QWidget &window) {
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

} // namespace

// Every test builds its own Home and editor, so each starts from freshly written CSV files and
// empty question and message logs.
class TestCEditorFrm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void enablingRules();
    void keysSlotsAndRegister();
    void jumpToTheSlotsRow();
    void unsavedQuestions();
    void systemTables();
    void propertiesReload();
    void newFileDialog();
};

// Commands and keys before any file is open, then the same checks after CandTest.csv has been
// opened and its header and rows have been loaded.
void TestCEditorFrm::enablingRules() {
    Home h;
    TCEditorFrm f(h.platform, h.settings, h.folders);
    showActive(f);
    // "[*]" is the placeholder where Qt shows the modified mark while windowModified is set.
    QCOMPARE(f.windowTitle(), u"候補エディタ[*]"_s);
    QVERIFY(!f.CEClose->isEnabled() && !f.CEOverWrite->isEnabled() && !f.CESave->isEnabled());
    QVERIFY(f.CENew->isEnabled() && f.CEOpen->isEnabled() && f.DB2Open->isEnabled() && f.DB2Exit->isEnabled());
    QVERIFY(!f.Button1->isEnabled() && !f.Button2->isEnabled());
    QVERIFY(f.Button4->isEnabled());
    QCOMPARE(f.ComboBox1->currentText(), u"アルファベット小文字"_s);
    QVERIFY(key(f, u'A')->isEnabled() && key(f, u'a')->isEnabled() && !key(f, u'7')->isEnabled());
    // A lone "&" in a button caption marks a mnemonic, so the key text must be "&&" to show one
    // ampersand.
    QCOMPARE(key(f, u'&')->text(), u"&&"_s); // shown as an ampersand
    QCOMPARE(f.PageControl1->currentIndex(), 0);
    QCOMPARE(f.PageControl2->currentIndex(), 0);

    openFile(h, f);
    QVERIFY(f.CEClose->isEnabled() && f.CEOverWrite->isEnabled() && f.CESave->isEnabled() && f.Button2->isEnabled());
    QVERIFY(!f.Button1->isEnabled());
    QCOMPARE(f.Edit3->text(), u"DBTest.csv"_s);
    // The combo box follows the Alphabet_Upper named in the file's header line.
    QCOMPARE(f.ComboBox1->currentText(), u"アルファベット大文字"_s);
    QCOMPARE(f.StatusPanels[0]->text(), u"記号DB：\"DBTest.csv\""_s);
    QCOMPARE(f.StatusPanels[1]->text(), u"候補File：\"CandTest.csv\""_s);
    QCOMPARE(f.Edit1->text(), u"発音記号"_s);
    QCOMPARE(f.ListView1->model()->rowCount(), 4);
    // Upper-case letters tall, lower-case letters hidden.
    QVERIFY(!key(f, u'a')->isVisible());
    QVERIFY(key(f, u'A')->isVisible());
    // In upper-case mode the letter keys stretch to more than twice the height of a symbol key
    // such as "!".
    QVERIFY(key(f, u'A')->height() > key(f, u'!')->height() * 2);
    // "A" has candidates in CandTest.csv, so it is blue and bold; "B" has none, so it is black and
    // regular.
    QCOMPARE(captionColour(key(f, u'A')), QColor(0x00, 0x00, 0xFF));
    QVERIFY(key(f, u'A')->font().bold());
    QCOMPARE(captionColour(key(f, u'B')), QColor(Qt::black));
    QVERIFY(!key(f, u'B')->font().bold());
}

void TestCEditorFrm::keysSlotsAndRegister() {
    Home h;
    TCEditorFrm f(h.platform, h.settings, h.folders);
    showActive(f);
    openFile(h, f);
    // Selecting "A" fills the slots from its row. The slot numbers count the database's symbols
    // from 1: 0250 becomes 1, 0251 becomes 2, and slot 1 shows the glyph of 0251.
    QTest::mouseClick(key(f, u'A'), Qt::LeftButton);
    QCOMPARE(captionColour(key(f, u'A')), QColor(0xFF, 0x00, 0x00));
    QVERIFY(f.Button1->isEnabled());
    QCOMPARE(f.NoEdits[0]->text(), u"1"_s);
    QCOMPARE(f.NoEdits[1]->text(), u"2"_s);
    QCOMPARE(f.Images[1]->glyph(), u"ɑ"_s);
    QVERIFY(f.Images[2]->glyph().isEmpty());
    QVERIFY(!f.isWindowModified());

    // Typing a number shows its glyph; letters are not taken.
    f.NoEdits[2]->setFocus();
    // The field accepts digits only, so from "x3" only "3" is kept. Number 3 is symbol 0252, whose
    // glyph is "ɒ".
    QTest::keyClicks(f.NoEdits[2], u"x3"_s);
    QCOMPARE(f.NoEdits[2]->text(), u"3"_s);
    QCOMPARE(f.Images[2]->glyph(), u"ɒ"_s);
    // Registering the slots marks the window as modified; merely typing into a slot did not.
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    QVERIFY(f.isWindowModified());

    // The next key: the previous one turns blue (it has candidates), this one red.
    QTest::mouseClick(key(f, u'B'), Qt::LeftButton);
    QCOMPARE(captionColour(key(f, u'A')), QColor(0x00, 0x00, 0xFF));
    QCOMPARE(captionColour(key(f, u'B')), QColor(0xFF, 0x00, 0x00));
    QVERIFY(f.NoEdits[0]->text().isEmpty());

    // The answer is queued for the yes/no question that the overwrite asks; even with "no" the
    // file is rewritten and the modified mark is cleared.
    h.platform.yesNoAnswers = {false};
    QTest::mouseClick(f.CEOverWrite, Qt::LeftButton);
    QVERIFY(!f.isWindowModified());
    QFile file(h.path(u"CandTest.csv"_s));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // "A" now has three candidates, 0250, 0251 and 0252, followed by empty fields for the
    // remaining slots.
    QVERIFY(file.readAll().contains("\"A\",0250,0251,0252,,,,,,"));
}

void TestCEditorFrm::jumpToTheSlotsRow() {
    Home h;
    TCEditorFrm f(h.platform, h.settings, h.folders);
    showActive(f);
    openFile(h, f);
    f.NoEdits[4]->setFocus();
    // Slot number 3 should select list row 2, because the list counts from 0 while the slots count
    // from 1.
    QTest::keyClicks(f.NoEdits[4], u"3"_s);
    QTest::mouseClick(f.Button2, Qt::LeftButton);
    QVERIFY(f.ListView1->hasFocus());
    QCOMPARE(f.ListView1->selectedSymbol(), 2);
}

// Closing or exiting with unregistered changes asks first, and a "no" answer keeps the current
// state.
void TestCEditorFrm::unsavedQuestions() {
    Home h;
    TCEditorFrm f(h.platform, h.settings, h.folders);
    showActive(f);
    openFile(h, f);
    QTest::mouseClick(key(f, u'C'), Qt::LeftButton);
    f.NoEdits[0]->setText(u"1"_s);
    QTest::mouseClick(f.Button1, Qt::LeftButton);

    // "No" to the unsaved-changes question keeps the file open; only that one question has been
    // asked so far.
    h.platform.yesNoAnswers = {false};
    QTest::mouseClick(f.CEClose, Qt::LeftButton);
    QVERIFY(f.CEClose->isEnabled());
    QCOMPARE(h.platform.questions.size(), 1);
    // "Yes" closes the file, which disables CEClose and the letter keys again.
    h.platform.yesNoAnswers = {true};
    QTest::mouseClick(f.CEClose, Qt::LeftButton);
    QVERIFY(!f.CEClose->isEnabled());
    QVERIFY(!key(f, u'C')->isEnabled());

    h.platform.yesNoAnswers = {false};
    QTest::mouseClick(f.DB2Exit, Qt::LeftButton);
    QVERIFY(f.isVisible());
    QVERIFY(h.platform.questions.last().contains(u"候補エディタを終了してもよろしいですか？"_s));
    h.platform.yesNoAnswers = {true};
    QTest::keyClick(&f, Qt::Key_Escape);
    QVERIFY(!f.isVisible());
    // Four questions in all: one for each CEClose click, one for the DB2Exit click and one for the
    // Escape key.
    QCOMPARE(h.platform.questions.size(), 4);
}

// With SysTblFlg set, run shows the editor modally.
void TestCEditorFrm::systemTables() {
    Home h;
    h.settings.SysTblFlg = true;
    bool checked = false;
    // The zero-delay timer fires inside run's modal event loop, so the lambda can inspect the
    // editor. Capturing by reference is fine because run does not return until f->close().
    QTimer::singleShot(0, this, [&] {
        auto *f = qobject_cast<TCEditorFrm *>(QApplication::activeModalWidget());
        QVERIFY(f);
        QVERIFY(!f->CENew->isEnabled() && !f->Button4->isEnabled());
        openFile(h, *f);
        // For system tables, an opened file may be closed but neither overwritten nor saved.
        checked = !f->CEOverWrite->isEnabled() && !f->CESave->isEnabled() && f->CEClose->isEnabled();
        f->close();
    });
    // run returns false in this case, and exactly one message is shown: the notice that the table
    // choice is a system table.
    QVERIFY(!TCEditorFrm::run(h.platform, h.settings, h.folders, nullptr));
    QVERIFY(checked);
    QCOMPARE(h.platform.messages.size(), 1);
    QVERIFY(h.platform.messages.first().text.startsWith(
        u"　テーブル選択が、システムテーブルになっています。候補ファイルを開く"_s));
}

void TestCEditorFrm::propertiesReload() {
    Home h;
    TCEditorFrm f(h.platform, h.settings, h.folders);
    showActive(f);
    openFile(h, f);
    f.PageControl2->setCurrentIndex(1);
    // The properties live on the second page; choosing the lower-case mode there and pressing
    // Button4 rewrites the file's header and reloads it.
    f.ComboBox1->setCurrentIndex(0); // アルファベット小文字
    QTest::mouseClick(f.Button4, Qt::LeftButton);
    QCOMPARE(h.platform.messages.last().text, u"候補ファイルのプロパティを変更し再読み込みしました。"_s);
    QCOMPARE(f.ComboBox1->currentText(), u"アルファベット小文字"_s);
    QVERIFY(!key(f, u'A')->isVisible());
    // After the reload the upper-case keys are hidden and "a" is shown blue, as a key with
    // candidates.
    QCOMPARE(captionColour(key(f, u'a')), QColor(0x00, 0x00, 0xFF));
    // "参照" takes the bare name of the chosen database.
    h.platform.openFileAnswers.push_back(h.dir.filePath(u"elsewhere/DBOther.csv"_s));
    QTest::mouseClick(f.Button3, Qt::LeftButton);
    QCOMPARE(f.Edit3->text(), u"DBOther.csv"_s);
}

// The dialog lists the one database and the one candidate file of the Home. Button1 stays disabled
// until a new name and a database have both been given.
void TestCEditorFrm::newFileDialog() {
    Home h;
    TNewCeFrm d(h.platform, h.settings, h.folders);
    d.show();
    QVERIFY(d.ModeButtons[0]->isChecked());
    QCOMPARE(d.ListBox1->count(), 1);
    QCOMPARE(d.ListBox2->count(), 1);
    QVERIFY(!d.Button1->isEnabled());
    d.Edit2->setFocus();
    QTest::keyClicks(d.Edit2, u"CandNew.csv"_s);
    QVERIFY(!d.Button1->isEnabled());
    // Clicking the centre of the item inside the viewport selects it, which copies its name into
    // Edit1.
    QTest::mouseClick(d.ListBox1->viewport(), Qt::LeftButton, {},
                      d.ListBox1->visualItemRect(d.ListBox1->item(0)).center());
    QCOMPARE(d.Edit1->text(), u"DBTest.csv"_s);
    QVERIFY(d.Button1->isEnabled());
    // The third mode is the one that writes Alphabet_Both into the new file's header, as checked
    // below.
    d.ModeButtons[2]->setChecked(true);

    // A name that already exists is refused with a message, and the dialog stays open.
    d.Edit2->setText(u"CandTest.csv"_s);
    QTest::mouseClick(d.Button1, Qt::LeftButton);
    QCOMPARE(h.platform.messages.last().text, u"同名のﾌｧｲﾙが存在します。別の名前をつけて下さい。"_s);
    QVERIFY(d.isVisible());

    d.Edit2->setText(u"CandNew.csv"_s);
    h.platform.yesNoAnswers = {true};
    // With a free name and "yes" queued, the dialog writes a file holding only the header line,
    // closes, and reports through openRequested that the file should be opened.
    QTest::mouseClick(d.Button1, Qt::LeftButton);
    QVERIFY(!d.isVisible());
    QVERIFY(d.openRequested());
    QFile file(h.path(u"CandNew.csv"_s));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("\"DBTest.csv\",Alphabet_Both\r\n"));

    // Through the editor's "新規": the new file is opened.
    TCEditorFrm f(h.platform, h.settings, h.folders);
    showActive(f);
    // CENew opens the dialog modally, so the dialog is filled in from a zero-delay timer running
    // inside its event loop.
    QTimer::singleShot(0, this, [&] {
        auto *dialog = qobject_cast<TNewCeFrm *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        dialog->Edit1->setText(u"DBTest.csv"_s);
        dialog->Edit2->setText(u"CandThird.csv"_s);
        h.platform.yesNoAnswers = {true};
        QTest::mouseClick(dialog->Button1, Qt::LeftButton);
    });
    // The click returns only after the dialog has closed and the editor has opened CandThird.csv,
    // whose header gives the lower-case mode.
    QTest::mouseClick(f.CENew, Qt::LeftButton);
    QCOMPARE(f.StatusPanels[1]->text(), u"候補File：\"CandThird.csv\""_s);
    QCOMPARE(f.ComboBox1->currentText(), u"アルファベット小文字"_s);
}

QTEST_MAIN(TestCEditorFrm)
#include "tst_ceditorfrm.moc"
