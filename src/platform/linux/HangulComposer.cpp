#include "platform/linux/HangulComposer.h"

#include "hangul/SyllableTable.h"

#include <hangul.h>

#include <QApplication>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCharFormat>
#include <QTextEdit>

#include <array>

namespace varnix {

namespace {

// The characters of the US layout by X keycode (evdev code + 8), the layout the Korean two-set keyboard is
// built on: a Japanese keyboard then types what its Korean layout gives (Shift+2 is "@", the "@" key is "[").
struct PositionKey {
    quint32 keycode;
    char normal;
    char shifted;
};

constexpr std::array<PositionKey, 47> kPositionKeys{{
    {49, '`', '~'},  {10, '1', '!'},  {11, '2', '@'}, {12, '3', '#'}, {13, '4', '$'}, {14, '5', '%'}, {15, '6', '^'},
    {16, '7', '&'},  {17, '8', '*'},  {18, '9', '('}, {19, '0', ')'}, {20, '-', '_'}, {21, '=', '+'}, {24, 'q', 'Q'},
    {25, 'w', 'W'},  {26, 'e', 'E'},  {27, 'r', 'R'}, {28, 't', 'T'}, {29, 'y', 'Y'}, {30, 'u', 'U'}, {31, 'i', 'I'},
    {32, 'o', 'O'},  {33, 'p', 'P'},  {34, '[', '{'}, {35, ']', '}'}, {38, 'a', 'A'}, {39, 's', 'S'}, {40, 'd', 'D'},
    {41, 'f', 'F'},  {42, 'g', 'G'},  {43, 'h', 'H'}, {44, 'j', 'J'}, {45, 'k', 'K'}, {46, 'l', 'L'}, {47, ';', ':'},
    {48, '\'', '"'}, {51, '\\', '|'}, {52, 'z', 'Z'}, {53, 'x', 'X'}, {54, 'c', 'C'}, {55, 'v', 'V'}, {56, 'b', 'B'},
    {57, 'n', 'N'},  {58, 'm', 'M'},  {59, ',', '<'}, {60, '.', '>'}, {61, '/', '?'},
}};

constexpr quint32 kRightAltKeycode = 108;
constexpr quint32 kKeysymAltR = 0xffea;
constexpr quint32 kKeysymLevel3Shift = 0xfe03;
constexpr quint32 kKeysymHangul = 0xff31;
constexpr quint32 kRightControlKeycode = 105;
constexpr quint32 kKeysymControlR = 0xffe4;

const PositionKey *positionKey(quint32 keycode) {
    for (const PositionKey &key : kPositionKeys)
        if (key.keycode == keycode)
            return &key;
    return nullptr;
}

bool isModifierKey(int key) {
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_Mode_switch: return true;
    default: return false;
    }
}

bool isAsciiLetter(char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}

QString fromUcs4(const ucschar *text) {
    if (!text)
        return {};
    qsizetype size = 0;
    while (text[size])
        ++size;
    return QString::fromUcs4(reinterpret_cast<const char32_t *>(text), size);
}

} // namespace

HangulComposer::HangulComposer(QObject *parent) : QObject(parent), ic_(hangul_ic_new("2")) {}

HangulComposer::~HangulComposer() {
    if (active_ && qApp)
        qApp->removeEventFilter(this);
    hangul_ic_delete(ic_);
}

void HangulComposer::setActive(bool on) {
    if (on == active_)
        return;
    if (!on) {
        commit();
        qApp->removeEventFilter(this);
        active_ = false;
        return;
    }
    active_ = true;
    setLetters(true);
    qApp->installEventFilter(this);
}

void HangulComposer::setHangulMode(bool on) {
    if (on == hangul_)
        return;
    commit();
    setLetters(on);
}

void HangulComposer::setLetters(bool hangul) {
    if (hangul == hangul_)
        return;
    hangul_ = hangul;
    Q_EMIT hangulModeChanged(hangul);
}

QString HangulComposer::preedit() const {
    return fromUcs4(hangul_ic_get_preedit_string(ic_));
}

void HangulComposer::commit() {
    if (hangul_ic_is_empty(ic_)) {
        target_ = nullptr;
        return;
    }
    const QString text = fromUcs4(hangul_ic_flush(ic_));
    if (target_)
        send(target_, text, QString());
    target_ = nullptr;
}

ImeMode HangulComposer::fieldMode(const QObject *field) {
    if (!field)
        return ImeMode::Disabled;
    const QVariant value = field->property(ImeModeProperty);
    if (!value.isValid())
        return ImeMode::Disabled;
    switch (value.toInt()) {
    case int(ImeMode::HangulHalfWidth): return ImeMode::HangulHalfWidth;
    case int(ImeMode::HangulFullWidth): return ImeMode::HangulFullWidth;
    default: return ImeMode::Disabled;
    }
}

QWidget *HangulComposer::hangulField(QObject *object) {
    if (fieldMode(object) == ImeMode::Disabled)
        return nullptr;
    if (auto *edit = qobject_cast<QPlainTextEdit *>(object))
        return edit->isReadOnly() ? nullptr : edit;
    if (auto *edit = qobject_cast<QTextEdit *>(object))
        return edit->isReadOnly() ? nullptr : edit;
    if (auto *edit = qobject_cast<QLineEdit *>(object))
        return edit->isReadOnly() ? nullptr : edit;
    return nullptr;
}

void HangulComposer::fieldModeChanged(QObject *field, ImeMode mode) {
    if (mode == ImeMode::Disabled) {
        if (field && field == target_)
            commit();
        return;
    }
    if (field && field == QApplication::focusObject())
        setHangulMode(true);
}

bool HangulComposer::isSwitchKey(const QKeyEvent *event) const {
    const int key = event->key();
    const bool keycodes = useKeycodes_ && event->nativeScanCode() != 0;
    return key == Qt::Key_Hangul || key == Qt::Key_AltGr ||
           (key == Qt::Key_Alt && keycodes &&
            (event->nativeScanCode() == kRightAltKeycode || event->nativeVirtualKey() == kKeysymAltR)) ||
           (keycodes &&
            (event->nativeVirtualKey() == kKeysymLevel3Shift || event->nativeVirtualKey() == kKeysymHangul));
}

// The Alt keys coming up while the switch key is down are the composer's: the menu bar reads an Alt key's release
// as the start of its keyboard navigation (after it, "h" would open ヘルプ and the next keys would be lost). A left
// Alt that went down just before (a tool that types the right Alt sends both) is taken as well. Returns true when
// the release is used up.
bool HangulComposer::switchKeyRelease(const QKeyEvent *event) {
    if (!switchDown_)
        return false;
    switch (event->key()) {
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Hangul:
    case Qt::Key_Mode_switch: break;
    default: return false;
    }
    if (!event->isAutoRepeat() && isSwitchKey(event))
        switchDown_ = false;
    return true;
}

HangulComposer::KeyPlan HangulComposer::plan(const QKeyEvent *event, QWidget *field) const {
    KeyPlan result;
    const int key = event->key();
    const bool keycodes = useKeycodes_ && event->nativeScanCode() != 0;
    if (isSwitchKey(event)) {
        result.action = Action::Switch;
        return result;
    }
    if (isModifierKey(key))
        return result; // Shift and the others come before the key they change: nothing is finished yet
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
        result.action = Action::CommitAndPass;
        return result;
    }
    if (key == Qt::Key_Backspace) {
        result.action = hangul_ic_is_empty(ic_) ? Action::Pass : Action::Backspace;
        return result;
    }

    const bool shift = event->modifiers() & Qt::ShiftModifier;
    const QString text = event->text();
    const QChar typed = text.size() == 1 ? text.at(0) : QChar();
    // Caps Lock shows in the case of the letter the key produced; it gives the shifted jamo, as the on-screen
    // keyboard shows while Caps Lock is on.
    const bool typedHasCase = typed.isLetter() && typed.isUpper() != typed.isLower();
    const bool upperLetter = typedHasCase ? (typed.isUpper() || shift) : shift;

    char ascii = 0;
    if (keycodes && !(event->modifiers() & Qt::KeypadModifier)) {
        if (const PositionKey *position = positionKey(event->nativeScanCode())) {
            ascii = isAsciiLetter(position->normal) ? (upperLetter ? position->shifted : position->normal)
                                                    : (shift ? position->shifted : position->normal);
        }
    }
    if (!ascii && key >= Qt::Key_A && key <= Qt::Key_Z)
        ascii = char((upperLetter ? 'A' : 'a') + (key - Qt::Key_A));

    const bool fullWidth = fieldMode(field) == ImeMode::HangulFullWidth;
    if (ascii && isAsciiLetter(ascii)) {
        if (hangul_) {
            result.action = Action::Compose;
            result.letter = ascii;
            return result;
        }
        // Latin letters keep the case the key produced (Shift and Caps Lock as usual).
        QChar latin = QChar::fromLatin1(ascii);
        if (typedHasCase)
            latin = typed.isUpper() ? latin.toUpper() : latin.toLower();
        result.action = Action::Insert;
        result.character = fullWidth ? ToFullWidth(latin) : latin;
        return result;
    }
    QChar ch = ascii ? QChar::fromLatin1(ascii) : typed;
    if (ch.isNull() || ch.unicode() < 0x20 || ch.unicode() == 0x7F) {
        // Enter, Tab, Delete, the arrows, the function keys: the syllable is finished before the key acts.
        result.action = Action::CommitAndPass;
        return result;
    }
    result.action = Action::Insert;
    result.character = fullWidth ? ToFullWidth(ch) : ch;
    return result;
}

bool HangulComposer::keyPress(QKeyEvent *event, QWidget *field) {
    const KeyPlan p = plan(event, field);
    switch (p.action) {
    case Action::Pass: return false;
    case Action::CommitAndPass: commit(); return false;
    case Action::Switch:
        if (event->isAutoRepeat())
            return true; // a held key switches once
        commit();
        setLetters(!hangul_);
        // Ahead of every other filter of the application (the menu bar puts one there when an Alt key goes down),
        // so that the releases of the Alt keys reach the composer first.
        switchDown_ = true;
        qApp->installEventFilter(this);
        return true;
    case Action::Backspace:
        hangul_ic_backspace(ic_);
        sendState(target_ ? target_.data() : field, QString());
        return true;
    case Action::Compose:
        if (target_ && target_ != field)
            commit();
        hangul_ic_process(ic_, p.letter);
        sendState(field, fromUcs4(hangul_ic_get_commit_string(ic_)));
        return true;
    case Action::Insert: {
        QString text(p.character);
        if (target_ == field && !hangul_ic_is_empty(ic_)) {
            text.prepend(fromUcs4(hangul_ic_flush(ic_)));
            target_ = nullptr;
        } else {
            commit();
        }
        if (text == event->text())
            return false; // the field types it as usual
        send(field, text, QString());
        return true;
    }
    }
    return false;
}

bool HangulComposer::isRightControl(const QKeyEvent *event) const {
    if (event->key() != Qt::Key_Control)
        return false;
    return event->nativeVirtualKey() == kKeysymControlR ||
           (useKeycodes_ && event->nativeScanCode() == kRightControlKeycode);
}

// True when the key was the Hanja key and is used up.
bool HangulComposer::hanjaKeyPress(const QKeyEvent *event, QWidget *field) {
    if (event->key() == Qt::Key_Hangul_Hanja) {
        hanjaArmed_ = false;
        if (!event->isAutoRepeat()) {
            commit();
            if (hanjaHandler_)
                hanjaHandler_(field);
        }
        return true;
    }
    if (isRightControl(event)) {
        if (!event->isAutoRepeat())
            hanjaArmed_ = true;
        return false; // it is still Ctrl for the field until it comes up alone
    }
    hanjaArmed_ = false;
    return false;
}

void HangulComposer::hanjaKeyRelease(const QKeyEvent *event, QWidget *field) {
    if (!hanjaArmed_ || event->isAutoRepeat() || !isRightControl(event))
        return;
    hanjaArmed_ = false;
    commit();
    if (hanjaHandler_)
        hanjaHandler_(field);
}

// Sends the commit text together with what libhangul holds now as pre-edit text.
void HangulComposer::sendState(QWidget *field, const QString &commitText) {
    send(field, commitText, preedit());
}

void HangulComposer::send(QWidget *field, const QString &commitText, const QString &preeditText) {
    if (!field) {
        hangul_ic_reset(ic_);
        target_ = nullptr;
        return;
    }
    QList<QInputMethodEvent::Attribute> attributes;
    if (!preeditText.isEmpty()) {
        QTextCharFormat underline;
        underline.setUnderlineStyle(QTextCharFormat::SingleUnderline);
        attributes.append(
            QInputMethodEvent::Attribute(QInputMethodEvent::TextFormat, 0, int(preeditText.size()), underline));
    }
    attributes.append(QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, int(preeditText.size()), 1, QVariant()));
    QInputMethodEvent event(preeditText, attributes);
    event.setCommitString(commitText);
    target_ = preeditText.isEmpty() ? nullptr : field;
    QCoreApplication::sendEvent(field, &event);
}

bool HangulComposer::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        QWidget *field = hangulField(watched);
        if (!field || field != QApplication::focusWidget())
            return false;
        if (hanjaKeyPress(static_cast<QKeyEvent *>(event), field))
            return true;
        return keyPress(static_cast<QKeyEvent *>(event), field);
    }
    case QEvent::KeyRelease: {
        if (switchKeyRelease(static_cast<QKeyEvent *>(event)))
            return true;
        QWidget *field = hangulField(watched);
        if (field && field == QApplication::focusWidget())
            hanjaKeyRelease(static_cast<QKeyEvent *>(event), field);
        return false;
    }
    case QEvent::ShortcutOverride: {
        // A key that a shortcut takes (F9, Ctrl+S, …) never reaches the field: finish the syllable now, so the
        // command sees it. Keys the composer itself uses are kept from the shortcuts.
        QWidget *field = hangulField(watched);
        if (!field || field != QApplication::focusWidget())
            return false;
        if (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Hangul_Hanja) {
            event->accept();
            return true;
        }
        const KeyPlan p = plan(static_cast<QKeyEvent *>(event), field);
        if (p.action == Action::CommitAndPass)
            commit();
        if (p.action == Action::Compose || p.action == Action::Backspace || p.action == Action::Switch) {
            event->accept();
            return true;
        }
        return false;
    }
    case QEvent::FocusOut:
    case QEvent::ApplicationDeactivate:
        hanjaArmed_ = false;
        switchDown_ = false; // its release may go to another window
        if (target_ && watched == target_)
            commit();
        return false;
    case QEvent::FocusIn: {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        if (hangulField(watched) && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            setHangulMode(true);
        return false;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // A click anywhere (inside the field to move the caret, or on a button) finishes the syllable first.
        hanjaArmed_ = false;
        if (target_)
            commit();
        return false;
    default: return false;
    }
}

} // namespace varnix
