/*
 * Builds and runs the on-screen two-set keyboard. The constructor creates a disabled cap button
 * and a clickable character button for each key, plus the CAPS button, the 半 box, the Hint button
 * and the letters indicator, and shows the unshifted layer at once. build() places them all a
 * single time from ComputeTwoSetLayout. showLayer is the one place that writes key texts, reached
 * from the CAPS button, setCapsDown, the two label slots and the host key handlers. A character
 * click reads the raw text stored on the button, commits any pending composition through the
 * platform, and inserts into the target field.
 */
#include "hangul/widgets/TwoSetKeyboard.h"

#include "hangul/widgets/SorelField.h"

#include "hangul/TwoSetKeyTable.h"
#include "platform/Platform.h"
#include "platform/QtConversions.h"
#include "ui/FontTable.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>
#include <QToolButton>

namespace varnix {

using namespace Qt::StringLiterals;

namespace {

const QColor kBelowBand(0x40, 0x40, 0x40);

// Consonants are blue and vowels red; Other, and any value the switch does not list, falls through
// to black.
QColor kindColor(TwoSetKeyKind kind) {
    switch (kind) {
    case TwoSetKeyKind::Consonant: return QColor(0x00, 0x00, 0xFF);
    case TwoSetKeyKind::Vowel: return QColor(0xFF, 0x00, 0x00);
    case TwoSetKeyKind::Other: break;
    }
    return QColor(0x00, 0x00, 0x00);
}

// The text colour of a button in every state, the disabled one included: a cap is a disabled button that still
// shows its label in black.
void setTextColor(QWidget *button, const QColor &color) {
    QPalette palette = button->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::ButtonText, color);
    button->setPalette(palette);
}

// NoFocus keeps the keyboard focus in the Hangul field while the mouse uses the keyboard's
// buttons.
QToolButton *flatButton(QWidget *parent, const QString &name, const QFont &font) {
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFont(font);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

// Insertion into a text field: the field takes the focus and the text replaces its selection, or goes in at the
// caret when nothing is selected.
} // namespace

TwoSetKeyboard::TwoSetKeyboard(Platform &platform, Background background, QWidget *parent)
    : QWidget(parent), platform_(platform), background_(background) {
    const QFont capFont = PointFont(u"Times New Roman"_s, 13);
    const QFont characterFont = PointFont(u"GulimChe"_s, 15, true);
    for (int key = 0; key < TwoSetKeyCount; ++key) {
        QToolButton *cap = flatButton(this, u"CapButton%1"_s.arg(key), capFont);
        // Caps serve only as labels: disabled, they take no clicks, and setTextColor keeps them
        // black rather than greyed.
        cap->setEnabled(false);
        setTextColor(cap, Qt::black);
        caps_[size_t(key)] = cap;
        QToolButton *character = flatButton(this, u"CharButton%1"_s.arg(key), characterFont);
        // The captured index lets one handler serve every key; characterClicked looks the key's
        // button up by it.
        connect(character, &QToolButton::clicked, this, [this, key] { characterClicked(key); });
        characters_[size_t(key)] = character;
    }

    QFont capsFont(u"Times New Roman"_s);
    capsFont.setPointSize(11);
    capsLock_ = new QToolButton(this);
    capsLock_->setObjectName(u"CapsButton"_s);
    capsLock_->setText(u"CAPS"_s);
    capsLock_->setFont(capsFont);
    capsLock_->setCheckable(true);
    capsLock_->setFocusPolicy(Qt::NoFocus);
    // clicked(bool) passes the button's new checked state, so down shows the shifted layer and up
    // the normal one.
    connect(capsLock_, &QToolButton::clicked, this, [this](bool down) { showLayer(down); });

    half_ = new QCheckBox(u"半"_s, this);
    half_->setObjectName(u"HalfCheckBox"_s);
    half_->setFocusPolicy(Qt::NoFocus);
    // Forwarded straight out as the signal; setHalfWidthChecked uses setChecked, which does not
    // emit clicked.
    connect(half_, &QCheckBox::clicked, this, &TwoSetKeyboard::halfWidthClicked);

    hint_ = new QPushButton(u"Hint"_s, this);
    hint_->setObjectName(u"HintButton"_s);
    hint_->setFont(QFont(u"Times New Roman"_s));
    hint_->setFocusPolicy(Qt::NoFocus);
    connect(hint_, &QPushButton::clicked, this,
            [this] { platform_.showMessage(MessageKind::Information, hintText()); });

    letters_ = new QLabel(this);
    letters_->setObjectName(u"LettersIndicator"_s);
    letters_->setAccessibleName(u"ハングル／英字"_s);
    letters_->setAlignment(Qt::AlignCenter);
    letters_->setFont(PointFont(u"GulimChe"_s, 13, true));
    letters_->setFrameShape(QFrame::Box);
    letters_->setAutoFillBackground(true);
    // Its place is set in build(). Sized now, so that showing it before then does not measure its text (and load
    // its font) while the keyboard's page is still hidden.
    letters_->resize(0, 0);
    letters_->hide();

    // The buttons get their texts before build() places them, so a keyboard that is never built
    // still has labelled keys.
    showLayer(false);
}

void TwoSetKeyboard::setLettersIndicator(const QString &text) {
    letters_->setText(text);
    letters_->setVisible(!text.isEmpty());
}

QString TwoSetKeyboard::hintText() {
    return u"(1)ハングルと英数の切替⇒右Altキー"
           u"\r\n\r\n"
           u"(3)韓漢字変換⇒ハングル一文字入力後、選択状態にする。その後右Ctrlキーで画面右下に候補が表示される"
           u"\r\n\r\n"
           u"(2)記号の半角全角切替⇒半と書かれたチェックボックスにチェックを入れ、ハングル入力エリアをクリック"
           u"\r\n\r\n"
           u"　※補足：もし半角全角が切り替らないとき、言語バーの下向き白三角ボタンを押し、Fullwidth/Halfwidth "
           u"Toggleにチェックを入れ手動で切り替えて下さい。"_s;
}

void TwoSetKeyboard::build(QSize clientSize) {
    if (built_)
        return;
    built_ = true;
    const TwoSetLayout layout = ComputeTwoSetLayout(clientSize);
    for (int key = 0; key < TwoSetKeyCount; ++key) {
        caps_[size_t(key)]->setGeometry(layout.caps[size_t(key)]);
        characters_[size_t(key)]->setGeometry(layout.characters[size_t(key)]);
    }
    capsLock_->setGeometry(layout.capsLock);
    // The box's height comes from its own size hint, not from the layout.
    half_->setGeometry(layout.halfLeft, layout.halfTop, layout.halfWidth, half_->sizeHint().height());
    hint_->setGeometry(layout.hint);
    // The Hangul/Latin indicator stands in the free place left of the Q row.
    constexpr int kQ = 13;
    const QRect q = layout.caps[kQ].united(layout.characters[kQ]);
    // A square that fits both the Q row's height and the gap left of Q, less an 8-pixel margin.
    // Example: Q at left 40 with height 50 gives side min(50, 32) = 32, placed 9 pixels below the
    // row's top.
    const int side = qMin(q.height(), q.left() - 8);
    letters_->setGeometry(4, q.top() + (q.height() - side) / 2, side, side);
    // Every build ends on the unshifted layer, whatever layer was showing before.
    ShowNormalKeyLabels();
    // The buttons stand on the page in creation order; "CAPS", "半" and "Hint" share the rows of the keys.
    capsLock_->raise();
    half_->raise();
    hint_->raise();
    letters_->raise();
}

void TwoSetKeyboard::setKeyBackground(ColorValue color) {
    keyBackground_ = color;
    update();
}

void TwoSetKeyboard::setHalfWidthChecked(bool checked) {
    half_->setChecked(checked);
}

bool TwoSetKeyboard::isHalfWidthChecked() const {
    return half_->isChecked();
}

void TwoSetKeyboard::ShowNormalKeyLabels() {
    showLayer(false);
}

void TwoSetKeyboard::ShowShiftedKeyLabels() {
    showLayer(true);
}

void TwoSetKeyboard::showLayer(bool shifted) {
    // Kept for showsShiftedLayer.
    shifted_ = shifted;
    for (int key = 0; key < TwoSetKeyCount; ++key) {
        caps_[size_t(key)]->setText(TwoSetKeyCap(key, shifted));
        QToolButton *button = characters_[size_t(key)];
        // "&" is a character here, not a mnemonic.
        const QString character = TwoSetKeyCharacter(key, shifted);
        button->setText(QString(character).replace(u'&', u"&&"_s));
        // The unescaped text is stored on the button; characterClicked reads it from here, not
        // from the doubled "&&" label.
        button->setProperty("character", character);
        // A key with nothing on this layer is disabled and drawn black.
        button->setEnabled(!character.isEmpty());
        setTextColor(button, character.isEmpty() ? QColor(Qt::black) : kindColor(TwoSetKeys[size_t(key)].kind));
    }
}

void TwoSetKeyboard::setCapsDown(bool down) {
    // setChecked emits no clicked, so the layer has to be shown explicitly.
    capsLock_->setChecked(down);
    showLayer(down);
}

void TwoSetKeyboard::hostKeyDown(int qtKey, bool capsLockOn) {
    // Shift is ignored while Caps Lock is on, so releasing Shift does not undo the shifted layer
    // that Caps Lock holds.
    if (qtKey == Qt::Key_Shift && !capsLockOn)
        ShowShiftedKeyLabels();
    else if (qtKey == Qt::Key_CapsLock)
        setCapsDown(capsLockOn);
}

void TwoSetKeyboard::hostKeyUp(int qtKey, bool capsLockOn) {
    if (qtKey == Qt::Key_Shift && !capsLockOn)
        ShowNormalKeyLabels();
    else if (qtKey == Qt::Key_CapsLock)
        setCapsDown(capsLockOn);
}

void TwoSetKeyboard::characterClicked(int key) {
    const QString text = TrimBlanks(characters_[size_t(key)]->property("character").toString());
    // Without a served field a click does nothing, and no composition is committed.
    if (!target_)
        return;
    // A syllable still being composed in the field is finished first, so that the character goes after it.
    platform_.commitComposition();
    // A key whose text is only blanks just gives the field its focus back; nothing is inserted and
    // no signal is emitted.
    if (text.isEmpty()) {
        target_->setFocus(Qt::OtherFocusReason);
        return;
    }
    InsertIntoField(target_, text);
    Q_EMIT characterInserted(text);
}

void TwoSetKeyboard::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QColor key = ToQColor(keyBackground_);
    if (background_ == Background::Whole) {
        painter.fillRect(rect(), key);
        return;
    }
    // TopBand: for a height of 300, rows 0–229 get the key colour and rows 230–299 dark grey; the
    // grey is skipped when the widget is no taller than the band.
    painter.fillRect(QRect(0, 0, width(), BandHeight), key);
    if (height() > BandHeight)
        painter.fillRect(QRect(0, BandHeight, width(), height() - BandHeight), kBelowBand);
}

void TwoSetKeyboard::showEvent(QShowEvent *event) {
    // Only the first show builds, and only while setBuildOnFirstShow has not turned building off.
    if (!built_ && buildOnShow_)
        build(size());
    QWidget::showEvent(event);
}

} // namespace varnix
