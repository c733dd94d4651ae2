/*
 * Turns Japanese Kanji into Korean Hanja and then into Hangul on one page. Kanji are typed through
 * the desktop input method into Edit3. Enter or the first 変換 fills Edit4 from a Kanji table, and
 * Enter or the second 変換 fills Edit5 from a Hanja reading table; both tables are read from the
 * active table folder. The two insert buttons send Edit4 or Edit5 to the Hangul area given at
 * construction. Below the fields, a read-only rich text area shows kanhanplus.rtf from the same
 * folder. The constructor runs buildControls and then SetupKanjiPage, which depends on the
 * controls existing and ends by loading the note.
 */
#include "hangul/widgets/UKanjiPage.h"

#include "core/DataFolders.h"
#include "core/KeyboardLayout.h"
#include "core/SafeFile.h"
#include "core/Settings.h"
#include "core/ULib.h"
#include "hangul/KanjiHanja.h"
#include "hangul/SorelEngine.h"
#include "hangul/widgets/RtfTextDocument.h"
#include "hangul/widgets/Sorel.h"
#include "platform/Platform.h"
#include "platform/QtConversions.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>

namespace varnix {

using namespace Qt::StringLiterals;

namespace {

// The page's own texts.
const QString kKanjiLabel = u"・日本の漢字："_s;
const QString kHanjaLabel = u"・韓漢字："_s;
const QString kHangulLabel = u"・ハングル："_s;
const QString kConvert = u"変換"_s;
const QString kClear = u"ｸﾘｱ"_s;
const QString kInsertHanja = u"韓漢字入力"_s;
const QString kInsertHangul = u"ハングル入力"_s;
const QString kKanjiHint = u"漢字を入れEnter"_s;
const QString kJapaneseFont = u"ＭＳ Ｐゴシック"_s;
const QString kNoteFile = u"kanhanplus.rtf"_s;
constexpr int kJapaneseCharset = 128;
constexpr int kFieldPoints = 15;
// The note area starts at y 158, just below the insert buttons (top 124 + height 30 = 154).
constexpr int kNoteTop = 158;
// Fields start at x 110; the label fitting in buildControls treats this as the right edge a
// caption may reach.
constexpr int kFieldLeft = 110;
// Taller than the 28 pixels of the design: the Hanja come from a fallback font with a higher ascent than the
// Hangul font's, and would lose their tops.
constexpr int kFieldHeight = 32;

// The size is set in pixels, matching the page's fixed pixel geometry.
QFont pixelFont(const QString &family, int pixels) {
    QFont font(family);
    font.setPixelSize(pixels);
    return font;
}

// Return and the keypad's Enter both count; only key presses do, so a release never converts
// twice.
bool isEnterKey(const QEvent *event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

TKanjiPage::TKanjiPage(const Settings &settings, const DataFolders &folders, Platform &platform,
                       PaletteField &hangulArea, QWidget *parent)
    : QWidget(parent), settings_(settings), folders_(folders), platform_(platform), hangulArea_(hangulArea) {
    setObjectName(u"KanjiPage"_s);
    setFont(pixelFont(kJapaneseFont, 16));
    buildControls();
    SetupKanjiPage();
}

void TKanjiPage::buildControls() {
    const auto label = [this](const QString &text, int left, int top) {
        auto *l = new QLabel(text, this);
        // 16 pixels, or smaller where the installed Japanese font is wider than the page leaves room for.
        int pixels = 16;
        // Example: a caption at left 10 has 100 pixels; the size drops from 16 towards 10 until
        // the text fits. At 10 it stops, even if the text is still too wide.
        while (pixels > 10 &&
               QFontMetrics(pixelFont(kJapaneseFont, pixels)).horizontalAdvance(text) > kFieldLeft - left)
            --pixels;
        l->setFont(pixelFont(kJapaneseFont, pixels));
        l->adjustSize();
        // Keeps a shrunk caption on the 16-pixel line: 13 pixels moves it down (16 − 13) / 2 = 1
        // pixel.
        l->move(left, top + (16 - pixels) / 2);
        return l;
    };
    QLabel *kanjiLabel = label(kKanjiLabel, 10, 18);
    QLabel *hanjaLabel = label(kHanjaLabel, 10, 57);
    QLabel *hangulLabel = label(kHangulLabel, 10, 96);

    const auto field = [this](const QString &name, int top, QLabel *caption) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(name);
        edit->setGeometry(kFieldLeft, top, 214, kFieldHeight);
        caption->setBuddy(edit);
        // The caption without its bullet and colon names the field for accessibility tools.
        QString accessible = caption->text();
        accessible.remove(u'・');
        accessible.remove(u'：');
        edit->setAccessibleName(accessible);
        // Each field's focus and key events pass through eventFilter, which handles Enter and
        // Edit3's focus.
        edit->installEventFilter(this);
        return edit;
    };
    // The field tops sit 39 pixels apart; each 変換 or ｸﾘｱ button stands one pixel above its field's
    // top.
    Edit3 = field(u"Edit3"_s, 12, kanjiLabel);
    Edit4 = field(u"Edit4"_s, 51, hanjaLabel);
    Edit5 = field(u"Edit5"_s, 90, hangulLabel);

    const auto button = [this](const QString &name, const QString &caption, const QRect &geometry) {
        auto *b = new SorelSpeedButton(this);
        b->setObjectName(name);
        b->setText(caption);
        b->setGeometry(geometry);
        return b;
    };
    SpeedButton3 = button(u"SpeedButton3"_s, kConvert, QRect(326, 11, 45, 30));
    SpeedButton5 = button(u"SpeedButton5"_s, kConvert, QRect(326, 50, 45, 30));
    SpeedButton6 = button(u"SpeedButton6"_s, kClear, QRect(326, 89, 45, 30));
    SpeedButton7 = button(u"SpeedButton7"_s, kInsertHanja, QRect(97, 124, 100, 30));
    SpeedButton8 = button(u"SpeedButton8"_s, kInsertHangul, QRect(216, 124, 100, 30));
    // The two "変換" share a caption; their descriptions tell them apart.
    SpeedButton3->setAccessibleDescription(kKanjiLabel + kConvert);
    SpeedButton5->setAccessibleDescription(kHanjaLabel + kConvert);
    connect(SpeedButton3, &QAbstractButton::clicked, this, &TKanjiPage::KanjiToHanja);
    connect(SpeedButton5, &QAbstractButton::clicked, this, &TKanjiPage::HanjaToHangul);
    connect(SpeedButton6, &QAbstractButton::clicked, this, &TKanjiPage::SpeedButton6Click);
    connect(SpeedButton7, &QAbstractButton::clicked, this, &TKanjiPage::SpeedButton7Click);
    connect(SpeedButton8, &QAbstractButton::clicked, this, &TKanjiPage::SpeedButton8Click);

    // Each insert button is usable exactly while its field holds more than blanks.
    connect(Edit4, &QLineEdit::textChanged, this,
            [this](const QString &text) { SpeedButton7->setEnabled(!TrimBlanks(text).isEmpty()); });
    connect(Edit5, &QLineEdit::textChanged, this,
            [this](const QString &text) { SpeedButton8->setEnabled(!TrimBlanks(text).isEmpty()); });

    RichEdit1 = new QTextEdit(this);
    RichEdit1->setObjectName(u"RichEdit1"_s);
    RichEdit1->setAccessibleName(kNoteFile);
}

void TKanjiPage::SetupKanjiPage() {
    // Edit3 uses the fixed Japanese font; Edit4 and Edit5 use the user's main font with the Hangul
    // charset from the settings.
    Edit3->setFont(ToQFont(FontSpec{kJapaneseFont, kFieldPoints, kJapaneseCharset}));
    Edit3->setPlaceholderText(kKanjiHint);
    Edit3->setToolTip(kKanjiHint);
    // Japanese comes from the desktop's input method; the program's Korean composer stays off here.
    platform_.setInputMethodMode(Edit3, ImeMode::Hiragana);
    Edit3->clear();
    const QFont hangulFont = ToQFont(FontSpec{settings_.UsrMainFont, kFieldPoints, settings_.HangulCharset});
    for (QLineEdit *edit : {Edit4, Edit5}) {
        edit->setFont(hangulFont);
        platform_.setInputMethodMode(edit, ImeMode::Disabled);
        edit->clear();
    }
    // Set explicitly because clearing an already empty field emits no textChanged, so the handlers
    // above would not run.
    SpeedButton7->setEnabled(false);
    SpeedButton8->setEnabled(false);
    RichEdit1->clear();
    RichEdit1->setReadOnly(true);
    RichEdit1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    loadNote();
}

void TKanjiPage::loadNote() {
    // Without the file the note area stays empty; an RTF file that cannot be read leaves it empty
    // as well.
    const std::optional<QString> path = ExistingFileInFolder(folders_.ActiveTableFolder, kNoteFile);
    if (!path)
        return; // no note: the area stays empty
    if (const std::optional<RtfDocument> note = ReadRtfFile(*path)) {
        FillTextDocument(*RichEdit1->document(), *note);
        RichEdit1->moveCursor(QTextCursor::Start);
    }
}

void TKanjiPage::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // The note is scrolled to its top on the first show only; later shows keep the reader's
    // position.
    if (noteShown_)
        return;
    noteShown_ = true;
    // The note opens at its beginning, once the area has its real width and the text its final layout.
    QTimer::singleShot(0, RichEdit1, [note = RichEdit1] { note->verticalScrollBar()->setValue(0); });
}

void TKanjiPage::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // The note fills the width below kNoteTop; on a page shorter than 158 pixels its height is
    // clamped to zero.
    RichEdit1->setGeometry(0, kNoteTop, width(), std::max(0, height() - kNoteTop));
}

void TKanjiPage::PageShown() {
    RestoreKeyboardLayout(platform_, settings_);
    Edit3->setFocus(Qt::OtherFocusReason);
}

bool TKanjiPage::eventFilter(QObject *watched, QEvent *event) {
    // Every focus entry into Edit3 restores the keyboard layout; the event is not consumed and
    // goes on to the field.
    if (watched == Edit3 && event->type() == QEvent::FocusIn)
        Edit3Enter();
    // Enter is consumed in all three fields, so an Enter never reaches the fields themselves.
    if (isEnterKey(event)) {
        // Enter converts, converts again, or clears; it never reaches anything else.
        if (watched == Edit3) {
            KanjiToHanja();
            return true;
        }
        if (watched == Edit4) {
            HanjaToHangul();
            return true;
        }
        if (watched == Edit5) {
            SpeedButton6Click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TKanjiPage::Edit3Enter() {
    RestoreKeyboardLayout(platform_, settings_);
}

void TKanjiPage::KanjiToHanja() {
    // Blank input changes nothing, and the table is not read.
    const QString text = TrimBlanks(Edit3->text());
    if (text.isEmpty())
        return;
    // The table is read anew on every conversion; without it nothing changes.
    const std::optional<KanjiTable> table = ReadKanjiTable(folders_.ActiveTableFolder);
    if (!table)
        return;
    // The namespace qualifier is needed because this member function hides the free function of
    // the same name.
    Edit4->setText(varnix::KanjiToHanja(text, *table));
    Edit4->setFocus(Qt::OtherFocusReason);
    // end(false) puts the caret after the converted text without selecting it.
    Edit4->end(false);
}

void TKanjiPage::HanjaToHangul() {
    const QString text = TrimBlanks(Edit4->text());
    if (text.isEmpty())
        return;
    const std::optional<HanjaReadingTable> table = ReadHanjaReadingTable(folders_.ActiveTableFolder);
    if (!table)
        return;
    // Like KanjiToHanja, qualified and with the caret at the end of the result.
    Edit5->setText(varnix::HanjaToHangul(text, *table));
    Edit5->setFocus(Qt::OtherFocusReason);
    Edit5->end(false);
}

void TKanjiPage::SpeedButton6Click() {
    Edit3->clear();
    Edit4->clear();
    Edit5->clear();
    // Focus returns to Edit3 so the next word can be typed at once.
    Edit3->setFocus(Qt::OtherFocusReason);
}

void TKanjiPage::SpeedButton7Click() {
    // The field's text goes in as it stands, blanks included.
    hangulArea_.insertText(Edit4->text());
}

void TKanjiPage::SpeedButton8Click() {
    hangulArea_.insertText(Edit5->text());
}

} // namespace varnix
