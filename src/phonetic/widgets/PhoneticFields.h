#pragma once
// Plugging a text field into the trigger-key engine: the field receives chosen candidates, and its key presses
// go to HandleTriggerKey first (a trigger key is then discarded, any other key types as usual).
//
//   auto *binding = new PhoneticFieldBinding(ctx.phonetic, MainWindowTarget, Edit1);
//   connect(binding, &PhoneticFieldBinding::focusEntered, this, &TMainFrm::Edit1Enter);
//
// The binding is a child of the field and unregisters itself when the field goes.

#include "phonetic/PhoneticEngine.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace varnix {

struct Settings;

// A QLineEdit, QPlainTextEdit or QTextEdit as a target field.
class TextFieldTarget : public PhoneticField {
public:
    explicit TextFieldTarget(QWidget *field) : field_(field) {}
    bool isEmpty() const override;
    void replaceSelection(const QString &text) override;
    void setWholeText(const QString &text) override;
    void giveFocus() override;
    QObject *fieldObject() const override { return field_.data(); }
    QWidget *widget() const { return field_.data(); }

private:
    QPointer<QWidget> field_;
};

class PhoneticFieldBinding : public QObject {
    Q_OBJECT
public:
    // Registers the field for the target number and filters its key presses.
    PhoneticFieldBinding(PhoneticEngine &engine, int target, QWidget *field);
    ~PhoneticFieldBinding() override;

    int target() const { return target_; }
    // While inactive, key presses type as usual (the search box outside its phonetic column, the PAD window
    // outside its phonetic page); the field stays registered.
    void setActive(bool active) { active_ = active; }
    bool isActive() const { return active_; }
    TextFieldTarget &fieldTarget() { return fieldTarget_; }

Q_SIGNALS:
    // The field got the keyboard focus (the main window switches the transfer mode and keyboard layout then).
    void focusEntered();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    PhoneticEngine &engine_;
    int target_;
    bool active_ = true;
    TextFieldTarget fieldTarget_;
};

// The character a key press types, when it is one character typed without Ctrl, Alt or Meta; 0 otherwise.
QChar TypedCharacter(const class QKeyEvent &event);

// After a change of the phonetic font: the phonetic area takes the font at UsrSubFontSize (also while the display
// size is locked), the transfer buffer is emptied and takes it too. Either widget may be null.
void ApplyPhoneticFont(QWidget *phoneticArea, QWidget *transferBuffer, const Settings &settings);

} // namespace varnix
