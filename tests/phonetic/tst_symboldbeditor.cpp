// The symbol database editor without its window: where "追加" and "挿入" put rows, deleting and renumbering, the
// code check, the writes with the restart question, the system-table rule, the question about unsaved changes
// and the new-database dialog's name rules.

#include "core/DataFolders.h"
#include "core/Settings.h"
#include "core/TextCodec.h"
#include "phonetic/SymbolDbEditor.h"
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

// Rows of the groups named by letters ("AABE": two rows of group A = 0, one of B = 1, one of E = 4).
QList<SymbolRow> rowsOfGroups(const QString &letters) {
    QList<SymbolRow> rows;
    for (QChar c : letters) {
        SymbolRow row;
        // Only groupId is set, as the letter's offset from 'A'; every other field keeps its
        // default.
        row.groupId = c.unicode() - u'A';
        rows.append(row);
    }
    return rows;
}

// Rows in groups A (0250, 0251), B (0252) and E (0254), the fixed groups A to E.
const QByteArray kDatabase = "\"発音記号\",\"Segoe UI\"\r\n"
                             "Group,0,\"Aのグループ\"\r\nGroup,1,\"Bのグループ\"\r\nGroup,2,\"Cのグループ\"\r\n"
                             "Group,3,\"Dのグループ\"\r\nGroup,4,\"Eのグループ\"\r\n"
                             "0,\"0250\",\"turned a\",\"a\",\"0\",\"\"\r\n"
                             "0,\"0251\",\"alpha\",\"アルファ\",\"0\",\"\"\r\n"
                             "1,\"0252\",\"turned alpha\",\"b\",\"1\",\"注意\"\r\n"
                             "4,\"0254\",\"open o\",\"オ\",\"0\",\"\"\r\n";

// TableHome provides platform, settings, folders, dir and path(). view is declared before editor
// because members are built in declaration order and the editor is given the view.
struct Harness : TableHome {
    FakeSymbolDbView view;
    SymbolDbEditor editor{platform, settings, folders, view};

    // The database is written into the table folder under the given name, then Reset puts the
    // editor into its starting state. An empty byte array writes nothing.
    explicit Harness(const QByteArray &database = kDatabase, const QString &name = u"DBTest.csv"_s) {
        if (!database.isEmpty())
            QVERIFY(writeBytes(path(name), database));
        editor.Reset();
    }
    // The file dialog's answer is queued first, and DBOpen takes it.
    void open(const QString &name = u"DBTest.csv"_s) {
        platform.openFileAnswers.push_back(path(name));
        editor.DBOpen();
    }
    // The codes are read from the model in row order, without the group header lines.
    QStringList codes() const {
        QStringList out;
        for (int i = 0; i < editor.model().symbolCount(); ++i)
            out << editor.model().symbol(i).code;
        return out;
    }
    // The renumbered No values are read in row order.
    QList<int> numbers() const {
        QList<int> out;
        for (int i = 0; i < editor.model().symbolCount(); ++i)
            out << editor.model().symbol(i).No;
        return out;
    }
};

} // namespace

// The editor is driven through its slots, and the test checks what it shows on FakeSymbolDbView
// and what it asks or reports through the fake platform.
class TestSymbolDbEditor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void addPosition_data();
    void addPosition();
    void addToEmptyGroupGoesBeforeNextGroup();
    void insertAndDeleteRenumber();
    void codeCheck_data();
    void codeCheck();
    void duplicateShownWhenRowIsSelected();
    void openAndResetStates();
    void groupChoiceClearsPanel();
    void groupsFoundById();
    void writesAskToRestart();
    void saveAsAddsExtensionAndShowsFolder();
    void overwriteOfMissingFileWarns();
    void failedWriteKeepsChanges();
    void systemTablesDisableWrites();
    void unsavedChangesAreAskedAbout();
    void newDatabaseName_data();
    void newDatabaseName();
    void newDatabaseWritesGroups();
};

// Each case gives the groups as letters, the selected row (-1 for none), the chosen group and the
// expected insertion index.
void TestSymbolDbEditor::addPosition_data() {
    QTest::addColumn<QString>("groups");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("expected");
    QTest::newRow("empty list") << u""_s << -1 << 2 << 0;
    // AABBE with group B: the index after the last B, which is 4.
    QTest::newRow("after the group's last row") << u"AABBE"_s << -1 << 1 << 4;
    // C has no rows, so the row goes before the first row of a later group (E at 4).
    QTest::newRow("empty group C before E") << u"AABBE"_s << -1 << 2 << 4;
    QTest::newRow("empty group D before E") << u"AABBE"_s << -1 << 3 << 4;
    // No group after 5 has rows, so the row goes at the end (5).
    QTest::newRow("no following group: end") << u"AABBE"_s << -1 << 5 << 5;
    QTest::newRow("group before all rows") << u"BBE"_s << -1 << 0 << 0;
    // With a selection the chosen group is ignored, and the row goes after the selected row's
    // group A, at index 2.
    QTest::newRow("selected row: after its group") << u"AABBE"_s << 0 << 4 << 2;
    QTest::newRow("selected last row of its group") << u"AABBE"_s << 3 << 0 << 4;
    // In ABA the selected A's group appears again at index 2, so the row goes after that one, at
    // index 3.
    QTest::newRow("selected: its group again further down") << u"ABA"_s << 0 << 1 << 3;
    QTest::newRow("selected: not an earlier row of the group") << u"ABA"_s << 2 << 1 << 3;
}

void TestSymbolDbEditor::addPosition() {
    QFETCH(QString, groups);
    QFETCH(int, selected);
    QFETCH(int, group);
    QFETCH(int, expected);
    // AddRowPosition is a pure function of the rows, the selected index and the group, with no
    // editor state.
    QCOMPARE(AddRowPosition(rowsOfGroups(groups), selected, group), expected);
}

void TestSymbolDbEditor::addToEmptyGroupGoesBeforeNextGroup() {
    Harness h;
    h.open();
    // With no group chosen after opening, 追加 is off.
    QVERIFY(!h.view.buttons.DBAdd);
    h.editor.GroupChosen(2); // Cのグループ, no rows yet
    QVERIFY(h.view.buttons.DBAdd);
    h.editor.DBAdd();
    // The new row has no code and lands between group B and group E.
    QCOMPARE(h.codes(), (QStringList{u"0250"_s, u"0251"_s, u"0252"_s, u""_s, u"0254"_s}));
    const SymbolRow &row = h.editor.model().symbol(3);
    QCOMPARE(row.groupId, 2);
    QCOMPARE(row.kind, u"0"_s);
    // Numbers are recomputed from 1 after the insertion.
    QCOMPARE(h.numbers(), (QList<int>{1, 2, 3, 4, 5}));
    QCOMPARE(h.editor.selectedRow(), 3);
    QCOMPARE(h.view.selectedRow, 3);
    // The panel shows the 1-based number, so index 3 appears as "4".
    QCOMPARE(h.view.panel.no, u"4"_s);
    QCOMPARE(h.view.panel.groupEntry, 2);
    // The code field is asked for focus once so that typing can start.
    QCOMPARE(h.view.codeFocusRequests, 1);
    QVERIFY(h.view.rowFieldsEnabled);
    QVERIFY(h.view.buttons.DBDelete && h.view.buttons.DBInsert);
    QVERIFY(h.editor.modified());
    // A new header line for group C sits above the new row.
    const SymbolRowsModel &m = h.editor.model();
    // In the model a header line has no symbol (-1), its text is the group name, and its subtitle
    // is the group id as text.
    QCOMPARE(m.symbolAtLine(m.lineOfSymbol(3) - 1), -1);
    QCOMPARE(m.data(m.index(m.lineOfSymbol(3) - 1, 0)).toString(), u"Cのグループ"_s);
    QCOMPARE(m.data(m.index(m.lineOfSymbol(3) - 1, 0), SymbolRowsModel::GroupSubtitleRole).toString(), u"2"_s);
}

void TestSymbolDbEditor::insertAndDeleteRenumber() {
    Harness h;
    h.open();
    // Row 1 is 0251 in group A, and 挿入 puts the empty row before it in the same group.
    h.editor.RowClicked(1);
    h.editor.DBInsert();
    QCOMPARE(h.codes(), (QStringList{u"0250"_s, u""_s, u"0251"_s, u"0252"_s, u"0254"_s}));
    QCOMPARE(h.editor.model().symbol(1).groupId, 0);
    QCOMPARE(h.numbers(), (QList<int>{1, 2, 3, 4, 5}));
    QCOMPARE(h.editor.selectedRow(), 1);
    QCOMPARE(h.view.panel.no, u"2"_s);

    h.editor.RowClicked(3); // 0252
    // Answering No to the delete question leaves the rows as they are.
    h.platform.yesNoAnswers = {false};
    h.editor.DBDelete();
    // The question shows the row's current number, 4 after the insertion, with its names.
    QCOMPARE(
        h.platform.questions.last(),
        u"■番　号：　4\r\n■日本語名：　「b」　　\r\n■英語名：　\"turned alpha\" \r\nを削除しますがよろしいですか？"_s);
    QCOMPARE(h.editor.model().symbolCount(), 5);

    h.platform.yesNoAnswers = {true};
    h.editor.DBDelete();
    QCOMPARE(h.codes(), (QStringList{u"0250"_s, u""_s, u"0251"_s, u"0254"_s}));
    QCOMPARE(h.numbers(), (QList<int>{1, 2, 3, 4}));
    // Nothing is selected now: the panel is empty, only "追加" to the deleted row's group remains.
    QCOMPARE(h.editor.selectedRow(), -1);
    QCOMPARE(h.view.selectedRow, -1);
    QVERIFY(!h.view.buttons.DBDelete && !h.view.buttons.DBInsert && h.view.buttons.DBAdd);
    // The group entry stays on the deleted row's group B, so 追加 targets it.
    QCOMPARE(h.editor.groupEntry(), 1);
    // The header of group B went with its only row.
    QCOMPARE(h.editor.model().headerLines().size(), 2);
}

// A typed code is taken only when it is exactly four upper-case hex digits after trimming.
// Otherwise the row keeps 0254 and the preview turns grey.
void TestSymbolDbEditor::codeCheck_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("code");  // the row's code afterwards
    QTest::addColumn<QString>("glyph"); // the preview, empty for grey
    QTest::addColumn<QString>("warning");
    QTest::newRow("three digits") << u"025"_s << u"0254"_s << u""_s << u""_s;
    QTest::newRow("fourth digit") << u"0255"_s << u"0255"_s << u"ɕ"_s << u""_s;
    QTest::newRow("lower case") << u"025a"_s << u"0254"_s << u""_s << u""_s;
    QTest::newRow("blanks trimmed") << u" 0256 "_s << u"0256"_s << u"ɖ"_s << u""_s;
    QTest::newRow("its own code") << u"0254"_s << u"0254"_s << u"ɔ"_s << u""_s;
    // A code already used by another row is shown in the preview and warned about, but the row
    // keeps 0254.
    QTest::newRow("another row's code") << u"0251"_s << u"0254"_s << u"ɑ"_s
                                        << u"すでに\" 0251 \"は、No:2に登録されています。"_s;
}

void TestSymbolDbEditor::codeCheck() {
    QFETCH(QString, typed);
    QFETCH(QString, code);
    QFETCH(QString, glyph);
    QFETCH(QString, warning);
    Harness h;
    h.open();
    h.editor.RowClicked(3); // 0254
    QCOMPARE(h.view.glyph, u"ɔ"_s);
    QVERIFY(h.platform.messages.isEmpty());
    h.editor.CodeChanged(typed);
    QCOMPARE(h.editor.model().symbol(3).code, code);
    QCOMPARE(h.view.glyph, glyph);
    if (!glyph.isEmpty())
        QCOMPARE(h.view.glyphFont.family, u"Segoe UI"_s);
    QCOMPARE(h.platform.messages.size(), warning.isEmpty() ? 0 : 1);
    if (!warning.isEmpty())
        QCOMPARE(h.platform.messages.first().text, warning);
    // Only a code that actually changed marks the database as modified.
    QCOMPARE(h.editor.modified(), code != u"0254");
}

void TestSymbolDbEditor::duplicateShownWhenRowIsSelected() {
    // A fifth row in group E reuses 0250, which row 0 already has.
    Harness h(QByteArray(kDatabase).append("4,\"0250\",\"again\",\"\",\"0\",\"\"\r\n"));
    h.open();
    h.editor.RowClicked(0); // the first row with 0250: no warning
    QVERIFY(h.platform.messages.isEmpty());
    h.editor.RowClicked(4); // the later one: warned at once
    QCOMPARE(h.platform.messages.size(), 1);
    QCOMPARE(h.platform.messages.first().text, u"すでに\" 0250 \"は、No:1に登録されています。"_s);
    // Without a selected row, typing a code changes nothing.
    h.editor.GroupChosen(0);
    h.editor.CodeChanged(u"0300"_s);
    QVERIFY(!h.editor.modified());
}

void TestSymbolDbEditor::openAndResetStates() {
    // A database without header takes the script and font its name stands for.
    Harness h("Group,0,\"Aのグループ\"\r\n0,\"0250\",\"turned a\",\"\",\"0\",\"\"\r\n", u"DBPhonet.csv"_s);
    // After Reset only 新規 is on.
    SymbolDbButtons before;
    before.DBNew = true;
    QCOMPARE(h.view.buttons, before);
    QVERIFY(!h.view.rowFieldsEnabled && !h.view.groupEnabled);
    // Before anything is opened, the empty model's database has GulimChe and charset 129.
    QCOMPARE(h.editor.model().database().font, u"GulimChe"_s);
    QCOMPARE(h.editor.model().database().charset, 129);

    // Opening fills the script and font from the name's defaults, because the file has no header.
    h.open(u"DBPhonet.csv"_s);
    SymbolDbButtons opened = before;
    // Once a file is loaded, 上書き and 保存 are added.
    opened.DBOverWrite = opened.DBSave = true;
    QCOMPARE(h.view.buttons, opened);
    QCOMPARE(h.view.groupNames, QStringList{u"Aのグループ"_s});
    QVERIFY(h.view.groupEnabled);
    // No group is chosen right after opening.
    QCOMPARE(h.view.groupEntry, -1);
    QCOMPARE(h.view.status[0], u"\"DBPhonet.csv\""_s);
    QCOMPARE(h.view.script, u"発音記号"_s);
    QCOMPARE(h.view.font, u"Segoe UI"_s);
    QCOMPARE(h.editor.path(), h.path(u"DBPhonet.csv"_s));

    // A file picked elsewhere is looked up by name in the table folder; absent there, nothing is loaded.
    h.platform.openFileAnswers.push_back(h.dir.filePath(u"DBElsewhere.csv"_s));
    h.editor.DBOpen();
    // Everything returns to the state after Reset, with no rows and no path.
    QCOMPARE(h.view.buttons, before);
    QCOMPARE(h.editor.model().symbolCount(), 0);
    QVERIFY(h.editor.path().isEmpty());
}

void TestSymbolDbEditor::groupChoiceClearsPanel() {
    Harness h;
    h.open();
    // Row 2 is 0252, whose kind is 1.
    h.editor.RowClicked(2);
    QCOMPARE(h.view.panel.japaneseName, u"b"_s);
    QCOMPARE(h.view.kindEntry, 1);
    QVERIFY(h.view.kindEnabled && h.view.rowFieldsEnabled);
    h.editor.GroupChosen(4);
    QCOMPARE(h.editor.selectedRow(), -1);
    QCOMPARE(h.view.selectedRow, -1);
    // Only the group entry (4) stays set, and the kind entry goes back to -1.
    QCOMPARE(h.view.panel, (SymbolPanel{{}, {}, {}, {}, {}, 4, -1}));
    QVERIFY(!h.view.rowFieldsEnabled && !h.view.kindEnabled);
    QVERIFY(h.view.glyph.isEmpty());
    QVERIFY(!h.view.buttons.DBDelete && !h.view.buttons.DBInsert && h.view.buttons.DBAdd);
    // Editing the fields without a row changes nothing.
    h.editor.EnglishChanged(u"x"_s);
    QVERIFY(!h.editor.modified());
    // The group of the next row, not a move of the row.
    QCOMPARE(h.editor.model().symbol(2).groupId, 1);
}

void TestSymbolDbEditor::groupsFoundById() {
    // Group ids that are not their positions: the selector still shows and assigns the right group.
    Harness h("\"その他\",\"GulimChe\"\r\nGroup,10,\"十\"\r\nGroup,20,\"二十\"\r\n"
              "20,\"0041\",\"A\",\"\",\"0\",\"\"\r\n");
    h.open();
    h.editor.RowClicked(0);
    // The row's group 20 is the second Group line, so the selector shows entry 1.
    QCOMPARE(h.view.groupEntry, 1);
    h.editor.GroupChosen(0);
    // Entry 0 means id 10. Group 10 has no rows and group 20's rows start at index 0, so the new
    // row takes index 0 and pushes 0041 to 1.
    h.editor.DBAdd();
    QCOMPARE(h.editor.model().symbol(0).groupId, 10);
    QCOMPARE(h.editor.model().symbol(1).code, u"0041"_s);
}

void TestSymbolDbEditor::writesAskToRestart() {
    Harness h;
    h.open();
    h.editor.RowClicked(0);
    // Quotes and a comma in the value test the quoting of the overwrite.
    h.editor.EnglishChanged(u"turned a, \"quoted\""_s);
    h.editor.KindChosen(2);
    QVERIFY(h.view.modified);

    // After a write the restart question is asked, and No only keeps the editor open.
    h.platform.yesNoAnswers = {false};
    h.editor.DBOverWrite();
    QCOMPARE(
        h.platform.questions.last(),
        u"記号DBファイルを保存しました。結果を本体に反映させるには再起動する必要があります。\r\n今、一旦終了しますか？"_s);
    QVERIFY(!h.editor.modified() && !h.view.modified);
    QVERIFY(!h.editor.restartRequested());
    QCOMPARE(h.view.closeRequests, 0);
    // The file is read back from the table folder to see that the edits and all five groups were
    // written.
    const std::optional<SymbolDatabase> back = ReadSymbolDatabase(h.folders.ActiveTableFolder, u"DBTest.csv"_s);
    QVERIFY(back);
    QCOMPARE(back->rows.first().englishName, u"turned a, \"quoted\""_s);
    QCOMPARE(back->rows.first().kind, u"2"_s);
    QCOMPARE(back->groups.size(), 5);

    // Yes marks the restart and asks the view to close once.
    h.platform.yesNoAnswers = {true};
    h.editor.DBOverWrite();
    QVERIFY(h.editor.restartRequested());
    QCOMPARE(h.view.closeRequests, 1);
}

void TestSymbolDbEditor::saveAsAddsExtensionAndShowsFolder() {
    Harness h;
    h.open();
    h.editor.GroupChosen(0);
    h.editor.DBAdd(); // a row without a code is not written
    // The name is given without an extension, and the editor appends ".csv".
    h.platform.saveFileAnswers.push_back(h.path(u"DBCopy"_s));
    h.editor.DBSave();
    QCOMPARE(h.editor.path(), h.path(u"DBCopy.csv"_s));
    QCOMPARE(h.view.status[0], u"\"DBCopy.csv\""_s);
    QCOMPARE(h.view.status[1], QDir::toNativeSeparators(h.folders.ActiveTableFolder));
    const QStringList lines = FileLines(h.path(u"DBCopy.csv"_s));
    // One header line, five groups and four rows: the new row without a code is left out.
    QCOMPARE(lines.size(), 1 + 5 + 4);
    QCOMPARE(lines.first(), u"\"発音記号\",\"Segoe UI\""_s);
    // The only question so far is the restart question after the save.
    QCOMPARE(h.platform.questions.size(), 1);
    // Cancelling the dialog writes nothing.
    h.editor.DBSave();
    QCOMPARE(h.platform.questions.size(), 1);
}

void TestSymbolDbEditor::overwriteOfMissingFileWarns() {
    Harness h;
    h.open();
    // The file is removed after opening, so the overwrite finds nothing to replace.
    QFile::remove(h.path(u"DBTest.csv"_s));
    h.editor.DBOverWrite();
    QCOMPARE(h.platform.messages.size(), 1);
    QCOMPARE(h.platform.messages.first().text, u"\"%1\"が見つかりません。"_s.arg(h.path(u"DBTest.csv"_s)));
    // Nothing is asked about restarting because nothing was written.
    QVERIFY(h.platform.questions.isEmpty());
}

void TestSymbolDbEditor::failedWriteKeepsChanges() {
    Harness h;
    h.open();
    h.editor.RowClicked(0);
    h.editor.NoteChanged(u"注"_s);
    // The folder "missing" does not exist, so the write fails.
    h.platform.saveFileAnswers.push_back(h.dir.filePath(u"missing/DBX.csv"_s));
    h.editor.DBSave();
    QCOMPARE(h.platform.messages.size(), 1);
    QVERIFY(h.platform.messages.first().text.startsWith(u"ファイル \"DBX.csv\" を保存できませんでした。"_s));
    QVERIFY(h.platform.questions.isEmpty());
    // The failed save leaves the changes marked as unsaved.
    QVERIFY(h.editor.modified());
}

void TestSymbolDbEditor::systemTablesDisableWrites() {
    Harness h;
    // SysTblFlg is set before Reset so that the buttons reflect it from the start.
    h.settings.SysTblFlg = true;
    h.editor.Reset();
    QVERIFY(!h.view.buttons.DBNew);
    h.open();
    QVERIFY(!h.view.buttons.DBOverWrite && !h.view.buttons.DBSave && !h.view.buttons.DBNew);
    // Loading still works and all four rows are shown.
    QCOMPARE(h.editor.model().symbolCount(), 4);
    // The file's bytes before the edits, to compare after every write attempt.
    const QByteArray before = [&] {
        QFile f(h.path(u"DBTest.csv"_s));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    h.editor.RowClicked(0);
    h.editor.NoteChanged(u"changed"_s);
    h.editor.DBOverWrite();
    h.editor.DBSave();
    h.editor.DBNew();
    // 新規 does not even open its dialog.
    QCOMPARE(h.view.newDialogRuns, 0);
    QFile f(h.path(u"DBTest.csv"_s));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), before);
    // The question before closing does not point to buttons that are off.
    h.editor.DBExit();
    QVERIFY(!h.platform.questions.last().contains(u"上書"_s));
}

void TestSymbolDbEditor::unsavedChangesAreAskedAbout() {
    Harness h;
    h.open();
    // Without changes DBExit allows closing and asks nothing.
    QVERIFY(h.editor.DBExit());
    QVERIFY(h.platform.questions.isEmpty());

    h.editor.RowClicked(1);
    h.editor.JapaneseChanged(u"アルファ２"_s);
    h.platform.yesNoAnswers = {false};
    // No to the unsaved-changes question keeps the editor open.
    QVERIFY(!h.editor.DBExit());
    QVERIFY(h.platform.questions.last().contains(u"保存せずに記号データベースを終了してもよろしいですか？"_s));
    h.platform.yesNoAnswers = {true};
    QVERIFY(h.editor.DBExit());

    // "開く" asks before dropping the changes; いいえ keeps everything as it is.
    h.platform.yesNoAnswers = {false};
    h.platform.openFileAnswers.push_back(h.path(u"DBTest.csv"_s));
    h.editor.DBOpen();
    QCOMPARE(h.editor.model().symbol(1).japaneseName, u"アルファ２"_s);
    QVERIFY(h.editor.modified());
    // The queued file answer is still there, so after No the open dialog never ran.
    QCOMPARE(h.platform.openFileAnswers.size(), size_t(1));
}

// The extension must be exactly lower-case "csv" at the very end. The first two characters must be
// "DB" as typed, with no trimming. An existing name and any slash or backslash are refused.
void TestSymbolDbEditor::newDatabaseName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("warning");
    QTest::newRow("upper-case extension") << u"DBPhonet.CSV"_s << u"拡張子は\"csv\"でなくてはなりません。"_s;
    QTest::newRow("no extension") << u"DBPhonet"_s << u"拡張子は\"csv\"でなくてはなりません。"_s;
    QTest::newRow("trailing blank") << u"DBPhonet.csv "_s << u"拡張子は\"csv\"でなくてはなりません。"_s;
    QTest::newRow("lower-case prefix") << u"dbPhonet2.csv"_s << u"ﾌｧｲﾙ名の最初の2文字は\"DB\"でなくてはなりません。"_s;
    QTest::newRow("leading blanks") << u"  DBPhonet2.csv"_s << u"ﾌｧｲﾙ名の最初の2文字は\"DB\"でなくてはなりません。"_s;
    QTest::newRow("existing file") << u"DBTest.csv"_s << u"同名のﾌｧｲﾙが存在します。別の名前をつけて下さい。"_s;
    // This name starts with DB and ends in .csv, so it reaches the slash check.
    QTest::newRow("folder part") << u"DB/../../DBOut.csv"_s << u"ﾌｧｲﾙ名に「/」や「\\」は使えません。"_s;
    QTest::newRow("fine") << u"DBPhonet2.csv"_s << QString();
}

void TestSymbolDbEditor::newDatabaseName() {
    QFETCH(QString, name);
    QFETCH(QString, warning);
    Harness h;
    h.platform.yesNoAnswers = {true};
    // The arguments are the table folder, the typed name, the script, the font and the extra group
    // names, here none.
    const NewFileOutcome outcome =
        CreateSymbolDatabase(h.platform, h.folders.ActiveTableFolder, name, u"発音記号"_s, u"Segoe UI"_s, {});
    if (warning.isEmpty()) {
        QCOMPARE(outcome, NewFileOutcome::CreatedOpen);
        QVERIFY(h.platform.messages.isEmpty());
        // On success the only question offers to open the new file, and Yes gives CreatedOpen.
        QCOMPARE(h.platform.questions,
                 QStringList{u"空の記号DBファイル\"%1\"を生成しました。記号DBで読み込みますか？"_s.arg(name)});
    } else {
        QCOMPARE(outcome, NewFileOutcome::Refused);
        QCOMPARE(h.platform.messages.size(), 1);
        QCOMPARE(h.platform.messages.first().text, warning);
        QVERIFY(h.platform.questions.isEmpty());
    }
    // The table folder holds DBTest.csv plus the new file only when the name was accepted.
    QCOMPARE(QDir(h.folders.ActiveTableFolder).entryList(QDir::Files).size(), warning.isEmpty() ? 2 : 1);
    // Nothing was written outside the table folder through the ".." steps.
    QVERIFY(!QFile::exists(h.dir.filePath(u"DBOut.csv"_s)));
}

void TestSymbolDbEditor::newDatabaseWritesGroups() {
    Harness h;
    h.platform.yesNoAnswers = {true};
    // SplitLines gives three entries here, since the trailing line break adds no group.
    const QString typed = u"長音\n\n声調\n"_s; // an empty line is a group without a name
    QCOMPARE(CreateSymbolDatabase(h.platform, h.folders.ActiveTableFolder, u"DBNew.csv"_s, u"タイ文字"_s, u"GulimChe"_s,
                                  SplitLines(typed)),
             NewFileOutcome::CreatedOpen);
    const QStringList lines = FileLines(h.path(u"DBNew.csv"_s));
    QCOMPARE(lines.size(), 1 + 27 + 3);
    QCOMPARE(lines.at(0), u"\"タイ文字\",\"GulimChe\""_s);
    QCOMPARE(lines.at(1), u"Group,0,\"Aのグループ\""_s);
    QCOMPARE(lines.at(27), u"Group,26,\"その他\""_s);
    // The typed names follow the 27 fixed groups with ids 27 to 29.
    QCOMPARE(lines.mid(28), (QStringList{u"Group,27,\"長音\""_s, u"Group,28,\"\""_s, u"Group,29,\"声調\""_s}));

    // Loaded into the editor: the bare name is its path, the groups its selector's entries.
    h.editor.OpenNewDatabase(u"DBNew.csv"_s);
    // The selector holds all 30 groups, fixed and typed.
    QCOMPARE(h.view.groupNames.size(), 30);
    QCOMPARE(h.view.status[0], u"\"DBNew.csv\""_s);
    QCOMPARE(h.editor.model().symbolCount(), 0);
    QCOMPARE(h.view.script, u"タイ文字"_s);
}

// The tests run without a GUI application object.
QTEST_GUILESS_MAIN(TestSymbolDbEditor)
#include "tst_symboldbeditor.moc"
