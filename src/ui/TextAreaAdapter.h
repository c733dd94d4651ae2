#pragma once
// The Hangul area (a QPlainTextEdit) as the text file commands and the code value checker take it.

#include "core/UserTextFile.h"

class QPlainTextEdit;

namespace varnix {

class Platform;

// The area's text with every line break as CR LF, the way the transfer and the code value checker see it.
QString AreaTextCrLf(const QPlainTextEdit *area);

class PlainTextArea : public TextAreaView {
public:
    // The platform finishes a syllable still being composed before the text is read.
    PlainTextArea(QPlainTextEdit *area, Platform &platform) : area_(area), platform_(platform) {}

    QString areaText() const override;
    // Replaces the whole text as one step the user can undo; the caret goes to the start.
    void setAreaText(const QString &text) override;

private:
    QPlainTextEdit *area_;
    Platform &platform_;
};

} // namespace varnix
