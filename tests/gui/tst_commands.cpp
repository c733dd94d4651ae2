// The command table and the Commands object: one action per command with the table's caption, hint, key and tool
// bar picture; a command is enabled only while a handler is connected and its owner's state allows it.

#include "core/Settings.h"
#include "ui/Commands.h"

#include <QAction>
#include <QSet>
#include <QtTest>

using namespace varnix;
using namespace Qt::StringLiterals;

// Checks CommandTable against the Command enumeration, the fixed function-key and tool bar rows,
// and the way Commands builds actions and enables them.
class TestCommands : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tableIsComplete();
    void functionKeysAndToolBar_data();
    void functionKeysAndToolBar();
    void actionsFromTheTable();
    void enabledByHandlerAndState();
    void transferModes();
};

// Row i must carry id i, so indexing the table by a Command value finds that command's row. Names
// must be non-empty and unique; shortcuts, compared as text, must be unique among the rows that
// have one.
void TestCommands::tableIsComplete() {
    // One row per command, in the order of Command, each with its own object name and key.
    QSet<QString> names;
    QSet<QString> keys;
    for (int i = 0; i < CommandCount; ++i) {
        const CommandSpec &spec = CommandTable()[size_t(i)];
        QCOMPARE(int(spec.id), i);
        QVERIFY(!spec.name.isEmpty());
        QVERIFY2(!names.contains(spec.name), qPrintable(spec.name));
        names.insert(spec.name);
        if (!spec.shortcut.isEmpty()) {
            QVERIFY2(!keys.contains(spec.shortcut.toString()), qPrintable(spec.name));
            keys.insert(spec.shortcut.toString());
        }
    }
    QCOMPARE(SpecOf(Command::JumpWord).caption, u"ジャンプ (&J)"_s);
}

// F1, F3 and F9 have no tool bar picture (-1); F1 and F3 also have no tool caption. The other keys
// map to pictures 1 to 6, and picture 0 belongs to Exit.
void TestCommands::functionKeysAndToolBar_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("toolCaption");
    QTest::addColumn<int>("picture");
    QTest::newRow("F1") << int(Qt::Key_F1) << u"FocusToggle"_s << QString() << -1;
    QTest::newRow("F2") << int(Qt::Key_F2) << u"AreaClear"_s << u"ｸﾘｱ"_s << 1;
    QTest::newRow("F3") << int(Qt::Key_F3) << u"NoFunctionF3"_s << QString() << -1;
    QTest::newRow("F4") << int(Qt::Key_F4) << u"RegWord"_s << u"登録"_s << 2;
    QTest::newRow("F5") << int(Qt::Key_F5) << u"ModWord"_s << u"編集"_s << 3;
    QTest::newRow("F6") << int(Qt::Key_F6) << u"SearchWord"_s << u"検索"_s << 4;
    QTest::newRow("F7") << int(Qt::Key_F7) << u"PadMode"_s << u"PAD"_s << 5;
    QTest::newRow("F8") << int(Qt::Key_F8) << u"Option"_s << u"設定"_s << 6;
    QTest::newRow("F9") << int(Qt::Key_F9) << u"TransferTxt1"_s << u"転送"_s << -1;
}

void TestCommands::functionKeysAndToolBar() {
    QFETCH(int, key);
    QFETCH(QString, name);
    QFETCH(QString, toolCaption);
    QFETCH(int, picture);
    // Takes the first row with this shortcut; the uniqueness check in tableIsComplete makes it the
    // only one.
    const auto row = std::find_if(CommandTable().begin(), CommandTable().end(),
                                  [&](const CommandSpec &spec) { return spec.shortcut == QKeySequence(key); });
    QVERIFY(row != CommandTable().end());
    QCOMPARE(row->name, name);
    QCOMPARE(row->toolCaption, toolCaption);
    QCOMPARE(row->picture, picture);
    // The function keys' hints name their key.
    if (key != Qt::Key_F1 && key != Qt::Key_F3)
        QCOMPARE(row->hint, QKeySequence(key).toString() + u"キー"_s);
    QCOMPARE(SpecOf(Command::Exit).toolCaption, u"閉る"_s);
    QCOMPARE(SpecOf(Command::Exit).picture, 0);
}

// Commands holds one action per table row. Lookup works by id or by object name, and an unknown
// name gives nullptr.
void TestCommands::actionsFromTheTable() {
    Commands commands;
    QCOMPARE(commands.actions().size(), CommandCount);
    QAction *cut = commands.action(Command::EditCut1);
    QCOMPARE(commands.action(u"EditCut1"_s), cut);
    QCOMPARE(commands.action(u"NoSuchCommand"_s), nullptr);
    QCOMPARE(cut->text(), u"切り取り(&T)"_s);
    QCOMPARE(cut->toolTip(), u"切り取り"_s);
    QCOMPARE(cut->statusTip(), u"選択部分を切り取り、クリップボードに送る"_s);
    // Shortcut, tooltip and status tip are all taken from the table row; the status tip comes from
    // the hint.
    QCOMPARE(cut->shortcut(), QKeySequence(u"Ctrl+X"_s));
    QCOMPARE(cut->shortcutContext(), Qt::WindowShortcut);
    QCOMPARE(commands.action(Command::RegWord)->statusTip(), u"F4キー"_s);
    QVERIFY(commands.action(Command::MediaPlayer1)->isCheckable());
    QVERIFY(!commands.action(Command::RegWord)->isCheckable());
}

// An action is enabled only while a handler is connected and the last setState for it was true;
// either one alone is not enough.
void TestCommands::enabledByHandlerAndState() {
    Commands commands;
    QAction *jump = commands.action(Command::JumpWord);
    // Nobody carries it out yet: disabled whatever its owner says.
    QVERIFY(!jump->isEnabled());
    commands.setState(Command::JumpWord, true);
    QVERIFY(!jump->isEnabled());
    QVERIFY(!commands.hasHandler(Command::JumpWord));

    int runs = 0;
    {
        // The handler's context object lives only within this block, and its destruction at the
        // closing brace removes the handler.
        QObject dialogHost;
        commands.setState(Command::JumpWord, false); // no book open
        commands.connect(Command::JumpWord, &dialogHost, [&runs] { ++runs; });
        QVERIFY(commands.hasHandler(Command::JumpWord));
        QVERIFY(!jump->isEnabled());
        commands.setState(Command::JumpWord, true); // a book was opened
        QVERIFY(jump->isEnabled());
        jump->trigger();
        QCOMPARE(runs, 1);
        commands.setState(Command::JumpWord, false);
        QVERIFY(!jump->isEnabled());
        // QAction::trigger does nothing on a disabled action, so runs stays at 1.
        jump->trigger(); // a disabled action runs nothing
        QCOMPARE(runs, 1);
        commands.setState(Command::JumpWord, true);
    }
    // The handler went away with its window: the command is nobody's again.
    QVERIFY(!commands.hasHandler(Command::JumpWord));
    QVERIFY(!jump->isEnabled());
    jump->trigger();
    QCOMPARE(runs, 1);
    // Other commands were never touched.
    QVERIFY(!commands.action(Command::ModWord)->isEnabled());
}

// Each of the nine transfer modes maps to a checkable command named "TRMode" plus its number in
// two digits, e.g. 1 gives TRMode01 and 11 gives TRMode11.
void TestCommands::transferModes() {
    QSet<int> seen;
    for (int mode : {1, 2, 3, 4, 5, 11, 12, 13, 14}) {
        const std::optional<Command> command = CommandOfTransferMode(TransferMode(mode));
        QVERIFY(command);
        QCOMPARE(SpecOf(*command).name, u"TRMode%1"_s.arg(mode, 2, 10, QChar(u'0')));
        QVERIFY(SpecOf(*command).checkable);
        seen.insert(int(*command));
    }
    // Nine distinct commands show that no two modes share one. Mode 7 has no command at all.
    QCOMPARE(seen.size(), 9);
    QVERIFY(!CommandOfTransferMode(TransferMode(7)));
}

QTEST_MAIN(TestCommands)
#include "tst_commands.moc"
