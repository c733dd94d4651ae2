#pragma once
// What a window needs to make one of its text fields a palette host: the insertion every host performs, and the
// key procedure of the ソレル method run from the field's key events.

#include "hangul/SorelEngine.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QKeyEvent;

namespace varnix {

// The field receives the keyboard focus and the text replaces its selection, or goes in at the caret when
// nothing is selected. Works for QLineEdit, QPlainTextEdit and QTextEdit (the latter as plain text).
void InsertIntoField(QWidget *field, const QString &text);

// A host's field as the engine sees it. The field is asked for each time, so a dialog whose palette text goes to
// one of two fields (foreign word or note) answers with the one that applies at that moment.
class WidgetPaletteField : public PaletteField {
public:
    explicit WidgetPaletteField(QWidget *field);
    explicit WidgetPaletteField(std::function<QWidget *()> currentField);
    void insertText(const QString &text) override;
    void focusField() override;

private:
    std::function<QWidget *()> field_;
};

// The ソレル key a key press stands for by its place on the keyboard: "@" for the key right of P and ";" for the
// key right of L, pressed without Shift; a null character for any other key or where no key code is known.
QChar PalettePositionKey(const QKeyEvent &event);

// The key procedure for one key press in a Hangul field while the ソレル method is active: PaletteKeyDown (unless
// keyDown is false, for a field that runs only the character step), then PaletteKeyPress for each character the
// key types. palette nullptr means the current host's palette.
// Returns true when the event is finished here (its characters were consumed, or were inserted into the field
// changed to full width): the field must not handle it. False: the field handles the key as usual.
bool RunPaletteKeys(SorelEngine &engine, SorelView *palette, const QKeyEvent &event, QWidget *field,
                    bool keyDown = true);

} // namespace varnix
