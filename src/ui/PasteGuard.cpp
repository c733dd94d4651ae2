/*
 * Keeps paste keys and the middle mouse button from reaching an editable text field while the
 * clipboard or selection offers no text. An application-wide event filter consumes those events,
 * and PasteInto makes the same check before pasting.
 */
#include "ui/PasteGuard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace varnix {

namespace {

// The editable text field a widget is, or whose viewport it is; nullptr for anything else.
QWidget *editableField(QObject *object) {
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    // A read-only line edit is not a paste target.
    if (auto *line = qobject_cast<QLineEdit *>(widget))
        return line->isReadOnly() ? nullptr : line;
    // Mouse events arrive at a text edit's viewport, so the widget's parent is checked as well as
    // the widget.
    for (QWidget *candidate : {widget, widget->parentWidget()}) {
        if (auto *plain = qobject_cast<QPlainTextEdit *>(candidate))
            return plain->isReadOnly() ? nullptr : plain;
        if (auto *rich = qobject_cast<QTextEdit *>(candidate))
            return rich->isReadOnly() ? nullptr : rich;
    }
    return nullptr;
}

bool isPasteKey(const QKeyEvent *event) {
    return event->matches(QKeySequence::Paste);
}

} // namespace

bool ClipboardHasText(QClipboard::Mode mode) {
    const QClipboard *clipboard = QGuiApplication::clipboard();
    // Selection mode counts as empty on platforms without an X11 selection.
    if (!clipboard || (mode == QClipboard::Selection && !clipboard->supportsSelection()))
        return false;
    const QMimeData *data = clipboard->mimeData(mode);
    // A clipboard offering no format at all, as when nobody owns it, counts as empty.
    if (!data || data->formats().isEmpty())
        return false;
    // HTML alone is enough, while plain text must be non-empty.
    return data->hasHtml() || (data->hasText() && !data->text().isEmpty());
}

bool PasteInto(QWidget *field) {
    // An empty clipboard returns false without touching the field.
    if (!ClipboardHasText())
        return false;
    if (auto *line = qobject_cast<QLineEdit *>(field)) {
        line->paste();
        return true;
    }
    if (auto *plain = qobject_cast<QPlainTextEdit *>(field)) {
        plain->paste();
        return true;
    }
    if (auto *rich = qobject_cast<QTextEdit *>(field)) {
        rich->paste();
        return true;
    }
    return false;
}

PasteGuard::PasteGuard(QObject *parent) : QObject(parent) {}

void PasteGuard::watchApplication() {
    // Without an application instance nothing is installed and no events are watched.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

bool PasteGuard::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        // An empty clipboard: the key is used up here, the field never tries to paste.
        auto *key = static_cast<QKeyEvent *>(event);
        if (isPasteKey(key) && editableField(watched) && !ClipboardHasText())
            return true;
        break;
    }
    case QEvent::MouseButtonRelease: {
        // The middle button pastes the X11 selection, which has the same fault when nobody owns it.
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::MiddleButton && editableField(watched) && !ClipboardHasText(QClipboard::Selection))
            return true;
        break;
    }
    default: break;
    }
    // Every event not consumed above goes on to its target unchanged.
    return QObject::eventFilter(watched, event);
}

} // namespace varnix
