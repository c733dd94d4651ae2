// The main window as a new user meets it: the focus after the tool bar, the size box's limits, the Hangul/Latin
// indicator of two-set mode, the folder panel of the status bar, the help command, pasting and the smallest
// window.

#include "hangul/widgets/TwoSetKeyboard.h"
#include "tests/gui/MainWindowFixture.h"
#include "ui/ElidedLabel.h"
#include "ui/PasteGuard.h"
#include "wordbook/widgets/UWordBookPane.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

class TestMainWindowUser : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void focusReturnsAfterToolBar();
    void sizeBoxLimitsOnConfirm();
    void lettersIndicator();
    void folderPanelKeepsTheCount();
    void helpSaysWhereTheGuideIs();
    void pasteTakesOnlyText();
    void smallestWindowKeepsControlsUsable();
};

void TestMainWindowUser::focusReturnsAfterToolBar() {
    Window w;
    QWidget *memo = w.memo();
    QWidget *edit = w.edit();
    // 転送モード and 下伸び: a click, then the next keys go into the Hangul area again.
    for (QCheckBox *box : {w.frm->autoPasteBox(), w.frm->underStretchBox()}) {
        memo->setFocus();
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), memo);
    }
    // The phonetic area was the one typed in: the focus goes back there.
    edit->setFocus();
    QTest::mouseClick(w.frm->underStretchBox(), Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), edit);
    // A font chosen in the font box with the keyboard (Down, Enter).
    memo->setFocus();
    QComboBox *fonts = w.frm->fontBox();
    fonts->setFocus();
    QTest::keyClick(fonts, Qt::Key_Down);
    QTest::keyClick(fonts, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), memo);
    QTest::keyClicks(memo, u"qq"_s);
    QCOMPARE(fonts->currentText(), w.settings().UsrMainFont);
    QVERIFY(!fonts->currentText().endsWith(u"qq"_s));
    // A size typed and confirmed with Enter.
    w.frm->sizeBox()->setFocus();
    w.frm->sizeBox()->lineEdit()->selectAll();
    QTest::keyClicks(w.frm->sizeBox()->lineEdit(), u"24"_s);
    QTest::keyClick(w.frm->sizeBox()->lineEdit(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), memo);
    QCOMPARE(w.settings().UsrMainFontSize, 24);
}

void TestMainWindowUser::sizeBoxLimitsOnConfirm() {
    Window w;
    QComboBox *box = w.frm->sizeBox();
    QLineEdit *line = box->lineEdit();
    QCOMPARE(box->count(), 52);
    QCOMPARE(box->itemText(0), u"9"_s);
    QCOMPARE(box->itemText(51), u"60"_s);
    QCOMPARE(box->currentText(), u"18"_s);
    // 12 and 28 can be typed: the first digit alone is below the limit and is left as it is.
    struct Typed {
        QString keys;
        Qt::Key confirm; // Enter, or Tab to leave the box
        QString shown;
        int size;
    };
    const Typed cases[] = {
        {u"12"_s, Qt::Key_Return, u"12"_s, 12},
        {u"28"_s, Qt::Key_Tab, u"28"_s, 28},
        {u"3"_s, Qt::Key_Return, u"8"_s, 8}, // below 8: 8 when confirmed
        {u"0"_s, Qt::Key_Tab, u"8"_s, 8},    // leaving the box confirms too
        {u"400"_s, Qt::Key_Return, u"300"_s, 300},
        {u"abc"_s, Qt::Key_Return, u"300"_s, 300}, // no number: the size in use shows again
        {u"9"_s, Qt::Key_Return, u"9"_s, 9},
    };
    for (const Typed &typed : cases) {
        box->setFocus();
        line->selectAll();
        QTest::keyClicks(line, typed.keys);
        if (typed.keys == u"12" || typed.keys == u"28")
            QCOMPARE(line->text(), typed.keys); // nothing raised while typing
        QTest::keyClick(line, typed.confirm);
        QCOMPARE(box->currentText(), typed.shown);
        QCOMPARE(w.settings().UsrMainFontSize, typed.size);
        QCOMPARE(w.memo()->font().pointSize(), typed.size);
    }
    // With the display size locked, the area keeps its fixed size while the transfer size changes.
    w.settings().DispFSizeLockFlg = true;
    box->setEditText(u"30"_s);
    QCOMPARE(w.settings().UsrMainFontSize, 30);
    QCOMPARE(w.memo()->font().pointSize(), 18);
}

void TestMainWindowUser::lettersIndicator() {
    Window w("InputMode,2\r\n");
    QLabel *panel = w.frm->lettersPanel();
    QLabel *onKeyboard = w.frm->twoSetKeyboard()->lettersIndicator();
    QVERIFY(panel->isVisible());
    QVERIFY(onKeyboard->isVisible());
    QCOMPARE(panel->text(), u"한"_s);
    QCOMPARE(onKeyboard->text(), u"한"_s);
    // It covers no key of the keyboard.
    TwoSetKeyboard *keyboard = w.frm->twoSetKeyboard();
    for (int key = 0; key < 47; ++key) {
        QVERIFY(!onKeyboard->geometry().intersects(keyboard->capButton(key)->geometry()));
        QVERIFY(!onKeyboard->geometry().intersects(keyboard->characterButton(key)->geometry()));
    }
    QVERIFY(onKeyboard->width() >= 16);
    // The right Alt key as the composer takes it: both follow.
    w.home.platform.switchLetters();
    QCOMPARE(panel->text(), u"A"_s);
    QCOMPARE(onKeyboard->text(), u"A"_s);
    w.home.platform.switchLetters();
    QCOMPARE(panel->text(), u"한"_s);
    QVERIFY(!panel->accessibleName().isEmpty());
    // The ソレル method has no such switch: the status bar shows nothing.
    w.frm->inputModeBox()->setCurrentIndex(0);
    Q_EMIT w.frm->inputModeBox()->activated(0);
    QVERIFY(!panel->isVisible());
    Window sorel;
    QVERIFY(!sorel.frm->lettersPanel()->isVisible());
}

void TestMainWindowUser::folderPanelKeepsTheCount() {
    Window w;
    const QString folder = u"/home/user/ドキュメント/Quillmoor/Varnix/bookA/"_s + QString(60, u'x') + u" [123]"_s;
    w.frm->setStatusText(1, folder);
    auto *panel = qobject_cast<ElidedLabel *>(w.frm->statusPanel(1));
    QVERIFY(panel);
    QCOMPARE(panel->text(), folder); // the whole text for the tool tip and accessibility
    QVERIFY(panel->shownText() != folder);
    QVERIFY2(panel->shownText().endsWith(u"[123]"_s), qPrintable(panel->shownText()));
    QVERIFY(panel->shownText().startsWith(u"/home"_s));
    // In the smallest window the count still shows.
    w.frm->resize(w.frm->minimumSize());
    QTest::qWait(50);
    QVERIFY(panel->geometry().right() < w.frm->width());
    QVERIFY2(panel->shownText().endsWith(u"[123]"_s), qPrintable(panel->shownText()));
}

void TestMainWindowUser::helpSaysWhereTheGuideIs() {
    Window w;
    FakePlatform &p = w.home.platform;
    const QString help = w.ctx().folders.HelpFolder;
    const QString html = help + u"/index.html"_s;
    // Without the guide, the user learns where it should be.
    w.frm->action(u"HelpContents"_s)->trigger();
    QVERIFY(p.openedPaths.isEmpty());
    QCOMPARE(p.messages.size(), 1);
    QVERIFY(p.messages.last().text.contains(QDir::toNativeSeparators(html)));
    // The HTML guide of the installation.
    QDir().mkpath(help);
    QFile file(html);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    w.frm->action(u"HelpContents"_s)->trigger();
    QCOMPARE(p.openedPaths, QStringList{html});
    QCOMPARE(p.messages.size(), 1);
    // No program starts for it, or the desktop finds none for HTML later: a message with the guide's path.
    p.openSucceeds = false;
    w.frm->action(u"HelpContents"_s)->trigger();
    QCOMPARE(p.messages.size(), 2);
    QCOMPARE(p.messages.last().text, HelpNotOpenedMessage(html));
    QVERIFY(p.messages.last().text.contains(QDir::toNativeSeparators(html)));
    Q_EMIT p.openFailed(html);
    QCOMPARE(p.messages.size(), 3);
    QCOMPARE(p.messages.last().text, HelpNotOpenedMessage(html));
    // Another file that failed to open is not the help's business.
    Q_EMIT p.openFailed(w.ctx().folders.SysFolder + u"/sound.wav"_s);
    QCOMPARE(p.messages.size(), 3);
    // A compiled help file comes first when there is one.
    p.openSucceeds = true;
    QFile chm(help + u"/Varnix.chm"_s);
    QVERIFY(chm.open(QIODevice::WriteOnly));
    chm.close();
    w.frm->action(u"HelpContents"_s)->trigger();
    QCOMPARE(p.openedPaths.last(), help + u"/Varnix.chm"_s);
}

void TestMainWindowUser::pasteTakesOnlyText() {
    Window w;
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    QVERIFY(!ClipboardHasText());
    // Nothing to paste: Ctrl+V, Shift+Insert and 編集 → 貼り付け leave both areas as they are.
    w.memo()->setFocus();
    w.memo()->setPlainText(u"가"_s);
    w.memo()->moveCursor(QTextCursor::End);
    w.key(Qt::Key_V, Qt::ControlModifier);
    w.key(Qt::Key_Insert, Qt::ShiftModifier);
    w.frm->action(u"EditPaste1"_s)->trigger();
    QCOMPARE(w.memo()->toPlainText(), u"가"_s);
    // Text on the clipboard is pasted as usual, by key and by the menu, in both areas.
    clipboard->setText(u"나"_s);
    w.key(Qt::Key_V, Qt::ControlModifier);
    w.frm->action(u"EditPaste1"_s)->trigger();
    QCOMPARE(w.memo()->toPlainText(), u"가나나"_s);
    w.edit()->setFocus();
    w.key(Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(w.edit()->text(), u"나"_s);
    clipboard->clear();
}

void TestMainWindowUser::smallestWindowKeepsControlsUsable() {
    Window w;
    w.frm->resize(w.frm->minimumSize());
    QTest::qWait(50);
    QCOMPARE(w.frm->size(), w.frm->minimumSize());
    // Every control of the tool bar lies inside the window.
    const QRect inside = w.frm->rect();
    for (QWidget *control : std::initializer_list<QWidget *>{w.frm->fontBox(), w.frm->sizeBox(), w.frm->inputModeBox(),
                                                             w.frm->underStretchBox(), w.frm->autoPasteBox()}) {
        const QRect place(control->mapTo(w.frm, QPoint(0, 0)), control->size());
        QVERIFY2(inside.contains(place), qPrintable(control->objectName()));
    }
    // The word list shows its header and rows, the input panels their whole height.
    auto *list = w.frm->wordBookPane()->findChild<QWidget *>(u"ListView1"_s);
    QVERIFY(list);
    QVERIFY2(list->height() >= 3 * w.settings().LVLineHeight, qPrintable(QString::number(list->height())));
    QCOMPARE(w.frm->pageControl2()->height(), w.frm->pageControl2()->maximumHeight());
}

QTEST_MAIN(TestMainWindowUser)
#include "tst_mainwindow_user.moc"
