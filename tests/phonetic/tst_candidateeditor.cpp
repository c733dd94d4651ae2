// The candidate editor without its window: the trigger keyboard's layout and key states, the slots and "登録",
// "Jump", the writes with the restart question, the property reload that switches the letter case, the paired
// database, the questions about unsaved candidates and the new-file dialog's rules.

#include "core/DataFolders.h"
#include "core/Settings.h"
#include "core/TextCodec.h"
#include "phonetic/CandidateEditor.h"
#include "tests/phonetic/EditorFakes.h"
#include "tests/phonetic/TableHome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {

// The symbol database holds a header with the script and font, one group and four symbol rows,
// numbered 1 to 4 in file order. The tests rely on row 4 showing grey and being written as an
// empty field.
const QByteArray kDatabase = "\"発音記号\",\"Segoe UI\"\r\nGroup,0,\"Aのグループ\"\r\n"
                             "0,\"0250\",\"turned a\",\"\",\"0\",\"\"\r\n"
                             "0,\"0251\",\"alpha\",\"\",\"0\",\"\"\r\n"
                             "0,\"0252\",\"turned alpha\",\"\",\"0\",\"\"\r\n"
                             "0,\"025a\",\"bad code\",\"\",\"0\",\"\"\r\n";

// The candidate file names its paired database and the upper-case mode, then gives a trigger key
// and nine candidate codes per row. The "0022" row is the double-quote key written as a code,
// which is why '"' ends up bold.
const QByteArray kUpper = "\"DBTest.csv\",Alphabet_Upper\r\n"
                          "\"A\",0250,0251,,,,,,,\r\n"
                          "\"b\",0252,,,,,,,,\r\n" // the other case lands on "B"
                          "\"0022\",0251,,,,,,,,\r\n"
                          "\"1\",0250,,,,,,,,\r\n"      // digit rows survive
                          "\"?\",0250,02C8,,,,,,,\r\n"; // 02C8 is not in the database

// Each test builds its own harness, so every test starts from fresh copies of both files in its
// own temporary folder. Start runs after the files are written.
struct Harness : TableHome {
    FakeCandidateEditorView view;
    CandidateEditor editor{platform, settings, folders, view};

    Harness() {
        QVERIFY(writeBytes(path(u"DBTest.csv"_s), kDatabase));
        QVERIFY(writeBytes(path(u"CandTest.csv"_s), kUpper));
        editor.Start();
    }
    // Queues the path as FakePlatform's next open-file answer, which CEOpen then consumes instead
    // of showing a dialog.
    void open(const QString &name = u"CandTest.csv"_s) {
        platform.openFileAnswers.push_back(path(name));
        editor.CEOpen();
    }
    // Clicks by key index, the same index KeyboardKeyOrder gives, rather than by character.
    void click(QChar key) { editor.KeyClicked(KeyIndex(key)); }
    QStringList slotTexts() const { return QStringList(view.slotTexts.begin(), view.slotTexts.end()); }
};

} // namespace

class TestCandidateEditor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void layout_data();
    void layout();
    void startState();
    void openSetsUpKeys();
    void keyClickFillsSlots();
    void registerStoresCodes();
    void registerWithNineEmptySlots();
    void doubleQuoteKey();
    void jump_data();
    void jump();
    void writesAskToRestart();
    void modeSwitchUpperToLower();
    void pairedDatabaseQuestion();
    void unsavedQuestions();
    void fileOutsideTableFolderOpensNothing();
    void systemTablesDisableWrites();
    void newFileName_data();
    void newFileName();
};

void TestCandidateEditor::layout_data() {
    QTest::addColumn<int>("layout");
    QTest::addColumn<QChar>("key");
    QTest::addColumn<QRect>("rect");
    // A panel of 500 × 300: key width (500 − 28) / 13 = 36, row pitch (300 − 57) / 4 = 60.
    const int normal = int(TriggerKeyLayout::Normal), upper = int(TriggerKeyLayout::Upper),
              lower = int(TriggerKeyLayout::Lower);
    QTest::newRow("first shifted key") << normal << QChar(u'!') << QRect(16, 36, 36, 24);
    QTest::newRow("first unshifted key") << normal << QChar(u'1') << QRect(16, 60, 36, 30);
    // W is the second key of row 2, so x = 16 margin + 18 indent + one key width of 36 = 70. y =
    // 36 + 60 row pitch = 96.
    QTest::newRow("row 2 indent") << normal << QChar(u'W') << QRect(16 + 18 + 36, 96, 36, 24);
    // '_' lies 43 in and ten keys along: x = 16 + 43 + 360 = 419. Row 4 starts at y = 36 + 3 × 60
    // = 216.
    QTest::newRow("row 4 indent") << normal << QChar(u'_') << QRect(16 + 43 + 10 * 36, 216, 36, 24);
    // In the upper layout a letter takes both halves of its row: height 24 + 30 = 54, starting at
    // the row's top, y = 96.
    QTest::newRow("upper: tall shifted letter") << upper << QChar(u'Q') << QRect(34, 96, 36, 54);
    QTest::newRow("upper: lower letter hidden") << upper << QChar(u'q') << QRect();
    // '@' keeps its unshifted-half rect: y = 96 + 24 = 120, height 30.
    QTest::newRow("upper: symbols unchanged") << upper << QChar(u'@') << QRect(16 + 18 + 10 * 36, 120, 36, 30);
    QTest::newRow("lower: tall unshifted letter") << lower << QChar(u'q') << QRect(34, 96, 36, 54);
    QTest::newRow("lower: upper letter hidden") << lower << QChar(u'Q') << QRect();
}

void TestCandidateEditor::layout() {
    QFETCH(int, layout);
    QFETCH(QChar, key);
    QFETCH(QRect, rect);
    // The result is indexed by key index, and a key hidden in the chosen layout gets a null QRect.
    const auto rects = LayOutTriggerKeys(500, 300, TriggerKeyLayout(layout));
    QCOMPARE(rects[size_t(KeyIndex(key))], rect);
}

void TestCandidateEditor::startState() {
    Harness h;
    QCOMPARE(h.view.buttons, (CandidateEditorButtons{false, false, false, true, false, false, true}));
    QCOMPARE(h.view.modeEntry, 0);
    QVERIFY(h.view.slotsEnabled);
    // Before any file is open, letters of both cases are enabled and the digit keys are not.
    QVERIFY(h.view.keys[size_t(KeyIndex(u'A'))].enabled && h.view.keys[size_t(KeyIndex(u'a'))].enabled);
    QVERIFY(!h.view.keys[size_t(KeyIndex(u'5'))].enabled);
    QVERIFY(!h.view.keys[9].enabled); // Shift+0 has no character
    QCOMPARE(h.view.status[2], QDir::toNativeSeparators(h.folders.ActiveTableFolder));
    // The database starts with a charset of 129.
    QCOMPARE(h.editor.model().database().charset, 129);
}

void TestCandidateEditor::openSetsUpKeys() {
    Harness h;
    h.open();
    QVERIFY(h.editor.fileOpen());
    // Upper comes from the Alphabet_Upper header, and the mode selector then shows entry 1.
    QCOMPARE(h.view.layout, TriggerKeyLayout::Upper);
    // Bold in keyboard order: '"' and '?' are shifted keys, A and B the letters; the digit row is never a trigger.
    QCOMPARE(h.view.boldKeys(), u"\"AB?"_s);
    QVERIFY(!h.view.keys[size_t(KeyIndex(u'1'))].enabled);
    QVERIFY(!h.view.keys[size_t(KeyIndex(u'a'))].visible);
    QVERIFY(h.view.keys[size_t(KeyIndex(u'A'))].visible && h.view.keys[size_t(KeyIndex(u'A'))].enabled);
    QCOMPARE(h.view.pairing, u"DBTest.csv"_s);
    QCOMPARE(h.view.modeEntry, 1);
    QCOMPARE(h.view.status[0], u"記号DB：\"DBTest.csv\""_s);
    QCOMPARE(h.view.status[1], u"候補File：\"CandTest.csv\""_s);
    QCOMPARE(h.view.script, u"発音記号"_s);
    QCOMPARE(h.view.buttons, (CandidateEditorButtons{true, true, true, true, true, false, true}));
    // All four database rows count, including the one whose code the tests treat as not valid.
    QCOMPARE(h.editor.model().symbolCount(), 4);
    // The digit row read from the file stays in the grid.
    const auto digit = std::find_if(h.editor.grid().begin(), h.editor.grid().end(),
                                    [](const CandidateRow &r) { return r.key == u"1"; });
    QVERIFY(digit != h.editor.grid().end() && digit->hasCandidates());
}

void TestCandidateEditor::keyClickFillsSlots() {
    Harness h;
    h.open();
    h.click(u'?');
    QVERIFY(h.view.keys[size_t(KeyIndex(u'?'))].selected);
    QVERIFY(h.view.buttons.Register);
    // 02C8 names no database row: its slot stays empty.
    QCOMPARE(h.slotTexts(), (QStringList{u"1"_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s, u""_s}));
    QCOMPARE(h.view.slotGlyphs[0], u"ɐ"_s);
    QVERIFY(h.view.slotGlyphs[1].isEmpty());

    h.click(u'A');
    // Selecting A deselects '?' but leaves it bold, because '?' still has candidates.
    QVERIFY(!h.view.keys[size_t(KeyIndex(u'?'))].selected);
    QVERIFY(h.view.keys[size_t(KeyIndex(u'?'))].bold);
    QCOMPARE(h.slotTexts().mid(0, 3), (QStringList{u"1"_s, u"2"_s, u""_s}));
    h.click(u'C'); // no candidates: the slots are cleared
    QCOMPARE(h.slotTexts().join(QString()), QString());

    // Numbers that are not a row's No, and a row whose code is not valid, show grey.
    h.editor.SlotChanged(0, u"07"_s);
    h.editor.SlotChanged(1, u"4"_s);
    h.editor.SlotChanged(2, u"3"_s);
    QVERIFY(h.view.slotGlyphs[0].isEmpty() && h.view.slotGlyphs[1].isEmpty());
    // Slot 2 holds "3", the row for code 0252.
    QCOMPARE(h.view.slotGlyphs[2], u"ɒ"_s);
}

void TestCandidateEditor::registerStoresCodes() {
    Harness h;
    h.open();
    h.click(u'C');
    // The slots map 3, 99, 4 and 1 to 0252, empty, empty and 0250. The written row keeps the slot
    // positions, gaps included: "C",0252,,,0250 followed by five empty fields.
    h.editor.SlotChanged(0, u"3"_s);
    h.editor.SlotChanged(1, u"99"_s); // names no row: an empty field
    h.editor.SlotChanged(2, u"4"_s);  // a row whose code is not valid: an empty field
    h.editor.SlotChanged(3, u"1"_s);
    h.editor.Register();
    QVERIFY(h.view.modified);
    // After registering, C is both bold and still selected.
    QVERIFY(h.view.keys[size_t(KeyIndex(u'C'))].bold && h.view.keys[size_t(KeyIndex(u'C'))].selected);
    h.editor.CEOverWrite();
    QVERIFY(FileLines(h.path(u"CandTest.csv"_s)).contains(u"\"C\",0252,,,0250,,,,,"_s));
}

void TestCandidateEditor::registerWithNineEmptySlots() {
    Harness h;
    h.open();
    h.click(u'A');
    for (int k = 0; k < CandidateSlotCount; ++k)
        h.editor.SlotChanged(k, QString());
    h.editor.Register();
    const TriggerKeyLook &a = h.view.keys[size_t(KeyIndex(u'A'))];
    // The key loses its bold because the row is now empty, but it stays selected.
    QVERIFY(!a.bold && a.selected);
    const auto row = std::find_if(h.editor.grid().begin(), h.editor.grid().end(),
                                  [](const CandidateRow &r) { return r.key == u"A"; });
    QVERIFY(row != h.editor.grid().end()); // the row stays, empty
    QVERIFY(!row->hasCandidates());
    // false answers the restart question that follows the write, so the editor is not closed.
    h.platform.yesNoAnswers = {false};
    h.editor.CEOverWrite();
    const QStringList lines = FileLines(h.path(u"CandTest.csv"_s));
    // Only rows with candidates are written: the empty A row leaves no line, while the header
    // stays first.
    QVERIFY(!lines.join(u'|').contains(u"\"A\""_s));
    QCOMPARE(lines.first(), u"\"DBTest.csv\",Alphabet_Upper"_s);
}

void TestCandidateEditor::doubleQuoteKey() {
    Harness h;
    // The file is replaced with a lower-case header and no rows before opening, so no key starts
    // bold.
    QVERIFY(writeBytes(h.path(u"CandTest.csv"_s), "\"DBTest.csv\",Alphabet_Lower\r\n"));
    h.open();
    QVERIFY(!h.view.keys[size_t(KeyIndex(u'"'))].bold);
    h.click(u'"');
    h.editor.SlotChanged(0, u"2"_s);
    h.editor.Register();
    QVERIFY(h.view.keys[size_t(KeyIndex(u'"'))].bold);
    h.editor.CEOverWrite();
    QCOMPARE(FileLines(h.path(u"CandTest.csv"_s)),
             (QStringList{u"\"DBTest.csv\",Alphabet_Lower"_s, u"\"0022\",0251,,,,,,,,"_s}));
}

void TestCandidateEditor::jump_data() {
    QTest::addColumn<int>("focused");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("row");
    // A slot's text is a 1-based row number; the expected row is 0-based, so "3" gives row 2.
    QTest::newRow("row 3") << 2 << u"3"_s << 2;
    // "4" is the last of the four symbol rows, so the expected row is 3.
    QTest::newRow("last row") << 0 << u"4"_s << 3;
    // Expecting -1, the fake's initial value, means Jump focuses no row.
    QTest::newRow("zero") << 0 << u"0"_s << -1;
    QTest::newRow("past the end") << 0 << u"5"_s << -1;
    // The text still goes into slot 0 through qMax, but the view reports no focused slot, so
    // nothing is reached.
    QTest::newRow("no slot focused") << -1 << u"1"_s << -1;
}

void TestCandidateEditor::jump() {
    QFETCH(int, focused);
    QFETCH(QString, text);
    QFETCH(int, row);
    Harness h;
    h.open();
    h.editor.SlotChanged(qMax(focused, 0), text);
    h.view.focused = focused;
    h.editor.Jump();
    QCOMPARE(h.view.focusedRow, row);
}

void TestCandidateEditor::writesAskToRestart() {
    Harness h;
    h.open();
    h.click(u'Z');
    h.editor.SlotChanged(0, u"1"_s);
    h.editor.Register();
    h.platform.yesNoAnswers = {false};
    // Overwriting asks whether to quit now so the result takes effect; answering no keeps the
    // editor open and clears the modified mark.
    h.editor.CEOverWrite();
    QCOMPARE(
        h.platform.questions.last(),
        u"候補ファイルを保存しました。結果を本体に反映させるには再起動する必要があります。\r\n今一旦終了しますか？"_s);
    QVERIFY(!h.editor.modified() && !h.editor.restartRequested());

    // The save name is given without an extension, and the file is saved as CandCopy.csv.
    h.platform.saveFileAnswers.push_back(h.path(u"CandCopy"_s));
    h.platform.yesNoAnswers = {true};
    h.editor.CESave();
    QCOMPARE(h.editor.file().fileName, u"CandCopy.csv"_s);
    QCOMPARE(h.view.status[1], u"候補File：\"CandCopy.csv\""_s);
    QVERIFY(FileLines(h.path(u"CandCopy.csv"_s)).contains(u"\"Z\",0250,,,,,,,,"_s));
    // Answering yes after a save both marks a restart and asks the view to close the editor
    // exactly once.
    QVERIFY(h.editor.restartRequested());
    QCOMPARE(h.view.closeRequests, 1);
}

void TestCandidateEditor::modeSwitchUpperToLower() {
    Harness h;
    h.open();
    // The padded database name is accepted as DBTest.csv, and mode 0 is the lower-case entry.
    h.editor.Reload(u"  DBTest.csv "_s, 0);
    // A reload reports with a single message and asks no restart question, unlike an overwrite.
    QCOMPARE(h.platform.messages.size(), 1);
    QCOMPARE(h.platform.messages.first().text, u"候補ファイルのプロパティを変更し再読み込みしました。"_s);
    QVERIFY(h.platform.questions.isEmpty()); // no restart question here
    QCOMPARE(h.view.layout, TriggerKeyLayout::Lower);
    QCOMPARE(h.view.modeEntry, 0);
    // The upper-case rows A and B were mapped to a and b; the shifted keys '"' and '?' stay,
    // listed in keyboard order.
    QCOMPARE(h.view.boldKeys(), u"\"?ab"_s);
    QCOMPARE(h.editor.file().mode, AlphabetLowerText);
    const QStringList lines = FileLines(h.path(u"CandTest.csv"_s));
    // The reload rewrites the file's header with the new mode.
    QCOMPARE(lines.first(), u"\"DBTest.csv\",Alphabet_Lower"_s);
    // The file as written still holds the upper-case rows; they moved to a and b on reading it back.
    h.editor.CEOverWrite();
    const QStringList again = FileLines(h.path(u"CandTest.csv"_s));
    QVERIFY(again.contains(u"\"a\",0250,0251,,,,,,,"_s));
    QVERIFY(again.contains(u"\"b\",0252,,,,,,,,"_s));
    QVERIFY(!again.join(u'|').contains(u"\"A\""_s));
}

void TestCandidateEditor::pairedDatabaseQuestion() {
    Harness h;
    QVERIFY(writeBytes(h.path(u"DBOther.csv"_s), "\"その他\",\"GulimChe\"\r\n0,\"0041\",\"A\",\"\",\"0\",\"\"\r\n"));
    h.platform.openFileAnswers.push_back(h.path(u"DBOther.csv"_s));
    // DB2Open loads a different database first, so opening the candidate file finds a mismatch
    // with its paired name.
    h.editor.DB2Open();
    QCOMPARE(h.editor.databaseName(), u"DBOther.csv"_s);
    // Answering no keeps DBOther loaded while the candidate file still opens.
    h.platform.yesNoAnswers = {false};
    h.open();
    QCOMPARE(h.platform.questions.size(), 1);
    QCOMPARE(
        h.platform.questions.first(),
        u"すでに\"DBOther.csv\"が記号DBにロードされていますが、この候補ファイルに設定されれている記号DBファイルは\"DBTest.csv\"です。ロードしますか？"_s);
    QCOMPARE(h.editor.databaseName(), u"DBOther.csv"_s);
    // The slots look codes up in whichever database is loaded, not in the paired one.
    h.click(u'A'); // 0250 is not in DBOther: the slots stay empty
    QCOMPARE(h.slotTexts().join(QString()), QString());

    // This time the answer is yes, so the paired DBTest is loaded again.
    h.platform.yesNoAnswers = {true};
    h.open();
    QCOMPARE(h.editor.databaseName(), u"DBTest.csv"_s);
    QCOMPARE(h.editor.model().symbolCount(), 4);
    // A paired database that is not in the table folder: nothing is asked, the loaded one stays.
    QVERIFY(writeBytes(h.path(u"CandGone.csv"_s), "\"DBGone.csv\",Alphabet_Lower\r\n"));
    h.open(u"CandGone.csv"_s);
    // The count stays at 2: a paired database missing from the table folder raises no question.
    QCOMPARE(h.platform.questions.size(), 2);
    QCOMPARE(h.editor.databaseName(), u"DBTest.csv"_s);
}

void TestCandidateEditor::unsavedQuestions() {
    Harness h;
    h.open();
    // With nothing modified, DB2Exit returns true without asking.
    QVERIFY(h.editor.DB2Exit());
    h.click(u'A');
    // Clicking A fills its slots from the file, and registering them marks the file modified even
    // though the codes are unchanged.
    h.editor.Register();
    QVERIFY(h.editor.modified());

    h.platform.yesNoAnswers = {false};
    h.editor.CEClose();
    QCOMPARE(
        h.platform.questions.last(),
        u"　候補が変更されましたが、まだ保存されていません。ファイルを保存せずに候補ファイルを閉じてもよろしいですか？\r\n\r\n　保存する場合は「いいえ」の後、「上書」ボタンを押して下さい。"_s);
    // Answering no to the close question keeps the file open.
    QVERIFY(h.editor.fileOpen());
    // Opening another file asks the same question first.
    h.platform.yesNoAnswers = {false};
    h.platform.openFileAnswers.push_back(h.path(u"CandTest.csv"_s));
    h.editor.CEOpen();
    QCOMPARE(h.platform.questions.size(), 2);
    // The open-file answer is still queued: refusing the question stops CEOpen before any dialog
    // is shown.
    QCOMPARE(h.platform.openFileAnswers.size(), size_t(1));
    // Cleared so the unused answer cannot leak into a later open.
    h.platform.openFileAnswers.clear();

    h.platform.yesNoAnswers = {true};
    h.editor.CEClose();
    QVERIFY(!h.editor.fileOpen());
    QCOMPARE(h.view.buttons.CEClose, false);
    // Closing the file disables the trigger keys again.
    QVERIFY(!h.view.keys[size_t(KeyIndex(u'A'))].enabled);
    // The mark survives closing the file: closing the editor asks again.
    h.platform.yesNoAnswers = {false};
    // The modified mark outlives the closed file, so exiting asks its own question, and a no
    // answer makes DB2Exit return false.
    QVERIFY(!h.editor.DB2Exit());
    QCOMPARE(
        h.platform.questions.last(),
        u"　候補が変更されましたが、まだ保存されていません。ファイルを保存せずに候補エディタを終了してもよろしいですか？\r\n\r\n　保存する場合は「いいえ」の後、「上書」ボタンを押して下さい。"_s);
    h.platform.yesNoAnswers = {true};
    QVERIFY(h.editor.DB2Exit());
}

void TestCandidateEditor::fileOutsideTableFolderOpensNothing() {
    Harness h;
    // The file sits in the temporary root, not in the Tbl table folder, so it is refused.
    h.platform.openFileAnswers.push_back(h.dir.filePath(u"CandElsewhere.csv"_s));
    h.editor.CEOpen();
    QVERIFY(!h.editor.fileOpen());
    QVERIFY(!h.view.buttons.CESave && !h.view.buttons.CEOverWrite);
}

void TestCandidateEditor::systemTablesDisableWrites() {
    Harness h;
    h.settings.SysTblFlg = true;
    // Start runs a second time so the system-table flag set after construction takes effect on the
    // buttons.
    h.editor.Start();
    QVERIFY(!h.view.buttons.CENew && !h.view.buttons.Reload);
    h.open();
    QVERIFY(!h.view.buttons.CEOverWrite && !h.view.buttons.CESave);
    QVERIFY(h.view.buttons.CEClose && h.view.buttons.Jump);
    h.click(u'A');
    h.editor.Register();
    // None of these writing calls has any effect: the file keeps its original header and no
    // new-file dialog runs.
    h.editor.CEOverWrite();
    h.editor.Reload(u"DBTest.csv"_s, 0);
    h.editor.CENew();
    QCOMPARE(FileLines(h.path(u"CandTest.csv"_s)).first(), u"\"DBTest.csv\",Alphabet_Upper"_s);
    QCOMPARE(h.view.newDialogRuns, 0);
}

void TestCandidateEditor::newFileName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("warning");
    QTest::newRow("upper-case extension") << u"CandX.CSV"_s << u"拡張子は\"csv\"でなくてはなりません。"_s;
    QTest::newRow("lower-case prefix") << u"candX.csv"_s << u"ﾌｧｲﾙ名の最初の4文字は\"Cand\"でなくてはなりません。"_s;
    // The name is not trimmed before the check, so a leading blank breaks the "Cand" prefix.
    QTest::newRow("leading blank") << u" CandX.csv"_s << u"ﾌｧｲﾙ名の最初の4文字は\"Cand\"でなくてはなりません。"_s;
    QTest::newRow("existing") << u"CandTest.csv"_s << u"同名のﾌｧｲﾙが存在します。別の名前をつけて下さい。"_s;
    // This name has a valid prefix and extension, so only the separator check refuses it.
    QTest::newRow("folder part") << u"Cand\\..\\x.csv"_s << u"ﾌｧｲﾙ名に「/」や「\\」は使えません。"_s;
    QTest::newRow("fine") << u"CandNew.csv"_s << QString();
}

void TestCandidateEditor::newFileName() {
    QFETCH(QString, name);
    QFETCH(QString, warning);
    Harness h;
    // Readiness depends on the database name here: a blank one refuses every name, and DBTest.csv
    // accepts every name.
    QVERIFY(!NewCandidateFileReady(u" "_s, name));
    QVERIFY(NewCandidateFileReady(u"DBTest.csv"_s, name));
    h.platform.yesNoAnswers = {true};
    const NewFileOutcome outcome =
        CreateCandidateFile(h.platform, h.folders.ActiveTableFolder, name, u" DBTest.csv "_s, 1);
    if (!warning.isEmpty()) {
        QCOMPARE(outcome, NewFileOutcome::Refused);
        QCOMPARE(h.platform.messages.size(), 1);
        QCOMPARE(h.platform.messages.first().text, warning);
        return;
    }
    // The queued yes answers the question about opening the new file, which gives CreatedOpen.
    QCOMPARE(outcome, NewFileOutcome::CreatedOpen);
    QCOMPARE(h.platform.questions,
             QStringList{u"空の候補ファイル\"CandNew.csv\"を生成しました。候補エディタで読み込みますか？"_s});
    QCOMPARE(FileLines(h.path(name)), QStringList{u"\"DBTest.csv\",Alphabet_Upper"_s});
    h.editor.OpenNewFile(name);
    QVERIFY(h.editor.fileOpen());
    // A new file holds only its header, so no key is bold.
    QCOMPARE(h.view.boldKeys(), QString());
    QCOMPARE(h.view.layout, TriggerKeyLayout::Upper);
}

// No QApplication with a display is needed, because every view is a fake.
QTEST_GUILESS_MAIN(TestCandidateEditor)
#include "tst_candidateeditor.moc"
