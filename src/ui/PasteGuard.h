#pragma once
// Pasting into the program's text fields only when the clipboard has text to give.
//
// Qt 6.4's multi-line text fields crash when they paste from a clipboard nobody owns (a fresh session, or the
// application that copied has quit and no clipboard manager keeps its content): the clipboard then offers no
// format at all. The guard watches the whole application, so every text field the program makes is covered,
// whichever window holds it: Ctrl+V, Shift+Insert and the middle button of the mouse paste only when there is
// something to paste, and the editing commands paste through PasteInto.

#include <QClipboard>
#include <QObject>

class QWidget;

namespace varnix {

// Whether the clipboard (or the X11 selection) offers text a field can take.
bool ClipboardHasText(QClipboard::Mode mode = QClipboard::Clipboard);

// Pastes the clipboard into a QLineEdit, QPlainTextEdit or QTextEdit when it offers text; otherwise nothing
// happens. Returns true when the field pasted.
bool PasteInto(QWidget *field);

class PasteGuard : public QObject {
    Q_OBJECT
public:
    explicit PasteGuard(QObject *parent = nullptr);
    // Starts watching every event of the application.
    void watchApplication();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace varnix
