#pragma once
// The program's own Korean two-set composer. While the Korean layout is active, the keys typed into a Hangul
// field (a QPlainTextEdit or QLineEdit that asked for Hangul input through setInputMethodMode) are composed
// into syllables by libhangul; the syllable being built is shown as underlined pre-edit text in the field and
// becomes ordinary text when it is finished. It works as an application-wide event filter, so the fields need
// no subclassing and no desktop input method has to be installed.

#include "platform/Platform.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QKeyEvent;
class QWidget;

struct _HangulInputContext;

namespace varnix {

class HangulComposer : public QObject {
    Q_OBJECT
public:
    // The property that carries a field's input-method request (an ImeMode as int).
    static constexpr const char *ImeModeProperty = "varnixImeMode";

    explicit HangulComposer(QObject *parent = nullptr);
    ~HangulComposer() override;

    // On while the Korean layout is active. Turning it off finishes the syllable being composed first.
    void setActive(bool on);
    bool isActive() const { return active_; }

    // Hangul (true) or Latin letters; the right Alt key and the Hangul key switch between them.
    bool hangulMode() const { return hangul_; }
    void setHangulMode(bool on);

    // Finishes the syllable being composed, if any: it becomes text of the field it was typed in.
    void commit();
    // The syllable (or lone jamo) being composed; empty when nothing is pending.
    QString preedit() const;

    // Keys are read by their position on the keyboard (the native scan code, an X keycode) where the
    // platform gives one; elsewhere by the letter the key produces.
    void setUseKeycodes(bool on) { useKeycodes_ = on; }

    // A field's input-method request, and whether the field is one the composer types into.
    static ImeMode fieldMode(const QObject *field);
    static QWidget *hangulField(QObject *object);
    // Called when a field's request changes: a field that leaves Hangul input keeps what was typed, and a field
    // that asks for Hangul starts in Hangul letters.
    void fieldModeChanged(QObject *field, ImeMode mode);

    // The Hanja key: the right Ctrl key pressed and released alone (with another key it stays Ctrl, so shortcuts
    // keep working), or the keyboard's own Hanja key. The syllable being composed is finished, then the handler
    // gets the field.
    void setHanjaHandler(std::function<void(QWidget *field)> handler) { hanjaHandler_ = std::move(handler); }

Q_SIGNALS:
    // Hangul or Latin letters from now on (the right Alt key, a field entered in Hangul).
    void hangulModeChanged(bool hangul);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Action { Pass, CommitAndPass, Switch, Compose, Backspace, Insert };
    struct KeyPlan {
        Action action = Action::Pass;
        char letter = 0; // Compose: the two-set letter, upper case for the shifted jamo
        QChar character; // Insert: what goes into the field
    };

    KeyPlan plan(const QKeyEvent *event, QWidget *field) const;
    bool keyPress(QKeyEvent *event, QWidget *field);
    void setLetters(bool hangul);
    void send(QWidget *field, const QString &commitText, const QString &preeditText);
    void sendState(QWidget *field, const QString &commitText);
    bool hanjaKeyPress(const QKeyEvent *event, QWidget *field);
    void hanjaKeyRelease(const QKeyEvent *event, QWidget *field);
    bool isRightControl(const QKeyEvent *event) const;
    bool isSwitchKey(const QKeyEvent *event) const;
    bool switchKeyRelease(const QKeyEvent *event);

    _HangulInputContext *ic_ = nullptr;
    QPointer<QWidget> target_; // the field the pending syllable belongs to
    bool active_ = false;
    bool hangul_ = true;
    bool useKeycodes_ = false;
    bool hanjaArmed_ = false; // the right Ctrl key is down and no other key came since
    bool switchDown_ = false; // the switch key went down in a Hangul field and has not come up yet
    std::function<void(QWidget *)> hanjaHandler_;
};

} // namespace varnix
