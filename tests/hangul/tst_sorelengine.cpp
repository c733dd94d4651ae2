// The ソレル engine through a fake palette and fake host fields: the typing rhythm, the cells and their colours,
// the pick memory, the buttons, the Hanja corner notification and the hosts' save and restore.

#include "hangul/SorelEngine.h"
#include "hangul/SyllableTable.h"
#include "tests/hangul/SorelFakes.h"
#include "tests/support/FakePlatform.h"

#include <QSignalSpy>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(varnix::SorelTab)
Q_DECLARE_METATYPE(varnix::CellLook)

namespace {

// Japanese keyboard: what Shift with the digit keys 1 … 9 types (Shift+0 types nothing).
const QString kShiftedDigits = u"!\"#$%&'()"_s;

struct Rig {
    FakePlatform platform;
    SorelEngine engine{platform};
    FakeSorelView view;
    FakeField field;

    Rig() {
        engine.registerPalette(&view, MainHost);
        engine.setHostField(MainHost, &field);
    }

    QSet<int> down; // keys still held from an earlier stroke (roll-over)

    // One key stroke as a Hangul field sees it: key-down with the physical keys held, then the character it
    // types, which the field takes when the engine lets it through. Tokens: a character, "+d" for Shift with the
    // digit key d on a Japanese keyboard, "+dX" for Shift with the digit key d typing X (another layout);
    // "[d" presses the digit key d and keeps it down through the next strokes, "]d" lets it up.
    void stroke(const QString &token, SorelView *palette = nullptr, PaletteField *into = nullptr) {
        if (token.size() == 2 && token.at(0) == u']') {
            down.remove(vk::Digit0 + token.at(1).digitValue());
            return;
        }
        const bool keepDown = token.size() == 2 && token.at(0) == u'[';
        if (keepDown) {
            stroke(token.mid(1), palette, into);
            down.insert(vk::Digit0 + token.at(1).digitValue());
            return;
        }
        QChar typed;
        platform.heldKeys = down;
        platform.currentKeyDigit = -1;
        if (token.size() >= 2 && token.at(0) == u'+' && token.at(1).isDigit()) {
            const int digit = token.at(1).digitValue();
            platform.heldKeys += {vk::Shift, vk::Digit0 + digit};
            platform.currentKeyDigit = digit;
            if (token.size() == 3)
                typed = token.at(2);
            else
                typed = digit == 0 ? QChar() : kShiftedDigits.at(digit - 1);
        } else {
            typed = token.at(0);
            if (typed.isDigit()) {
                platform.heldKeys.insert(vk::Digit0 + typed.digitValue());
                platform.currentKeyDigit = typed.digitValue();
            } else if (typed.isUpper()) {
                platform.heldKeys.insert(vk::Shift);
            }
        }
        engine.PaletteKeyDown(palette);
        if (!typed.isNull()) {
            if (const std::optional<QChar> passed = engine.PaletteKeyPress(typed, palette))
                (into ? into : &field)->insertText(QString(*passed));
        }
        platform.heldKeys = down;
    }

    void type(const QStringList &tokens, SorelView *palette = nullptr, PaletteField *into = nullptr) {
        for (const QString &token : tokens)
            stroke(token, palette, into);
    }
};

QStringList keys(const QString &spaced) {
    return spaced.split(u' ', Qt::SkipEmptyParts);
}

} // namespace

class TestSorelEngine : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rhythm_data();
    void rhythm();
    void passThrough_data();
    void passThrough();
    void digitKeyCell_data();
    void digitKeyCell();
    void cellsByMode_data();
    void cellsByMode();
    void emptyPairSwallowsDigits();
    void pickColoursAndMemory();
    void pickedSpaceStaysGrey();
    void clickOnLoneJamo();
    void toggleButtons();
    void hanjaCorner();
    void frameResize();
    void hostScopeRestoresMainSelection();
    void hostsWithoutPalette();
    void secondScopeDoesNotLoseSelection();
};

void TestSorelEngine::rhythm_data() {
    QTest::addColumn<QString>("strokes");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<SorelTab>("tab");
    const auto I = SorelTab::Initial;
    const auto M = SorelTab::Medial;
    QTest::newRow("r q 2 gives 다, back on 初声") << u"r q 2"_s << u"다"_s << I;
    QTest::newRow("initial only turns to 中声") << u"r"_s << QString() << M;
    QTest::newRow("medial keeps 中声") << u"r q"_s << QString() << M;
    QTest::newRow("2 is the first cell") << u"q q 2"_s << u"가"_s << I;
    QTest::newRow("0 is the ninth") << u"q q 0"_s << u"갑"_s << I;
    QTest::newRow("Shift+2 the tenth") << u"q q +2"_s << u"값"_s << I;
    QTest::newRow("Shift+0 the eighteenth") << u"q q +0"_s << u"갛"_s << I;
    // Shift+0 types no character, yet the next key is not lost.
    QTest::newRow("key after Shift+0") << u"q q +0 r 2"_s << u"갛다"_s << I;
    QTest::newRow("next syllable needs initial and digit") << u"r q 2 s 2 k 3"_s << u"다자학"_s << I;
    QTest::newRow("same syllable again with a digit") << u"r q 2 2"_s << u"다다"_s << I;
    QTest::newRow("1 toggles to 中声, q is a medial") << u"1 q"_s << QString() << M;
    QTest::newRow("1 twice back to 初声") << u"1 1 q"_s << QString() << M;
    QTest::newRow("l and ; do nothing on 初声") << u"l ; q q 2"_s << u"가"_s << I;
    QTest::newRow("l on 中声 is ㅢ") << u"q l 2"_s << u"긔"_s << I;
    QTest::newRow("; on 中声 is ㅣ") << u"q ; 2"_s << u"기"_s << I;
    QTest::newRow("@ is an initial and a medial") << u"@ @ 2"_s << u"쐐"_s << I;
    QTest::newRow("digit with nothing selected") << u"2 +3 0"_s << QString() << I;
    QTest::newRow("digit with initial only") << u"q 2 +2"_s << QString() << M;
    QTest::newRow("digit with medial only") << u"1 q 2"_s << QString() << M;
    QTest::newRow("shifted digit without its key") << u"q q \" ( :"_s << QString() << M;
    QTest::newRow("uppercase passes, selection stays") << u"q q A 2"_s << u"A가"_s << I;
    // On other keyboard layouts Shift with a digit types other symbols; the digit key types nothing all the same.
    QTest::newRow("US Shift+6 ^ and Shift+8 *") << u"q q +6^ q q +8*"_s << u"갖같"_s << I;
    QTest::newRow("X11 Japanese Shift+0 ~") << u"q q +0~"_s << u"갛"_s << I;
    QTest::newRow("^ typed without a digit key passes") << u"q q ^"_s << u"^"_s << M;
    // Fast typing: the next key goes down while the digit is still held. It is itself, not a second pick.
    QTest::newRow("roll-over: next initial while 4 is held") << u"a q [4 e ]4 q 2"_s << u"안나"_s << I;
    QTest::newRow("roll-over: medial while 2 is held") << u"r q [2 r q ]2 3"_s << u"다닥"_s << I;
    QTest::newRow("roll-over: another digit picks its own cell") << u"r q [2 r q 3 ]2"_s << u"다닥"_s << I;
    QTest::newRow("roll-over: Shift with the held digit picks nothing") << u"r q [2 A ]2"_s << u"다A"_s << I;
}

void TestSorelEngine::rhythm() {
    QFETCH(QString, strokes);
    QFETCH(QString, inserted);
    QFETCH(SorelTab, tab);
    Rig rig;
    rig.type(keys(strokes));
    QCOMPARE(rig.field.text, inserted);
    QCOMPARE(rig.view.tab, tab);
}

void TestSorelEngine::passThrough_data() {
    QTest::addColumn<QStringList>("strokes");
    QTest::addColumn<bool>("alnum");
    QTest::addColumn<bool>("fullWidth");
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<QString>("selection"); // initial and medial index afterwards
    QTest::newRow("keys outside the set")
        << keys(u"z x c v b n m A Z"_s) << false << false << u"zxcvbnmAZ"_s << u"-1,-1"_s;
    QTest::newRow("space, backspace, enter")
        << QStringList{u" "_s, u"\b"_s, u"\r"_s} << false << false << u" \b\r"_s << u"-1,-1"_s;
    QTest::newRow("全角 widens what passes") << QStringList{u"A"_s, u"z"_s, u"?"_s, u"~"_s, u" "_s, u"\b"_s} << false
                                             << true << u"Ａｚ？～\u3000\b"_s << u"-1,-1"_s;
    QTest::newRow("全角 keeps the palette keys") << keys(u"r q 2"_s) << false << true << u"다"_s << u"3,0"_s;
    QTest::newRow("英数 lets every key through") << keys(u"r q 2 +2 1"_s) << true << false << u"rq2\"1"_s << u"-1,-1"_s;
    QTest::newRow("英数 and 全角") << keys(u"r q 2"_s) << true << true << u"ｒｑ２"_s << u"-1,-1"_s;
}

void TestSorelEngine::passThrough() {
    QFETCH(QStringList, strokes);
    QFETCH(bool, alnum);
    QFETCH(bool, fullWidth);
    QFETCH(QString, inserted);
    QFETCH(QString, selection);
    Rig rig;
    rig.view.alnum = alnum;
    rig.view.fullWidth = fullWidth;
    rig.type(strokes);
    QCOMPARE(rig.field.text, inserted);
    QCOMPARE(u"%1,%2"_s.arg(rig.engine.selection().initial).arg(rig.engine.selection().medial), selection);
}

void TestSorelEngine::digitKeyCell_data() {
    QTest::addColumn<QList<int>>("held");
    QTest::addColumn<int>("digit"); // the main-row digit of the key going down, -1 for another key
    QTest::addColumn<int>("cell");
    const int d0 = vk::Digit0;
    QTest::newRow("no key") << QList<int>{} << -1 << -1;
    QTest::newRow("2") << QList<int>{d0 + 2} << 2 << 0;
    QTest::newRow("9") << QList<int>{d0 + 9} << 9 << 7;
    QTest::newRow("0") << QList<int>{d0} << 0 << 8;
    QTest::newRow("1 is no cell") << QList<int>{d0 + 1} << 1 << -1;
    QTest::newRow("3 held, 5 goes down") << QList<int>{d0 + 3, d0 + 5} << 5 << 3;
    QTest::newRow("5 held, 3 goes down") << QList<int>{d0 + 3, d0 + 5} << 3 << 1;
    QTest::newRow("4 held, a letter goes down") << QList<int>{d0 + 4} << -1 << -1;
    QTest::newRow("Shift+2") << QList<int>{vk::Shift, d0 + 2} << 2 << 9;
    QTest::newRow("Shift+0") << QList<int>{vk::Shift, d0} << 0 << 17;
    QTest::newRow("2 held, Shift goes down") << QList<int>{vk::Shift, d0 + 2} << -1 << -1;
}

void TestSorelEngine::digitKeyCell() {
    QFETCH(QList<int>, held);
    QFETCH(int, digit);
    QFETCH(int, cell);
    FakePlatform platform;
    SorelEngine engine(platform);
    platform.heldKeys = QSet<int>(held.begin(), held.end());
    platform.currentKeyDigit = digit;
    QCOMPARE(engine.DigitKeyCell(), cell);
}

void TestSorelEngine::cellsByMode_data() {
    QTest::addColumn<QString>("strokes");
    QTest::addColumn<QString>("texts");
    QTest::addColumn<CellLook>("look");
    QTest::newRow("initial only: FstColor") << u"k"_s << u"ㅎ·················"_s << CellLook::First;
    QTest::newRow("medial only: SndColor") << u"1 w"_s << u"ㅐ·················"_s << CellLook::Second;
    QTest::newRow("pair: white") << u"y u"_s << u"려력련렬렴렵렷렸령·········"_s << CellLook::White;
    QTest::newRow("initial after medial: white")
        << u"1 q 1 e"_s << u"나낙낚난낟날낡낢남납낫났낭낮낯낱낳·"_s << CellLook::White;
}

void TestSorelEngine::cellsByMode() {
    QFETCH(QString, strokes);
    QFETCH(QString, texts);
    QFETCH(CellLook, look);
    Rig rig;
    rig.type(keys(strokes));
    QCOMPARE(rig.view.cellTexts(), texts);
    for (int n = 0; n < SorelCellCount; ++n) {
        const SorelCell &cell = rig.view.cell(n);
        QCOMPARE(cell.enabled, !cell.text.isEmpty());
        QCOMPARE(cell.look, cell.text.isEmpty() ? CellLook::Grey : look);
    }
}

void TestSorelEngine::emptyPairSwallowsDigits() {
    Rig rig;
    rig.type(keys(u"w r"_s)); // ㄲ + ㅒ
    for (const SorelCell &cell : rig.view.cells)
        QCOMPARE(cell, SorelCell{});
    rig.type(keys(u"2 0 +2 +0"_s));
    QCOMPARE(rig.field.text, QString());
    QCOMPARE(rig.field.insertions, 0);
}

void TestSorelEngine::pickColoursAndMemory() {
    Rig rig;
    rig.type(keys(u"q q"_s));
    rig.engine.PickCandidate(0);
    QCOMPARE(rig.view.cell(0).look, CellLook::Picked);
    rig.engine.PickCandidate(3);
    QCOMPARE(rig.view.cell(0).look, CellLook::White);
    QCOMPARE(rig.view.cell(3).look, CellLook::Picked);
    // The same cell twice: inserted twice, still cyan.
    rig.engine.PickCandidate(3);
    QCOMPARE(rig.view.cell(3).look, CellLook::Picked);
    QCOMPARE(rig.field.text, u"가갇갇"_s);
    QCOMPARE(rig.engine.selection().previousPick, (PalettePick{3, u"갇"_s}));
    // A refill forgets the picks: the next pick whitens nothing.
    rig.type(keys(u"1 w"_s)); // 개 …
    QCOMPARE(rig.engine.selection().previousPick, PalettePick{});
    QCOMPARE(rig.view.cell(3).look, CellLook::White);
    const int writes = rig.view.cellWrites;
    rig.engine.PickCandidate(1);
    QCOMPARE(rig.view.cellWrites, writes + 1);
    QCOMPARE(rig.field.text, u"가갇갇객"_s);
    // Out of range: nothing at all.
    rig.engine.PickCandidate(18);
    rig.engine.PickCandidate(-1);
    QCOMPARE(rig.field.text, u"가갇갇객"_s);
    QCOMPARE(rig.engine.selection().previousPick.cell, 1);
}

void TestSorelEngine::pickedSpaceStaysGrey() {
    Rig rig;
    rig.engine.ShowCandidates(SyllableMode, SorelSetText(1)); // 字母2: ㅉ, a space, ㅏ …
    QCOMPARE(rig.view.cell(1), (SorelCell{u" "_s, CellLook::Grey, true}));
    rig.engine.PickCandidate(1);
    QCOMPARE(rig.field.text, u" "_s);
    QCOMPARE(rig.view.cell(1).look, CellLook::Picked);
    rig.engine.PickCandidate(2);
    QCOMPARE(rig.view.cell(1).look, CellLook::Grey);
    QCOMPARE(rig.field.text, u" ㅏ"_s);
}

void TestSorelEngine::clickOnLoneJamo() {
    Rig rig;
    rig.type(keys(u"k 2 +2"_s)); // only ㅎ: digits insert nothing
    QCOMPARE(rig.field.text, QString());
    QCOMPARE(rig.view.tab, SorelTab::Medial);
    rig.engine.PickCandidate(0); // a click
    QCOMPARE(rig.field.text, u"ㅎ"_s);
    QCOMPARE(rig.view.tab, SorelTab::Initial);
    rig.engine.PickCandidate(5); // an empty cell: nothing inserted
    QCOMPARE(rig.field.insertions, 1);
}

void TestSorelEngine::toggleButtons() {
    Rig rig;
    rig.engine.ToggleInitial(3, true);
    QCOMPARE(rig.view.initialDown, 3);
    QCOMPARE(rig.view.tab, SorelTab::Medial);
    rig.engine.ToggleMedial(0, true);
    QCOMPARE(rig.view.medialDown, 0);
    QCOMPARE(rig.view.cell(0).text, u"다"_s);
    // Releasing the initial leaves the medial alone on SndColor.
    rig.engine.ToggleInitial(3, false);
    QCOMPARE(rig.engine.selection().initial, -1);
    QCOMPARE(rig.view.cellTexts(), u"ㅏ·················"_s);
    QCOMPARE(rig.view.cell(0).look, CellLook::Second);
    // Releasing the medial too clears the cells; an emptied cell stays enabled and a click inserts nothing.
    rig.engine.ToggleMedial(0, false);
    QCOMPARE(rig.view.cell(0), (SorelCell{QString(), CellLook::Grey, true}));
    QCOMPARE(rig.view.cell(1), SorelCell{});
    rig.engine.PickCandidate(0);
    QCOMPARE(rig.field.insertions, 0);
    // Releasing the medial with an initial left shows the initial on FstColor.
    rig.engine.ToggleInitial(18, true);
    rig.engine.ToggleMedial(20, true);
    rig.engine.ToggleMedial(20, false);
    QCOMPARE(rig.view.cell(0), (SorelCell{u"ㅎ"_s, CellLook::First, true}));
    // Refresh refills from the selection.
    rig.view.cells = {};
    rig.engine.RefreshCandidates();
    QCOMPARE(rig.view.cell(0).text, u"ㅎ"_s);
}

void TestSorelEngine::hanjaCorner() {
    Rig rig;
    QSignalSpy spy(&rig.engine, &SorelEngine::hanjaKeyShown);
    rig.type(keys(u"w"_s)); // initial only: no syllables, no notice
    QCOMPARE(spy.count(), 0);
    rig.type(keys(u";"_s)); // ㄲ + ㅣ
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0), (QList<QVariant>{u"끽"_s, u"Hkan0120.txt"_s}));
    rig.type(keys(u"q"_s)); // ㄲ + ㅏ: a pair without a key
    QCOMPARE(spy.at(1), (QList<QVariant>{QString(), u"Hkan0100.txt"_s}));
    // A set button fills in syllable mode too, with the pair as it stands.
    rig.engine.ShowCandidates(SyllableMode, SorelSetText(7));
    QCOMPARE(spy.at(2), (QList<QVariant>{QString(), u"Hkan0100.txt"_s}));
    rig.engine.FrameResize(rig.view);
    rig.engine.ShowCandidates(SyllableMode, SorelSetText(0));
    QCOMPARE(spy.at(3), (QList<QVariant>{QString(), QString()}));
    QCOMPARE(spy.count(), 4);
}

void TestSorelEngine::frameResize() {
    Rig rig;
    rig.type(keys(u"r q"_s));
    rig.engine.PickCandidate(2);
    rig.view.tab = SorelTab::Medial;
    rig.engine.FrameResize(rig.view);
    QCOMPARE(rig.engine.selection().initial, -1);
    QCOMPARE(rig.engine.selection().medial, -1);
    QCOMPARE(rig.view.initialDown, -1);
    QCOMPARE(rig.view.medialDown, -1);
    QCOMPARE(rig.view.tab, SorelTab::Initial);
    QCOMPARE(rig.view.cellTexts(), QString(18, u'·'));
    rig.type(keys(u"2"_s));
    QCOMPARE(rig.field.text, u"닦"_s);
}

void TestSorelEngine::hostScopeRestoresMainSelection() {
    Rig rig;
    FakeSorelView windowPalette; // the palette window of the dialogs
    rig.engine.registerPalette(&windowPalette, PaletteWindowSlot);
    rig.type(keys(u"r q 3"_s)); // main: ㄷ+ㅏ, 닥 picked
    QCOMPARE(rig.field.text, u"닥"_s);
    {
        FakeField dialogField;
        PaletteHostScope scope(rig.engine, SearchHost, &dialogField);
        QCOMPARE(rig.engine.selection().PaletteHost, int(SearchHost));
        QCOMPARE(rig.engine.selection().initial, -1);
        QCOMPARE(rig.engine.selection().medial, -1);
        QCOMPARE(rig.engine.currentPalette(), &windowPalette);
        // The dialog's field runs the key procedure on the current host's palette.
        rig.type(keys(u"q q 2"_s), nullptr, &dialogField);
        QCOMPARE(dialogField.text, u"가"_s);
        QCOMPARE(windowPalette.cell(0).look, CellLook::Picked);
        // A click on the palette window's cell goes to the dialog's field as well.
        rig.engine.PickCandidate(1, &windowPalette);
        QCOMPARE(dialogField.text, u"가각"_s);
        rig.engine.focusCurrentField();
        QCOMPARE(dialogField.focusRequests, 3);
    }
    QCOMPARE(rig.engine.selection().PaletteHost, int(MainHost));
    QCOMPARE(rig.engine.selection().initial, 3);
    QCOMPARE(rig.engine.selection().medial, 0);
    QCOMPARE(rig.engine.hostField(SearchHost), nullptr);
    // The main window carries on where it was: a digit picks from its ㄷ+ㅏ cells, and its last pick turns white.
    rig.type(keys(u"2"_s));
    QCOMPARE(rig.field.text, u"닥다"_s);
    QCOMPARE(rig.view.cell(1).look, CellLook::White);
    QCOMPARE(rig.view.cell(0).look, CellLook::Picked);
}

void TestSorelEngine::hostsWithoutPalette() {
    FakePlatform platform;
    SorelEngine engine(platform);
    FakeField field;
    PaletteHostScope scope(engine, RegisterHost, &field);
    // The palette window is not open: the field's keys pass untouched and nothing is picked.
    platform.heldKeys = {vk::Digit0 + 2};
    platform.currentKeyDigit = 2;
    engine.PaletteKeyDown();
    QCOMPARE(engine.PaletteKeyPress(u'2'), std::optional<QChar>(u'2'));
    QCOMPARE(engine.PaletteKeyPress(u'q'), std::optional<QChar>(u'q'));
    engine.PickCandidate(0);
    QCOMPARE(field.insertions, 0);
}

// A dialog keeps one scope for its lifetime; the PAD window inside it would be a second host in turn. Scopes
// nest: each leaves the selection as it found it.
void TestSorelEngine::secondScopeDoesNotLoseSelection() {
    Rig rig;
    FakeSorelView pad;
    rig.engine.registerPalette(&pad, PadHost);
    rig.type(keys(u"e u"_s));
    {
        FakeField padField;
        PaletteHostScope scope(rig.engine, PadHost, &padField);
        rig.type(keys(u"k @"_s), nullptr, &padField);
        QCOMPARE(rig.engine.selection().initial, 18);
        QCOMPARE(pad.cell(0).text, u"홰"_s);
    }
    QCOMPARE(rig.engine.selection().initial, 2);
    QCOMPARE(rig.engine.selection().medial, 6);
    QCOMPARE(rig.view.cell(0).text, u"녀"_s);
}

QTEST_GUILESS_MAIN(TestSorelEngine)
#include "tst_sorelengine.moc"
