// Hanja conversion in the Korean composer's fields, driven by real key events: the right Ctrl key (or the Hanja
// key) after a syllable or on a selected word opens the candidate window; digits, arrows, Enter and clicks pick;
// Esc keeps the Hangul; the pages turn.

#include "platform/linux/HangulComposer.h"
#include "platform/linux/HanjaConversion.h"
#include "platform/linux/LinuxPlatform.h"
#include "platform/linux/UHanjaCandFrm.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

using namespace varnix;
using namespace Qt::StringLiterals;

namespace {

// The keyboard layout identifier that init activates once the memo has focus.
const QString kKorean = u"00000412"_s;

// X key codes and key symbols of the two Ctrl keys, as an X display reports them.
constexpr quint32 kLeftCtrlKeycode = 37, kLeftCtrlKeysym = 0xffe3;
// Both Ctrl keys arrive as Qt::Key_Control; only these native codes tell the right key from the
// left one.
constexpr quint32 kRightCtrlKeycode = 105, kRightCtrlKeysym = 0xffe4;

// Keys go where the window system would send them: to the open popup, else to the field.
QWidget *receiver(QWidget *field) {
    QWidget *popup = QApplication::activePopupWidget();
    return popup ? popup : field;
}

// Sends a Ctrl press and release carrying native codes. If withKey is given, it is clicked with
// the Ctrl modifier in between, so the press is no longer a lone Ctrl. The receiver is looked up
// again for every event, because the candidate window can open between them.
void ctrl(QWidget *widget, quint32 keycode, quint32 keysym, QChar withKey = QChar()) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier, keycode, keysym, 0);
    QApplication::sendEvent(receiver(widget), &press);
    if (!withKey.isNull())
        QTest::keyClick(receiver(widget), withKey.toLatin1(), Qt::ControlModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier, keycode, keysym, 0);
    QApplication::sendEvent(receiver(widget), &release);
}

// Types a script: every character is a key; braces name other keys: {RCTRL} the right Ctrl key alone, {LCTRL}
// the left one, {RCTRL+a} right Ctrl held with a key, {HANJA} the Hanja key, {ESC} {ENTER} {UP} {DOWN} {LEFT}
// {RIGHT} {PGUP} {PGDN}, {FLUSH} finishes the syllable being composed, {SELALL} selects the field's text.
void typeScript(LinuxPlatform &platform, QWidget *field, const QString &script) {
    // The keys named in braces that need no special handling; any other name stops the test
    // through qFatal.
    static const QHash<QString, Qt::Key> named = {{u"ESC"_s, Qt::Key_Escape},  {u"ENTER"_s, Qt::Key_Return},
                                                  {u"UP"_s, Qt::Key_Up},       {u"DOWN"_s, Qt::Key_Down},
                                                  {u"LEFT"_s, Qt::Key_Left},   {u"RIGHT"_s, Qt::Key_Right},
                                                  {u"PGUP"_s, Qt::Key_PageUp}, {u"PGDN"_s, Qt::Key_PageDown}};
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar ch = script.at(i);
        if (ch == u'{') {
            // Scripts must close every brace, otherwise end is -1.
            const qsizetype end = script.indexOf(u'}', i);
            // For example, "{RCTRL+b}" gives the name "RCTRL+b", and name.back() later gives 'b'.
            const QString name = script.mid(i + 1, end - i - 1);
            // Moving i onto the brace, followed by the loop's ++i, resumes right after the brace.
            i = end;
            // The exact "RCTRL" is tested before the "RCTRL+" prefix, so a lone right Ctrl never
            // takes the branch that holds a key.
            if (name == u"RCTRL")
                ctrl(field, kRightCtrlKeycode, kRightCtrlKeysym);
            else if (name == u"LCTRL")
                ctrl(field, kLeftCtrlKeycode, kLeftCtrlKeysym);
            else if (name.startsWith(u"RCTRL+"))
                ctrl(field, kRightCtrlKeycode, kRightCtrlKeysym, name.back());
            else if (name == u"HANJA") {
                // A press and a release with no text: the Hanja key produces no character of its
                // own.
                QTest::sendKeyEvent(QTest::Press, receiver(field), Qt::Key_Hangul_Hanja, QString(), Qt::NoModifier);
                QTest::sendKeyEvent(QTest::Release, receiver(field), Qt::Key_Hangul_Hanja, QString(), Qt::NoModifier);
            } else if (name == u"FLUSH")
                platform.commitComposition();
            else if (name == u"SELALL") {
                if (auto *edit = qobject_cast<QPlainTextEdit *>(field))
                    edit->selectAll();
                else if (auto *line = qobject_cast<QLineEdit *>(field))
                    line->selectAll();
            } else if (named.contains(name))
                QTest::keyClick(receiver(field), named.value(name));
            else
                qFatal("unknown key in script");
            continue;
        }
        // Script characters are Latin keys that the composer turns into jamo; for example "gks"
        // gives 한. toLatin1 assumes the characters are Latin.
        QTest::keyClick(receiver(field), ch.toLatin1());
    }
}

QString fieldText(QWidget *field) {
    if (auto *edit = qobject_cast<QPlainTextEdit *>(field))
        return edit->toPlainText();
    // Any field that is not a QPlainTextEdit is taken to be a QLineEdit.
    return static_cast<QLineEdit *>(field)->text();
}

QString selectedText(QWidget *field) {
    if (auto *edit = qobject_cast<QPlainTextEdit *>(field))
        return edit->textCursor().selectedText();
    return static_cast<QLineEdit *>(field)->selectedText();
}

} // namespace

// init and cleanup run around every test function and every data row. This way each row starts
// with a new platform, window and empty fields, and no open popup or unfinished syllable is left
// over.
class TestHanjaConversion : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void keyScript_data();
    void keyScript();
    void windowShowsCandidates();
    void clickPicks();
    void closedElsewhereKeepsHangul();
    void undoBringsHangulBack();
    void dictionaryLoadsOnce();

private:
    // Can be null before any conversion has opened the window, which is why keyScript tests the
    // pointer before isVisible.
    THanjaCandFrm *candidateWindow() { return platform->hanjaConversion().window(); }

    std::unique_ptr<LinuxPlatform> platform;
    std::unique_ptr<QWidget> window;
    QPlainTextEdit *memo = nullptr;
    QLineEdit *line = nullptr;
};

void TestHanjaConversion::init() {
    platform = std::make_unique<LinuxPlatform>();
    window = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(window.get());
    memo = new QPlainTextEdit;
    line = new QLineEdit;
    layout->addWidget(memo);
    layout->addWidget(line);
    // Both fields are put into Hangul mode, so the single-line rows use the same composer as the
    // memo.
    platform->setInputMethodMode(memo, ImeMode::HangulHalfWidth);
    platform->setInputMethodMode(line, ImeMode::HangulHalfWidth);
    window->resize(400, 300);
    window->show();
    // The window must be active before focus is set and keys are sent.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    memo->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), memo);
    // The layout is activated after the memo has focus.
    platform->activateKeyboardLayout(kKorean);
}

void TestHanjaConversion::cleanup() {
    // Rows that end with the window still open leave a popup behind, and it is hidden before
    // teardown.
    if (QWidget *popup = QApplication::activePopupWidget())
        popup->hide();
    // The window and its fields go before the platform that was handed those fields.
    window.reset();
    platform.reset();
}

void TestHanjaConversion::keyScript_data() {
    QTest::addColumn<bool>("lineEdit");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("text");     // the field's text afterwards
    QTest::addColumn<QString>("selected"); // what stays selected
    QTest::addColumn<bool>("open");        // the candidate window is still open

    // One syllable, before the caret: the characters of its reading, the country's first.
    QTest::newRow("한, right Ctrl, 1") << false << u"gks{RCTRL}1"_s << u"韓"_s << QString() << false;
    // A digit picks that position on the page shown, so 2 gives the second candidate.
    QTest::newRow("한, right Ctrl, 2") << false << u"gks{RCTRL}2"_s << u"漢"_s << QString() << false;
    QTest::newRow("Enter takes the first") << false << u"gks{RCTRL}{ENTER}"_s << u"韓"_s << QString() << false;
    // DOWN, DOWN, UP, DOWN ends on the third candidate, the same 寒 that windowShowsCandidates
    // finds at position 3.
    QTest::newRow("arrows move, Enter takes")
        << false << u"gks{RCTRL}{DOWN}{DOWN}{UP}{DOWN}{ENTER}"_s << u"寒"_s << QString() << false;
    QTest::newRow("Esc keeps the Hangul") << false << u"gks{RCTRL}{ESC}"_s << u"한"_s << QString() << false;
    QTest::newRow("the Hanja key") << false << u"gks{HANJA}1"_s << u"韓"_s << QString() << false;
    QTest::newRow("after other text") << false << u"12 gks{RCTRL}1"_s << u"12 韓"_s << QString() << false;
    // The space finishes the syllable and LEFT puts the caret before the space, so the syllable
    // before the caret is the one converted.
    QTest::newRow("a syllable already finished") << false << u"gks {LEFT}{RCTRL}1"_s << u"韓 "_s << QString() << false;
    QTest::newRow("a single-line field") << true << u"gks{RCTRL}1"_s << u"韓"_s << QString() << false;

    // Pages of nine: the digit picks on the page shown.
    QTest::newRow("next page, 1") << false << u"gks{RCTRL}{PGDN}1"_s << u"邯"_s << QString() << false;
    QTest::newRow("next page and back") << false << u"gks{RCTRL}{PGDN}{PGUP}1"_s << u"韓"_s << QString() << false;
    QTest::newRow("right and left arrows turn pages")
        << false << u"gks{RCTRL}{RIGHT}{RIGHT}{LEFT}1"_s << u"邯"_s << QString() << false;
    // Nine DOWN presses from the first candidate reach the tenth, on the next page.
    QTest::newRow("moving down past the page") << false
                                               << u"gks{RCTRL}{DOWN}{DOWN}{DOWN}{DOWN}{DOWN}{DOWN}{DOWN}"
                                                  "{DOWN}{DOWN}{ENTER}"_s
                                               << u"邯"_s << QString() << false;
    // PGUP on page 1 stays on page 1.
    QTest::newRow("no page before the first") << false << u"gks{RCTRL}{PGUP}1"_s << u"韓"_s << QString() << false;

    // A selected word: its own Hanja first, the common word before the dictionary's order.
    QTest::newRow("한국 selected, right Ctrl, Enter")
        << false << u"gksrnr{FLUSH}{SELALL}{RCTRL}{ENTER}"_s << u"韓國"_s << QString() << false;
    QTest::newRow("한국 selected in a single-line field")
        << true << u"gksrnr{FLUSH}{SELALL}{RCTRL}1"_s << u"韓國"_s << QString() << false;
    QTest::newRow("한국어 selected") << false << u"gksrnrdj{FLUSH}{SELALL}{RCTRL}1"_s << u"韓國語"_s << QString()
                                     << false;
    // Only 한국 is converted, and the caret ends after the rest of the selection, so "dl" types 이
    // after 사람.
    QTest::newRow("한국사람: its beginning; typing goes on after the rest")
        << false << u"gksrnrtkfka{FLUSH}{SELALL}{RCTRL}1dl{FLUSH}"_s << u"韓國사람이"_s << QString() << false;
    QTest::newRow("한국사람 in a single-line field")
        << true << u"gksrnrtkfka{FLUSH}{SELALL}{RCTRL}1dl{FLUSH}"_s << u"韓國사람이"_s << QString() << false;
    // Esc also leaves the word selected.
    QTest::newRow("Esc keeps the selected word")
        << false << u"gksrnr{FLUSH}{SELALL}{RCTRL}{ESC}"_s << u"한국"_s << u"한국"_s << false;

    // What does not open the window.
    QTest::newRow("the left Ctrl key") << false << u"gks{LCTRL}{FLUSH}"_s << u"한"_s << QString() << false;
    // A key pressed while right Ctrl is held makes it an ordinary Ctrl shortcut.
    QTest::newRow("right Ctrl with another key stays Ctrl")
        << false << u"gks{RCTRL+b}"_s << u"한"_s << QString() << false;
    QTest::newRow("punctuation before the caret") << false << u"gks.{RCTRL}"_s << u"한."_s << QString() << false;
    // With an empty field, right Ctrl opens nothing.
    QTest::newRow("nothing before the caret") << false << u"{RCTRL}"_s << QString() << QString() << false;

    // The window stays until a pick or Esc; another key closes it and is typed.
    QTest::newRow("open until a choice") << false << u"gks{RCTRL}{DOWN}"_s << u"한"_s << QString() << true;
    // 9 is beyond the four candidates, so it is ignored and the window stays open.
    QTest::newRow("늑 has four: 9 picks nothing") << false << u"smr{RCTRL}9"_s << u"늑"_s << QString() << true;
    // After the ignored 9, the window still takes 2.
    QTest::newRow("늑 has four: 2 picks") << false << u"smr{RCTRL}92"_s << u"肋"_s << QString() << false;
    // The first Latin key closes the window and is typed as well; "rk" composes 가.
    QTest::newRow("another key is typed") << false << u"gks{RCTRL}rk{FLUSH}"_s << u"한가"_s << QString() << false;
}

void TestHanjaConversion::keyScript() {
    QFETCH(bool, lineEdit);
    QFETCH(QString, script);
    QFETCH(QString, text);
    QFETCH(QString, selected);
    QFETCH(bool, open);
    // The cast gives the conditional a common type.
    QWidget *field = lineEdit ? static_cast<QWidget *>(line) : memo;
    field->setFocus(Qt::MouseFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), field);
    typeScript(*platform, field, script);
    QCOMPARE(fieldText(field), text);
    QCOMPARE(candidateWindow() && candidateWindow()->isVisible(), open);
    // Selection and focus are checked only once the window has closed.
    if (!open) {
        QCOMPARE(selectedText(field), selected);
        QCOMPARE(QApplication::focusWidget(), field);
    }
}

void TestHanjaConversion::windowShowsCandidates() {
    typeScript(*platform, memo, u"gks{RCTRL}"_s);
    THanjaCandFrm *frm = candidateWindow();
    QVERIFY(frm && frm->isVisible());

    // Under the caret, not somewhere on the screen.
    const QRect caret = platform->caretRect(memo);
    // Accepts the window just below the caret or just above it, within 40 pixels.
    QVERIFY2(qAbs(frm->geometry().top() - caret.bottom()) < 40 || qAbs(frm->geometry().bottom() - caret.top()) < 40,
             qPrintable(u"%1 %2"_s.arg(frm->geometry().top()).arg(caret.bottom())));
    QVERIFY(qAbs(frm->geometry().left() - caret.left()) < 40);

    // Nine entries, each named for accessibility tools by its digit, its Hanja and its meaning.
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(frm->ListView1);
    QVERIFY(list);
    QStringList names;
    for (int i = 0; i < list->childCount(); ++i)
        if (QAccessibleInterface *child = list->child(i); child && child->role() == QAccessible::ListItem)
            names.append(child->text(QAccessible::Name));
    // A full first page holds PageSize entries.
    QCOMPARE(names.size(), THanjaCandFrm::PageSize);
    QCOMPARE(names.first(), u"1 韓 나라 이름 한, 한나라 한"_s);
    QVERIFY(names.at(2).startsWith(u"3 寒"_s));
    // Label1 reads "page/pages".
    QVERIFY(frm->Label1->text().startsWith(u"1/"_s));
    const int pages = frm->pageCount();
    QVERIFY(pages >= 3);

    QTest::keyClick(frm, Qt::Key_PageDown);
    QCOMPARE(frm->Label1->text(), u"2/%1"_s.arg(pages));
    QCOMPARE(frm->pageCandidates().first().hanja, u"邯"_s);
    QTest::keyClick(frm, Qt::Key_Escape);
    QVERIFY(!frm->isVisible());
}

void TestHanjaConversion::clickPicks() {
    typeScript(*platform, memo, u"gks{RCTRL}"_s);
    THanjaCandFrm *frm = candidateWindow();
    QVERIFY(frm && frm->isVisible());
    // Row 2 is the third candidate, 寒.
    const QRect third = frm->ListView1->visualRect(frm->ListView1->model()->index(2, 0));
    QTest::mouseClick(frm->ListView1->viewport(), Qt::LeftButton, {}, third.center());
    QCOMPARE(memo->toPlainText(), u"寒"_s);
    QVERIFY(!frm->isVisible());
}

void TestHanjaConversion::closedElsewhereKeepsHangul() {
    typeScript(*platform, memo, u"gks{RCTRL}"_s);
    QSignalSpy cancelled(candidateWindow(), &THanjaCandFrm::cancelled);
    // Hiding the window counts as one cancellation and keeps the syllable.
    candidateWindow()->hide(); // as a click outside the popup does
    QCOMPARE(cancelled.count(), 1);
    QCOMPARE(memo->toPlainText(), u"한"_s);
    // The next key opens it again.
    typeScript(*platform, memo, u"{RCTRL}2"_s);
    QCOMPARE(memo->toPlainText(), u"漢"_s);
}

void TestHanjaConversion::undoBringsHangulBack() {
    // "dkssud" gives 안녕. The selection is then moved to positions 3 to 5, which is 한국 after "안녕 ".
    typeScript(*platform, memo, u"dkssud{FLUSH} gksrnr{FLUSH}{SELALL}"_s);
    QTextCursor cursor = memo->textCursor();
    cursor.setPosition(3);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    memo->setTextCursor(cursor);
    typeScript(*platform, memo, u"{RCTRL}1"_s);
    QCOMPARE(memo->toPlainText(), u"안녕 韓國"_s);
    // A single undo restores the Hangul word.
    memo->undo();
    QCOMPARE(memo->toPlainText(), u"안녕 한국"_s);
}

void TestHanjaConversion::dictionaryLoadsOnce() {
    // Each round opens the window twice: once on 한, dismissed with Esc, and once on 국, converted
    // with 1.
    for (int i = 0; i < 3; ++i)
        typeScript(*platform, memo, u"gks{RCTRL}{ESC}rnr{RCTRL}1"_s);
    // The dictionary is loaded only once across all six openings.
    QCOMPARE(platform->hanjaConversion().dictionary().loadCount(), 1);
    QVERIFY(memo->toPlainText().startsWith(u"한國"_s));
}

QTEST_MAIN(TestHanjaConversion)
#include "tst_hanja_conversion.moc"
