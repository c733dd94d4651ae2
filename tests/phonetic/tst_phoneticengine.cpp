// The trigger-key engine without windows: loading the tables, which keys are triggers, the single-candidate rule
// with 直 and 復, insertion into each target, the popup's keys, hints and placement, font fitting, the keyboard
// tab's geometry and the two phonetic font commands.

#include "core/Settings.h"
#include "phonetic/CandidatePopupModel.h"
#include "phonetic/PhoneticEngine.h"
#include "phonetic/PhoneticKeyboard.h"
#include "tests/support/FakePlatform.h"
#include "tests/support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {

// A one-line text field: text, selection and focus.
class FakeField : public PhoneticField {
public:
    // The tests write these fields before a trigger to set up the text and selection, then read
    // them back to see where the engine put its text and whether it gave focus.
    QString text;
    int selStart = 0;
    int selLength = 0;
    bool focused = false;
    // fieldObject hands out the address of this member, so the field has an object for as long as
    // it lives.
    QObject object;

    bool isEmpty() const override { return text.isEmpty(); }
    // Like an edit control, the selected range is replaced, the caret lands just after the new
    // text and the selection collapses: "abc" with selStart 0 and selLength 2 plus "ɔ" gives "ɔc"
    // with the caret at 1.
    void replaceSelection(const QString &t) override {
        text.replace(selStart, selLength, t);
        selStart += int(t.size());
        selLength = 0;
    }
    // The caret goes to the end of the new text. In the insertion rows, an empty main field takes
    // this path and never sees giveFocus.
    void setWholeText(const QString &t) override {
        text = t;
        selStart = int(t.size());
        selLength = 0;
    }
    void giveFocus() override { focused = true; }
    // The const_cast is needed because the override is const while the interface returns a
    // non-const pointer.
    QObject *fieldObject() const override { return const_cast<QObject *>(&object); }
};

// The buffer is copied when the popup runs, so a test can check what was shown even after a later
// trigger changes the engine's buffer.
class FakePopup : public CandidatePopupView {
public:
    int runs = 0;
    CandidateBuffer shown{};
    void runCandidatePopup(PhoneticEngine &engine) override {
        ++runs;
        shown = engine.candidateBuffer();
    }
};

// The header names the paired database and the mode. Each row is a key and up to nine hex slots.
// The "e" row mixes lower-case hex, a non-hex field and a three-digit field. The empty key, the
// key spelled as hex 0022 and the two-field "y" row cover how keys are read.
const QByteArray kCandidates = "\"DBTest.csv\",Alphabet_Lower\r\n"
                               "\"o\",0254,006F,,,,,,,\r\n"
                               "\"c\",0254,,,,,,,,\r\n"
                               "\"x\",,,,,,,,,\r\n" // first row of x is empty: x is no trigger
                               "\"x\",0078,,,,,,,,\r\n"
                               "\"s\",0073,,,,,,,,\r\n" // repeated key: the last row fills the popup
                               "\"s\",0283,0282,,,,,,,\r\n"
                               "\"0022\",02C8,02CC,,,,,,,\r\n"
                               "\"e\",025a,zzzz,259,,,,,,0259\r\n"
                               "\"\",0041,,,,,,,,\r\n"
                               "\"b\",0020,,,,,,,,\r\n" // a blank is no candidate of its own
                               "\"y\",0079\r\n";

// The header gives the script and the font, then comes one group line, then rows of group, code,
// English name, Japanese name, kind and note. 0254 appears twice so that the first row can be
// shown to win, and its English name carries a #$ escape.
const QByteArray kDatabase = "\"発音記号\",\"Segoe UI\"\r\n"
                             "Group,0,\"Aのグループ\"\r\n"
                             "0,\"0254\",\"open o #$0254\",\"円唇後舌半広母音\",\"0\",\"注：口を開く\"\r\n"
                             "0,\"0254\",\"duplicate\",\"重複\",\"0\",\"\"\r\n"
                             "0,\"006F\",\"o\",\"円唇後舌半狭母音\",\"0\",\"\"\r\n"
                             "0,\"02C8\",\"primary stress\",\"第一強勢\",\"2\",\"音節の前\"\r\n"
                             "0,\"0283\",\"esh\",\"無声後部歯茎摩擦音\",\"0\",\"\"\r\n";

// Members are built in declaration order, so platform and settings exist before engine takes them.
// Each test builds its own Fixture, so every test gets a fresh temporary folder and freshly loaded
// tables.
struct Fixture {
    QTemporaryDir dir;
    FakePlatform platform;
    Settings settings;
    PhoneticEngine engine{platform, settings};
    FakeField main;
    FakeField dialog;
    FakePopup popup;

    // The flags let missingFiles leave out either table. If a write fails, QVERIFY returns from
    // the constructor early, so nothing is loaded and the test is already marked failed.
    Fixture(bool withCandidates = true, bool withDatabase = true) {
        if (withCandidates)
            QVERIFY(writeBytes(dir.filePath(u"CandTest.csv"_s), kCandidates));
        if (withDatabase)
            QVERIFY(writeBytes(dir.filePath(u"DBTest.csv"_s), QString::fromUtf8(kDatabase).toUtf8()));
        // The file names must be in the settings before LoadPhoneticTables runs, because the load
        // is given only the folder.
        settings.PhCandFile = u"CandTest.csv"_s;
        settings.PhUDBFile = u"DBTest.csv"_s;
        engine.LoadPhoneticTables(dir.path());
        engine.setField(MainWindowTarget, &main);
        engine.setField(RegistrationTarget, &dialog);
        engine.setPopupView(&popup);
    }
};

// Turns the ten slots of a buffer into a readable string with '.' for each zero slot, so
// "ɔo........" means slots 1 and 2 are filled.
QString chars(const CandidateBuffer &buffer) {
    QString s;
    for (char16_t c : buffer)
        s += c ? QChar(c) : QChar(u'.');
    return s;
}

// Scripts textExtent so that a font never grows.
class FlatPlatform : public FakePlatform {
public:
    // With every extent zero, no size ever reaches the box's limits.
    QSize textExtent(const FontSpec &, const QString &) const override { return QSize(0, 0); }
};

// Remembers the font the dialog was preset to.
class FontPlatform : public FakePlatform {
public:
    // Records the preset each time the dialog opens. The answer still comes from the base class's
    // queue, and with nothing queued the call counts as cancelled, as the first call in
    // phoneticFont shows.
    mutable FontSpec preset;
    std::optional<FontSpec> chooseFont(const FontSpec &initial) override {
        preset = initial;
        return FakePlatform::chooseFont(initial);
    }
};

} // namespace

class TestPhoneticEngine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadTables();
    void missingFiles();
    void triggers_data();
    void triggers();
    void singleCandidateRule_data();
    void singleCandidateRule();
    void insertion_data();
    void insertion();
    void popupKeys_data();
    void popupKeys();
    void popupTexts();
    void popupPosition_data();
    void popupPosition();
    void fitFontSize();
    void keyboardLabelsAndGeometry();
    void listPage();
    void phoneticFont();
};

void TestPhoneticEngine::loadTables() {
    Fixture f;
    // The table is sized by the file's line count. Rows that give no entry leave default entries
    // at the end instead of shrinking it.
    const QList<CandidateEntry> &table = f.engine.candidateTable();
    // One entry per line of the file; the header, the short row and the empty key fill none.
    QCOMPARE(table.size(), 12);
    QCOMPARE(table[0].key, u'o');
    QCOMPARE(table[2].key, u'x');
    QCOMPARE(table[6].key, u'"');
    // Lower-case digits are read; a field that is not four hex digits is an empty slot.
    const std::array<char16_t, 9> e{0x025A, 0, 0, 0, 0, 0, 0, 0, 0x0259};
    QCOMPARE(table[7].candidates, e);
    QCOMPARE(table[8].key, u'b');
    // Three lines (the header, the empty key and the short "y" row) gave nothing, so the last
    // three of the twelve entries stay default.
    for (qsizetype i = 9; i < table.size(); ++i)
        QCOMPARE(table[i], CandidateEntry());

    // Every distinct candidate found in the database, in order of first use, names decoded; the first row of a
    // code wins; candidates the database lacks have no entry.
    QList<char16_t> codes;
    for (const SymbolInfo &info : f.engine.symbolInfoTable())
        codes << info.code;
    // First use runs o → 0254, 006F, then c repeats 0254, then x's 0078 and s's 0073 and 0282 are
    // missing from the database, then s's 0283 and the double quote's 02C8 follow. The codes 025A,
    // 0259 and 0020 are not in the database either.
    QCOMPARE(codes, (QList<char16_t>{0x0254, 0x006F, 0x0283, 0x02C8}));
    QCOMPARE(f.engine.symbolInfoTable().first(),
             (SymbolInfo{0x0254, u"円唇後舌半広母音"_s, u"open o ɔ"_s, u"注：口を開く"_s}));
    // The index picks the field: 0 is the Japanese name, 1 the English name and 2 the note. Any
    // other index, a code without an entry, or zero gives an empty string.
    QCOMPARE(f.engine.SymbolInfoText(0, QChar(0x02C8)), u"第一強勢"_s);
    QCOMPARE(f.engine.SymbolInfoText(1, QChar(0x0254)), u"open o ɔ"_s);
    QCOMPARE(f.engine.SymbolInfoText(2, QChar(0x02C8)), u"音節の前"_s);
    QCOMPARE(f.engine.SymbolInfoText(3, QChar(0x02C8)), QString());
    QCOMPARE(f.engine.SymbolInfoText(0, QChar(0x0078)), QString());
    QCOMPARE(f.engine.SymbolInfoText(0, QChar(0)), QString());

    // After freeing, the table is empty, so even a key that was a trigger a moment ago types
    // normally.
    f.engine.FreePhoneticTables();
    QVERIFY(f.engine.candidateTable().isEmpty());
    QVERIFY(!f.engine.IsTrigger(QChar(u'o')));
}

void TestPhoneticEngine::missingFiles() {
    {
        // No candidate file: no key is a trigger and every key types as usual.
        Fixture f(false, true);
        QVERIFY(f.engine.candidateTable().isEmpty());
        // Every printable ASCII key is checked, and each one returns false, meaning the key was
        // not consumed.
        for (char16_t c = 32; c < 127; ++c)
            QVERIFY(!f.engine.HandleTriggerKey(QChar(c), MainWindowTarget));
        QCOMPARE(f.popup.runs, 0);
        QCOMPARE(f.engine.phoneticTarget(), int(NoPhoneticTarget));
    }
    {
        // No database: the popup still opens, with empty names.
        Fixture f(true, false);
        QVERIFY(f.engine.symbolInfoTable().isEmpty());
        QVERIFY(f.engine.HandleTriggerKey(QChar(u'o'), MainWindowTarget));
        QCOMPARE(f.popup.runs, 1);
        const CandidatePopupModel model(f.engine);
        // A hint is the note, a space and "$" with the code. With no database the note is empty,
        // so only " $0254" is left.
        QCOMPARE(model.cellHint(1), u" $0254"_s);
        // The note line is "Note: ", the English name, two spaces and the code. Here the name is
        // empty.
        QCOMPARE(model.noteLine(), u"Note:   $0254"_s);
    }
    {
        // A database name that leaves the table folder is not read.
        Fixture f;
        // The same engine is loaded again with a name containing "..". The earlier symbol table
        // does not survive the reload.
        f.settings.PhUDBFile = u"../DBTest.csv"_s;
        f.engine.LoadPhoneticTables(f.dir.path());
        QVERIFY(f.engine.symbolInfoTable().isEmpty());
    }
}

void TestPhoneticEngine::triggers_data() {
    QTest::addColumn<QChar>("key");
    QTest::addColumn<bool>("trigger");
    QTest::addColumn<QString>("buffer");
    // Rows give the key, whether it triggers, and the buffer LookupCandidates fills. For x only
    // the first row counts, so the filled second row does not make x a trigger. For s the last row
    // fills the buffer.
    QTest::newRow("two candidates") << QChar(u'o') << true << u"ɔo........"_s;
    QTest::newRow("first row empty") << QChar(u'x') << false << u".........."_s;
    QTest::newRow("repeated key: last row wins") << QChar(u's') << true << u"ʃʂ........"_s;
    // The key field "0022" is read as a hex code, so the trigger is the double quote.
    QTest::newRow("double quote from 0022") << QChar(u'"') << true << u"ˈˌ........"_s;
    QTest::newRow("unknown key") << QChar(u'q') << false << u".........."_s;
    QTest::newRow("upper case is another key") << QChar(u'O') << false << u".........."_s;
    QTest::newRow("short row is no entry") << QChar(u'y') << false << u".........."_s;
}

void TestPhoneticEngine::triggers() {
    QFETCH(QChar, key);
    QFETCH(bool, trigger);
    QFETCH(QString, buffer);
    Fixture f;
    QCOMPARE(f.engine.IsTrigger(key), trigger);
    // The buffer is only compared for triggers. For other keys its contents are not checked.
    f.engine.LookupCandidates(key);
    if (trigger)
        QCOMPARE(chars(f.engine.candidateBuffer()), buffer);
    // The return value says whether the key was consumed. A trigger also opens the popup once and
    // records the target it came from.
    QCOMPARE(f.engine.HandleTriggerKey(key, RegistrationTarget), trigger);
    QCOMPARE(f.popup.runs, trigger ? 1 : 0);
    QCOMPARE(f.engine.phoneticTarget(), trigger ? int(RegistrationTarget) : int(NoPhoneticTarget));
}

void TestPhoneticEngine::singleCandidateRule_data() {
    QTest::addColumn<QChar>("key");
    QTest::addColumn<bool>("oneInp");
    QTest::addColumn<bool>("triRev");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("popup"); // the buffer the popup showed, empty when none opened
    // 直 is PhOneInpFlg and 復 is PhTriRevFlg. c has the single candidate 0254, so with 直 alone it
    // is inserted without a popup.
    QTest::newRow("直: lone candidate goes straight in") << QChar(u'c') << true << false << u"ɔ"_s << QString();
    // 復 puts the trigger itself in slot 10, which makes a second candidate, so 直 no longer applies
    // and the popup opens.
    QTest::newRow("直 and 復: popup with the trigger in slot 10")
        << QChar(u'c') << true << true << QString() << u"ɔ........c"_s;
    QTest::newRow("without 直: popup") << QChar(u'c') << false << false << QString() << u"ɔ........."_s;
    QTest::newRow("直 with two candidates: popup") << QChar(u'o') << true << false << QString() << u"ɔo........"_s;
    // b's only candidate is a blank, which does not count as a lone candidate, so the popup opens
    // showing a space in slot 1.
    QTest::newRow("直 and a blank candidate: popup") << QChar(u'b') << true << false << QString() << u" ........."_s;
}

void TestPhoneticEngine::singleCandidateRule() {
    QFETCH(QChar, key);
    QFETCH(bool, oneInp);
    QFETCH(bool, triRev);
    QFETCH(QString, inserted);
    QFETCH(QString, popup);
    Fixture f;
    f.settings.PhOneInpFlg = oneInp;
    f.settings.PhTriRevFlg = triRev;
    // The key counts as consumed both when the popup opens and when the candidate goes straight
    // in.
    QVERIFY(f.engine.HandleTriggerKey(key, MainWindowTarget));
    QCOMPARE(f.main.text, inserted);
    QCOMPARE(f.popup.runs, popup.isEmpty() ? 0 : 1);
    if (!popup.isEmpty())
        QCOMPARE(chars(f.popup.shown), popup);

    // The next trigger starts from a clean slot 10 when 復 is off again.
    f.settings.PhTriRevFlg = false;
    f.engine.HandleTriggerKey(QChar(u'o'), MainWindowTarget);
    // buffer[9] is slot 10. The first data row that turned 復 on left 'c' there, and a later lookup
    // without 復 must clear it.
    QCOMPARE(f.engine.candidateBuffer()[9], char16_t(0));
}

void TestPhoneticEngine::insertion_data() {
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("selStart");
    QTest::addColumn<int>("selLength");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("caret");
    QTest::addColumn<bool>("focused");
    // The rows pass 1 for the main window and 2 for the dialog, matching how insertion() picks its
    // field.
    QTest::newRow("main, empty: whole text, no focus") << 1 << QString() << 0 << 0 << u"ɔ"_s << u"ɔ"_s << 1 << false;
    QTest::newRow("main, at caret") << 1 << u"ab"_s << 1 << 0 << u"ɔ"_s << u"aɔb"_s << 2 << true;
    QTest::newRow("main, over selection") << 1 << u"abc"_s << 0 << 2 << u"ɔ"_s << u"ɔc"_s << 1 << true;
    // Inserting an empty string deletes the selection: "abc" with selection 1..3 becomes "a" with
    // the caret at 1.
    QTest::newRow("main, empty text removes selection") << 1 << u"abc"_s << 1 << 2 << QString() << u"a"_s << 1 << true;
    QTest::newRow("dialog, empty field") << 2 << QString() << 0 << 0 << u"ʃ"_s << u"ʃ"_s << 1 << true;
    QTest::newRow("dialog, over selection") << 2 << u"xyz"_s << 1 << 1 << u"ʃ"_s << u"xʃz"_s << 2 << true;
}

void TestPhoneticEngine::insertion() {
    QFETCH(int, target);
    QFETCH(QString, before);
    QFETCH(int, selStart);
    QFETCH(int, selLength);
    QFETCH(QString, text);
    QFETCH(QString, after);
    QFETCH(int, caret);
    QFETCH(bool, focused);
    Fixture f;
    FakeField &field = target == 1 ? f.main : f.dialog;
    field.text = before;
    field.selStart = selStart;
    field.selLength = selLength;
    // FakePopup returns at once without inserting, so after the call the field stays the current
    // target for InsertIntoTarget.
    f.engine.HandleTriggerKey(QChar(u'o'), target); // makes the field the target
    f.engine.InsertIntoTarget(text);
    QCOMPARE(field.text, after);
    QCOMPARE(field.selStart, caret);
    QCOMPARE(field.focused, focused);

    // A target whose window is not open receives nothing.
    f.engine.HandleTriggerKey(QChar(u'o'), SearchBoxTarget);
    f.engine.InsertIntoTarget(u"ɔ"_s);
    QCOMPARE(field.text, after);
}

void TestPhoneticEngine::popupKeys_data() {
    QTest::addColumn<bool>("triRev");
    QTest::addColumn<QString>("keys"); // > right, < left, _ space, E enter, X escape, B backspace, digits
    QTest::addColumn<int>("highlighted");
    QTest::addColumn<bool>("closed");
    QTest::addColumn<QString>("inserted"); // "-" when nothing was inserted
    // o's buffer is ɔ, o and eight empty slots, and the highlight starts on slot 1. Digit 2 picks
    // 'o' and closes.
    QTest::newRow("digit 2") << false << u"2"_s << 2 << true << u"o"_s;
    QTest::newRow("digit on empty slot: nothing") << false << u"7"_s << 7 << true << u"-"_s;
    // The digit 0 stands for slot 10, which holds the trigger only when 復 is on.
    QTest::newRow("0 with 復: the trigger itself") << true << u"0"_s << 10 << true << u"o"_s;
    QTest::newRow("0 without 復: nothing") << false << u"0"_s << 10 << true << u"-"_s;
    QTest::newRow("right, enter") << false << u">E"_s << 2 << true << u"o"_s;
    // Two spaces move the highlight from 1 to 3, and the popup stays open.
    QTest::newRow("space moves like right") << false << u"__"_s << 3 << false << u"-"_s;
    QTest::newRow("right wraps after 10") << false << u">>>>>>>>>>"_s << 1 << false << u"-"_s;
    QTest::newRow("left wraps before 1") << false << u"<"_s << 10 << false << u"-"_s;
    // Left from 1 wraps to the empty slot 10. Enter still reports an insertion, with empty text,
    // so the result is a null string instead of "-".
    QTest::newRow("enter on empty slot inserts empty text") << false << u"<E"_s << 10 << true << QString();
    QTest::newRow("escape") << false << u">X"_s << 2 << true << u"-"_s;
    QTest::newRow("backspace") << false << u"B"_s << 1 << true << u"-"_s;
}

void TestPhoneticEngine::popupKeys() {
    QFETCH(bool, triRev);
    QFETCH(QString, keys);
    QFETCH(int, highlighted);
    QFETCH(bool, closed);
    QFETCH(QString, inserted);
    Fixture f;
    f.settings.PhTriRevFlg = triRev;
    f.engine.HandleTriggerKey(QChar(u'o'), MainWindowTarget);
    CandidatePopupModel model(f.engine);
    QCOMPARE(model.highlighted(), 1);
    // last keeps the outcome of the final key, because only that one decides whether the popup
    // closed.
    PopupOutcome last;
    // "-" marks that nothing was inserted, since an empty string can itself be an inserted result.
    QString got = u"-"_s;
    for (QChar k : keys) {
        PopupOutcome out;
        switch (k.unicode()) {
        case u'>': out = model.keyPressed(PopupKey::Right); break;
        case u'<': out = model.keyPressed(PopupKey::Left); break;
        case u'_': out = model.keyPressed(PopupKey::Space); break;
        case u'E': out = model.keyPressed(PopupKey::Enter); break;
        case u'X': out = model.keyPressed(PopupKey::Escape); break;
        case u'B': out = model.keyPressed(PopupKey::Backspace); break;
        // Every other character in the script is a digit key, passed with its numeric value.
        default: out = model.keyPressed(PopupKey::Digit, k.digitValue()); break;
        }
        if (out.insert)
            got = out.text;
        last = out;
    }
    QCOMPARE(model.highlighted(), highlighted);
    QCOMPARE(last.close, closed);
    QCOMPARE(got, inserted);

    // A click highlights a cell; the timer then inserts it and closes.
    CandidatePopupModel clicked(f.engine);
    // A fresh model starts on slot 1 again. Clicking slot 2 asks for a redraw, and only the timer
    // then yields 'o'.
    QVERIFY(clicked.clickCell(2).redraw);
    QCOMPARE(clicked.timerFired(), (PopupOutcome{false, true, u"o"_s, true}));
    // Cell 11 is outside slots 1 to 10, so the click gives a default outcome.
    QCOMPARE(clicked.clickCell(11), PopupOutcome());
}

void TestPhoneticEngine::popupTexts() {
    Fixture f;
    f.settings.PhTriRevFlg = true;
    f.engine.HandleTriggerKey(QChar(u'o'), MainWindowTarget);
    CandidatePopupModel model(f.engine);
    QCOMPARE(model.slotText(1), u"ɔ"_s);
    QCOMPARE(model.slotText(3), QString());
    QCOMPARE(model.slotText(10), u"o"_s);
    QCOMPARE(CandidatePopupModel::slotLabel(1), u"1"_s);
    // Slot 10 is labelled "0", the same as the digit key that picks it.
    QCOMPARE(CandidatePopupModel::slotLabel(10), u"0"_s);
    QCOMPARE(model.cellHint(1), u"注：口を開く $0254"_s);
    // 006F's row has an empty note, so its hint starts with the separating space.
    QCOMPARE(model.cellHint(2), u" $006F"_s);
    QCOMPARE(model.cellHint(3), QString());
    QCOMPARE(model.japaneseLine(), u"日本語名：円唇後舌半広母音"_s);
    QCOMPARE(model.noteLine(), u"Note: open o ɔ  $0254"_s);
    model.keyPressed(PopupKey::Left); // slot 10, the trigger "o" itself
    QCOMPARE(model.japaneseLine(), u"日本語名：円唇後舌半狭母音"_s);
    model.keyPressed(PopupKey::Left); // slot 9, empty
    QCOMPARE(model.japaneseLine(), u"日本語名："_s);
    // On an empty slot the names are empty and the code is shown as 0000.
    QCOMPARE(model.noteLine(), u"Note:   $0000"_s);

    // The popup keeps the candidates it opened with.
    f.engine.LookupCandidates(QChar(u's'));
    QCOMPARE(model.slotText(1), u"ɔ"_s);
    // Hex4 writes four upper-case digits whatever case the input had.
    QCOMPARE(Hex4(0x02c8), u"02C8"_s);
}

void TestPhoneticEngine::popupPosition_data() {
    QTest::addColumn<QRect>("caret");
    QTest::addColumn<QRect>("screen");
    QTest::addColumn<QPoint>("position");
    const QRect screen(0, 0, 1280, 1024);
    // The popup's top goes 100 pixels above the caret's top: 500 − 100 = 400.
    QTest::newRow("above the caret") << QRect(300, 500, 1, 20) << screen << QPoint(300, 400);
    QTest::newRow("ends at the edge: stays") << QRect(860, 500, 1, 20) << screen << QPoint(860, 400);
    // The edge rows imply a popup 420 wide. It fits when 860 + 420 = 1280, and once it would pass
    // the edge it moves to 1280 − 420 − 8 = 852.
    QTest::newRow("passes the edge: 8 pixels before it") << QRect(861, 500, 1, 20) << screen << QPoint(852, 400);
    QTest::newRow("far right") << QRect(1270, 500, 1, 20) << screen << QPoint(852, 400);
    // The edge is the edge of the given screen: 1280 + 1280 − 420 − 8 = 2132.
    QTest::newRow("second screen") << QRect(2500, 500, 1, 20) << QRect(1280, 0, 1280, 1024) << QPoint(2132, 400);
    // 40 − 100 would be above the screen, so the popup goes 8 pixels below the caret's bottom: 40
    // + 20 + 8 = 68.
    QTest::newRow("top of the screen: below the caret") << QRect(300, 40, 1, 20) << screen << QPoint(300, 68);
}

void TestPhoneticEngine::popupPosition() {
    QFETCH(QRect, caret);
    QFETCH(QRect, screen);
    QFETCH(QPoint, position);
    QCOMPARE(CandidatePopupPosition(caret, screen), position);
}

void TestPhoneticEngine::fitFontSize() {
    // The fourth argument is 0 in every call, and the size limits come last.
    FakePlatform platform;                                          // "M" is s wide and 2 s high at s points
    QCOMPARE(FitFontSize(platform, u"Segoe UI"_s, 0, 32, 30), 16);  // height reached first
    QCOMPARE(FitFontSize(platform, u"Segoe UI"_s, 0, 100, 20), 20); // width reached first
    QCOMPARE(FitFontSize(platform, u"Segoe UI"_s, 0, 33, 33), 17);
    QCOMPARE(FitFontSize(platform, u"Segoe UI"_s, 0, 4, 4), 8); // never below 8
    FlatPlatform flat;                                          // a font that never grows must not hang
    // The result only has to come back and be above the minimum. Its exact value is not checked.
    QVERIFY(FitFontSize(flat, u"Nothing"_s, 0, 32, 30) > 8);
}

void TestPhoneticEngine::keyboardLabelsAndGeometry() {
    QString upper, lower;
    // Empty labels become '·' so that every column keeps its place in the compared strings.
    for (int key = 0; key < PhoneticKeyColumns; ++key) {
        upper += PhoneticUpperLabel(key).isEmpty() ? u"·"_s : PhoneticUpperLabel(key);
        lower += PhoneticLowerLabel(key).isEmpty() ? u"·"_s : PhoneticLowerLabel(key);
    }
    QCOMPARE(upper, u"!\"#$%&'()·=~|··········`{·········+*}·······<>?_"_s);
    // The 48 columns run in rows of 13, 12, 12 and 11 keys: indices 0–12, 13–24, 25–36 and 37–47.
    QCOMPARE(lower, u"1234567890-^\\QWERTYUIOP@[ASDFGHJKL;:]ZXCVBNM,./·"_s);

    // A page of 390 × 216: a = 28, b = 50, u = 20, l = 30; rows indented by 0, 14, 19 and 33.
    const PhoneticKeyboardGeometry g = LayOutPhoneticKeyboard(390, 216);
    // Keys start 12 pixels from the left and are 28 wide. Row n's upper half starts at 8 + 50n,
    // and its lower half 20 further down.
    QCOMPARE(g.upper[0], QRect(12, 8, 28, 20));
    QCOMPARE(g.lower[0], QRect(12, 28, 28, 30));
    QCOMPARE(g.lower[12], QRect(12 + 12 * 28, 28, 28, 30));       // "\"
    QCOMPARE(g.lower[13], QRect(26, 74, 28, 35));                 // "Q": taller, 4 pixels up
    QCOMPARE(g.upper[13], QRect(26, 58, 28, 15));                 // its partner shorter
    QCOMPARE(g.lower[23], QRect(26 + 10 * 28, 78, 28, 30));       // "@" is no letter
    // Index 36 is the twelfth key of the third row (25 + 11), indented 19.
    QCOMPARE(g.lower[36], QRect(12 + 19 + 11 * 28, 128, 28, 30)); // "]"
    // Index 47 is the eleventh key of the last row (37 + 10), indented 33, and its top is 8 + 3 ×
    // 50 = 158.
    QCOMPARE(g.upper[47], QRect(12 + 33 + 10 * 28, 158, 28, 20)); // "_"
    QCOMPARE(g.directCheck, QRect(3, 160, 33, 17));
    QCOMPARE(g.reverseCheck, QRect(4, 188, 33, 17));
    QCOMPARE(g.listButton, QRect(33 + 12 + 280 + 4, 181, 42, 28));
}

void TestPhoneticEngine::listPage() {
    QTemporaryDir dir;
    QVERIFY(writeBytes(dir.filePath(u"CandPhonetKo.html"_s), "<html></html>"));
    // The HTML file has the candidate file's base name with .html, and it is found only if it
    // exists in the folder.
    QCOMPARE(CandidateListHtmlPath(dir.path(), u"CandPhonetKo.csv"_s), dir.filePath(u"CandPhonetKo.html"_s));
    QCOMPARE(CandidateListHtmlPath(dir.path(), u"CandAll.csv"_s), std::nullopt);
    // CandPhonetKo.html exists, but a name containing "../" is refused before any lookup.
    QCOMPARE(CandidateListHtmlPath(dir.path(), u"../CandPhonetKo.csv"_s), std::nullopt);
}

void TestPhoneticEngine::phoneticFont() {
    FontPlatform platform;
    Settings settings;
    settings.UsrSubFont = u"Charis SIL"_s;
    settings.UsrSubFontSize = 20;

    QVERIFY(!ChangePhoneticFont(platform, settings)); // cancelled
    // The dialog opens preset to the current phonetic font and size.
    QCOMPARE(platform.preset, (FontSpec{u"Charis SIL"_s, 20, 0}));
    QCOMPARE(settings.UsrSubFont, u"Charis SIL"_s);

    // Each pair is the size chosen and the size kept. Sizes are held between 8 and 50, so 60
    // becomes 50 and 5 becomes 8.
    const QList<std::pair<int, int>> sizes = {{24, 24}, {60, 50}, {5, 8}};
    for (const auto &[chosen, kept] : sizes) {
        // One answer is queued before each call, and each call takes it.
        platform.fontAnswers.push_back(FontSpec{u"DejaVu Sans"_s, chosen, 0});
        QVERIFY(ChangePhoneticFont(platform, settings));
        QCOMPARE(settings.UsrSubFont, u"DejaVu Sans"_s);
        QCOMPARE(settings.UsrSubFontSize, kept);
    }
    ResetPhoneticFont(settings);
    // The reset sets Segoe UI at 16, whatever font the loop chose before.
    QCOMPARE(PhoneticFont(settings), (FontSpec{u"Segoe UI"_s, 16, 0}));
}

QTEST_GUILESS_MAIN(TestPhoneticEngine)
#include "tst_phoneticengine.moc"
