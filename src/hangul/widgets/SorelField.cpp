#include "hangul/widgets/SorelField.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace varnix {

void InsertIntoField(QWidget *field, const QString &text) {
    if (!field)
        return;
    field->setFocus(Qt::OtherFocusReason);
    if (auto *line = qobject_cast<QLineEdit *>(field))
        line->insert(text);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(field))
        plain->insertPlainText(text);
    else if (auto *rich = qobject_cast<QTextEdit *>(field))
        rich->insertPlainText(text);
}

WidgetPaletteField::WidgetPaletteField(QWidget *field)
    : field_([guarded = QPointer<QWidget>(field)]() -> QWidget * { return guarded.data(); }) {}

WidgetPaletteField::WidgetPaletteField(std::function<QWidget *()> currentField) : field_(std::move(currentField)) {}

void WidgetPaletteField::insertText(const QString &text) {
    InsertIntoField(field_ ? field_() : nullptr, text);
}

void WidgetPaletteField::focusField() {
    if (QWidget *field = field_ ? field_() : nullptr)
        field->setFocus(Qt::OtherFocusReason);
}

QChar PalettePositionKey(const QKeyEvent &event) {
    // X keycodes (evdev + 8), as the digit keys are read: the key right of P and the key right of L.
    constexpr quint32 kRightOfP = 34;
    constexpr quint32 kRightOfL = 47;
    if (event.modifiers() &
        (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::KeypadModifier))
        return {};
    switch (event.nativeScanCode()) {
    case kRightOfP: return u'@';
    case kRightOfL: return u';';
    default: return {};
    }
}

bool RunPaletteKeys(SorelEngine &engine, SorelView *palette, const QKeyEvent &event, QWidget *field, bool keyDown) {
    if (keyDown)
        engine.PaletteKeyDown(palette);
    // Combinations with Ctrl, Alt or Meta type no character into the field; they stay the field's business.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    QString typed = event.text();
    // The jamo keys right of P and L count by their place, whatever this keyboard layout types on them ("[" and
    // ";" on a US keyboard); with 英数 on they type what they show.
    const SorelView *view = palette ? palette : engine.currentPalette();
    if (const QChar position = PalettePositionKey(event);
        !position.isNull() && typed.size() == 1 && view && !view->alnumChecked())
        typed = QString(position);
    if (typed.isEmpty())
        return false;
    QString passed;
    bool changed = false;
    for (const QChar ch : typed) {
        const std::optional<QChar> result = engine.PaletteKeyPress(ch, palette);
        if (!result) {
            changed = true;
            continue;
        }
        changed = changed || *result != ch;
        passed.append(*result);
    }
    if (!changed)
        return false;
    if (!passed.isEmpty())
        InsertIntoField(field, passed);
    return true;
}

} // namespace varnix
