// The Korean two-set composer of the Linux platform, driven through the platform interface with real key
// events on real text fields: syllables, pre-edit text, what finishes a syllable, full width, the Hangul/Latin
// switch and the layout switch.

#include "hangul/TwoSetKeyTable.h"
#include "platform/linux/HangulComposer.h"
#include "platform/linux/LinuxPlatform.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace varnix;
using namespace Qt::StringLiterals;

namespace {

// Layout identifiers for activateKeyboardLayout; init switches to kKorean, so the composer is
// active in every test until a test switches away.
const QString kKorean = u"00000412"_s;
const QString kJapanese = u"00000411"_s;

// A key QTest will not click: a modifier, or a key without text.
void pressAndRelease(QWidget *widget, Qt::Key key) {
    // Empty text means the widget receives the key itself and no character to insert.
    QTest::sendKeyEvent(QTest::Press, widget, key, QString(), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, widget, key, QString(), Qt::NoModifier);
}

// Types a script into a widget: every character is a key (an upper-case letter with Shift held); braces name
// other keys: {BS} Backspace, {ENTER}, {RALT} right Alt (AltGr), {HANGUL} the Hangul key, {LEFT} the left arrow,
// {caps:q} the letter with Caps Lock on (upper-case text, no Shift), and {FLUSH} asks the platform to finish the
// syllable, as a transfer does before reading the field.
void typeScript(Platform &platform, QWidget *widget, const QString &script) {
    // Setting i to the closing brace lets the loop's ++i resume after it: "gk{BS}" sends g, k,
    // then Backspace.
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar ch = script.at(i);
        if (ch == u'{') {
            const qsizetype end = script.indexOf(u'}', i);
            const QString name = script.mid(i + 1, end - i - 1);
            i = end;
            if (name == u"BS")
                QTest::keyClick(widget, Qt::Key_Backspace);
            else if (name == u"ENTER")
                QTest::keyClick(widget, Qt::Key_Return);
            else if (name == u"RALT")
                pressAndRelease(widget, Qt::Key_AltGr);
            else if (name == u"HANGUL")
                pressAndRelease(widget, Qt::Key_Hangul);
            else if (name == u"LEFT")
                QTest::keyClick(widget, Qt::Key_Left);
            else if (name == u"FLUSH")
                platform.commitComposition();
            else if (name.startsWith(u"caps:")) {
                // The Qt key comes from the letter's offset from 'a': "caps:q" gives Qt::Key_Q
                // with text "Q" and no modifier, as Caps Lock produces.
                const char letter = name.at(5).toLatin1();
                QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(Qt::Key_A + (letter - 'a')),
                                    QString(QChar::fromLatin1(letter).toUpper()), Qt::NoModifier);
            } else
                qFatal("unknown key in script");
            continue;
        }
        // Upper-case letters are sent with Shift so the composer sees the shifted key. Digits,
        // punctuation, space and lower-case letters go unmodified.
        const char ascii = ch.toLatin1();
        if (ascii >= 'A' && ascii <= 'Z')
            QTest::keyClick(widget, ascii, Qt::ShiftModifier);
        else
            QTest::keyClick(widget, ascii);
    }
}

// The X keycodes of the keys of a Japanese keyboard, in the order of the on-screen keyboard.
constexpr std::array<quint32, TwoSetKeyCount> kJapaneseKeycodes{
    49, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, // 半 1 … 0 - ^
    24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35,     // q … p @ [
    38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 51,     // a … l ; : ]
    52, 53, 54, 55, 56, 57, 58, 59, 60, 61};            // z … m , . /

// What the field shows as pre-edit text at the caret.
QString shownPreedit(const QPlainTextEdit *edit) {
    // The layout's pre-edit area is what the field draws, so tests can compare it with the
    // composer's own pre-edit.
    return edit->textCursor().block().layout()->preeditAreaText();
}

} // namespace

class TestTwoSetComposer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void compose_data();
    void compose();
    void fullWidth_data();
    void fullWidth();
    void preeditIsUnderlined();
    void selectionIsReplaced();
    void focusLossFinishes();
    void clickFinishes();
    void shortcutSeesSyllable();
    void lineEditEnterSeesSyllable();
    void restoringLayoutTurnsComposerOff();
    void unmarkedFieldTypesLatin();
    void japaneseFieldKeepsTheDesktopInputMethod();
    void disablingFieldFinishes();
    void enteringFieldStartsInHangul();
    void deletedFieldIsForgotten();
    void keyPositionsMatchKeyTable_data();
    void keyPositionsMatchKeyTable();
    void rightAltByKeycode();
    void rightAltNeverReachesTheMenuBar_data();
    void rightAltNeverReachesTheMenuBar();

private:
    // Created in init and reset in cleanup, so no composer state carries from one test to the
    // next.
    std::unique_ptr<LinuxPlatform> platform;
    std::unique_ptr<QWidget> window;
    // The fields are owned by window through its layout; deletedFieldIsForgotten deletes line and
    // sets the pointer to null.
    QPlainTextEdit *memo = nullptr;
    QLineEdit *line = nullptr;
    QLineEdit *other = nullptr;
};

void TestTwoSetComposer::init() {
    platform = std::make_unique<LinuxPlatform>();
    window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(window.get());
    memo = new QPlainTextEdit;
    line = new QLineEdit;
    other = new QLineEdit;
    layout->addWidget(memo);
    layout->addWidget(line);
    layout->addWidget(other);
    // memo and line compose Hangul; other is Disabled, a field the composer must leave alone.
    platform->setInputMethodMode(memo, ImeMode::HangulHalfWidth);
    platform->setInputMethodMode(line, ImeMode::HangulHalfWidth);
    platform->setInputMethodMode(other, ImeMode::Disabled);
    window->show();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    memo->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), memo);
    // The Korean layout is activated last, once memo has focus, so typing starts composing at
    // once.
    platform->activateKeyboardLayout(kKorean);
}

void TestTwoSetComposer::cleanup() {
    // The window and its fields go first, while the platform that tracks their modes still exists.
    window.reset();
    platform.reset();
}

// Each row gives the keys typed, the text the field then holds, and the syllable still being
// composed.
void TestTwoSetComposer::compose_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("text");    // the field's own text
    QTest::addColumn<QString>("preedit"); // the syllable still being composed

    // In "gksrmf", g, k and s make 한; r cannot join it, so 한 is committed and r, m, f build 글,
    // pending until {FLUSH}. In "dkdl" the second d first sits as the final of 아, then moves to
    // the next syllable when l adds a vowel, giving 아 and 이.
    QTest::newRow("two syllables, second pending") << u"gksrmf"_s << u"한"_s << u"글"_s;
    QTest::newRow("flush finishes the last syllable") << u"gksrmf{FLUSH}"_s << u"한글"_s << QString();
    QTest::newRow("five syllables") << u"dkssudgktpdy{FLUSH}"_s << u"안녕하세요"_s << QString();
    QTest::newRow("Shift gives the double consonant") << u"Qk{FLUSH}"_s << u"빠"_s << QString();
    QTest::newRow("Shift gives the shifted vowel") << u"dO{FLUSH}"_s << u"얘"_s << QString();
    QTest::newRow("Shift on a key without a shifted jamo") << u"Gk{FLUSH}"_s << u"하"_s << QString();
    QTest::newRow("Caps Lock gives the shifted jamo") << u"{caps:q}k{FLUSH}"_s << u"빠"_s << QString();
    QTest::newRow("final consonant moves on") << u"dkdl"_s << u"아"_s << u"이"_s;
    QTest::newRow("final consonant moves on, flushed") << u"dkdl{FLUSH}"_s << u"아이"_s << QString();
    QTest::newRow("double final splits") << u"dlfrdj{FLUSH}"_s << u"읽어"_s << QString();
    QTest::newRow("lone jamo") << u"rr{FLUSH}"_s << u"ㄱㄱ"_s << QString();
    // Backspace removes the last jamo of the pending syllable, one per press, and deletes field
    // text only when nothing is pending: "gksr{BS}" keeps the committed 한 and just drops the
    // pending r.
    QTest::newRow("backspace takes back the final") << u"gks{BS}"_s << QString() << u"하"_s;
    QTest::newRow("backspace takes back the vowel") << u"gks{BS}{BS}"_s << QString() << u"ㅎ"_s;
    QTest::newRow("backspace takes back the whole syllable") << u"gks{BS}{BS}{BS}"_s << QString() << QString();
    QTest::newRow("backspace, then a new final") << u"gks{BS}f{FLUSH}"_s << u"할"_s << QString();
    QTest::newRow("backspace after the syllable moved on") << u"gksr{BS}"_s << u"한"_s << QString();
    QTest::newRow("backspace with nothing pending deletes text") << u"gksrmf{FLUSH}{BS}"_s << u"한"_s << QString();
    // Space, Enter, punctuation, digits and the arrow keys commit the syllable before acting: in
    // "rk{LEFT}sk", 가 is committed, the caret moves left of it, and 나 goes in front.
    QTest::newRow("space finishes") << u"gks rmf"_s << u"한 "_s << u"글"_s;
    QTest::newRow("Enter finishes") << u"gks{ENTER}"_s << u"한\n"_s << QString();
    QTest::newRow("punctuation finishes") << u"gks.rk,"_s << u"한.가,"_s << QString();
    QTest::newRow("digit finishes") << u"gks1"_s << u"한1"_s << QString();
    QTest::newRow("arrow finishes before moving") << u"rk{LEFT}sk{FLUSH}"_s << u"나가"_s << QString();
    // The right Alt and the Hangul key each toggle Latin letters; in Latin mode Shift gives the
    // capital, as "Ab" shows.
    QTest::newRow("right Alt to Latin and back") << u"gk{RALT}ab{RALT}rk{FLUSH}"_s << u"하ab가"_s << QString();
    QTest::newRow("Hangul key to Latin and back") << u"gk{HANGUL}Ab{HANGUL}rk{FLUSH}"_s << u"하Ab가"_s << QString();
}

void TestTwoSetComposer::compose() {
    QFETCH(QString, script);
    QFETCH(QString, text);
    QFETCH(QString, preedit);
    // Checks the field's text, the composer's pre-edit and the pre-edit drawn in the field, and
    // that typing never changed the layout.
    typeScript(*platform, memo, script);
    QCOMPARE(memo->toPlainText(), text);
    QCOMPARE(platform->composer().preedit(), preedit);
    QCOMPARE(shownPreedit(memo), preedit);
    QCOMPARE(platform->activeKeyboardLayout(), kKorean);
}

void TestTwoSetComposer::fullWidth_data() {
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("text");
    QTest::newRow("punctuation, digit, space") << u"gks. 1!"_s << u"한．　１！"_s;
    QTest::newRow("Latin letters") << u"{RALT}aB~"_s << u"ａＢ～"_s;
    QTest::newRow("Hangul itself is unchanged") << u"gksrmf{FLUSH}"_s << u"한글"_s;
}

void TestTwoSetComposer::fullWidth() {
    QFETCH(QString, script);
    QFETCH(QString, text);
    // The mode is changed on a field that already has focus, and the next key already uses it.
    platform->setInputMethodMode(memo, ImeMode::HangulFullWidth);
    typeScript(*platform, memo, script);
    QCOMPARE(memo->toPlainText(), text);

    // Back to half width: the same keys type ASCII again.
    memo->clear();
    platform->setInputMethodMode(memo, ImeMode::HangulHalfWidth);
    typeScript(*platform, memo, u"gks. 1"_s);
    QCOMPARE(memo->toPlainText(), u"한. 1"_s);
}

void TestTwoSetComposer::preeditIsUnderlined() {
    typeScript(*platform, memo, u"gk"_s);
    const QTextLayout *layout = memo->textCursor().block().layout();
    QCOMPARE(layout->preeditAreaText(), u"하"_s);
    bool underlined = false;
    // An underline can be set through fontUnderline or through underlineStyle, so either one
    // counts.
    for (const QTextLayout::FormatRange &range : layout->formats())
        underlined =
            underlined || range.format.fontUnderline() || range.format.underlineStyle() != QTextCharFormat::NoUnderline;
    QVERIFY(underlined);
}

void TestTwoSetComposer::selectionIsReplaced() {
    memo->setPlainText(u"abc"_s);
    memo->selectAll();
    // The pending syllable replaces the whole selection, leaving only 하.
    typeScript(*platform, memo, u"gk{FLUSH}"_s);
    QCOMPARE(memo->toPlainText(), u"하"_s);
}

void TestTwoSetComposer::focusLossFinishes() {
    typeScript(*platform, memo, u"gks"_s);
    // Moving focus away commits 한 and empties both the composer's pre-edit and the one drawn in
    // memo.
    other->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), other);
    QCOMPARE(memo->toPlainText(), u"한"_s);
    QCOMPARE(shownPreedit(memo), QString());
    QCOMPARE(platform->composer().preedit(), QString());
}

void TestTwoSetComposer::clickFinishes() {
    memo->setPlainText(u"xy"_s);
    memo->moveCursor(QTextCursor::End);
    typeScript(*platform, memo, u"gks"_s);
    // A click at the start of the text: the syllable stays where it was typed, then the caret moves.
    QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(2, 5));
    QCOMPARE(memo->toPlainText(), u"xy한"_s);
    QCOMPARE(shownPreedit(memo), QString());
    QCOMPARE(memo->textCursor().position(), 0);
}

void TestTwoSetComposer::shortcutSeesSyllable() {
    // A window shortcut whose handler reads the field; seeing 한글 shows the pending 글 was committed
    // before the shortcut ran.
    auto *action = new QAction(window.get());
    action->setShortcut(Qt::Key_F9);
    action->setShortcutContext(Qt::WindowShortcut);
    window->addAction(action);
    QString seen;
    connect(action, &QAction::triggered, this, [&] { seen = memo->toPlainText(); });
    typeScript(*platform, memo, u"gksrmf"_s);
    QTest::keyClick(memo, Qt::Key_F9);
    QCOMPARE(seen, u"한글"_s);
}

void TestTwoSetComposer::lineEditEnterSeesSyllable() {
    line->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), line);
    QString seen;
    // returnPressed reads the line's text, and 안녕 shows the pending 녕 was committed before the
    // signal.
    connect(line, &QLineEdit::returnPressed, this, [&] { seen = line->text(); });
    typeScript(*platform, line, u"dkssud{ENTER}"_s);
    QCOMPARE(seen, u"안녕"_s);
}

void TestTwoSetComposer::restoringLayoutTurnsComposerOff() {
    typeScript(*platform, memo, u"gks"_s);
    // Switching to the Japanese layout commits 한 and stops composing, so "gk" then stays Latin;
    // switching back composes 하 again.
    platform->activateKeyboardLayout(kJapanese);
    QCOMPARE(platform->activeKeyboardLayout(), kJapanese);
    QCOMPARE(memo->toPlainText(), u"한"_s);
    QCOMPARE(shownPreedit(memo), QString());
    typeScript(*platform, memo, u"gk"_s);
    QCOMPARE(memo->toPlainText(), u"한gk"_s);

    platform->activateKeyboardLayout(kKorean);
    QCOMPARE(platform->activeKeyboardLayout(), kKorean);
    typeScript(*platform, memo, u"gk{FLUSH}"_s);
    QCOMPARE(memo->toPlainText(), u"한gk하"_s);
}

void TestTwoSetComposer::unmarkedFieldTypesLatin() {
    other->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), other);
    // In the Disabled field the keys arrive as plain text and the composer builds nothing.
    typeScript(*platform, other, u"gks"_s);
    QCOMPARE(other->text(), u"gks"_s);
    QCOMPARE(platform->composer().preedit(), QString());
}

void TestTwoSetComposer::japaneseFieldKeepsTheDesktopInputMethod() {
    // A field switched from Hangul to the desktop's Japanese input method finishes its syllable, takes input-method
    // events again and no longer composes Hangul, though the Korean layout is active.
    line->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), line);
    typeScript(*platform, line, u"gks"_s);
    // While composing Hangul the field has input-method events turned off; the Hiragana mode
    // commits 한 and turns them on, and later keys arrive as plain text.
    QVERIFY(!line->testAttribute(Qt::WA_InputMethodEnabled));
    platform->setInputMethodMode(line, ImeMode::Hiragana);
    QCOMPARE(line->text(), u"한"_s);
    QVERIFY(line->testAttribute(Qt::WA_InputMethodEnabled));
    typeScript(*platform, line, u"rk"_s);
    QCOMPARE(line->text(), u"한rk"_s);
    QCOMPARE(platform->composer().preedit(), QString());
}

void TestTwoSetComposer::disablingFieldFinishes() {
    typeScript(*platform, memo, u"gks"_s);
    platform->setInputMethodMode(memo, ImeMode::Disabled);
    QCOMPARE(memo->toPlainText(), u"한"_s);
    typeScript(*platform, memo, u"rk"_s);
    QCOMPARE(memo->toPlainText(), u"한rk"_s);
}

void TestTwoSetComposer::enteringFieldStartsInHangul() {
    // The right Alt switches memo to Latin, but leaving the field and coming back starts it in
    // Hangul again, so "rk" gives 가.
    typeScript(*platform, memo, u"{RALT}a"_s);
    other->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), other);
    memo->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), memo);
    typeScript(*platform, memo, u"rk{FLUSH}"_s);
    QCOMPARE(memo->toPlainText(), u"a가"_s);
}

void TestTwoSetComposer::deletedFieldIsForgotten() {
    line->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), line);
    typeScript(*platform, line, u"gk"_s);
    QCOMPARE(platform->composer().preedit(), u"하"_s);
    // The field is deleted with 하 pending; commitComposition afterwards only clears the pre-edit,
    // and memo then composes from scratch.
    delete line;
    line = nullptr;
    platform->commitComposition();
    QCOMPARE(platform->composer().preedit(), QString());
    memo->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), memo);
    typeScript(*platform, memo, u"rk{FLUSH}"_s);
    QCOMPARE(memo->toPlainText(), u"가"_s);
}

// On an X display the keys are read by position: a Japanese keyboard types what the on-screen keyboard shows,
// whatever the desktop's own layout makes of the key. The events carry the X keycodes of a Japanese keyboard and
// the Japanese layout's text.
void TestTwoSetComposer::keyPositionsMatchKeyTable_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("shifted");
    // Every key index below TwoSetKeyCount that shows a character gets one unshifted and one
    // shifted row.
    for (int key = 0; key < TwoSetKeyCount; ++key) {
        if (TwoSetKeyCharacter(key, false).isEmpty())
            continue; // the "/" key shows no character
        for (bool shifted : {false, true})
            QTest::addRow("key %d %s", key, shifted ? "shifted" : "normal") << key << shifted;
    }
}

void TestTwoSetComposer::keyPositionsMatchKeyTable() {
    QFETCH(int, key);
    QFETCH(bool, shifted);
    // With keycodes on, the composer reads the event's native scan code, so the X keycode, not the
    // Qt key or the text, picks the key.
    platform->composer().setUseKeycodes(true);
    const QString cap = TwoSetKeyCap(key, shifted);
    const bool letter = cap.size() == 1 && cap.at(0).isLetter() && cap.at(0).unicode() < 0x80;
    // Only a single ASCII letter cap maps to a Qt key; any other cap is sent as Key_unknown and is
    // recognised by its keycode alone.
    const Qt::Key qtKey = letter ? Qt::Key(Qt::Key_A + (cap.at(0).toLower().toLatin1() - 'a')) : Qt::Key_unknown;
    const Qt::KeyboardModifiers modifiers = shifted ? Qt::ShiftModifier : Qt::NoModifier;
    // The native scan code is the key's entry in kJapaneseKeycodes, the native virtual key is 0,
    // and the text is the cap.
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, kJapaneseKeycodes[size_t(key)], 0, 0, cap);
    QApplication::sendEvent(memo, &press);
    // Committing leaves the typed character in the field, to be compared with TwoSetKeyCharacter.
    platform->commitComposition();
    QCOMPARE(memo->toPlainText(), TwoSetKeyCharacter(key, shifted));
}

void TestTwoSetComposer::rightAltByKeycode() {
    platform->composer().setUseKeycodes(true);
    // Sends a press with AltModifier and a release without it, carrying the given X keycode and
    // keysym.
    auto alt = [&](quint32 keycode, quint32 keysym) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier, keycode, keysym, 0);
        QApplication::sendEvent(memo, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::NoModifier, keycode, keysym, 0);
        QApplication::sendEvent(memo, &release);
    };
    // Both keys send Qt::Key_Alt, so only the keycode and keysym tell them apart: keycode 64 with
    // the left Alt keysym changes nothing, and 108 with the right Alt keysym toggles once per
    // press and release.
    alt(64, 0xffe9); // the left Alt switches nothing
    QVERIFY(platform->composer().hangulMode());
    alt(108, 0xffea); // the right Alt does
    QVERIFY(!platform->composer().hangulMode());
    alt(108, 0xffea);
    QVERIFY(platform->composer().hangulMode());
    // Holding the key down repeats its press: it still switches only once.
    QKeyEvent first(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier, 108, 0xffea, 0);
    QApplication::sendEvent(memo, &first);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Alt, Qt::AltModifier, 108, 0xffea, 0, QString(), true);
    QApplication::sendEvent(memo, &repeat);
    QVERIFY(!platform->composer().hangulMode());
}

void TestTwoSetComposer::rightAltNeverReachesTheMenuBar_data() {
    // Key events as the window receives them from the X server, in order: "+code" a key down, "-code" up; 64 is
    // the left Alt, 108 the right Alt, 43 "h". A tool typing the right Alt sends the left one around it.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("menuBarFocused");
    QTest::newRow("right Alt, then h") << u"+108 -108 +43 -43"_s << u"h"_s << false;
    QTest::newRow("left Alt around the right Alt, then h") << u"+64 +108 -64 -108 +43 -43"_s << u"h"_s << false;
    QTest::newRow("left Alt alone keeps the menu bar's role") << u"+64 -64"_s << QString() << true;
}

void TestTwoSetComposer::rightAltNeverReachesTheMenuBar() {
    QFETCH(QString, keys);
    QFETCH(QString, text);
    QFETCH(bool, menuBarFocused);
    platform->composer().setUseKeycodes(true);
    QMainWindow main;
    QMenuBar *bar = main.menuBar();
    bar->addMenu(u"ヘルプ (&H)"_s)->addAction(u"目次"_s);
    auto *area = new QPlainTextEdit;
    main.setCentralWidget(area);
    platform->setInputMethodMode(area, ImeMode::HangulHalfWidth);
    main.show();
    QVERIFY(QTest::qWaitForWindowActive(&main));
    area->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), area);
    QVERIFY(platform->composer().hangulMode());
    // Events go to the QWindow rather than the field, so Qt's own delivery runs, shortcut override
    // and the menu bar's Alt handling included, as with keys from the X server.
    QWindow *window = main.windowHandle();
    auto send = [&](QEvent::Type type, quint32 code, bool down) {
        const bool alt = code == 64 || code == 108;
        const int key = alt ? int(Qt::Key_Alt) : int(Qt::Key_H);
        const quint32 keysym = code == 64 ? 0xffe9 : code == 108 ? 0xffea : 0x68;
        const Qt::KeyboardModifiers modifiers = alt && down ? Qt::AltModifier : Qt::NoModifier;
        // Only the H key carries text. A ShortcutOverride starts out ignored and counts as
        // accepted only if a receiver accepts it.
        QKeyEvent event(type, key, modifiers, code, keysym, 0, alt ? QString() : u"h"_s);
        if (type == QEvent::ShortcutOverride)
            event.ignore();
        QApplication::sendEvent(window, &event);
    };
    // A token's sign picks down or up, and the number after it is the X keycode: "+108" sends the
    // right Alt's shortcut override and press, "-108" its release.
    for (const QString &token : keys.split(u' ')) {
        const quint32 code = token.mid(1).toUInt();
        if (token.startsWith(u'+')) {
            send(QEvent::ShortcutOverride, code, true);
            send(QEvent::KeyPress, code, true);
        } else {
            send(QEvent::KeyRelease, code, false);
        }
    }
    QCOMPARE(area->toPlainText(), text);
    // Only the left-Alt-alone row focuses the menu bar; in the other rows the bar must not have an
    // active menu either.
    QCOMPARE(QApplication::focusWidget() == bar, menuBarFocused);
    QVERIFY(!bar->activeAction() || menuBarFocused);
    // The right Alt switched to Latin letters once, the left Alt never.
    QCOMPARE(platform->composer().hangulMode(), !keys.contains(u"108"_s));
}

QTEST_MAIN(TestTwoSetComposer)
#include "tst_twoset_composer.moc"
