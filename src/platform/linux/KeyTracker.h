#pragma once
// Which keys are held down, and whether Caps Lock is on, at the moment a widget handles a key event.
//
// The platform owns one tracker and has it watch the application: an event filter on the application sees every
// key event before the widget it is meant for, so the state is already up to date when a Hangul field's key-down
// handler asks. Tracked: the digit keys of the main row (by
// physical key, whatever Shift makes them type), Shift, Ctrl and Caps Lock. Caps Lock's state comes from XKB
// when the program runs on an X11 display; elsewhere it is followed from the key events.

#include <QObject>

#include <array>
#include <optional>

class QKeyEvent;

namespace varnix {

class KeyTracker : public QObject {
    Q_OBJECT
public:
    // The layout that decides which digit a shifted symbol belongs to when an event carries no physical key code
    // (synthesised events): "!\"#$%&'()" on a Japanese keyboard, "!@#$%^&*()" on a US one.
    enum class Layout { Japanese, Us };

    explicit KeyTracker(QObject *parent = nullptr);

    // Starts watching the key events of an object (the application, to see them all).
    void watch(QObject *object);

    // Virtual key numbers: 0x30–0x39 the main-row digits, 16 Shift, 17 Ctrl.
    bool isHeld(int virtualKey) const;
    // Caps Lock (20) only; every other key gives false.
    bool isToggled(int virtualKey) const;
    // The main-row digit of the key press being delivered now (the last one seen), -1 for any other key.
    int currentDigit() const { return currentDigit_; }

    void setFallbackLayout(Layout layout) { layout_ = layout; }
    Layout fallbackLayout() const { return layout_; }
    // Forgets every held key (the program lost the keyboard, so releases may be missed).
    void releaseAll();

    // The main-row digit (0–9) of a key event, or -1: X11 key codes 10–19 when the event carries one, otherwise
    // the digit's key or its shifted symbol on the fallback layout; keypad keys never count.
    int digitOf(const QKeyEvent &event) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void keyPressed(const QKeyEvent &event);
    void keyReleased(const QKeyEvent &event);

    std::array<bool, 10> digits_{};
    bool leftShift_ = false;
    bool rightShift_ = false;
    bool control_ = false;
    bool capsFromEvents_ = false;
    bool capsDown_ = false;
    int currentDigit_ = -1;
    Layout layout_;
};

// Caps Lock's lock state from the X server, or nullopt when the program does not run on an X11 display.
std::optional<bool> X11CapsLockState();

} // namespace varnix
