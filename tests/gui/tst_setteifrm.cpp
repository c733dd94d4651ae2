// The settings dialog and the about box, driven as a user drives them. With VARNIX_SHOTS_DIR set, every page of
// both is saved there as a picture.

#include "core/Settings.h"
#include "platform/linux/LinuxPlatform.h"
#include "tests/support/FakeSettingsApplier.h"
#include "tests/support/TestFolders.h"
#include "ui/USetteiFrm.h"
#include "ui/UVerFrm.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {

// A home with its folders, the settings read from its settings file, and an applier that records.
struct Fixture {
    TestHome home;
    // Records the name of each change the dialog applies in calls, which the tests compare with
    // expected lists.
    FakeSettingsApplier applier;

    Fixture() {
        home.initFolders();
        load();
    }
    Settings &settings() { return home.context.settings; }
    DataFolders &folders() { return home.context.folders; }
    FakePlatform &platform() { return home.platform; }
    // The settings file lives in SysFolder under this fixed name.
    QString settingsFile() { return folders().SysFolder + u"/Varnix_A.rng"_s; }
    // Defaults first, then whatever the file holds; with no file, as in most tests here, the
    // settings keep the defaults the dialog is checked against.
    void load() {
        SetDefaults(settings(), platform());
        LoadSettings(settings(), folders());
    }
    // Shows and activates a new dialog over the current settings; if activation fails it only
    // warns and carries on.
    std::unique_ptr<TSetteiFrm> dialog() {
        auto d = std::make_unique<TSetteiFrm>(settings(), folders(), platform(), applier);
        d->show();
        QApplication::setActiveWindow(d.get());
        if (!QTest::qWaitForWindowActive(d.get()))
            qWarning("the settings dialog did not become active");
        return d;
    }
};

QByteArray readAll(const QString &path) {
    QFile f(path);
    // Empty when the file cannot be opened.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Creates the file's folder as needed and gives the file a single byte; true only when that byte
// was written.
bool touch(const QString &path) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write("x") == 1;
}

// Replaces a field's text by typing, as the user does.
void typeInto(QWidget *field, const QString &text) {
    // Ctrl+A selects the field's whole text, so the typed text replaces it key by key and fires
    // the field's change handling as typing would.
    field->setFocus();
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(field, text);
}

// Every caption is shown whole: no label, button or check box is narrower than its text needs, and every control
// lies inside its page. Controls without a caption have a name for accessibility tools.
void checkPage(QWidget *page, const QString &what) {
    const QRect area = page->rect();
    for (QWidget *w : page->findChildren<QWidget *>()) {
        if (!w->isVisible())
            continue;
        const QString name = what + u": "_s + w->metaObject()->className() + u' ' + w->objectName();
        // mapTo gives the child's top-left in page coordinates, so nested children are measured
        // against the page, not against their own parent.
        const QRect place(w->mapTo(page, QPoint(0, 0)), w->size());
        // A failed QVERIFY2 returns from checkPage only; the test is already marked failed and
        // goes on with its next call.
        QVERIFY2(area.contains(place), qPrintable(name + u" outside its page"_s));
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->wordWrap())
                QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(name + label->text()));
            else
                QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(name + u' ' + label->text()));
        }
        if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            // A push button's text with a little room on both sides (the style's minimum width aside); a check box
            // with its box.
            const int needed = qobject_cast<QPushButton *>(w)
                                   ? button->fontMetrics().horizontalAdvance(button->text()) + 8
                                   : button->sizeHint().width();
            // A push button needs its text's advance plus 4 pixels on each side; other buttons,
            // such as check boxes, their whole size hint.
            QVERIFY2(button->width() >= needed, qPrintable(name + u' ' + button->text()));
            // A button with no text must carry an accessible name instead.
            QVERIFY2(!button->text().isEmpty() || !button->accessibleName().isEmpty(), qPrintable(name));
        }
        // The line edit inside an editable combo box is skipped, since the combo itself is checked
        // for a name.
        const bool innerEdit = qobject_cast<QLineEdit *>(w) && qobject_cast<QComboBox *>(w->parentWidget());
        if ((qobject_cast<QSlider *>(w) || qobject_cast<QComboBox *>(w) || qobject_cast<QLineEdit *>(w) ||
             qobject_cast<TColorSwatch *>(w)) &&
            !innerEdit)
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(name + u" has no accessible name"_s));
    }
}

void savePicture(QWidget *window, const QString &name) {
    // Does nothing unless VARNIX_SHOTS_DIR is set; the picture goes to name.png in that folder,
    // which is created if needed.
    const QString dir = qEnvironmentVariable("VARNIX_SHOTS_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    QVERIFY(window->grab().save(dir + u'/' + name + u".png"_s));
}

} // namespace

class TestSetteiFrm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void pagesAndCaptions();
    void okWithoutChangesKeepsTheFileByteForByte();
    void tableChangeAsksForRestart_data();
    void tableChangeAsksForRestart();
    void tableFileDialog();
    void wordListAppearanceIsImmediate();
    void phoneticFontDefaults();
    void sizeBoxes();
    void colours();
    void timers();
    void resetSettings();
    void deleteEverythingKeepsTheUsersBook();
    void keyboardLayoutInTwoSetMode();
    void aboutBox();
};

void TestSetteiFrm::initTestCase() {
    // The program's font names, mapped as the program maps them.
    LinuxPlatform::installFontSubstitutions();
}

// Checks the dialog's fixed frame, its six tabs and their captions, and that the controls show the
// default settings, then measures and optionally pictures each page.
void TestSetteiFrm::pagesAndCaptions() {
    Fixture f;
    auto d = f.dialog();
    QCOMPARE(d->windowTitle(), u"設定"_s);
    QCOMPARE(d->size(), TSetteiFrm::FixedSize);
    // Equal minimum and maximum sizes keep the dialog from being resized.
    QCOMPARE(d->minimumSize(), d->maximumSize());
    QCOMPARE(d->PageControl1->count(), 6);
    const QStringList tabs = {u"単語帳"_s, u"全般"_s, u"フォント"_s, u"ファイル"_s, u"色"_s, u"タイマー設定"_s};
    for (int i = 0; i < tabs.size(); ++i)
        QCOMPARE(d->PageControl1->tabText(i), tabs[i]);
    QCOMPARE(d->PageControl1->currentIndex(), 0);
    QCOMPARE(d->OKBtn->text(), u"OK"_s);
    QCOMPARE(d->CancelBtn->text(), u"ｷｬﾝｾﾙ"_s);
    // The controls start from the settings.
    QCOMPARE(d->BookChecks[2]->isChecked(), true);    // RegCopyFlg
    QCOMPARE(d->GeneralChecks[3]->isChecked(), true); // TblOWFlg
    QCOMPARE(d->CheckBox13->isChecked(), true);       // FontMode 1
    QCOMPARE(d->ComboBox1->currentText(), u"Segoe UI"_s);
    QCOMPARE(d->ComboBox2->currentText(), u"16"_s);
    QCOMPARE(d->Edit1->text(), u"DBPhonet.csv"_s);
    QCOMPARE(d->Edit2->text(), u"CandPhonetKo.csv"_s);
    QCOMPARE(d->ColorEdits[0]->text(), u"#FFCCCC"_s);
    QCOMPARE(d->TimerLabels[0]->text(), u"250"_s);
    // The dialog turns the input method off for Edit1 through the platform, which records it.
    QCOMPARE(f.platform().imeModes.value(d->Edit1), ImeMode::Disabled);

    for (int i = 0; i < tabs.size(); ++i) {
        d->PageControl1->setCurrentIndex(i);
        // processEvents lets the newly shown page lay itself out before its widgets are measured.
        QApplication::processEvents();
        checkPage(d->PageControl1->currentWidget(), tabs[i]);
        savePicture(d.get(), u"settei_%1"_s.arg(i + 1));
    }
}

// Settings written in code page 932 with values the controls would alter when showing them; OK
// with nothing touched must apply nothing, ask nothing, and leave the settings so that saving
// writes the same bytes back.
void TestSetteiFrm::okWithoutChangesKeepsTheFileByteForByte() {
    Fixture f;
    // A file written on a Japanese system (code page 932), with values the controls cannot show as they are.
    QStringList lines = SettingLines(Settings{});
    lines.replaceInStrings(u"UsrSubFont,\"Segoe UI\""_s, u"UsrSubFont,\"どこにもないフォント\""_s);
    lines.replaceInStrings(u"LastGroup,\"\""_s, u"LastGroup,\"韓国語の基本\""_s);
    lines.replaceInStrings(u"UsrSubFontSize,16"_s, u"UsrSubFontSize,11"_s);
    lines.replaceInStrings(u"FontMode,1"_s, u"FontMode,0"_s);
    lines.replaceInStrings(u"PaTimer,250"_s, u"PaTimer,90"_s);
    lines.replaceInStrings(u"FstColor,#00CCFF"_s, u"FstColor,#123456"_s);
    TextEncoding encoding = TextEncoding::Cp932;
    QVERIFY(Write8BitTextFile(f.settingsFile(), lines, encoding));
    const QByteArray before = readAll(f.settingsFile());
    // Reloaded so the settings hold the unusual values before the dialog reads them.
    f.load();

    auto d = f.dialog();
    for (int i = 0; i < d->PageControl1->count(); ++i)
        d->PageControl1->setCurrentIndex(i); // looking at every page changes nothing either
    QTest::mouseClick(d->OKBtn, Qt::LeftButton);
    QCOMPARE(d->result(), int(QDialog::Accepted));
    QCOMPARE(d->outcome(), TSetteiFrm::Outcome::None);
    QVERIFY(!d->closeProgram());
    QCOMPARE(f.applier.calls, QStringList());
    QVERIFY(f.platform().messages.isEmpty());
    // The test saves, as the program does on closing, and the file must come out identical to the
    // one written above.
    QVERIFY(SaveSettings(f.settings(), f.folders()));
    QCOMPARE(readAll(f.settingsFile()), before);
}

void TestSetteiFrm::tableChangeAsksForRestart_data() {
    QTest::addColumn<int>("what");
    QTest::newRow("candidate file") << 0;
    QTest::newRow("symbol database") << 1;
    QTest::newRow("system tables") << 2;
}

// what picks the change: 0 types a new candidate file into Edit2 and 1 a new symbol database into
// Edit1, both on page 3, while 2 checks GeneralChecks[1] on page 1, which sets SysTblFlg. Any of
// them makes OK show one information message and end with Restart.
void TestSetteiFrm::tableChangeAsksForRestart() {
    QFETCH(int, what);
    Fixture f;
    auto d = f.dialog();
    if (what == 0) {
        d->PageControl1->setCurrentIndex(3);
        typeInto(d->Edit2, u"CandAll.csv"_s);
    } else if (what == 1) {
        d->PageControl1->setCurrentIndex(3);
        typeInto(d->Edit1, u"DBKorean.csv"_s);
    } else {
        d->PageControl1->setCurrentIndex(1);
        // The click lands 8 pixels in at mid-height, on the check box's box.
        QTest::mouseClick(d->GeneralChecks[1], Qt::LeftButton, {}, QPoint(8, d->GeneralChecks[1]->height() / 2));
        QVERIFY(d->GeneralChecks[1]->isChecked());
    }
    QTest::mouseClick(d->OKBtn, Qt::LeftButton);
    QCOMPARE(f.platform().messages.size(), 1);
    QCOMPARE(f.platform().messages[0].kind, MessageKind::Information);
    QCOMPARE(f.platform().messages[0].text,
             u"テーブルファイルが変更されました。\r\n一旦終了しますので、再起動して下さい。"_s);
    QCOMPARE(d->outcome(), TSetteiFrm::Outcome::Restart);
    QVERIFY(d->closeProgram());
    QVERIFY(!f.settings().ResetRequested); // the close saves the settings

    // The close saves the settings; the next start reads the new tables.
    QVERIFY(SaveSettings(f.settings(), f.folders()));
    f.load();
    const Settings &next = f.settings();
    // After the reload only the setting that was changed differs from the defaults; the active
    // table folder follows SysTblFlg, the system folder for case 2 and the user folder otherwise.
    QCOMPARE(next.PhCandFile, what == 0 ? u"CandAll.csv"_s : u"CandPhonetKo.csv"_s);
    QCOMPARE(next.PhUDBFile, what == 1 ? u"DBKorean.csv"_s : u"DBPhonet.csv"_s);
    QCOMPARE(next.SysTblFlg, what == 2);
    QCOMPARE(f.folders().ActiveTableFolder, what == 2 ? f.folders().SystemTableFolder : f.folders().UserTableFolder);
}

// Button9 picks the candidate file through the platform's open-file dialog, fed from
// openFileAnswers; a click with nothing queued is the cancelled case.
void TestSetteiFrm::tableFileDialog() {
    Fixture f;
    auto d = f.dialog();
    d->PageControl1->setCurrentIndex(3);
    const QString tables = f.folders().ActiveTableFolder;
    QVERIFY(touch(tables + u"/CandAll.csv"_s));
    QVERIFY(touch(f.home.path(u"elsewhere/CandMine.csv"_s)));

    QTest::mouseClick(d->Button9, Qt::LeftButton); // cancelled
    QCOMPARE(d->Edit2->text(), u"CandPhonetKo.csv"_s);
    f.platform().openFileAnswers.push_back(tables + u"/CandAll.csv"_s);
    QTest::mouseClick(d->Button9, Qt::LeftButton);
    // A file inside the active table folder goes into Edit2 by name only.
    QCOMPARE(d->Edit2->text(), u"CandAll.csv"_s);
    // The tables are read by name from the table folder only.
    f.platform().openFileAnswers.push_back(f.home.path(u"elsewhere/CandMine.csv"_s));
    QTest::mouseClick(d->Button9, Qt::LeftButton);
    // A file from any other folder is refused with one warning, and Edit2 keeps the name it had.
    QCOMPARE(d->Edit2->text(), u"CandAll.csv"_s);
    QCOMPARE(f.platform().messages.size(), 1);
    QCOMPARE(f.platform().messages[0].kind, MessageKind::Warning);
    QTest::mouseClick(d->Button10, Qt::LeftButton); // "戻"
    // Button10 brings back the stored candidate file name.
    QCOMPARE(d->Edit2->text(), u"CandPhonetKo.csv"_s);
    typeInto(d->Edit1, u"DBOther.csv"_s);
    QTest::mouseClick(d->Button8, Qt::LeftButton);
    // Button8 does the same for Edit1's symbol database name.
    QCOMPARE(d->Edit1->text(), u"DBPhonet.csv"_s);
    // Back to what was stored: no restart.
    QTest::mouseClick(d->OKBtn, Qt::LeftButton);
    // Both names equal the stored ones again, so OK asks for no restart.
    QCOMPARE(d->outcome(), TSetteiFrm::Outcome::None);
}

// Word-list changes reach the settings and the applier as each slider moves, and Cancel does not
// take them back.
void TestSetteiFrm::wordListAppearanceIsImmediate() {
    Fixture f;
    auto d = f.dialog();
    // The sliders and Button1 stay disabled until CheckBox6 is checked.
    for (QSlider *slider : d->TrackBars)
        QVERIFY(!slider->isEnabled());
    QVERIFY(!d->Button1->isEnabled());
    d->CheckBox6->click();
    for (QSlider *slider : d->TrackBars)
        QVERIFY(slider->isEnabled());
    QCOMPARE(d->TrackBars[0]->minimum(), 20);
    QCOMPARE(d->TrackBars[0]->maximum(), 99);
    QCOMPARE(d->TrackBars[1]->maximum(), 50);

    d->TrackBars[0]->setFocus();
    QTest::keyClick(d->TrackBars[0], Qt::Key_Right);
    // One step right from the default 28 gives 29, stored at once.
    QCOMPARE(f.settings().LVLineHeight, 29);
    d->TrackBars[0]->setValue(40);
    QCOMPARE(f.settings().LVLineHeight, 40);
    QCOMPARE(d->TrackLabels[0]->text(), u"40"_s);
    d->TrackBars[3]->setValue(20);
    QCOMPARE(f.settings().TnJpFontSize, 20);
    // Three changes so far, the Right key, 40 and 20, each make one wordListAppearance call.
    QCOMPARE(f.applier.calls, QStringList(3, u"wordListAppearance"_s));

    // "ｷｬﾝｾﾙ" keeps what the list already shows.
    QTest::mouseClick(d->CancelBtn, Qt::LeftButton);
    QCOMPARE(d->result(), int(QDialog::Rejected));
    QCOMPARE(f.settings().LVLineHeight, 40);
    QCOMPARE(f.settings().TnJpFontSize, 20);
    QCOMPARE(d->outcome(), TSetteiFrm::Outcome::None);

    // "初期値に戻す".
    f.applier.calls.clear();
    auto again = f.dialog();
    // A new dialog starts from the changed settings, so the slider shows 40.
    QCOMPARE(again->TrackBars[0]->value(), 40);
    again->CheckBox6->click();
    // Button1 puts LVLineHeight and the three word-list font sizes back to 28, 15, 14 and 12 in a
    // single applier call.
    QTest::mouseClick(again->Button1, Qt::LeftButton);
    QCOMPARE(f.settings().LVLineHeight, 28);
    QCOMPARE(f.settings().TnMainFontSize, 15);
    QCOMPARE(f.settings().TnSubFontSize, 14);
    QCOMPARE(f.settings().TnJpFontSize, 12);
    QCOMPARE(again->TrackLabels[0]->text(), u"28"_s);
    QCOMPARE(again->TrackBars[3]->value(), 12);
    QCOMPARE(f.applier.calls, QStringList{u"wordListAppearance"_s});
}

// A font name already in the settings is shown as it is; Button4 on the font page resets to Segoe
// UI at 14, not the default 16 seen in pagesAndCaptions, and OK stores both with one phoneticFont
// call.
void TestSetteiFrm::phoneticFontDefaults() {
    Fixture f;
    f.settings().UsrSubFont = u"NanumGothic"_s;
    f.settings().UsrSubFontSize = 20;
    auto d = f.dialog();
    QCOMPARE(d->ComboBox1->currentText(), u"NanumGothic"_s);
    QCOMPARE(d->ComboBox1->findText(u"@Vertical"_s), -1);
    d->PageControl1->setCurrentIndex(2);
    QTest::mouseClick(d->Button4, Qt::LeftButton);
    QCOMPARE(d->ComboBox1->currentText(), u"Segoe UI"_s);
    QCOMPARE(d->ComboBox2->currentText(), u"14"_s);
    QTest::mouseClick(d->OKBtn, Qt::LeftButton);
    QCOMPARE(f.settings().UsrSubFont, u"Segoe UI"_s);
    QCOMPARE(f.settings().UsrSubFontSize, 14);
    QCOMPARE(f.applier.calls, QStringList{u"phoneticFont"_s});
}

void TestSetteiFrm::sizeBoxes() {
    Fixture f;
    auto d = f.dialog();
    d->PageControl1->setCurrentIndex(2);
    // The list runs 9 to 60, which is 60 - 9 + 1 = 52 entries.
    QCOMPARE(d->ComboBox2->count(), 52); // 9 … 60
    QCOMPARE(d->ComboBox2->itemText(0), u"9"_s);
    // Below 8 shows 8 once typed; 12 can be typed digit by digit.
    typeInto(d->ComboBox2, u"3"_s);
    QTest::keyClick(d->ComboBox2, Qt::Key_Tab);
    // A size below 8 is raised to 8 when the box is left, while 12 typed digit by digit is not
    // raised after its first digit.
    QCOMPARE(d->ComboBox2->currentText(), u"8"_s);
    typeInto(d->ComboBox2, u"12"_s);
    QCOMPARE(d->ComboBox2->currentText(), u"12"_s);

    // The fixed sizes are there only while the lock is checked.
    QVERIFY(!d->ComboBox3->isEnabled());
    QVERIFY(!d->Button6->isEnabled());
    // CheckBox14 is the lock; checking it enables the main size box and Button6.
    d->CheckBox14->click();
    QVERIFY(d->ComboBox3->isEnabled());
    QVERIFY(d->Button6->isEnabled());
    typeInto(d->ComboBox3, u"abc"_s); // not a number: unchanged
    QTest::mouseClick(d->Button6, Qt::LeftButton);
    // Button6 puts 16 in ComboBox4; with abc not taken, the main size stored after OK is 18.
    QCOMPARE(d->ComboBox4->currentText(), u"16"_s);
    typeInto(d->ComboBox4, u"24"_s);
    QTest::mouseClick(d->OKBtn, Qt::LeftButton);
    const Settings &s = f.settings();
    QCOMPARE(s.UsrSubFontSize, 12);
    QVERIFY(s.DispFSizeLockFlg);
    QCOMPARE(s.DispMainFSize, 18);
    QCOMPARE(s.DispSubFSize, 24);
    // Two applier calls, the phonetic font first, for the changed font size and the fixed sizes.
    QCOMPARE(f.applier.calls, (QStringList{u"phoneticFont"_s, u"inputAreaSizes"_s}));
}

// Swatches and edits are indexed by FormColor. ColorValue keeps its bytes the other way round from
// the #RRGGBB text: #FF0000 becomes 0x0000FF.
void TestSetteiFrm::colours() {
    Fixture f;
    auto d = f.dialog();
    d->PageControl1->setCurrentIndex(4);
    const int fst = int(FormColor::Fst);
    const int cand = int(FormColor::Cand);
    QCOMPARE(d->Shapes[size_t(fst)]->color(), f.settings().FstColor);
    typeInto(d->ColorEdits[size_t(fst)], u"#FF0000"_s);
    QCOMPARE(d->Shapes[size_t(fst)]->color(), ColorValue(0x0000FF));
    typeInto(d->ColorEdits[size_t(fst)], u"#00ff00"_s); // not a colour string: the swatch stays
    QCOMPARE(d->Shapes[size_t(fst)]->color(), ColorValue(0x0000FF));

    // colorAnswers feeds the platform's colour picker; the second click finds nothing queued and
    // changes nothing.
    f.platform().colorAnswers.push_back(quint32(0x00FF00));
    QTest::mouseClick(d->ChangeButtons[size_t(cand)], Qt::LeftButton);
    QCOMPARE(d->ColorEdits[size_t(cand)]->text(), u"#00FF00"_s);
    QCOMPARE(d->Shapes[size_t(cand)]->color(), ColorValue(0x00FF00));
    QTest::mouseClick(d->ChangeButtons[size_t(cand)], Qt::LeftButton); // cancelled
    QCOMPARE(d->ColorEdits[size_t(cand)]->text(), u"#00FF00"_s);

    typeInto(d->ColorEdits[0], u"#000000"_s);
    QTest::mouseClick(d->DefaultButtons[0], Qt::LeftButton);
    QCOMPARE(d->ColorEdits[0]->text(), u"#FFCCCC"_s);
    // DefaultButtons[0] restores #FFCCCC, which equals the HanColor already in the settings.
    QCOMPARE(d->Shapes[0]->color(), f.settings().HanColor);

    QTest::mouseClick(d->OKBtn, Qt::LeftButton);
    QCOMPARE(f.settings().FstColor, ColorValue(0x0000FF));
    QCOMPARE(f.settings().CandBg, ColorValue(0x00FF00));
    QCOMPARE(ColorToString(f.settings().HanColor), u"#FFCCCC"_s);
    // OK applies the colour changes as three applier calls in this order.
    QCOMPARE(f.applier.calls, (QStringList{u"paletteColors"_s, u"candidateColor"_s, u"repaintWordList"_s}));
}

// TimerBars[0] sets TrTimer and TimerBars[1] PaTimer, on sliders from 10 to 500; a timer's default
// button returns it to 250, and OK applies both in one timers call.
void TestSetteiFrm::timers() {
    Fixture f;
    auto d = f.dialog();
    d->PageControl1->setCurrentIndex(5);
    QCOMPARE(d->TimerBars[0]->minimum(), 10);
    QCOMPARE(d->TimerBars[0]->maximum(), 500);
    QCOMPARE(d->TimerBars[0]->tickInterval(), 50);
    d->TimerBars[0]->setValue(100);
    QCOMPARE(d->TimerLabels[0]->text(), u"100"_s);
    d->TimerBars[1]->setValue(400);
    QTest::mouseClick(d->TimerDefaultButtons[1], Qt::LeftButton);
    QCOMPARE(d->TimerBars[1]->value(), 250);
    QCOMPARE(d->TimerLabels[1]->text(), u"250"_s);
    QTest::mouseClick(d->OKBtn, Qt::LeftButton);
    QCOMPARE(f.settings().TrTimer, 100);
    QCOMPARE(f.settings().PaTimer, 250);
    QCOMPARE(f.applier.calls, QStringList{u"timers"_s});
}

void TestSetteiFrm::resetSettings() {
    const QString question =
        u"一旦終了しますので、再起動して下さい。\r\nすべてを初期値に戻す場合「はい」を選んで下さい。"_s;
    Fixture f;
    QVERIFY(!QFile::exists(f.settingsFile()));
    auto d = f.dialog();
    d->PageControl1->setCurrentIndex(1);
    // Button2 on the general page asks the reset question; with no answer queued the answer is no,
    // and the dialog stays open with no reset.
    QTest::mouseClick(d->Button2, Qt::LeftButton); // いいえ
    QCOMPARE(f.platform().questions, QStringList{question});
    QVERIFY(d->isVisible());
    QVERIFY(!f.settings().ResetRequested);

    // No settings file yet: the program still closes without saving, so the next start shows the defaults.
    f.settings().TrTimer = 20;
    f.platform().yesNoAnswers.push_back(true);
    QTest::mouseClick(d->Button2, Qt::LeftButton);
    // Yes hides the dialog, ends with Reset and marks the reset in the settings.
    QVERIFY(!d->isVisible());
    QCOMPARE(d->outcome(), TSetteiFrm::Outcome::Reset);
    QVERIFY(d->closeProgram());
    QVERIFY(f.settings().ResetRequested);
    QVERIFY(!QFile::exists(f.settingsFile()));

    // With a settings file: it goes.
    Fixture g;
    // A second home, whose settings are saved first, shows that a yes also deletes an existing
    // settings file.
    QVERIFY(SaveSettings(g.settings(), g.folders()));
    auto e = g.dialog();
    g.platform().yesNoAnswers.push_back(true);
    QTest::mouseClick(e->Button2, Qt::LeftButton);
    QVERIFY(!QFile::exists(g.settingsFile()));
    QCOMPARE(e->outcome(), TSetteiFrm::Outcome::Reset);
}

// Sets up a sample book under bookA in the program folder, a book of the same name in the
// word-book folder and a book of the user's own, then saves the settings so there is a settings
// file to delete.
void TestSetteiFrm::deleteEverythingKeepsTheUsersBook() {
    Fixture f;
    const DataFolders &folders = f.folders();
    QVERIFY(touch(folders.ProgramFolder + u"/bookA/サンプル.utx"_s));
    QVERIFY(touch(folders.WordBookFolder + u"/サンプル.utx"_s));
    QVERIFY(touch(folders.WordBookFolder + u"/私の単語帳.utx"_s));
    QVERIFY(SaveSettings(f.settings(), folders));
    auto d = f.dialog();
    d->PageControl1->setCurrentIndex(1);
    // Button3 follows CheckBox12: three clicks leave the box checked and the button enabled.
    QVERIFY(!d->Button3->isEnabled());
    d->CheckBox12->click();
    QVERIFY(d->Button3->isEnabled());
    d->CheckBox12->click();
    QVERIFY(!d->Button3->isEnabled());
    d->CheckBox12->click();

    QTest::mouseClick(d->Button3, Qt::LeftButton); // いいえ
    // No leaves every file in place and the dialog open.
    QVERIFY(QFile::exists(folders.WordBookFolder + u"/サンプル.utx"_s));
    QVERIFY(d->isVisible());
    QCOMPARE(f.platform().questions.size(), 1);
    QVERIFY(f.platform().questions[0].startsWith(u"　ファイルを削除後、終了しますので、"_s));
    QVERIFY(f.platform().questions[0].endsWith(u"\r\n　削除をはじめますがよろしいですか？"_s));

    f.platform().yesNoAnswers.push_back(true);
    // Yes deletes the word-book copy named like the sample under bookA and the settings file,
    // keeps the user's own book, and ends with Reset.
    QTest::mouseClick(d->Button3, Qt::LeftButton);
    QVERIFY(!QFile::exists(folders.WordBookFolder + u"/サンプル.utx"_s));
    QVERIFY(QFile::exists(folders.WordBookFolder + u"/私の単語帳.utx"_s));
    QVERIFY(!QFile::exists(f.settingsFile()));
    QCOMPARE(d->outcome(), TSetteiFrm::Outcome::Reset);
    QVERIFY(f.settings().ResetRequested);
}

// In input mode 2, showing the settings dialog or the about box switches to StartupKeyboardLayout,
// and closing either one switches back to the layout that was active before.
void TestSetteiFrm::keyboardLayoutInTwoSetMode() {
    Fixture f;
    // Set through ApplySettingLines, the same route a line of the settings file takes.
    ApplySettingLines(f.settings(), {u"InputMode,2"_s});
    f.platform().layout = u"00000412"_s;
    f.settings().StartupKeyboardLayout = u"00000411"_s;
    {
        auto d = f.dialog();
        QCOMPARE(f.platform().layout, u"00000411"_s); // the start-up layout while the dialog is up
        d->reject();
        QCOMPARE(f.platform().layout, u"00000412"_s);
    }
    // The about box does the same on show and on accept.
    TVerFrm about(f.platform(), f.settings());
    about.show();
    QCOMPARE(f.platform().layout, u"00000411"_s);
    about.accept();
    QCOMPARE(f.platform().layout, u"00000412"_s);
}

// Checks the about box's fixed size, its title, its bold 14-point name and version and its
// 32-pixel icon, then its captions as for a settings page; OK accepts and hides it.
void TestSetteiFrm::aboutBox() {
    Fixture f;
    TVerFrm about(f.platform(), f.settings());
    about.show();
    QApplication::processEvents();
    QCOMPARE(about.objectName(), u"VerFrm"_s);
    QCOMPARE(about.windowTitle(), u"バージョン情報"_s);
    QCOMPARE(about.size(), TVerFrm::FixedSize);
    QCOMPARE(about.ProductName->text(), u"Varnix"_s);
    QCOMPARE(about.Version->text(), u"3.5"_s);
    // The label must match ProgramVersionText as well as the literal, so the two change together.
    QCOMPARE(about.Version->text(), ProgramVersionText());
    for (QLabel *value : {about.ProductName, about.Version}) {
        QVERIFY(value->font().bold());
        QCOMPARE(value->font().pointSize(), 14);
    }
    QVERIFY(!about.Image1->pixmap().isNull());
    QCOMPARE(about.Image1->pixmap().size(), QSize(32, 32));
    checkPage(&about, u"バージョン情報"_s);
    savePicture(&about, u"about"_s);
    QTest::mouseClick(about.OKBtn, Qt::LeftButton);
    QCOMPARE(about.result(), int(QDialog::Accepted));
    QVERIFY(!about.isVisible());
}

QTEST_MAIN(TestSetteiFrm)
#include "tst_setteifrm.moc"
