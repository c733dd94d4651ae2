#pragma once
// Hanja conversion in the Hangul fields: the composer hands over the field when the Hanja key is pressed (the
// right Ctrl key alone, or the Hanja key); the selection, or the syllable right before the caret, is looked up in
// the Hanja dictionary and the candidate window opens under the caret. A pick replaces the Hangul it reads; Esc
// keeps it. A selected word the dictionary does not have is converted in part (its longest known beginning, or its
// first syllable); the rest stays Hangul and the caret goes after it.

#include "hangul/HanjaCandidates.h"
#include "platform/linux/HanjaDictionary.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QKeyEvent;
class QWidget;

namespace varnix {

class THanjaCandFrm;

class HanjaConversion : public QObject {
    Q_OBJECT
public:
    // `caretRect` gives a field's caret rectangle in global coordinates.
    explicit HanjaConversion(std::function<QRect(QWidget *)> caretRect, QObject *parent = nullptr);
    ~HanjaConversion() override;

    // Opens the candidates for the field; false (and nothing shown) when there is nothing to convert there.
    bool convert(QWidget *field);

    // The candidate window while it exists (created on the first conversion).
    THanjaCandFrm *window() const { return window_.get(); }
    const HanjaDictionary &dictionary() const { return dictionary_; }

    // What a Hangul field holds, as the conversion sees it (QLineEdit, QPlainTextEdit, QTextEdit).
    struct FieldText {
        QString text;
        qsizetype selectionStart = 0;
        qsizetype selectionEnd = 0;
        qsizetype caret = 0;
    };
    static std::optional<FieldText> readField(const QWidget *field);
    // Replaces [start, start + length) with the text as one undo step; the caret goes `caretAfter` characters
    // past it, nothing selected.
    static void replaceInField(QWidget *field, qsizetype start, qsizetype length, const QString &text,
                               qsizetype caretAfter);

private:
    void picked(const HanjaCandidate &candidate);
    void keyPassed(const QKeyEvent &event);

    std::function<QRect(QWidget *)> caretRect_;
    HanjaDictionary dictionary_;
    std::unique_ptr<THanjaCandFrm> window_;
    QPointer<QWidget> field_;
    HanjaSpan span_;
    QString spanText_;
};

} // namespace varnix
