// The PAD window as a user drives it: Enter and F9 on blank and filled lines, a selection sent alone, the transfer
// size and font by page, the page changes (fonts, input method, layout, never the input mode), Shift on the two-set
// page, trigger keys on the phonetic page, the target in its caption, where it opens, and the main window around
// it (hidden, word book closed, palette selection parked and restored, auto-paste box in line).

#include "hangul/widgets/Sorel.h"
#include "hangul/widgets/TwoSetKeyboard.h"
#include "phonetic/PhoneticKeyboard.h"
#include "phonetic/widgets/UPhoneticKeyboard.h"
#include "platform/QtConversions.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestFolders.h"
#include "ui/Application.h"
#include "ui/Commands.h"
#include "ui/MainFrm.h"
#include "ui/UPadFrm.h"
#include "wordbook/widgets/UWordBookPane.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QtTest>

#include <functional>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {

// The program over a temporary home with its main window shown; PAD windows are made over its services.
struct Program {
    TestHome home;
    std::unique_ptr<Application> app;
    TMainFrm *frm = nullptr;
    QPoint kept{-100, -100};

    Program() {
        app = std::make_unique<Application>(home.platform);
        (void)app->StartUp();
        frm = &app->CreateMainWindow();
        frm->show();
        QVERIFY(QTest::qWaitForWindowExposed(frm));
    }
    AppContext &ctx() { return app->context(); }
    Settings &settings() { return ctx().settings; }
    ClipboardContent &clipboard() { return home.platform.clipboardContent; }
    PadServices services() {
        return PadServices{ctx().settings, ctx().folders,   ctx().platform,  ctx().sorel,
                           ctx().phonetic, frm->transfer(), frm->autoPaste()};
    }
    std::unique_ptr<TPadFrm> openPad() {
        auto pad = std::make_unique<TPadFrm>(services(), u"MS 2ボル式"_s, kept);
        pad->show();
        if (!QTest::qWaitForWindowExposed(pad.get()))
            qWarning("the PAD window was not exposed");
        return pad;
    }
};

QString rtfOf(const ClipboardContent &content) {
    for (const auto &[type, bytes] : content.formats)
        if (type == u"text/rtf"_s)
            return QString::fromLatin1(bytes);
    return QString();
}

QStringList typesOf(const ClipboardContent &content) {
    QStringList types;
    for (const auto &format : content.formats)
        types.append(format.first);
    return types;
}

// A digit held while its key event arrives, as the ソレル picks need it.
void pickDigit(Program &p, QWidget *field, int digit) {
    const auto key = Qt::Key(Qt::Key_0 + digit);
    const QString text = QString::number(digit);
    p.home.platform.heldKeys.insert(vk::Digit0 + digit);
    p.home.platform.currentKeyDigit = digit; // the digit key's own key-down
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(field, &press);
    p.home.platform.currentKeyDigit = -1;
    p.home.platform.heldKeys.remove(vk::Digit0 + digit);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(field, &release);
}

// The "PAD" button of the main window's tool bar; `whileOpen` runs while the PAD window is up, then the window is
// closed by its close box.
void runPadFromMainWindow(Program &p, const std::function<void(TPadFrm &)> &whileOpen) {
    bool ran = false;
    QTimer::singleShot(0, [&] {
        auto *pad = qobject_cast<TPadFrm *>(QApplication::activeModalWidget());
        if (pad) {
            ran = true;
            whileOpen(*pad);
            pad->close();
        }
    });
    auto *button = p.frm->findChild<QToolButton *>(u"ToolButton_PadMode"_s);
    QVERIFY(button && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY2(ran, "the PAD window did not open modally");
}

} // namespace

class TestPadFrm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void enterAndF9_data();
    void enterAndF9();
    void selectionGoesAlone();
    void clearBoxAndWholeLine();
    void transferFontBySizeAndPage();
    void pageChangesFontsNotInputMode();
    void opensOnTwoSetPageInTwoSetMode();
    void shiftOnTwoSetPage();
    void phoneticPageTakesTriggerKeys();
    void targetFollowsAndAutoPasteBox();
    void placement();
    void mainWindowAroundThePad();
};

void TestPadFrm::enterAndF9_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("transfers");
    QTest::newRow("Enter on an empty line") << QString() << int(Qt::Key_Return) << false;
    QTest::newRow("Enter on blanks") << u"  \t "_s << int(Qt::Key_Return) << false;
    QTest::newRow("keypad Enter on blanks") << u" "_s << int(Qt::Key_Enter) << false;
    QTest::newRow("Enter on a word") << u" 다 "_s << int(Qt::Key_Return) << true;
    QTest::newRow("F9 on an empty line") << QString() << int(Qt::Key_F9) << true;
    QTest::newRow("F9 on blanks") << u"  "_s << int(Qt::Key_F9) << true;
}

void TestPadFrm::enterAndF9() {
    QFETCH(QString, line);
    QFETCH(int, key);
    QFETCH(bool, transfers);
    Program p;
    auto pad = p.openPad();
    pad->Edit1->setText(line);
    QTest::keyClick(pad->Edit1, Qt::Key(key));
    QCOMPARE(p.home.platform.clipboardWrites, transfers ? 1 : 0);
    QVERIFY(pad->isVisible()); // Enter never reaches the dialog as "accept"
    if (transfers) {
        QCOMPARE(p.clipboard().text, line);
        QVERIFY(pad->Edit1->text().isEmpty()); // ｸﾘｱ is checked when the window opens
    } else {
        QCOMPARE(pad->Edit1->text(), line);
    }
    // The button sends whatever the line holds.
    pad->Edit1->setText(line);
    QTest::mouseClick(pad->SpeedButton1, Qt::LeftButton);
    QCOMPARE(p.home.platform.clipboardWrites, transfers ? 2 : 1);
}

void TestPadFrm::selectionGoesAlone() {
    Program p;
    auto pad = p.openPad();
    pad->CheckBox2->setChecked(false);
    pad->Edit1->setText(u"다한글"_s);
    pad->Edit1->setSelection(1, 2);
    QTest::keyClick(pad->Edit1, Qt::Key_Return);
    QCOMPARE(p.clipboard().text, u"한글"_s);
    QCOMPARE(pad->Edit1->text(), u"다한글"_s);
    QCOMPARE(pad->Edit1->selectedText(), u"한글"_s); // the user's selection stays as it was
    QVERIFY(pad->Edit1->hasFocus());
}

void TestPadFrm::clearBoxAndWholeLine() {
    Program p;
    auto pad = p.openPad();
    QVERIFY(pad->CheckBox2->isChecked());
    pad->Edit1->setText(u"한글"_s);
    QTest::keyClick(pad->Edit1, Qt::Key_F9);
    QVERIFY(pad->Edit1->text().isEmpty());
    QVERIFY(pad->Edit1->hasFocus());

    pad->CheckBox2->setChecked(false);
    pad->Edit1->setText(u"한글"_s);
    pad->Edit1->setCursorPosition(1);
    QTest::keyClick(pad->Edit1, Qt::Key_F9);
    QCOMPARE(p.clipboard().text, u"한글"_s);
    QCOMPARE(pad->Edit1->selectedText(), u"한글"_s); // the whole line shows what was sent
}

void TestPadFrm::transferFontBySizeAndPage() {
    Program p;
    p.settings().UsrMainFont = u"GulimChe"_s;
    p.settings().UsrMainFontSize = 24;
    p.settings().UsrSubFont = u"Segoe UI"_s;
    auto pad = p.openPad();
    QCOMPARE(pad->ComboBox1->currentText(), u"24"_s);
    QCOMPARE(pad->ComboBox1->count(), 52); // 9 … 60

    pad->Edit1->setText(u"다"_s);
    QTest::keyClick(pad->Edit1, Qt::Key_Return);
    QCOMPARE(typesOf(p.clipboard()), (QStringList{u"text/rtf"_s, u"text/richtext"_s, u"text/html"_s}));
    QVERIFY2(rtfOf(p.clipboard()).contains(u"\\fcharset129 GulimChe;"_s), qPrintable(rtfOf(p.clipboard())));
    QVERIFY(rtfOf(p.clipboard()).contains(u"\\fs48"_s));

    // A new size goes to the transfer only; text that is no size changes nothing.
    pad->ComboBox1->setEditText(u"30"_s);
    pad->ComboBox1->setEditText(u"abc"_s);
    pad->ComboBox1->setEditText(u"0"_s);
    QCOMPARE(pad->padFontSize(), 30);
    QCOMPARE(pad->Edit1->font().pointSize(), TPadFrm::FieldPointSize);
    pad->Edit1->setText(u"다"_s);
    QTest::keyClick(pad->Edit1, Qt::Key_Return);
    QVERIFY(rtfOf(p.clipboard()).contains(u"\\fs60"_s));

    // The phonetic page sends in the phonetic font, at the same size.
    pad->PageControl1->setCurrentIndex(TPadFrm::PhoneticPage);
    pad->Edit1->setText(u"ə"_s);
    QTest::keyClick(pad->Edit1, Qt::Key_F9);
    const QString rtf = rtfOf(p.clipboard());
    QVERIFY2(rtf.contains(u"Segoe UI;"_s) && !rtf.contains(u"GulimChe"_s), qPrintable(rtf));
    QVERIFY(rtf.contains(u"\\fs60"_s));
    // The main window's transfer mode is not touched.
    QCOMPARE(p.settings().TransMode, TransferMode::HangulRich1);
}

void TestPadFrm::pageChangesFontsNotInputMode() {
    Program p;
    Settings &s = p.settings();
    s.UsrMainFont = u"GulimChe"_s;
    s.UsrSubFont = u"Segoe UI"_s;
    s.HalfFlg = true;
    auto pad = p.openPad();
    QCOMPARE(pad->PageControl1->currentIndex(), int(TPadFrm::SorelPage));
    const QString hangulFamily = ToQFont(FontSpec{s.UsrMainFont, 18, s.HangulCharset}).family();
    const QString phoneticFamily = ToQFont(FontSpec{s.UsrSubFont, 18, 0}).family();
    const QColor window = pad->Edit1->palette().color(QPalette::Base);
    const InputMode mode = s.InputMode;

    struct Step {
        int page;
        QString family;
        QString transferFamily;
        ImeMode ime;
        QString layout;
    };
    const QString startLayout = p.home.platform.layout;
    const Step steps[] = {
        {TPadFrm::PhoneticPage, phoneticFamily, s.UsrSubFont, ImeMode::Disabled, startLayout},
        {TPadFrm::SorelPage, hangulFamily, s.UsrMainFont, ImeMode::Disabled, startLayout},
        {TPadFrm::TwoSetPage, hangulFamily, s.UsrMainFont, ImeMode::HangulHalfWidth, u"00000412"_s},
        {TPadFrm::PhoneticPage, phoneticFamily, s.UsrSubFont, ImeMode::Disabled, startLayout},
    };
    for (const Step &step : steps) {
        pad->PageControl1->setCurrentIndex(step.page);
        QCOMPARE(pad->Edit1->font().family(), step.family);
        QCOMPARE(pad->Edit1->font().pointSize(), 18);
        QCOMPARE(pad->transferFont().family, step.transferFamily);
        QCOMPARE(p.home.platform.imeModes.value(pad->Edit1), step.ime);
        QCOMPARE(p.home.platform.layout, step.layout);
        QCOMPARE(pad->Edit1->palette().color(QPalette::Base),
                 step.page == TPadFrm::PhoneticPage ? ToQColor(s.CandBg) : window);
        QVERIFY(pad->Edit1->hasFocus());
        QCOMPARE(s.InputMode, mode);
        // The field stays centred in the strip whatever its font.
        QVERIFY(qAbs(pad->Edit1->geometry().center().y() - TPadFrm::StripHeight / 2) <= 1);
    }
}

void TestPadFrm::opensOnTwoSetPageInTwoSetMode() {
    Program p;
    p.settings().InputMode = InputMode::TwoSet;
    p.settings().HalfFlg = false;
    auto pad = p.openPad();
    QCOMPARE(pad->PageControl1->currentIndex(), int(TPadFrm::TwoSetPage));
    QCOMPARE(pad->PageControl1->tabText(TPadFrm::TwoSetPage), u"MS 2ボル式"_s);
    QCOMPARE(p.home.platform.imeModes.value(pad->Edit1), ImeMode::HangulFullWidth);
    QCOMPARE(p.home.platform.layout, u"00000412"_s);
    QVERIFY(pad->twoSetKeyboard->isBuilt());
    QVERIFY(!pad->twoSetKeyboard->isHalfWidthChecked());
    // 한 or A follows the right Alt switch.
    QCOMPARE(pad->twoSetKeyboard->lettersIndicator()->text(), u"한"_s);
    p.home.platform.switchLetters();
    QCOMPARE(pad->twoSetKeyboard->lettersIndicator()->text(), u"A"_s);
    p.home.platform.switchLetters();
    // A character button types into the PAD's line, not into the hidden main window.
    QToolButton *ga = nullptr;
    for (int key = 0; key < 47 && !ga; ++key)
        if (pad->twoSetKeyboard->characterButton(key)->text() == u"ㄱ"_s)
            ga = pad->twoSetKeyboard->characterButton(key);
    QVERIFY(ga);
    QTest::mouseClick(ga, Qt::LeftButton);
    QCOMPARE(pad->Edit1->text(), u"ㄱ"_s);
    QVERIFY(p.frm->memo1()->toPlainText().isEmpty());
    // The 半 box sets HalfFlg and the field's input method.
    QTest::mouseClick(pad->twoSetKeyboard->halfWidthBox(), Qt::LeftButton);
    QVERIFY(p.settings().HalfFlg);
    QCOMPARE(p.home.platform.imeModes.value(pad->Edit1), ImeMode::HangulHalfWidth);
    QVERIFY(pad->Edit1->hasFocus());
}

void TestPadFrm::shiftOnTwoSetPage() {
    Program p;
    auto pad = p.openPad();
    pad->PageControl1->setCurrentIndex(TPadFrm::TwoSetPage);
    QTest::keyPress(pad->Edit1, Qt::Key_Shift);
    QVERIFY(pad->twoSetKeyboard->showsShiftedLayer());
    QTest::keyRelease(pad->Edit1, Qt::Key_Shift);
    QVERIFY(!pad->twoSetKeyboard->showsShiftedLayer());
    // Caps Lock on: the CAPS button goes down, and Shift no longer switches.
    p.home.platform.toggledKeys.insert(vk::CapsLock);
    QTest::keyClick(pad->Edit1, Qt::Key_CapsLock);
    QVERIFY(pad->twoSetKeyboard->capsLockButton()->isChecked());
    QTest::keyClick(pad->Edit1, Qt::Key_Shift);
    QVERIFY(pad->twoSetKeyboard->showsShiftedLayer());
    // On the ソレル page Shift leaves the keyboard alone.
    p.home.platform.toggledKeys.clear();
    QTest::keyClick(pad->Edit1, Qt::Key_CapsLock);
    pad->PageControl1->setCurrentIndex(TPadFrm::SorelPage);
    QTest::keyPress(pad->Edit1, Qt::Key_Shift);
    QVERIFY(!pad->twoSetKeyboard->showsShiftedLayer());
    QTest::keyRelease(pad->Edit1, Qt::Key_Shift);
}

void TestPadFrm::phoneticPageTakesTriggerKeys() {
    Program p;
    AppContext &ctx = p.ctx();
    ctx.folders.ActiveTableFolder = ctx.folders.UserTableFolder;
    QVERIFY(writeBytes(ctx.folders.ActiveTableFolder + u"/CandPad.csv"_s,
                       "\"DBPhonet.csv\",Alphabet_Upper\r\n\"-\",2010,,,,,,,,\r\n"));
    ctx.settings.PhCandFile = u"CandPad.csv"_s;
    ctx.settings.PhOneInpFlg = true; // a lone candidate goes in directly
    ctx.phonetic.LoadPhoneticTables(ctx.folders.ActiveTableFolder);
    auto pad = p.openPad();
    QVERIFY(!pad->phoneticKeyboard->OneInpCheck && !pad->phoneticKeyboard->TriRevCheck);

    // Outside the phonetic page the key types as it is.
    pad->PageControl1->setCurrentIndex(TPadFrm::TwoSetPage);
    QTest::keyClicks(pad->Edit1, u"-"_s);
    QCOMPARE(pad->Edit1->text(), u"-"_s);
    pad->Edit1->clear();

    pad->PageControl1->setCurrentIndex(TPadFrm::PhoneticPage);
    QTest::keyClicks(pad->Edit1, u"-"_s);
    QCOMPARE(pad->Edit1->text(), u"\u2010"_s);
    QCOMPARE(ctx.phonetic.phoneticTarget(), int(PadWindowTarget));

    // The page's key does the same for the PAD's line, not for the main window's phonetic area.
    QPushButton *dash = nullptr;
    for (QPushButton *b : pad->phoneticKeyboard->findChildren<QPushButton *>())
        if (TPhoneticKeyboard::keyCharacter(b) == u'-')
            dash = b;
    QVERIFY(dash && dash->isEnabled());
    QTest::mouseClick(dash, Qt::LeftButton);
    QCOMPARE(pad->Edit1->text(), u"\u2010\u2010"_s);
    QVERIFY(p.frm->edit1()->text().isEmpty());
}

void TestPadFrm::targetFollowsAndAutoPasteBox() {
    Program p;
    p.settings().AutoPasteFlg = true;
    auto pad = p.openPad();
    QCOMPARE(pad->windowTitle(), u"PADモード"_s);
    QVERIFY(pad->CheckBox1->isChecked());
    QVERIFY(!pad->Shape1->targetKnown());

    p.home.platform.foreground = 42;
    p.home.platform.titles.insert(42, u"Mail"_s);
    p.frm->autoPaste().TransTimerTick();
    QVERIFY(pad->Shape1->targetKnown());
    QCOMPARE(pad->windowTitle(), u"Varnix    転送先：[ Mail ]"_s);

    // A transfer brings the target forward for the paste.
    p.home.platform.raisable.insert(42);
    pad->Edit1->setText(u"다"_s);
    QTest::keyClick(pad->Edit1, Qt::Key_Return);
    QCOMPARE(p.home.platform.raised, QList<WindowHandle>{42});

    // Unchecking auto-paste forgets the target.
    QTest::mouseClick(pad->CheckBox1, Qt::LeftButton);
    QVERIFY(!p.settings().AutoPasteFlg);
    QVERIFY(!pad->Shape1->targetKnown());
    QCOMPARE(pad->windowTitle(), u"Varnix"_s);
    pad->Edit1->setText(u"다"_s);
    QTest::keyClick(pad->Edit1, Qt::Key_Return);
    QCOMPARE(p.home.platform.raised.size(), 1);
}

void TestPadFrm::placement() {
    QCOMPARE(PadWindowPlacement({-100, -100}, QRect(0, 0, 1280, 1024), TPadFrm::WindowSize), QPoint(441, 342));
    QCOMPARE(PadWindowPlacement({-100, -100}, QRect(0, 0, 1023, 767), TPadFrm::WindowSize), QPoint(312, 213));
    QCOMPARE(PadWindowPlacement({0, 5}, QRect(0, 0, 1280, 1024), TPadFrm::WindowSize), QPoint(0, 5));

    Program p;
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    {
        auto pad = p.openPad();
        QCOMPARE(pad->size(), TPadFrm::WindowSize);
        QCOMPARE(pad->pos(), PadWindowPlacement({-1, -1}, screen, TPadFrm::WindowSize));
        pad->move(40, 30);
        pad->close();
    }
    QCOMPARE(p.kept, QPoint(40, 30));
    auto again = p.openPad();
    QCOMPARE(again->pos(), QPoint(40, 30));
}

void TestPadFrm::mainWindowAroundThePad() {
    Program p;
    Settings &s = p.settings();
    s.AutoPasteFlg = true;
    p.frm->autoPasteBox()->setChecked(true);
    // An open word book, and an initial chosen in the main window's palette.
    QVERIFY(writeBytes(p.ctx().folders.CurrentBookFolder + u"/Pad.utx"_s, utf16le(u"Pad\r\ng\r\n\r\n"_s)));
    QVERIFY(p.frm->wordBookPane()->menuController().OpenWordBook(u"Pad.utx"_s));
    QVERIFY(p.frm->commands().action(Command::CloseWB)->isEnabled());
    p.frm->memo1()->setFocus();
    QTest::keyClick(p.frm->memo1(), 'r');
    const JamoSelection before = p.ctx().sorel.selection();
    QVERIFY(before.initial >= 0);
    const QString mainCell = p.frm->sorel1()->cell(0).text;

    runPadFromMainWindow(p, [&](TPadFrm &pad) {
        QVERIFY(!p.frm->isVisible());
        QVERIFY(!p.frm->wordBookPane()->bookController().isBookOpen());
        QVERIFY(!p.frm->commands().action(Command::CloseWB)->isEnabled());
        QVERIFY(p.settings().LastWB.isEmpty());
        QCOMPARE(p.ctx().sorel.selection().PaletteHost, int(PadHost));
        QCOMPARE(p.ctx().sorel.selection().initial, -1);
        // ソレル picks go to the PAD's line.
        QTest::keyClick(pad.Edit1, 'r');
        QTest::keyClick(pad.Edit1, 'q');
        pickDigit(p, pad.Edit1, 2);
        QCOMPARE(pad.Edit1->text(), u"다"_s);
        QVERIFY(p.frm->memo1()->toPlainText().isEmpty());
        // Auto-paste switched off in the PAD.
        QTest::mouseClick(pad.CheckBox1, Qt::LeftButton);
    });

    QVERIFY(p.frm->isVisible());
    const JamoSelection &after = p.ctx().sorel.selection();
    QCOMPARE(after.PaletteHost, int(MainHost));
    QCOMPARE(after.initial, before.initial);
    QCOMPARE(after.medial, before.medial);
    QCOMPARE(p.frm->sorel1()->cell(0).text, mainCell);
    QVERIFY(!p.frm->autoPasteBox()->isChecked());
    QVERIFY(!s.AutoPasteFlg);
    // The main window's palette carries on from the parked initial: q and 2 give 다 in the Hangul area.
    p.frm->memo1()->setFocus();
    QTest::keyClick(p.frm->memo1(), 'q');
    pickDigit(p, p.frm->memo1(), 2);
    QCOMPARE(p.frm->memo1()->toPlainText(), u"다"_s);
    QVERIFY(p.frm->commands().action(Command::PadMode)->isEnabled());
}

QTEST_MAIN(TestPadFrm)
#include "tst_padfrm.moc"
