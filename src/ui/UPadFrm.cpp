/*
 * Builds and runs the PAD window. The constructor lays out the strip and the three pages, claims
 * palette host 1 and registers with auto-paste; the first show places the window, builds the
 * two-set keyboard at the page size and selects the start page. Keys typed in the input field pass
 * through eventFilter to the current page's handling, and Enter, F9 or the button start a
 * transfer, which calls back takeSourceText, selectWholeText and clearAfterTransfer. Each page
 * change resets the field's font, colour and input-method mode, the keyboard layout and the
 * transfer font; closing stores the place, gives host 1 back and restores the layout.
 */
#include "ui/UPadFrm.h"

#include "core/DataFolders.h"
#include "core/KeyboardLayout.h"
#include "core/ULib.h"
#include "hangul/widgets/Sorel.h"
#include "hangul/widgets/SorelField.h"
#include "hangul/widgets/TwoSetKeyboard.h"
#include "phonetic/PhoneticEngine.h"
#include "phonetic/widgets/PhoneticFields.h"
#include "phonetic/widgets/UPhoneticKeyboard.h"
#include "platform/QtConversions.h"
#include "ui/MainFrm.h"
#include "ui/QtULib.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace varnix {

namespace {
// The window's own texts.
const QString kCaption = u"PADモード"_s;
const QString kSorelPage = u"ソレル方式"_s;
const QString kPhoneticPage = u"発音記号"_s;
// The line break stacks the two characters, so the caption fits the 30-pixel-wide button.
const QString kTransfer = u"転\n送"_s;
const QString kTransferName = u"転送"_s;
const QString kTransferHint = u"F9キー"_s;
const QString kClear = u"ｸﾘｱ"_s;
const QString kAutoPaste = u"転送モード"_s;
const QString kFieldName = u"入力"_s;
const QString kSizeName = u"文字サイズ"_s;
const QString kIndicatorName = u"転送先"_s;

// Each page gets a zero-margin vertical layout, which buildPages reaches later through
// page->layout() and casts back to QVBoxLayout.
QWidget *makePage(QTabWidget *pages, const QString &name, const QString &caption) {
    auto *page = new QWidget(pages);
    page->setObjectName(name);
    pages->addTab(page, caption);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    return page;
}
} // namespace

QPoint PadWindowPlacement(const QPoint &kept, const QRect &screen, const QSize &window) {
    // A negative x marks the unset place (-100, -100). For example, a 398 × 340 window on a 1920 ×
    // 1080 screen at the origin goes to (761, 370).
    if (kept.x() >= 0)
        return kept;
    return {screen.left() + (screen.width() - window.width()) / 2,
            screen.top() + (screen.height() - window.height()) / 2};
}

TPadFrm::TPadFrm(const PadServices &services, const QString &twoSetCaption, QPoint &kept, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      s_(services), kept_(kept) {
    // The object name lets IsFormOpen("PadFrm") find this window.
    setObjectName(u"PadFrm"_s);
    setFont(WindowFont(16));
    setModal(true);
    // The main window is hidden meanwhile: closing this window must not end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    // The strip and page geometry are computed from WindowSize, so the window keeps exactly this
    // size.
    setFixedSize(WindowSize);

    // The strip comes first: padField_ wraps Edit1, and ComboBox1 is written a few lines below.
    buildStrip();
    // The PAD's field becomes palette host 1 before its palette exists: the main window's selection is parked
    // and the palette starts empty.
    padField_ = std::make_unique<WidgetPaletteField>(Edit1);
    // hostScope_ holds host 1 until FormClose or the destructor resets it.
    hostScope_.emplace(s_.sorel, PadHost, padField_.get());
    // The transfer size starts at the main font size. The blocker below keeps editTextChanged from
    // reaching ComboBox1Change while that value is written into the box.
    padFontSize_ = s_.settings.UsrMainFontSize;
    setRichBufferFont(s_.settings.UsrMainFont, s_.settings.HangulCharset);
    {
        const QSignalBlocker block(ComboBox1);
        ComboBox1->setEditText(QString::number(padFontSize_));
    }
    // The pages come after the strip because the two-set keyboard and the phonetic binding target
    // Edit1.
    buildPages(twoSetCaption);

    // F9 is the window's before any control sees it.
    auto *f9 = new QAction(this);
    f9->setShortcut(QKeySequence(Qt::Key_F9));
    // With WindowShortcut, F9 fires whichever child holds the focus.
    f9->setShortcutContext(Qt::WindowShortcut);
    connect(f9, &QAction::triggered, this, &TPadFrm::SpeedButton1Click);
    addAction(f9);

    // The matching removeView is in the destructor.
    s_.autoPaste.addView(this);
}

TPadFrm::~TPadFrm() {
    // Calling hostScope_.reset() again after FormClose has already emptied it does nothing.
    s_.autoPaste.removeView(this);
    hostScope_.reset();
}

void TPadFrm::buildStrip() {
    auto *strip = new QWidget(this);
    strip->setObjectName(u"Panel1"_s);
    // The strip spans the full width at the top and is StripHeight (59) pixels high; the pages
    // start below it.
    strip->setGeometry(0, 0, WindowSize.width(), StripHeight);

    Shape1 = new TransferIndicator(strip);
    Shape1->setAccessibleName(kIndicatorName);
    Shape1->move(6, 6);

    CheckBox1 = new QCheckBox(strip);
    CheckBox1->setObjectName(u"CheckBox1"_s);
    CheckBox1->setAccessibleName(kAutoPaste);
    CheckBox1->setToolTip(kAutoPaste);
    CheckBox1->move(13, 37);
    // The box starts from the stored AutoPasteFlg.
    CheckBox1->setChecked(s_.settings.AutoPasteFlg);
    // Unchecking also forgets the target.
    connect(CheckBox1, &QCheckBox::clicked, this, [this](bool on) { s_.autoPaste.setAutoPaste(on); });

    Edit1 = new QLineEdit(strip);
    Edit1->setObjectName(u"Edit1"_s);
    Edit1->setAccessibleName(kFieldName);
    // The field always uses FieldPointSize (18); the transfer size in ComboBox1 does not change
    // it.
    Edit1->setFont(ToQFont(FontSpec{s_.settings.UsrMainFont, FieldPointSize, s_.settings.HangulCharset}));
    // The filter gives eventFilter the first look at each key before the field handles it.
    Edit1->installEventFilter(this);
    // The vertical centring depends on the field's sizeHint, so it runs after the font is set, and
    // again on every page change.
    centreFieldInStrip();

    SpeedButton1 = new QToolButton(strip);
    SpeedButton1->setObjectName(u"SpeedButton1"_s);
    SpeedButton1->setText(kTransfer);
    SpeedButton1->setAccessibleName(kTransferName);
    SpeedButton1->setToolTip(kTransferHint);
    QFont buttonFont = font();
    buttonFont.setPointSize(10);
    SpeedButton1->setFont(buttonFont);
    SpeedButton1->setGeometry(300, 7, 30, 46);
    // NoFocus keeps the focus in Edit1 when the button is clicked.
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    connect(SpeedButton1, &QToolButton::clicked, this, &TPadFrm::SpeedButton1Click);

    ComboBox1 = new QComboBox(strip);
    ComboBox1->setObjectName(u"ComboBox1"_s);
    ComboBox1->setAccessibleName(kSizeName);
    ComboBox1->setEditable(true);
    // NoInsert keeps typed sizes out of the list.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->setMaxVisibleItems(20);
    // The list runs from 9 to 60, giving 52 entries.
    FillSizeList(ComboBox1, 9, 60);
    ComboBox1->setGeometry(335, 7, 50, ComboBox1->sizeHint().height());
    connect(ComboBox1, &QComboBox::editTextChanged, this, &TPadFrm::ComboBox1Change);

    CheckBox2 = new QCheckBox(kClear, strip);
    CheckBox2->setObjectName(u"CheckBox2"_s);
    // The box starts checked, and its state goes to TransferRichText as the last argument of each
    // transfer.
    CheckBox2->setChecked(true);
    CheckBox2->setFocusPolicy(Qt::NoFocus);
    CheckBox2->move(335, 36);
    CheckBox2->resize(CheckBox2->sizeHint());
}

void TPadFrm::buildPages(const QString &twoSetCaption) {
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(u"PageControl1"_s);
    // The pages fill the area below the strip: 340 − 59 = 281 pixels high.
    PageControl1->setGeometry(0, StripHeight, WindowSize.width(), WindowSize.height() - StripHeight);
    PageControl1->setFocusPolicy(Qt::NoFocus);
    // Neither the tab widget nor its bar takes the focus, so switching pages leaves the typing in
    // Edit1.
    PageControl1->tabBar()->setFocusPolicy(Qt::NoFocus);
    PageControl1->tabBar()->setFont(WindowFont(13));

    // Page 0: a palette of its own, serving the input field (host 1).
    QWidget *sorelPage = makePage(PageControl1, u"TabSheet1"_s, kSorelPage);
    Sorel1 = new TSorel(s_.sorel, s_.settings, s_.platform, PadHost, sorelPage);
    sorelPage->layout()->addWidget(Sorel1);
    // The cast holds because makePage gives every page a QVBoxLayout.
    static_cast<QVBoxLayout *>(sorelPage->layout())->setAlignment(Sorel1, Qt::AlignLeft | Qt::AlignTop);
    // After either palette box is clicked, the caret goes back to the end of the field.
    connect(Sorel1, &TSorel::checkBox1Clicked, this, &TPadFrm::focusFieldAtEnd);
    connect(Sorel1, &TSorel::checkBox2Clicked, this, &TPadFrm::focusFieldAtEnd);

    // Page 1: the two-set keyboard on a page in the key colour, its characters going into the input field.
    QWidget *twoSetPage = makePage(PageControl1, u"TabSheet2"_s, twoSetCaption);
    twoSetKeyboard = new TwoSetKeyboard(s_.platform, TwoSetKeyboard::Background::Whole, twoSetPage);
    twoSetKeyboard->setObjectName(u"TwoSetKeyboard"_s);
    twoSetKeyboard->setKeyBackground(s_.settings.MsImeBg);
    twoSetKeyboard->setTargetField(Edit1);
    twoSetKeyboard->setBuildOnFirstShow(false); // built for the page's size once the window is laid out
    twoSetPage->layout()->addWidget(twoSetKeyboard);
    // The keyboard shows 한 or A as the right Alt switches, as the main window's does.
    const auto showLetters = [this](bool hangul) { twoSetKeyboard->setLettersIndicator(LettersIndicatorText(hangul)); };
    // Called once now for the current state, then again on each change. The connection ends when
    // the window is destroyed, because this is its context.
    showLetters(s_.platform.hangulLetters());
    connect(&s_.platform, &Platform::hangulLettersChanged, this, showLetters);
    connect(twoSetKeyboard, &TwoSetKeyboard::halfWidthClicked, this, &TPadFrm::HalfBoxClick);

    // Page 2: the phonetic keys, acting for phonetic target 5; typed trigger keys too while the page shows.
    QWidget *phoneticPage = makePage(PageControl1, u"TabSheet3"_s, kPhoneticPage);
    phoneticKeyboard = new TPhoneticKeyboard(s_.phonetic, s_.folders, phoneticPage, TPhoneticKeyboard::Kind::PadPage);
    phoneticKeyboard->setObjectName(u"PhoneticKeyboard"_s);
    phoneticPage->layout()->addWidget(phoneticKeyboard);
    // Bound as phonetic target 5; it stays inactive until the phonetic page is shown.
    phoneticBinding_ = new PhoneticFieldBinding(s_.phonetic, PadWindowTarget, Edit1);
    phoneticBinding_->setActive(false);
    // When the field gets the focus back, Edit1Enter applies the page's keyboard layout again.
    connect(phoneticBinding_, &PhoneticFieldBinding::focusEntered, this, &TPadFrm::Edit1Enter);

    // Connected last: adding the first tab already emits currentChanged, and PageControl1Change
    // would then run before phoneticBinding_ and the other pages exist.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TPadFrm::PageControl1Change);
}

void TPadFrm::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Placement, keyboard building and the choice of page happen on the first show only.
    if (shown_)
        return;
    shown_ = true;
    setWindowTitle(kCaption);
    const QScreen *screen = QGuiApplication::primaryScreen();
    // Without a primary screen, a 1024 × 768 area at the origin is assumed.
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    move(PadWindowPlacement(kept_, area, size()));
    // Every page has the size of the one showing now.
    twoSetKeyboard->build(PageControl1->currentWidget()->contentsRect().size());
    twoSetKeyboard->setHalfWidthChecked(s_.settings.HalfFlg);
    // Only the two-set input mode opens on page 1; every other mode opens on the ソレル page.
    const int page = s_.settings.InputMode == InputMode::TwoSet ? TwoSetPage : SorelPage;
    {
        // The blocker keeps setCurrentIndex from calling PageControl1Change; the direct call below
        // then runs it exactly once, even when the index was already that page and no signal would
        // come.
        const QSignalBlocker block(PageControl1);
        PageControl1->setCurrentIndex(page);
    }
    PageControl1Change(page);
}

void TPadFrm::done(int result) {
    // FormClose runs before the base class hides the window, so pos() still gives the window's
    // place.
    FormClose();
    QDialog::done(result);
}

void TPadFrm::FormClose() {
    // done can run more than once; the flag keeps the place and the layout from being handled
    // twice.
    if (closed_)
        return;
    closed_ = true;
    // This writes into the caller's QPoint, which holds the place for the rest of the run.
    kept_ = pos();
    // The main window's initial and medial come back and it is the palette host again.
    hostScope_.reset();
    // The ソレル mode gets the start-up layout back and the two-set mode the Korean one; other modes
    // leave the layout as it is.
    if (s_.settings.InputMode == InputMode::Sorel)
        RestoreKeyboardLayout(s_.platform, s_.settings);
    else if (s_.settings.InputMode == InputMode::TwoSet)
        ActivateKoreanLayout(s_.platform);
}

// ------------------------------------------------------------------------------------------------------------
// Pages and the input field

void TPadFrm::setRichBufferFont(const QString &family, int charset) {
    // The point size comes from padFontSize_, so a size chosen in ComboBox1 stays across page
    // changes.
    richBufferC_ = FontSpec{family, padFontSize_, charset};
}

void TPadFrm::centreFieldInStrip() {
    const int height = Edit1->sizeHint().height();
    // The field sits at x 38 with a width of 255. For example, a hint height of 30 gives y = (59 −
    // 30) / 2 = 14, and qMax keeps y at 0 when the field is taller than the strip.
    Edit1->setGeometry(38, qMax(0, (StripHeight - height) / 2), 255, height);
}

void TPadFrm::PageControl1Change(int index) {
    const Settings &s = s_.settings;
    QPalette palette = Edit1->palette();
    // The phonetic page uses the sub font with charset 0, the candidate background and no input
    // method.
    if (index == PhoneticPage) {
        Edit1->setFont(ToQFont(FontSpec{s.UsrSubFont, FieldPointSize, 0}));
        palette.setColor(QPalette::Base, ToQColor(s.CandBg));
        s_.platform.setInputMethodMode(Edit1, ImeMode::Disabled);
        setRichBufferFont(s.UsrSubFont, 0);
    } else {
        Edit1->setFont(ToQFont(FontSpec{s.UsrMainFont, FieldPointSize, s.HangulCharset}));
        // Other pages go back to the application's default base colour for the field.
        palette.setColor(QPalette::Base, QApplication::palette(Edit1).color(QPalette::Base));
        const ImeMode hangul = s.HalfFlg ? ImeMode::HangulHalfWidth : ImeMode::HangulFullWidth;
        // Only the two-set page types through the Hangul input method, at the half- or full-width
        // setting; on the ソレル page the keys are read directly.
        s_.platform.setInputMethodMode(Edit1, index == TwoSetPage ? hangul : ImeMode::Disabled);
        setRichBufferFont(s.UsrMainFont, s.HangulCharset);
    }
    Edit1->setPalette(palette);
    // The binding takes the trigger keys only while the phonetic page shows.
    phoneticBinding_->setActive(index == PhoneticPage);
    centreFieldInStrip();
    if (index == TwoSetPage)
        ActivateKoreanLayout(s_.platform);
    else
        RestoreKeyboardLayout(s_.platform, s_.settings);
    Edit1->setFocus(Qt::OtherFocusReason);
}

void TPadFrm::Edit1Enter() {
    // This repeats the layout choice of PageControl1Change for the page now showing.
    if (PageControl1->currentIndex() == TwoSetPage)
        ActivateKoreanLayout(s_.platform);
    else
        RestoreKeyboardLayout(s_.platform, s_.settings);
}

bool TPadFrm::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Edit1) {
        switch (event->type()) {
        case QEvent::KeyPress: {
            auto *key = static_cast<QKeyEvent *>(event);
            // Edit1KeyDown always returns false, so Edit1KeyPress runs for every key; true keeps
            // the key from the field.
            if (Edit1KeyDown(key) || Edit1KeyPress(key))
                return true;
            break;
        }
        // Key releases are passed on and never taken.
        case QEvent::KeyRelease: Edit1KeyUp(static_cast<QKeyEvent *>(event)); break;
        default: break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

bool TPadFrm::Edit1KeyDown(QKeyEvent *event) {
    if (PageControl1->currentIndex() == TwoSetPage)
        twoSetKeyboard->hostKeyDown(event->key(), s_.platform.isKeyToggled(vk::CapsLock));
    return false;
}

bool TPadFrm::Edit1KeyPress(QKeyEvent *event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A blank line is not sent; the key is taken either way, so that it never reaches the dialog.
        if (!TrimBlanks(Edit1->text()).isEmpty())
            SpeedButton1Click();
        return true;
    }
    // The ソレル keys: letters choose jamo, held digits pick (key down and character in one go, as in the
    // main window's Hangul area). The phonetic page's trigger keys are taken by the field's binding.
    if (PageControl1->currentIndex() == SorelPage)
        return RunPaletteKeys(s_.sorel, Sorel1, *event, Edit1);
    return false;
}

void TPadFrm::Edit1KeyUp(QKeyEvent *event) {
    if (PageControl1->currentIndex() == TwoSetPage)
        twoSetKeyboard->hostKeyUp(event->key(), s_.platform.isKeyToggled(vk::CapsLock));
}

void TPadFrm::focusFieldAtEnd() {
    Edit1->setFocus(Qt::OtherFocusReason);
    // end(false) moves the caret to the end without selecting anything.
    Edit1->end(false);
}

void TPadFrm::HalfBoxClick(bool checked) {
    // Off the two-set page the box is set back to the stored HalfFlg and nothing else changes.
    if (PageControl1->currentIndex() != TwoSetPage) {
        twoSetKeyboard->setHalfWidthChecked(s_.settings.HalfFlg);
    } else {
        // The choice goes into the shared settings, and the input method and the Korean layout
        // follow it at once.
        s_.settings.HalfFlg = checked;
        s_.platform.setInputMethodMode(Edit1, checked ? ImeMode::HangulHalfWidth : ImeMode::HangulFullWidth);
        ActivateKoreanLayout(s_.platform);
    }
    focusFieldAtEnd();
}

void TPadFrm::ComboBox1Change(const QString &text) {
    // Only a usable size is taken; anything else leaves the size as it was. The field keeps its 18 points.
    bool ok = false;
    // For example " 24 " gives 24; "abc" fails to parse and "0" is below 1, so both are ignored.
    const int size = text.trimmed().toInt(&ok);
    if (!ok || size < 1 || size > SettingLimits::MaxFontSize)
        return;
    padFontSize_ = size;
    // Only the transfer font takes the size; Edit1 stays at FieldPointSize.
    richBufferC_.pointSize = size;
}

// ------------------------------------------------------------------------------------------------------------
// Transfer and target

void TPadFrm::SpeedButton1Click() {
    // The controller reads the text through takeSourceText and may call selectWholeText and
    // clearAfterTransfer on this window.
    s_.transfer.TransferRichText(*this, TransferArea::Hangul, richBufferC_, CheckBox2->isChecked());
}

SourceText TPadFrm::takeSourceText(TransferArea) {
    Edit1->setFocus(Qt::OtherFocusReason);
    const bool selected = Edit1->hasSelectedText();
    // A selection wins over the whole line and the flag reports which was taken. For example, with
    // "안녕" selected in "안녕 하세요" the result is {"안녕", true}.
    return {selected ? Edit1->selectedText() : Edit1->text(), selected};
}

void TPadFrm::selectWholeText(TransferArea) {
    Edit1->setFocus(Qt::OtherFocusReason);
    Edit1->selectAll();
}

void TPadFrm::clearAfterTransfer() {
    Edit1->clear();
    Edit1->setFocus(Qt::OtherFocusReason);
}

void TPadFrm::showTarget(bool known, const QString &title) {
    // The indicator follows on every call; the caption only after the first show, because
    // showEvent sets kCaption then.
    Shape1->setTargetKnown(known);
    // The caption reads "PADモード" when the window opens; from then on it follows the target as the main
    // window's title does.
    if (shown_) {
        TransferTarget target;
        target.known = known;
        target.title = title;
        setWindowTitle(MainWindowTitle(target));
    }
}

} // namespace varnix
