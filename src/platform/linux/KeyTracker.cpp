#include "platform/linux/KeyTracker.h"

#include "platform/Platform.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLocale>

namespace varnix {

namespace {

// X11 (and evdev + 8) key codes of the main row: 10 is "1" … 18 is "9", 19 is "0".
constexpr quint32 kFirstDigitCode = 10;
constexpr quint32 kLastDigitCode = 19;
constexpr quint32 kRightShiftCode = 62;

// The digit a shifted symbol comes from, on each layout.
int shiftedDigit(int key, KeyTracker::Layout layout) {
    if (layout == KeyTracker::Layout::Japanese) {
        switch (key) {
        case Qt::Key_Exclam: return 1;
        case Qt::Key_QuoteDbl: return 2;
        case Qt::Key_NumberSign: return 3;
        case Qt::Key_Dollar: return 4;
        case Qt::Key_Percent: return 5;
        case Qt::Key_Ampersand: return 6;
        case Qt::Key_Apostrophe: return 7;
        case Qt::Key_ParenLeft: return 8;
        case Qt::Key_ParenRight: return 9;
        default: return -1;
        }
    }
    switch (key) {
    case Qt::Key_Exclam: return 1;
    case Qt::Key_At: return 2;
    case Qt::Key_NumberSign: return 3;
    case Qt::Key_Dollar: return 4;
    case Qt::Key_Percent: return 5;
    case Qt::Key_AsciiCircum: return 6;
    case Qt::Key_Ampersand: return 7;
    case Qt::Key_Asterisk: return 8;
    case Qt::Key_ParenLeft: return 9;
    case Qt::Key_ParenRight: return 0;
    default: return -1;
    }
}

} // namespace

KeyTracker::KeyTracker(QObject *parent)
    : QObject(parent), layout_(QLocale::system().language() == QLocale::Japanese ? Layout::Japanese : Layout::Us) {}

void KeyTracker::watch(QObject *object) {
    if (object)
        object->installEventFilter(this);
}

int KeyTracker::digitOf(const QKeyEvent &event) const {
    if (event.modifiers() & Qt::KeypadModifier)
        return -1;
    const quint32 code = event.nativeScanCode();
    if (code != 0) {
        if (code < kFirstDigitCode || code > kLastDigitCode)
            return -1;
        return code == kLastDigitCode ? 0 : int(code - kFirstDigitCode) + 1;
    }
    const int key = event.key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return key - Qt::Key_0;
    return shiftedDigit(key, layout_);
}

bool KeyTracker::isHeld(int virtualKey) const {
    if (virtualKey >= vk::Digit0 && virtualKey <= vk::Digit0 + 9)
        return digits_[virtualKey - vk::Digit0];
    if (virtualKey == vk::Shift)
        return leftShift_ || rightShift_;
    if (virtualKey == vk::Control)
        return control_;
    return false;
}

bool KeyTracker::isToggled(int virtualKey) const {
    if (virtualKey != vk::CapsLock)
        return false;
    if (const std::optional<bool> locked = X11CapsLockState())
        return *locked;
    return capsFromEvents_;
}

void KeyTracker::releaseAll() {
    digits_.fill(false);
    leftShift_ = false;
    rightShift_ = false;
    control_ = false;
}

void KeyTracker::keyPressed(const QKeyEvent &event) {
    currentDigit_ = digitOf(event);
    switch (event.key()) {
    case Qt::Key_Shift: (event.nativeScanCode() == kRightShiftCode ? rightShift_ : leftShift_) = true; return;
    case Qt::Key_Control: control_ = true; return;
    case Qt::Key_CapsLock:
        // One press toggles once, however many widgets the event passes through on its way.
        if (!capsDown_)
            capsFromEvents_ = !capsFromEvents_;
        capsDown_ = true;
        return;
    default: break;
    }
    // Any other key tells the modifiers' state as well, which mends a release that happened elsewhere.
    if (!(event.modifiers() & Qt::ShiftModifier))
        leftShift_ = rightShift_ = false;
    else if (!leftShift_ && !rightShift_)
        leftShift_ = true;
    control_ = (event.modifiers() & Qt::ControlModifier) != 0;
    if (currentDigit_ >= 0)
        digits_[currentDigit_] = true;
}

void KeyTracker::keyReleased(const QKeyEvent &event) {
    // An auto-repeated release is followed by another press: the key is still down.
    if (event.isAutoRepeat())
        return;
    switch (event.key()) {
    case Qt::Key_Shift:
        (event.nativeScanCode() == kRightShiftCode ? rightShift_ : leftShift_) = false;
        if (event.nativeScanCode() == 0)
            rightShift_ = false;
        return;
    case Qt::Key_Control: control_ = false; return;
    case Qt::Key_CapsLock: capsDown_ = false; return;
    default: break;
    }
    if (const int digit = digitOf(event); digit >= 0)
        digits_[digit] = false;
}

bool KeyTracker::eventFilter(QObject *watched, QEvent *event) {
    // A key event is seen once for every object it is delivered to (window, focus widget, its parents), so each
    // change below is idempotent. Shortcut-override events are left out: the press that follows carries the same
    // key.
    switch (event->type()) {
    case QEvent::KeyPress: keyPressed(*static_cast<QKeyEvent *>(event)); break;
    case QEvent::KeyRelease: keyReleased(*static_cast<QKeyEvent *>(event)); break;
    case QEvent::ApplicationDeactivate: releaseAll(); break;
    case QEvent::ApplicationStateChange:
        if (QCoreApplication::instance() && watched == QCoreApplication::instance() &&
            static_cast<QApplicationStateChangeEvent *>(event)->applicationState() != Qt::ApplicationActive)
            releaseAll();
        break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace varnix
