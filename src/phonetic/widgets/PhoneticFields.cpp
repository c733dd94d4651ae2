/*
 * Connects QLineEdit, QPlainTextEdit and QTextEdit fields to the trigger-key engine.
 * TextFieldTarget handles each operation by casting its guarded widget to the three field types in
 * turn. A vanished widget or any other type makes its edits do nothing and counts as empty.
 * PhoneticFieldBinding registers its target with the engine when it is built, filters the field's
 * events so that a character HandleTriggerKey accepts is swallowed, and reports when the field
 * gains focus. ApplyPhoneticFont pushes the settings' phonetic font onto the phonetic area and the
 * transfer buffer.
 */
#include "phonetic/widgets/PhoneticFields.h"

#include "core/Settings.h"
#include "phonetic/PhoneticKeyboard.h"
#include "platform/QtConversions.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

namespace varnix {

bool TextFieldTarget::isEmpty() const {
    if (auto *line = qobject_cast<QLineEdit *>(field_))
        return line->text().isEmpty();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(field_))
        return plain->document()->isEmpty();
    if (auto *rich = qobject_cast<QTextEdit *>(field_))
        return rich->document()->isEmpty();
    // Reached when the QPointer has been cleared or the widget is none of the three types; both
    // count as empty.
    return true;
}

void TextFieldTarget::replaceSelection(const QString &text) {
    if (auto *line = qobject_cast<QLineEdit *>(field_)) {
        // insert() replaces the selection, or types at the cursor when nothing is selected; an empty text only
        // removes the selection.
        line->insert(text);
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(field_)) {
        // textCursor() hands back a copy, but inserting through it still edits the shared
        // document, replacing whatever the field has selected.
        plain->textCursor().insertText(text);
    } else if (auto *rich = qobject_cast<QTextEdit *>(field_)) {
        rich->textCursor().insertText(text);
    }
}

void TextFieldTarget::setWholeText(const QString &text) {
    if (auto *line = qobject_cast<QLineEdit *>(field_)) {
        line->setText(text);
        // end(false) moves the cursor past the last character without selecting, so further typing
        // appends.
        line->end(false);
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(field_)) {
        plain->setPlainText(text);
        plain->moveCursor(QTextCursor::End);
    } else if (auto *rich = qobject_cast<QTextEdit *>(field_)) {
        rich->setPlainText(text);
        rich->moveCursor(QTextCursor::End);
    }
}

void TextFieldTarget::giveFocus() {
    if (field_)
        field_->setFocus(Qt::OtherFocusReason);
}

// Chords with Ctrl, Alt or Meta return a null QChar, so shortcuts never reach HandleTriggerKey;
// Shift alone is allowed, so capitals and shifted symbols still count.
QChar TypedCharacter(const QKeyEvent &event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return QChar();
    const QString text = event.text();
    // Texts of several characters and control characters are refused, e.g. Tab (9), Backspace (8)
    // or Enter (13).
    if (text.size() != 1 || text.at(0).unicode() < 32)
        return QChar();
    return text.at(0);
}

PhoneticFieldBinding::PhoneticFieldBinding(PhoneticEngine &engine, int target, QWidget *field)
    : QObject(field), engine_(engine), target_(target), fieldTarget_(field) {
    // Replaces whatever field the engine held for this target; the destructor relies on this when
    // it checks whether it is still the registered one.
    engine_.setField(target_, &fieldTarget_);
    field->installEventFilter(this);
}

PhoneticFieldBinding::~PhoneticFieldBinding() {
    // A newer binding for the same target stays registered.
    if (engine_.field(target_) == &fieldTarget_)
        engine_.setField(target_, nullptr);
}

bool PhoneticFieldBinding::eventFilter(QObject *watched, QEvent *event) {
    if (watched == fieldTarget_.widget()) {
        if (event->type() == QEvent::KeyPress && active_) {
            // The KeyPress check above makes the cast to QKeyEvent valid.
            const QChar c = TypedCharacter(*static_cast<QKeyEvent *>(event));
            if (!c.isNull() && engine_.HandleTriggerKey(c, target_))
                return true; // the trigger key itself is not typed
        } else if (event->type() == QEvent::FocusIn) {
            Q_EMIT focusEntered();
        }
    }
    // Focus events and keys the engine did not take go on to the field unchanged.
    return QObject::eventFilter(watched, event);
}

void ApplyPhoneticFont(QWidget *phoneticArea, QWidget *transferBuffer, const Settings &settings) {
    const QFont font = ToQFont(PhoneticFont(settings));
    if (phoneticArea)
        phoneticArea->setFont(font);
    // The rich field also gets the document's default font, so text inserted later uses the
    // phonetic font.
    if (auto *rich = qobject_cast<QTextEdit *>(transferBuffer)) {
        rich->clear();
        rich->setFont(font);
        rich->document()->setDefaultFont(font);
    } else if (auto *plain = qobject_cast<QPlainTextEdit *>(transferBuffer)) {
        plain->clear();
        plain->setFont(font);
    } else if (transferBuffer) {
        transferBuffer->setFont(font);
    }
}

} // namespace varnix
