// The main window as a user drives it: function keys, the nine transfer modes through F9 and the clipboard,
// the font panel, the input modes and tabs, 下伸び, the editing menu.

#include "core/SettingsForm.h"
#include "core/ULib.h"
#include "hangul/widgets/Sorel.h"
#include "hangul/widgets/TwoSetKeyboard.h"
#include "hangul/widgets/UKanjiPage.h"
#include "hangul/widgets/USymbolLibrary.h"
#include "phonetic/widgets/UPhoneticKeyboard.h"
#include "tests/gui/MainWindowFixture.h"
#include "tests/support/TestFolders.h"
#include "ui/Application.h"
#include "ui/Commands.h"
#include "ui/HintLineEdit.h"
#include "ui/MainFrm.h"
#include "wordbook/widgets/UWordBookPane.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {

QString memoSelection(QPlainTextEdit *memo) {
    return memo->textCursor().selectedText();
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void layoutAndStartState();
    void transferModes_data();
    void transferModes();
    void transferSelectionOnly();
    void transferClearsBothAreas();
    void transferWritesWorkRtf();
    void emptyAreaTransfersEmpty();
    void transferMenuChecksCurrentMode();
    void autoTransSwitchesLabel();
    void functionKeys();
    void disabledCommandDoesNothing();
    void fontBoxSetsHangulFont();
    void inputModeBoxAndTabs();
    void underStretch();
    void editMenuChecks();
    void panel13PictureFollowsHeight();
    void closeStoresPanes();
    void targetInTitleAndIndicator();
    void twoSetKeyboardFollowsShiftAndHalfBox();
    void sorelTyping_data();
    void sorelTyping();
    void sorelPaletteFollowsKeys();
    void sorelClicksAndBoxes();
    void englishModePassesEverything();
    void phoneticAreaWithRealTables();
    void wordBookOpensAndFillsInputAreas();
    void twoSetKeyboardSameInEveryStartMode();
    void tabSwitchSetsKeyboardLayout();
    void toolPagesBuiltWhenFirstShown();
    void toolCommandsAndTheirStates();
    void settingsOkReachesTheWindow();
};

void TestMainWindow::layoutAndStartState() {
    Window w;
    TMainFrm &f = *w.frm;
    QCOMPARE(f.windowTitle(), u"Varnix"_s);
    // The default size, fitted to the screen (the offscreen screen is 800 pixels wide).
    const QRect area = f.screen()->availableGeometry();
    QCOMPARE(f.size(), QSize(qMin(840, area.width()), qMin(710, area.height())));
    QCOMPARE(f.pageControl2()->count(), 4);
    QCOMPARE(f.pageControl2()->tabText(0), u"ソレル方式"_s);
    QCOMPARE(f.pageControl2()->tabText(3), u"漢字ﾊﾝｸﾞﾙ"_s);
    QCOMPARE(f.pageControl1()->tabText(0), u"単語リスト"_s);
    QCOMPARE(f.pageControl1()->tabText(1), u"記号奥の手"_s);
    const auto *phoneticArea = qobject_cast<HintLineEdit *>(f.edit1());
    QVERIFY(phoneticArea);
    QCOMPARE(phoneticArea->hint(), u"< 発音記号 >"_s);
    QCOMPARE(f.edit2()->text(), u"韓国語 ﾘｯﾁ1"_s);
    QCOMPARE(f.statusPanel(0)->width(), 250);
    QCOMPARE(f.statusPanel(1)->width(), 480);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(f.memo1()));
    // The lower pane starts at its saved height.
    QCOMPARE(f.lowerPane()->height(), 296);
    // No word book is open: the word actions are disabled.
    for (const char *name :
         {"RegWord", "ModWord", "DeleteWB", "DeleteWord", "MoveWord", "ChWBProp", "CloseWB", "JumpWord", "ChColor"})
        QVERIFY2(!f.action(QString::fromLatin1(name))->isEnabled(), name);
}

void TestMainWindow::transferModes_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("phonetic");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("rich");
    QTest::newRow("1") << 1 << false << u"가나"_s << true;
    QTest::newRow("2") << 2 << false << u"가나"_s << true;
    QTest::newRow("3") << 3 << false << u"&#xAC00;&#xB098;"_s << false;
    QTest::newRow("4") << 4 << false << u"&#44032;&#45208;"_s << false;
    QTest::newRow("5") << 5 << false << u"가나"_s << false;
    QTest::newRow("11") << 11 << true << u"ʃə"_s << true;
    QTest::newRow("12") << 12 << true << u"&#x0283;&#x0259;"_s << false;
    QTest::newRow("13") << 13 << true << u"&#643;&#601;"_s << false;
    QTest::newRow("14") << 14 << true << u"ʃə"_s << false;
}

void TestMainWindow::transferModes() {
    QFETCH(int, mode);
    QFETCH(bool, phonetic);
    QFETCH(QString, clipboard);
    QFETCH(bool, rich);
    Window w;
    w.memo()->setPlainText(u"가나"_s);
    w.edit()->setText(u"ʃə"_s);
    // The mode is chosen from the menu, which changes only the label.
    w.frm->action(u"TRMode%1"_s.arg(mode, 2, 10, QChar(u'0')))->trigger();
    QCOMPARE(w.home.platform.clipboardWrites, 0);
    w.key(Qt::Key_F9);
    QCOMPARE(w.home.platform.clipboardWrites, 1);
    QCOMPARE(w.clipboard().text, clipboard);
    QCOMPARE(w.clipboard().formats.size(), rich ? 3 : 0);
    // The source area has the focus and shows all of its text selected.
    if (phonetic) {
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.edit()));
        QCOMPARE(w.edit()->selectedText(), u"ʃə"_s);
    } else {
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.memo()));
        QCOMPARE(memoSelection(w.memo()), u"가나"_s);
    }
}

void TestMainWindow::transferSelectionOnly() {
    Window w;
    w.memo()->setPlainText(u"가나다라"_s);
    QTextCursor cursor = w.memo()->textCursor();
    cursor.setPosition(1);
    cursor.setPosition(3, QTextCursor::KeepAnchor);
    w.memo()->setTextCursor(cursor);
    w.frm->SetTransferMode(TransferMode::HangulText);
    w.key(Qt::Key_F9);
    QCOMPARE(w.clipboard().text, u"나다"_s);
    // The user's selection stays as it was.
    QCOMPARE(memoSelection(w.memo()), u"나다"_s);
    QCOMPARE(w.memo()->textCursor().selectionStart(), 1);

    // Two lines go over with CR LF between them.
    w.memo()->setPlainText(u"가\n나"_s);
    w.frm->SetTransferMode(TransferMode::HangulHex);
    w.key(Qt::Key_F9);
    QCOMPARE(w.clipboard().text, u"&#xAC00;&#x000D;&#x000A;&#xB098;"_s);
    // Every character goes over as it stands, a no-break space too, with or without a selection.
    w.memo()->setPlainText(u"가\u00A0나"_s);
    w.key(Qt::Key_F9);
    QCOMPARE(w.clipboard().text, u"&#xAC00;&#x00A0;&#xB098;"_s);
}

void TestMainWindow::transferClearsBothAreas() {
    Window w("TransClearFlg,1\r\nTransMode,14\r\n");
    w.memo()->setPlainText(u"가나"_s);
    w.edit()->setText(u"ə"_s);
    w.key(Qt::Key_F9);
    QCOMPARE(w.clipboard().text, u"ə"_s);
    QVERIFY(w.memo()->toPlainText().isEmpty());
    QVERIFY(w.edit()->text().isEmpty());
}

void TestMainWindow::transferWritesWorkRtf() {
    Window w("TransMode,2\r\n");
    w.memo()->setPlainText(u"가나"_s);
    w.key(Qt::Key_F9);
    QFile file(w.ctx().folders.SysFolder + u"/Work.rtf"_s);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromLatin1(file.readAll()), BuildRtf(129, 18, u"GulimChe"_s, u"가나"_s));
    QCOMPARE(w.clipboard().formats[0].second, BuildRtf(129, 18, u"GulimChe"_s, u"가나"_s).toLatin1());
}

void TestMainWindow::emptyAreaTransfersEmpty() {
    Window w("TransMode,3\r\n");
    w.key(Qt::Key_F9);
    QCOMPARE(w.home.platform.clipboardWrites, 1);
    QCOMPARE(w.clipboard().text, QString());
}

void TestMainWindow::transferMenuChecksCurrentMode() {
    Window w("TransMode,13\r\n");
    QCOMPARE(w.frm->edit2()->text(), u"発音記号 Uni10"_s);
    Q_EMIT w.frm->transferMenu()->aboutToShow();
    int checked = 0;
    for (QAction *a : w.frm->transferMenu()->actions()) {
        if (a->isChecked()) {
            ++checked;
            QCOMPARE(a->objectName(), u"TRMode13"_s);
        }
    }
    QCOMPARE(checked, 1);
    // A mode outside the table leaves every item unchecked.
    w.settings().TransMode = TransferMode(7);
    Q_EMIT w.frm->transferMenu()->aboutToShow();
    for (QAction *a : w.frm->transferMenu()->actions())
        QVERIFY(!a->isChecked());
    // The menu lists the phonetic modes first.
    QCOMPARE(w.frm->transferMenu()->actions().first()->text(), u"発音記号　リッチテキスト"_s);
}

void TestMainWindow::autoTransSwitchesLabel() {
    Window w("AutoTransFlg,1\r\nTransMode,4\r\n");
    QTest::mouseClick(w.edit(), Qt::LeftButton);
    QCOMPARE(w.frm->edit2()->text(), u"発音記号 ﾘｯﾁ"_s);
    QCOMPARE(w.settings().TransMode, TransferMode::PhoneticRich);
    QTest::mouseClick(w.memo()->viewport(), Qt::LeftButton);
    QCOMPARE(w.frm->edit2()->text(), u"韓国語 ﾘｯﾁ1"_s);
    QCOMPARE(w.settings().TransMode, TransferMode::HangulRich1);
}

void TestMainWindow::functionKeys() {
    Window w;
    w.memo()->setPlainText(u"가나"_s);
    w.edit()->setText(u"ab"_s);
    // F1: from the Hangul area to the phonetic area, caret at the end; from anywhere else back.
    w.key(Qt::Key_F1);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.edit()));
    QCOMPARE(w.edit()->cursorPosition(), 2);
    w.key(Qt::Key_F1);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.memo()));
    QCOMPARE(w.memo()->textCursor().position(), 2);
    // F2 empties both areas and focuses the Hangul area.
    w.edit()->setFocus();
    w.key(Qt::Key_F2);
    QVERIFY(w.memo()->toPlainText().isEmpty());
    QVERIFY(w.edit()->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.memo()));
}

void TestMainWindow::disabledCommandDoesNothing() {
    Window w;
    w.memo()->setPlainText(u"가"_s);
    // F4 with no word book open does nothing; F3 has no function and reaches no control.
    w.key(Qt::Key_F4);
    w.key(Qt::Key_F3);
    QCOMPARE(w.memo()->toPlainText(), u"가"_s);
    QVERIFY(w.home.platform.messages.isEmpty());
}

void TestMainWindow::fontBoxSetsHangulFont() {
    Window w;
    QComboBox *box = w.frm->fontBox();
    // Vertical fonts and '$' names are not listed.
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items.append(box->itemText(i));
    QCOMPARE(items, (QStringList{u"GulimChe"_s, u"NanumGothic"_s}));
    QSignalSpy changed(w.frm, &TMainFrm::hangulFontChanged);
    box->setCurrentIndex(1);
    QCOMPARE(w.settings().UsrMainFont, u"NanumGothic"_s);
    QCOMPARE(w.memo()->font().family(), u"NanumGothic"_s);
    QCOMPARE(changed.count(), 1);
    // A name that is not installed is still accepted.
    box->setEditText(u"NoSuchFont"_s);
    QCOMPARE(w.settings().UsrMainFont, u"NoSuchFont"_s);

    // A saved font that is not in the list shows "GulimChe".
    Window other("UsrMainFont,\"Missing\"\r\n");
    QCOMPARE(other.frm->fontBox()->currentText(), u"GulimChe"_s);
}

void TestMainWindow::inputModeBoxAndTabs() {
    Window w;
    QComboBox *modes = w.frm->inputModeBox();
    QTabWidget *tabs = w.frm->pageControl2();
    QCOMPARE(modes->currentIndex(), 0);
    QCOMPARE(tabs->currentIndex(), 0);
    // Choosing 英数 leaves the tab that was showing.
    modes->setCurrentIndex(2);
    Q_EMIT modes->activated(2);
    QCOMPARE(w.settings().InputMode, InputMode::Alphanumeric);
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(w.home.platform.imeModes.value(w.memo()), ImeMode::Disabled);
    // Mode 2 shows the two-set tab and asks for half-width Hangul.
    modes->setCurrentIndex(1);
    Q_EMIT modes->activated(1);
    QCOMPARE(w.settings().InputMode, InputMode::TwoSet);
    QCOMPARE(tabs->currentIndex(), 1);
    QCOMPARE(w.home.platform.imeModes.value(w.memo()), ImeMode::HangulHalfWidth);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.memo()));
    // Choosing tab 0 by hand selects ソレル方式 and applies it.
    tabs->setCurrentIndex(0);
    QCOMPARE(modes->currentIndex(), 0);
    QCOMPARE(w.settings().InputMode, InputMode::Sorel);
    // Tab 2 focuses the phonetic area.
    tabs->setCurrentIndex(2);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.edit()));
    QCOMPARE(w.settings().InputMode, InputMode::Sorel);

    // Started in mode 2: the two-set tab shows.
    Window two("InputMode,2\r\n");
    QCOMPARE(two.frm->pageControl2()->currentIndex(), 1);
    QCOMPARE(two.frm->inputModeBox()->currentIndex(), 1);
}

void TestMainWindow::underStretch() {
    Window w;
    const int lowerBefore = w.frm->lowerPane()->height();
    const int upperBefore = w.frm->upperPane()->height();
    // On (the default): the lower pane takes the spare height.
    w.frm->resize(840, 810);
    QTest::qWait(50);
    QCOMPARE(w.frm->upperPane()->height(), upperBefore);
    QCOMPARE(w.frm->lowerPane()->height(), lowerBefore + 100);
    // Off: the word list keeps its height and the input areas take the rest.
    QTest::mouseClick(w.frm->underStretchBox(), Qt::LeftButton);
    QVERIFY(!w.settings().UnderStretchFlg);
    w.frm->resize(840, 910);
    QTest::qWait(50);
    QCOMPARE(w.frm->lowerPane()->height(), lowerBefore + 100);
    QCOMPARE(w.frm->upperPane()->height(), upperBefore + 100);
}

void TestMainWindow::editMenuChecks() {
    Window w("WordWrapFlg,1\r\n");
    Q_EMIT w.frm->editMenu()->aboutToShow();
    QVERIFY(w.frm->action(u"WordWrap1"_s)->isChecked());
    QVERIFY(!w.frm->action(u"ScrollBars1"_s)->isChecked());
    QCOMPARE(w.memo()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    w.frm->action(u"ScrollBars1"_s)->trigger();
    QVERIFY(w.settings().ScroBarsFlg);
    QCOMPARE(w.memo()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    w.frm->action(u"WordWrap1"_s)->trigger();
    QVERIFY(!w.settings().WordWrapFlg);
    QCOMPARE(w.memo()->lineWrapMode(), QPlainTextEdit::NoWrap);
    // The editing items act on the focused field.
    w.edit()->setText(u"abc"_s);
    w.edit()->setFocus();
    w.frm->action(u"EditSelectAll1"_s)->trigger();
    QCOMPARE(w.edit()->selectedText(), u"abc"_s);
    w.frm->action(u"EditDelete1"_s)->trigger();
    QVERIFY(w.edit()->text().isEmpty());
}

void TestMainWindow::panel13PictureFollowsHeight() {
    Window w;
    QWidget *panel = w.frm->panel13();
    QLabel *picture = w.frm->panel13Picture();
    QCOMPARE(picture->isVisible(), panel->height() > 64);
    w.frm->underStretchBox()->click(); // the upper pane takes the spare height
    w.frm->resize(840, 900);
    QTest::qWait(50);
    QVERIFY(panel->height() > 64);
    QVERIFY(picture->isVisible());
    QCOMPARE(picture->x(), (panel->width() - 88) / 2);
    QCOMPARE(picture->y(), (panel->height() - 61) / 2);
}

void TestMainWindow::closeStoresPanes() {
    Window w;
    w.frm->close();
    QFile file(w.ctx().folders.SysFolder + u"/Varnix_A.rng"_s);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    QVERIFY(saved.contains("UnderHeight,296\r\n"));
    QVERIFY(saved.contains("FontPanelWidth,193\r\n"));
    const int width = qMin(840, w.frm->screen()->availableGeometry().width());
    QVERIFY(saved.contains("MainWidth," + QByteArray::number(width) + "\r\n"));
}

void TestMainWindow::targetInTitleAndIndicator() {
    Window w("PaTimer,10\r\n");
    FakePlatform &p = w.home.platform;
    p.titles = {{42, u"無題 - メモ帳"_s}};
    p.raisable = {42};
    p.foreground = 42;
    QVERIFY(!w.frm->transferIndicator()->targetKnown());
    w.frm->autoPaste().TransTimerTick();
    QCOMPARE(w.frm->windowTitle(), u"Varnix    転送先：[ 無題 - メモ帳 ]"_s);
    QVERIFY(w.frm->transferIndicator()->targetKnown());
    // F9 puts the text on the clipboard, brings the target forward and pastes there.
    w.memo()->setPlainText(u"다"_s);
    w.key(Qt::Key_F9);
    QCOMPARE(p.clipboardContent.text, u"다"_s);
    QCOMPARE(p.raised, QList<WindowHandle>{42});
    QTRY_COMPARE(p.sentKeys.size(), 4);
    // Unchecking "転送モード" (a click on its caption works the box too) forgets the target.
    QLabel *caption = nullptr;
    for (QLabel *label : w.frm->findChildren<QLabel *>())
        if (label->text() == u"転送モード"_s)
            caption = label;
    QVERIFY(caption);
    QTest::mouseClick(caption, Qt::LeftButton);
    QVERIFY(!w.settings().AutoPasteFlg);
    QCOMPARE(w.frm->windowTitle(), u"Varnix"_s);
    QVERIFY(!w.frm->transferIndicator()->targetKnown());
    // Without the flag a transfer only fills the clipboard.
    w.key(Qt::Key_F9);
    QCOMPARE(p.raised.size(), 1);
}

void TestMainWindow::twoSetKeyboardFollowsShiftAndHalfBox() {
    Window w("InputMode,2\r\n");
    TwoSetKeyboard *kb = w.frm->twoSetKeyboard();
    QVERIFY(kb->isVisible());
    QCOMPARE(kb->characterButton(13)->text(), u"ㅂ"_s);
    // Shift held in the Hangul area shows the shifted layer while Caps Lock is off.
    QTest::keyPress(w.memo(), Qt::Key_Shift);
    QVERIFY(kb->showsShiftedLayer());
    QCOMPARE(kb->characterButton(13)->text(), u"ㅃ"_s);
    QTest::keyRelease(w.memo(), Qt::Key_Shift);
    QVERIFY(!kb->showsShiftedLayer());
    // A click on a character inserts it into the Hangul area.
    kb->characterButton(29)->click();
    QCOMPARE(w.memo()->toPlainText(), u"ㅎ"_s);
    // The 半 box: full-width Hangul input in mode 2.
    QCOMPARE(w.home.platform.imeModes.value(w.memo()), ImeMode::HangulHalfWidth);
    kb->halfWidthBox()->click();
    QVERIFY(!w.settings().HalfFlg);
    QCOMPARE(w.home.platform.imeModes.value(w.memo()), ImeMode::HangulFullWidth);
    QCOMPARE(w.home.platform.layout, u"00000412"_s);
    // A transfer first finishes whatever is being composed.
    const int commits = w.home.platform.compositionCommits;
    w.key(Qt::Key_F9);
    QCOMPARE(w.home.platform.compositionCommits, commits + 1);

    // In the ソレル mode the 半 box has no effect, and keeps showing the setting.
    Window one;
    one.frm->twoSetKeyboard()->halfWidthBox()->click();
    QVERIFY(one.settings().HalfFlg);
    QVERIFY(one.frm->twoSetKeyboard()->isHalfWidthChecked());
}

namespace {

// Types a key sequence into the Hangul area as a user does: letters and symbols as they are; "2"…"0" as a held
// digit key (the platform reports it held while its key event arrives); "S2"…"S0" with Shift held as well.
void typeSorel(Window &w, const QStringList &keys) {
    for (const QString &k : keys) {
        QPlainTextEdit *memo = w.memo();
        const bool shift = k.size() == 2 && k.startsWith(u'S');
        const QChar ch = shift ? k[1] : k[0];
        if (ch.isDigit()) {
            const int digit = ch.digitValue();
            const auto key = Qt::Key(Qt::Key_0 + digit);
            // Shift with a digit types the shifted symbol of the Japanese keyboard ("2" gives a double quote).
            static const QString shifted = u"0!\"#$%&'()"_s;
            const QString text = shift ? QString(shifted[digit]) : QString(ch);
            const Qt::KeyboardModifiers mods = shift ? Qt::ShiftModifier : Qt::NoModifier;
            if (shift) {
                w.home.platform.heldKeys.insert(vk::Shift);
                QTest::keyPress(memo, Qt::Key_Shift);
            }
            w.home.platform.heldKeys.insert(vk::Digit0 + digit);
            w.home.platform.currentKeyDigit = digit; // the digit key's own key-down
            QKeyEvent press(QEvent::KeyPress, key, mods, text);
            QApplication::sendEvent(memo, &press);
            w.home.platform.currentKeyDigit = -1;
            w.home.platform.heldKeys.remove(vk::Digit0 + digit);
            QKeyEvent release(QEvent::KeyRelease, key, mods, text);
            QApplication::sendEvent(memo, &release);
            if (shift) {
                w.home.platform.heldKeys.remove(vk::Shift);
                QTest::keyRelease(memo, Qt::Key_Shift);
            }
        } else {
            QTest::keyClick(memo, ch.toLatin1());
        }
    }
}

} // namespace

void TestMainWindow::sorelTyping_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("text");
    QTest::newRow("다") << QStringList{u"r"_s, u"q"_s, u"2"_s} << u"다"_s;
    // 안녕하세요: ㅇ+ㅏ cell 2 (안), ㄴ+ㅕ cell 7 (녕), ㅎ+ㅏ, ㅅ+ㅔ, ㅇ+ㅛ.
    QTest::newRow("안녕하세요") << QStringList{u"a"_s, u"q"_s, u"4"_s, u"e"_s, u"u"_s, u"9"_s, u"k"_s, u"q"_s,
                                               u"2"_s, u"p"_s, u"y"_s, u"2"_s, u"a"_s, u"s"_s, u"2"_s}
                                << u"안녕하세요"_s;
    // The same vowel again needs only the initial and the digit; the same syllable again only the digit.
    QTest::newRow("가나나") << QStringList{u"q"_s, u"q"_s, u"2"_s, u"e"_s, u"2"_s, u"2"_s} << u"가나나"_s;
    // Shift with a digit reaches the lower row: 값 is the tenth syllable of ㄱ+ㅏ, 갛 the eighteenth.
    QTest::newRow("lower row") << QStringList{u"q"_s, u"q"_s, u"S2"_s, u"S0"_s} << u"값갛"_s;
    // A digit without a complete selection inserts nothing and is swallowed.
    QTest::newRow("incomplete") << QStringList{u"q"_s, u"2"_s} << QString();
    // Upper-case letters and other keys outside the palette set reach the area unchanged.
    QTest::newRow("passthrough") << QStringList{u"Z"_s, u"x"_s, u" "_s} << u"Zx "_s;
}

void TestMainWindow::sorelTyping() {
    QFETCH(QStringList, keys);
    QFETCH(QString, text);
    Window w;
    typeSorel(w, keys);
    QCOMPARE(w.memo()->toPlainText(), text);
}

void TestMainWindow::sorelPaletteFollowsKeys() {
    Window w;
    TSorel *palette = w.frm->sorel1();
    QCOMPARE(palette->currentTab(), SorelTab::Initial);
    typeSorel(w, {u"r"_s});
    // Only the initial: its jamo in the first cell, the palette on 中声.
    QCOMPARE(palette->currentTab(), SorelTab::Medial);
    QCOMPARE(palette->cell(0).text, u"ㄷ"_s);
    QCOMPARE(palette->cell(0).look, CellLook::First);
    typeSorel(w, {u"q"_s});
    const QString da = u"다닥닦단닫달닭닮닯닳담답닷닸당닺닻닿"_s;
    for (int n = 0; n < 18; ++n) {
        QCOMPARE(palette->cell(n).text, QString(da[n]));
        QCOMPARE(palette->cell(n).look, CellLook::White);
    }
    typeSorel(w, {u"3"_s});
    QCOMPARE(w.memo()->toPlainText(), u"닥"_s);
    // The pick shows cyan and the palette turns back to 初声.
    QCOMPARE(palette->cell(1).look, CellLook::Picked);
    QCOMPARE(palette->currentTab(), SorelTab::Initial);
    // "1" switches the tab and is not typed.
    typeSorel(w, {u"1"_s});
    QCOMPARE(palette->currentTab(), SorelTab::Medial);
    QCOMPARE(w.memo()->toPlainText(), u"닥"_s);
}

void TestMainWindow::sorelClicksAndBoxes() {
    Window w;
    TSorel *palette = w.frm->sorel1();
    // The set button 字母2, then a click on its cell 2 (ㅏ).
    palette->SetButton[1]->click();
    QCOMPARE(palette->cell(0).text, u"ㅉ"_s);
    QCOMPARE(palette->cell(1).look, CellLook::Grey);
    QTest::mouseClick(palette->Image[2], Qt::LeftButton);
    QCOMPARE(w.memo()->toPlainText(), u"ㅏ"_s);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.memo()));
    // 全角 and 英数: letters go through in full width; the boxes give the focus back to the Hangul area.
    palette->CheckBox2->click();
    palette->CheckBox1->click();
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.memo()));
    QTest::keyClicks(w.memo(), u"A b"_s);
    QCOMPARE(w.memo()->toPlainText(), u"ㅏＡ\u3000ｂ"_s);
}

void TestMainWindow::englishModePassesEverything() {
    Window w("InputMode,3\r\n");
    typeSorel(w, {u"r"_s, u"q"_s, u"2"_s});
    QCOMPARE(w.memo()->toPlainText(), u"rq2"_s);
    QCOMPARE(w.frm->sorel1()->cell(0).text, QString());
}

void TestMainWindow::phoneticAreaWithRealTables() {
    // The installation's real tables, copied by the first run.
    TestHome home;
    const QString tbl = home.platform.programsFolderPath + u"/Quillmoor/Varnix/Tbl"_s;
    QDir().mkpath(tbl);
    for (const char *name : {"DBPhonet.csv", "CandPhonetKo.csv"})
        QVERIFY(QFile::copy(QStringLiteral(VARNIX_DIST_DIR "/Tbl/") + QLatin1String(name),
                            tbl + u'/' + QLatin1String(name)));
    Application app(home.platform);
    (void)app.StartUp(); // the first run copies the tables and books put there above
    TMainFrm &frm = app.CreateMainWindow();
    frm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frm));
    QApplication::setActiveWindow(&frm);
    frm.edit1()->setFocus();
    // "a" opens the popup with a ɐ ɑ æ …; "2" inserts the second candidate.
    QTest::keyClick(frm.edit1(), 'a');
    QTRY_VERIFY(frm.candidatePopup().currentPopup() != nullptr);
    TCandFrm *popup = frm.candidatePopup().currentPopup();
    QVERIFY(popup->isVisible());
    QTest::keyClick(popup->KeyEdit, Qt::Key_2);
    QTRY_COMPARE(frm.edit1()->text(), u"ɐ"_s);
    QTRY_VERIFY(!frm.candidatePopup().currentPopup() || !frm.candidatePopup().currentPopup()->isVisible());
    // A key that is no trigger types as usual; the text transfers in the phonetic modes.
    QTest::keyClick(frm.edit1(), '1');
    QCOMPARE(frm.edit1()->text(), u"ɐ1"_s);
    frm.SetTransferMode(TransferMode::PhoneticHex);
    QTest::keyClick(frm.edit1(), Qt::Key_F9);
    QCOMPARE(home.platform.clipboardContent.text, u"&#x0250;&#x0031;"_s);
    // The phonetic font items of the area's context menu.
    home.platform.fontAnswers.push_back(FontSpec{u"Charis SIL"_s, 24, 0});
    frm.action(u"N45"_s)->trigger();
    QCOMPARE(app.context().settings.UsrSubFont, u"Charis SIL"_s);
    QCOMPARE(app.context().settings.UsrSubFontSize, 24);
    QCOMPARE(frm.edit1()->font().family(), u"Charis SIL"_s);
    frm.action(u"N45"_s)->trigger(); // cancelled: nothing changes
    QCOMPARE(app.context().settings.UsrSubFont, u"Charis SIL"_s);
    frm.action(u"N46"_s)->trigger();
    QCOMPARE(app.context().settings.UsrSubFont, u"Segoe UI"_s);
    QCOMPARE(app.context().settings.UsrSubFontSize, 16);
    QCOMPARE(frm.edit1()->font().pointSize(), 16);
}

void TestMainWindow::wordBookOpensAndFillsInputAreas() {
    // The sample word books of the installation, copied by the first run.
    TestHome home;
    const QString books = home.platform.programsFolderPath + u"/Quillmoor/Varnix/bookA"_s;
    QDir().mkpath(books);
    QVERIFY(QFile::copy(QStringLiteral(VARNIX_DIST_DIR "/bookA/あいさつ.utx"), books + u"/あいさつ.utx"_s));
    Application app(home.platform);
    (void)app.StartUp(); // the first run copies the tables and books put there above
    TMainFrm &frm = app.CreateMainWindow();
    frm.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frm));
    BookMenuController &menu = frm.wordBookPane()->menuController();
    OpenBookController &books1 = frm.wordBookPane()->bookController();
    QCOMPARE(menu.menuModel().rowCount(), 1);
    QVERIFY(frm.statusPanel(1)->text().contains(u"bookA"_s));
    QVERIFY(!frm.action(u"JumpWord"_s)->isEnabled());

    menu.MenuRowClicked(0); // a click on the book in the menu
    QVERIFY(frm.statusPanel(0)->text().contains(u"あいさつ"_s));
    // The word commands follow the open book.
    for (const char *name : {"JumpWord", "CloseWB", "RegWord"})
        QVERIFY2(frm.action(QString::fromLatin1(name))->isEnabled(), name);
    for (const char *name : {"MoveWord", "ModWord"}) // no word chosen yet
        QVERIFY2(!frm.action(QString::fromLatin1(name))->isEnabled(), name);

    // A click on a word enables the commands on it; a double click puts it into the input areas.
    frm.wordBookPane()->selectWordRow(0);
    books1.WordListClicked();
    for (const char *name : {"MoveWord", "DeleteWord", "ChColor", "ModWord"})
        QVERIFY2(frm.action(QString::fromLatin1(name))->isEnabled(), name);
    books1.WordListDoubleClicked();
    QCOMPARE(frm.memo1()->toPlainText(), u"안녕하세요"_s);
    QCOMPARE(frm.edit1()->text(), u"an.njʌŋ.ɦa.se.jo"_s);

    // Closing the book through the main window's command turns the commands off again.
    frm.action(u"CloseWB"_s)->trigger();
    QVERIFY(!frm.action(u"JumpWord"_s)->isEnabled());
    QVERIFY(frm.statusPanel(0)->text().isEmpty() || !frm.statusPanel(0)->text().contains(u"あいさつ"_s));
}

void TestMainWindow::twoSetKeyboardSameInEveryStartMode() {
    // The keyboard is built for its page's real size whichever tab shows at start.
    Window two("InputMode,2\r\n");
    Window one;
    one.frm->pageControl2()->setCurrentIndex(1);
    TwoSetKeyboard *a = two.frm->twoSetKeyboard();
    TwoSetKeyboard *b = one.frm->twoSetKeyboard();
    QVERIFY(a->characterButton(13)->width() > 20);
    for (int key : {0, 13, 25, 37, 46})
        QCOMPARE(b->characterButton(key)->geometry(), a->characterButton(key)->geometry());
    QCOMPARE(b->hintButton()->geometry(), a->hintButton()->geometry());
}

void TestMainWindow::tabSwitchSetsKeyboardLayout() {
    Window w;
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.memo()));
    // A click on the two-set tab leaves the focus in the Hangul area: the Korean layout must come all the same.
    w.frm->pageControl2()->setCurrentIndex(1);
    QCOMPARE(w.home.platform.layout, u"00000412"_s);
    w.frm->pageControl2()->setCurrentIndex(0);
    QCOMPARE(w.home.platform.layout, u"00000411"_s);
}

void TestMainWindow::toolPagesBuiltWhenFirstShown() {
    // The phonetic keyboard, the kanji page and the symbol library cost start-up time most sessions do not need:
    // they come with their tab, fill it, and the kanji page takes the keys with the start-up keyboard layout.
    Window w;
    QVERIFY(!w.frm->findChild<TPhoneticKeyboard *>());
    QVERIFY(!w.frm->findChild<TKanjiPage *>());
    QVERIFY(!w.frm->findChild<TSymbolLibrary *>());
    w.frm->applyPhoneticKeyboardColor(); // the settings dialog's OK before the keyboard exists
    w.frm->pageControl2()->setCurrentIndex(TMainFrm::PhoneticTab);
    auto *phonetic = w.frm->findChild<TPhoneticKeyboard *>();
    QVERIFY(phonetic);
    QTRY_VERIFY(phonetic->isVisible());
    QCOMPARE(phonetic->size(), w.frm->pageControl2()->widget(TMainFrm::PhoneticTab)->size());
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(w.frm->edit1()));
    w.frm->pageControl2()->setCurrentIndex(1); // the two-set page brings the Korean layout
    QCOMPARE(w.home.platform.layout, u"00000412"_s);
    w.frm->pageControl2()->setCurrentIndex(TMainFrm::KanjiTab);
    auto *kanji = w.frm->findChild<TKanjiPage *>();
    QVERIFY(kanji);
    QCOMPARE(w.home.platform.layout, u"00000411"_s);
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(kanji->Edit3));
    QVERIFY(kanji->isVisible());
    QCOMPARE(kanji->size(), w.frm->pageControl2()->widget(TMainFrm::KanjiTab)->size());

    w.frm->pageControl1()->setCurrentIndex(TMainFrm::SymbolLibraryTab);
    auto *library = w.frm->findChild<TSymbolLibrary *>();
    QVERIFY(library);
    QTRY_VERIFY(library->isVisible());
    QCOMPARE(library->size(), w.frm->pageControl1()->widget(TMainFrm::SymbolLibraryTab)->size());
    // Chosen again, the same pages.
    w.frm->pageControl2()->setCurrentIndex(0);
    w.frm->pageControl2()->setCurrentIndex(TMainFrm::KanjiTab);
    QCOMPARE(w.frm->findChildren<TKanjiPage *>().size(), 1);
    w.frm->pageControl2()->setCurrentIndex(TMainFrm::PhoneticTab);
    QCOMPARE(w.frm->findChildren<TPhoneticKeyboard *>().size(), 1);
}

void TestMainWindow::toolCommandsAndTheirStates() {
    Window w;
    TMainFrm &f = *w.frm;
    // The windows of these commands are there: the commands are on from the start.
    for (const char *name : {"FileOpen", "FileSaveAs", "Option", "CodeChecker", "About", "OpenSymDB", "OpenCEditor",
                             "MakeHTML", "ConvWBTool", "NewWB", "EditGroupName", "ImportFlashCards", "SpeakHangulArea"})
        QVERIFY2(f.action(QString::fromLatin1(name))->isEnabled(), name);
    // These wait for their moment: a file saved in this run, the dictionary folder, an open book.
    QMenu *fileMenu = f.menuBar()->findChild<QMenu *>(u"File1"_s);
    QMenu *bookMenu = f.menuBar()->findChild<QMenu *>(u"WordBook1"_s);
    QVERIFY(fileMenu && bookMenu);
    Q_EMIT fileMenu->aboutToShow();
    Q_EMIT bookMenu->aboutToShow();
    for (const char *name : {"FileSave", "MakeDictionaries", "ExportFlashCards"})
        QVERIFY2(!f.action(QString::fromLatin1(name))->isEnabled(), name);

    // "名前を付けて保存" writes the Hangul area; afterwards "上書き保存" is on.
    w.memo()->setPlainText(u"안녕하세요"_s);
    const QString path = w.home.path(u"note.txt"_s);
    w.home.platform.saveFileAnswers.push_back(path);
    f.action(u"FileSaveAs"_s)->trigger();
    QVERIFY(QFileInfo(path).size() > 0);
    Q_EMIT fileMenu->aboutToShow();
    QVERIFY(f.action(u"FileSave"_s)->isEnabled());

    // The dictionary folder turns the dictionary generation on.
    f.wordBookPane()->PressDicButton();
    Q_EMIT bookMenu->aboutToShow();
    QVERIFY(f.action(u"MakeDictionaries"_s)->isEnabled());

    // The Hangul area is spoken as it stands; an empty area says nothing.
    f.action(u"SpeakHangulArea"_s)->trigger();
    QCOMPARE(w.home.platform.spokenTexts, QStringList{u"안녕하세요"_s});
    w.memo()->clear();
    f.action(u"SpeakHangulArea"_s)->trigger();
    QCOMPARE(w.home.platform.spokenTexts.size(), 1);
}

void TestMainWindow::settingsOkReachesTheWindow() {
    // "OK" in the settings dialog with new colours: the palette, the two-set keyboard and the phonetic area show
    // them at once.
    Window w;
    TMainFrm &f = *w.frm;
    SettingsForm form = FormFromSettings(w.settings());
    form.colors[int(FormColor::Han)] = 0x0000FF; // red, in the settings' BGR order
    form.colors[int(FormColor::MsIme)] = 0x00FF00;
    form.colors[int(FormColor::Cand)] = 0xFF0000; // blue
    QVERIFY(!CommitSettingsForm(w.settings(), form, f));
    QCOMPARE(f.sorel1()->Shape3->brushColor(), QColor(255, 0, 0));
    QCOMPARE(f.twoSetKeyboard()->keyBackground(), ColorValue(0x00FF00));
    QCOMPARE(f.edit1()->palette().color(QPalette::Base), QColor(0, 0, 255));
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
