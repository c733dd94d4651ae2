#include "platform/linux/HanjaConversion.h"

#include "platform/linux/UHanjaCandFrm.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextEdit>

namespace varnix {

namespace {

std::optional<HanjaConversion::FieldText> readCursor(const QTextCursor &cursor, const QString &text) {
    return HanjaConversion::FieldText{text, cursor.selectionStart(), cursor.selectionEnd(), cursor.position()};
}

// The same edit on a text document: one undo step, then the caret.
QTextCursor replaceInDocument(QTextCursor cursor, qsizetype start, qsizetype length, const QString &text,
                              qsizetype caretAfter) {
    cursor.beginEditBlock();
    cursor.setPosition(int(start));
    cursor.setPosition(int(start + length), QTextCursor::KeepAnchor);
    cursor.insertText(text);
    cursor.endEditBlock();
    cursor.setPosition(int(cursor.position() + caretAfter));
    return cursor;
}

} // namespace

HanjaConversion::HanjaConversion(std::function<QRect(QWidget *)> caretRect, QObject *parent)
    : QObject(parent), caretRect_(std::move(caretRect)) {}

HanjaConversion::~HanjaConversion() = default;

std::optional<HanjaConversion::FieldText> HanjaConversion::readField(const QWidget *field) {
    if (auto *edit = qobject_cast<const QLineEdit *>(field)) {
        FieldText result{edit->text(), edit->cursorPosition(), edit->cursorPosition(), edit->cursorPosition()};
        if (edit->hasSelectedText()) {
            result.selectionStart = edit->selectionStart();
            result.selectionEnd = edit->selectionEnd();
        }
        return result;
    }
    // Text documents count a paragraph break as one position, as toPlainText() writes it.
    if (auto *edit = qobject_cast<const QPlainTextEdit *>(field))
        return readCursor(edit->textCursor(), edit->toPlainText());
    if (auto *edit = qobject_cast<const QTextEdit *>(field))
        return readCursor(edit->textCursor(), edit->toPlainText());
    return std::nullopt;
}

void HanjaConversion::replaceInField(QWidget *field, qsizetype start, qsizetype length, const QString &text,
                                     qsizetype caretAfter) {
    if (auto *edit = qobject_cast<QLineEdit *>(field)) {
        edit->setSelection(int(start), int(length));
        edit->insert(text);
        edit->setCursorPosition(int(start + text.size() + caretAfter));
    } else if (auto *edit = qobject_cast<QPlainTextEdit *>(field)) {
        edit->setTextCursor(replaceInDocument(edit->textCursor(), start, length, text, caretAfter));
    } else if (auto *edit = qobject_cast<QTextEdit *>(field)) {
        edit->setTextCursor(replaceInDocument(edit->textCursor(), start, length, text, caretAfter));
    }
}

bool HanjaConversion::convert(QWidget *field) {
    if (window_ && window_->isVisible())
        return false;
    const std::optional<FieldText> state = readField(field);
    if (!state)
        return false;
    const std::optional<HanjaSpan> span =
        HanjaSpanAt(state->text, state->selectionStart, state->selectionEnd, state->caret);
    if (!span)
        return false;
    const QString spanText = state->text.mid(span->start, span->length);
    const QList<HanjaCandidate> candidates = dictionary_.candidates(spanText);
    if (candidates.isEmpty())
        return false;

    field_ = field;
    span_ = *span;
    spanText_ = spanText;
    if (!window_) {
        window_ = std::make_unique<THanjaCandFrm>();
        connect(window_.get(), &THanjaCandFrm::picked, this, &HanjaConversion::picked);
        connect(window_.get(), &THanjaCandFrm::keyPassed, this, &HanjaConversion::keyPassed);
        // Esc or a click elsewhere: the Hangul stays, still selected, and the field gets the focus back.
        connect(window_.get(), &THanjaCandFrm::cancelled, this, [this] {
            if (field_ && field_->isVisible())
                field_->setFocus(Qt::OtherFocusReason);
        });
    }
    QRect caret = caretRect_ ? caretRect_(field) : QRect();
    // Under the start of what is converted: with a selection made backwards that is the caret, otherwise the
    // selection's other end.
    if (state->selectionStart != state->selectionEnd && state->caret != state->selectionStart) {
        const QRect anchor = field->inputMethodQuery(Qt::ImAnchorRectangle).toRect();
        if (anchor.isValid() || !anchor.isNull())
            caret = QRect(field->mapToGlobal(anchor.topLeft()), anchor.size().expandedTo(QSize(1, 1)));
    }
    if (!caret.isValid())
        caret = QRect(field->mapToGlobal(QPoint(0, field->height())), QSize(1, 1));
    window_->showCandidates(candidates, caret);
    return true;
}

void HanjaConversion::picked(const HanjaCandidate &candidate) {
    QWidget *field = field_;
    field_ = nullptr;
    if (!field)
        return;
    // The window is modal to the field: its text is still what was looked up. Check all the same, so that a pick
    // can never replace text that is no longer there.
    const std::optional<FieldText> state = readField(field);
    if (!state || state->text.mid(span_.start, span_.length) != spanText_ || !spanText_.startsWith(candidate.hangul))
        return;
    // The caret goes to the end of what was selected: what the user types next never replaces the part of a
    // selection that was not converted.
    field->setFocus(Qt::OtherFocusReason);
    replaceInField(field, span_.start, candidate.hangul.size(), candidate.hanja,
                   span_.length - candidate.hangul.size());
}

void HanjaConversion::keyPassed(const QKeyEvent &event) {
    QWidget *field = field_;
    field_ = nullptr;
    if (!field)
        return;
    // The popup has closed and the field has the focus again: the key goes there now, before any key after it.
    field->setFocus(Qt::OtherFocusReason);
    std::unique_ptr<QEvent> copy(event.clone());
    QCoreApplication::sendEvent(field, copy.get());
}

} // namespace varnix
