// The palette window of the word dialogs: where it opens, one at a time, usable beside a modal dialog, picks going
// to the dialog's field, the boxes giving the field the focus back, and the dialog's selection parked meanwhile.

#include "hangul/widgets/HanFrm.h"
#include "hangul/widgets/Sorel.h"
#include "hangul/widgets/SorelField.h"
#include "tests/support/TestFolders.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {

// A stand-in for the registration, edit or search dialog: a named window with a Hangul field.
struct HostDialog {
    QDialog dialog;
    QLineEdit *field = nullptr;
    WidgetPaletteField paletteField;

    // paletteField is built before the body creates the line edit, so the lambda reads field only
    // when called and sees the QLineEdit assigned below rather than the nullptr it starts with.
    HostDialog(const QString &name, const QRect &geometry) : paletteField([this] { return field; }) {
        dialog.setObjectName(name);
        // Parented to the dialog, so the dialog deletes it; nothing else owns it.
        field = new QLineEdit(&dialog);
        auto *layout = new QVBoxLayout(&dialog);
        layout->addWidget(field);
        dialog.setGeometry(geometry);
    }
    void show() {
        dialog.show();
        (void)QTest::qWaitForWindowExposed(&dialog);
    }
};

// Counts the palette windows among the top-level widgets, so tests can see that a second open adds
// none and that closing or losing the dialog leaves none.
int paletteWindowCount() {
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += qobject_cast<THanFrm *>(widget) ? 1 : 0;
    return count;
}

// A click that goes through the window system, where a modal dialog blocks the windows it does not own.
void clickThroughWindow(QWidget *control) {
    QWindow *window = control->window()->windowHandle();
    // The position is mapped into the top-level window's coordinates, five pixels inside the
    // control, because the click is sent to the QWindow, not to the widget.
    QTest::mouseClick(window, Qt::LeftButton, {}, control->mapTo(control->window(), QPoint(5, 5)));
}

} // namespace

class TestSorelHanFrm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void placement_data();
    void placement();
    void opensByItsDialog_data();
    void opensByItsDialog();
    void oneWindowAtATime();
    void worksBesideModalDialog();
    void boxesFocusTheHostField();
    void closingForgetsThePalette();
};

void TestSorelHanFrm::placement_data() {
    QTest::addColumn<int>("host");
    // A null QRect is empty, so placement() turns it into std::nullopt.
    QTest::addColumn<QRect>("dialog"); // empty: the dialog is not open
    QTest::addColumn<QPoint>("expected");
    QTest::newRow("registration") << 2 << QRect(100, 200, 640, 420) << QPoint(38, 460);
    // Origin and size both grow by one from the registration row, yet the expected point moves by
    // one only, so halving an odd size drops the half.
    QTest::newRow("edit, odd sizes round toward zero") << 3 << QRect(101, 201, 641, 421) << QPoint(39, 461);
    QTest::newRow("search, below") << 4 << QRect(50, 60, 700, 500) << QPoint(28, 570);
    // Without an open dialog the placement falls back to (0, 0).
    QTest::newRow("search not open") << 4 << QRect() << QPoint(0, 0);
    // Host 1 gets (0, 0) even with a dialog frame given, so only hosts 2 to 4 are placed beside
    // their dialog.
    QTest::newRow("other host") << 1 << QRect(100, 200, 640, 420) << QPoint(0, 0);
}

void TestSorelHanFrm::placement() {
    QFETCH(int, host);
    QFETCH(QRect, dialog);
    QFETCH(QPoint, expected);
    const std::optional<QRect> frame = dialog.isEmpty() ? std::nullopt : std::optional<QRect>(dialog);
    // 382 by 222 is the palette window's size; opensByItsDialog checks the real window has it.
    QCOMPARE(PaletteWindowPlacement(host, frame, QSize(382, 222)), expected);
}

void TestSorelHanFrm::opensByItsDialog_data() {
    QTest::addColumn<int>("host");
    QTest::addColumn<QString>("name");
    QTest::newRow("registration") << 2 << u"RegFrm"_s;
    QTest::newRow("edit") << 3 << u"ModFrm"_s;
    QTest::newRow("search") << 4 << u"SearchFrm"_s;
}

void TestSorelHanFrm::opensByItsDialog() {
    QFETCH(int, host);
    QFETCH(QString, name);
    TestHome home;
    HostDialog host_(name, QRect(400, 150, 640, 420));
    host_.show();
    // The scope binds the dialog's field to this host number for the length of the test, before
    // the window opens.
    PaletteHostScope scope(home.context.sorel, host, &host_.paletteField);
    THanFrm *window = OpenPaletteWindow(home.context.sorel, home.context.settings, home.platform, &host_.dialog);
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), u"HanFrm"_s);
    QCOMPARE(window->objectName(), u"HanFrm"_s);
    QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!(window->windowFlags() & Qt::WindowMinimizeButtonHint));
    QCOMPARE(window->size(), QSize(382, 222));
    QCOMPARE(window->Sorel1->objectName(), u"Sorel1"_s);
    // The expectation uses both frame geometries, so window decorations cannot make the check
    // fail.
    QCOMPARE(window->pos(), PaletteWindowPlacement(host, host_.dialog.frameGeometry(), window->frameGeometry().size()));
    // Guards against the (0, 0) fallback, which would also satisfy the comparison above.
    QVERIFY(window->pos() != QPoint(0, 0));
    ClosePaletteWindow();
}

void TestSorelHanFrm::oneWindowAtATime() {
    TestHome home;
    HostDialog search(u"SearchFrm"_s, QRect(300, 100, 700, 500));
    search.show();
    PaletteHostScope scope(home.context.sorel, SearchHost, &search.paletteField);
    THanFrm *first = OpenPaletteWindow(home.context.sorel, home.context.settings, home.platform, &search.dialog);
    THanFrm *second = OpenPaletteWindow(home.context.sorel, home.context.settings, home.platform, &search.dialog);
    // A second open returns the existing window instead of building another.
    QCOMPARE(second, first);
    QCOMPARE(paletteWindowCount(), 1);
    QCOMPARE(FindPaletteWindow(), first);
    // The open window's palette becomes the engine's current palette.
    QCOMPARE(home.context.sorel.currentPalette(), static_cast<SorelView *>(first->Sorel1));
    ClosePaletteWindow();
}

// The registration and edit dialogs are modal; the palette window belongs to them, so it still takes clicks, and
// its picks go to the dialog's field.
void TestSorelHanFrm::worksBesideModalDialog() {
    TestHome home;
    HostDialog reg(u"RegFrm"_s, QRect(200, 100, 640, 420));
    reg.dialog.setWindowModality(Qt::ApplicationModal);
    reg.show();
    PaletteHostScope scope(home.context.sorel, RegisterHost, &reg.paletteField);
    THanFrm *window = OpenPaletteWindow(home.context.sorel, home.context.settings, home.platform, &reg.dialog);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    TSorel &p = *window->Sorel1;
    // Each click goes through the window system, so it would be dropped if the modal dialog
    // blocked the palette window.
    clickThroughWindow(p.InitialButton[0]);
    QCOMPARE(home.context.sorel.selection().initial, 0);
    clickThroughWindow(p.MedialButton[0]);
    clickThroughWindow(p.Image[9]);
    // Initial 0, medial 0 and the tenth image together yield this syllable in the dialog's field.
    QCOMPARE(reg.field->text(), u"값"_s);
    ClosePaletteWindow();
}

void TestSorelHanFrm::boxesFocusTheHostField() {
    TestHome home;
    HostDialog edit(u"ModFrm"_s, QRect(200, 100, 640, 420));
    auto *other = new QLineEdit(&edit.dialog);
    edit.dialog.layout()->addWidget(other);
    edit.show();
    PaletteHostScope scope(home.context.sorel, EditHost, &edit.paletteField);
    THanFrm *window = OpenPaletteWindow(home.context.sorel, home.context.settings, home.platform, &edit.dialog);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    edit.dialog.activateWindow();
    other->setFocus();
    // Focus changes arrive asynchronously, hence the QTRY waits.
    QTRY_VERIFY(other->hasFocus());
    QTest::mouseClick(window->Sorel1->CheckBox1, Qt::LeftButton);
    QVERIFY(window->Sorel1->alnumChecked());
    // Focus goes to the host's Hangul field, not back to the line edit that held it before the
    // click.
    QTRY_VERIFY(edit.field->hasFocus());
    other->setFocus();
    QTRY_VERIFY(other->hasFocus());
    QTest::mouseClick(window->Sorel1->CheckBox2, Qt::LeftButton);
    QTRY_VERIFY(edit.field->hasFocus());
    ClosePaletteWindow();
}

void TestSorelHanFrm::closingForgetsThePalette() {
    TestHome home;
    SorelEngine &engine = home.context.sorel;
    {
        HostDialog search(u"SearchFrm"_s, QRect(300, 100, 700, 500));
        search.show();
        PaletteHostScope scope(engine, SearchHost, &search.paletteField);
        OpenPaletteWindow(home.context.sorel, home.context.settings, home.platform, &search.dialog);
        QVERIFY(engine.paletteOf(SearchHost));
        ClosePaletteWindow();
        QVERIFY(!FindPaletteWindow());
        // The closed window is deleted later, so the count reaches zero only after deferred
        // deletes run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(paletteWindowCount(), 0);
        QCOMPARE(engine.paletteOf(SearchHost), nullptr);
        // Opened again, then the dialog goes away with the window still open: the window goes with it.
        OpenPaletteWindow(home.context.sorel, home.context.settings, home.platform, &search.dialog);
        QCOMPARE(paletteWindowCount(), 1);
    }
    // No deferred deletes are processed here, yet the window is already gone with its dialog.
    QCOMPARE(paletteWindowCount(), 0);
    QCOMPARE(engine.paletteOf(SearchHost), nullptr);
    // Once the scope ends, the selection's palette host reverts to the main host.
    QCOMPARE(engine.selection().PaletteHost, int(MainHost));
}

// QTEST_MAIN builds a full QApplication, which the widgets and windows here need.
QTEST_MAIN(TestSorelHanFrm)
#include "tst_sorelhanfrm.moc"
