/*
 * Reads and writes the text of a QPlainTextEdit for the text file commands. Both reading paths
 * take the raw document text and turn its Unicode paragraph and line separators into '\n'.
 * PlainTextArea commits any syllable still being composed before it reads or writes.
 */
#include "ui/TextAreaAdapter.h"

#include "platform/Platform.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>

using namespace Qt::StringLiterals;

namespace varnix {

namespace {
// The document's own text (no-break spaces stay) with its paragraph and line separators as '\n'.
QString rawLines(const QPlainTextEdit *area) {
    QString text = area->document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}
} // namespace

QString AreaTextCrLf(const QPlainTextEdit *area) {
    // Each '\n' becomes CR LF; for example "a\nb" gives "a\r\nb".
    return rawLines(area).replace(u'\n', u"\r\n"_s);
}

QString PlainTextArea::areaText() const {
    platform_.commitComposition();
    return rawLines(area_);
}

void PlainTextArea::setAreaText(const QString &text) {
    platform_.commitComposition();
    // Selecting the whole document and inserting through one cursor keeps the replacement a single
    // undo step, where setPlainText would clear the undo history.
    QTextCursor cursor(area_->document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    cursor.movePosition(QTextCursor::Start);
    area_->setTextCursor(cursor);
}

} // namespace varnix
