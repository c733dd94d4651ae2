/*
 * Shows the candidate popup and turns its input into calls on the model. CandidatePopupModel
 * decides what each click, key or timer tick does, and apply carries out the PopupOutcome it
 * returns by redrawing, inserting through the engine or closing. TCandCells paints the ten cells
 * from the model and passes clicks and tooltip requests to the form. A hidden one-pixel KeyEdit
 * holds the focus, and an event filter on it routes its key presses to handleKey. CandFrmView
 * creates one popup per trigger and closes any earlier one first; once closing_ is set, later
 * clicks and outcomes do nothing.
 */
#include "phonetic/widgets/UCandFrm.h"

#include "core/KeyboardLayout.h"

#include "core/Settings.h"
#include "platform/Platform.h"
#include "platform/QtConversions.h"

#include <QCursor>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

using namespace Qt::StringLiterals;

namespace varnix {

namespace {

const QString kJapaneseFont = u"ＭＳ Ｐゴシック"_s;
const QString kCloseHint = u"[Esc]または[Backspace]キーで閉じられます"_s;

QFont fontOf(const QString &family, int pointSize) {
    QFont font(family);
    font.setPointSize(pointSize);
    return font;
}

} // namespace

// --- Cells --------------------------------------------------------------------------------------------------------

TCandCells::TCandCells(TCandFrm &form) : QWidget(&form), form_(form) {
    setObjectName(u"Panel1"_s);
}

QRect TCandCells::cellRect(int slot) {
    // Cells are 38 pixels wide and start 39 pixels apart, so a 1-pixel gap separates them: slot 1
    // starts at x 4 and slot 10 at 4 + 9 × 39 = 355, ending at 393 inside the 394-pixel panel.
    return QRect(4 + 39 * (slot - 1), 2, CellWidth, CellHeight);
}

int TCandCells::slotAt(const QPoint &point) {
    // Points in the gaps or margins match no cell and give 0, which mousePressEvent ignores.
    for (int slot = 1; slot <= CandidatePopupModel::SlotCount; ++slot)
        if (cellRect(slot).contains(point))
            return slot;
    return 0;
}

void TCandCells::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const CandidatePopupModel &model = form_.model();
    p.fillRect(rect(), form_.background());
    p.setFont(form_.cellFont());
    for (int slot = 1; slot <= CandidatePopupModel::SlotCount; ++slot) {
        const QRect cell = cellRect(slot);
        const QString text = model.slotText(slot);
        QColor background = Qt::white;
        // The highlight is tested first, so a highlighted slot shows aqua even when its text is
        // empty.
        if (slot == model.highlighted())
            background = QColor(0x00, 0xFF, 0xFF); // aqua
        else if (text.isEmpty())
            background = palette().color(QPalette::Button);
        // A 2-pixel black frame around the cell's colour.
        p.fillRect(cell, Qt::black);
        p.fillRect(cell.adjusted(2, 2, -2, -2), background);
        p.setPen(Qt::black);
        p.drawText(cell, Qt::AlignCenter, text);
    }
}

void TCandCells::mousePressEvent(QMouseEvent *event) {
    const int slot = slotAt(event->position().toPoint());
    if (event->button() == Qt::LeftButton && slot > 0)
        form_.cellClicked(slot);
}

bool TCandCells::event(QEvent *event) {
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        // Outside every cell slotAt gives 0, and the model's hint for 0 decides whether a tip
        // shows; an empty hint hides any tip still open.
        const QString hint = form_.model().cellHint(slotAt(help->pos()));
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint, this, cellRect(slotAt(help->pos())));
        // Returning true marks the tooltip event as handled, so QWidget's own tooltip handling
        // never runs.
        return true;
    }
    return QWidget::event(event);
}

// --- The popup ----------------------------------------------------------------------------------------------------

TCandFrm::TCandFrm(PhoneticEngine &engine, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), engine_(engine),
      model_(engine) {
    setObjectName(u"CandFrm"_s);
    setFixedSize(CandidatePopupModel::Width, CandidatePopupModel::Height);

    Panel1 = new TCandCells(*this);
    // The panel sits below the number labels, and its 394-pixel width holds the ten cells that
    // cellRect lays out.
    Panel1->setGeometry(4, 22, 394, 42);

    for (int i = 0; i < 10; ++i) {
        auto *label = new QLabel(CandidatePopupModel::slotLabel(i + 1), this);
        label->setFont(fontOf(kJapaneseFont, 11));
        // Labels step 39 pixels, the same as the cells, so each number stays over its cell on the
        // panel that starts at x 4.
        label->move(23 + 39 * i, 4);
        label->adjustSize();
        // Because the labels ignore the mouse, a press on one falls through to the dialog and
        // starts a drag.
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        NumLabels[size_t(i)] = label;
    }

    JpLabel = new QLabel(this);
    JpLabel->setObjectName(u"JpLabel"_s);
    JpLabel->setFont(fontOf(kJapaneseFont, 9));
    JpLabel->move(4, 70);
    JpLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    NoteLabel = new QLabel(this);
    NoteLabel->setObjectName(u"NoteLabel"_s);
    NoteLabel->setFont(fontOf(u"Tahoma"_s, 9));
    NoteLabel->setAttribute(Qt::WA_TransparentForMouseEvents);

    CloseBtn = new QToolButton(this);
    CloseBtn->setObjectName(u"CloseBtn"_s);
    CloseBtn->setText(u"×"_s);
    CloseBtn->setToolTip(kCloseHint);
    // The button sits just right of the panel (4 + 394 = 398) and takes no focus, so the keyboard
    // focus stays on KeyEdit.
    CloseBtn->setGeometry(398, 0, 22, 22);
    CloseBtn->setFocusPolicy(Qt::NoFocus);
    connect(CloseBtn, &QToolButton::clicked, this, [this] {
        // closing_ is set before close, so a click or timer tick that arrives later is ignored by
        // cellClicked and apply.
        closing_ = true;
        close();
    });

    // Holds the keyboard focus so that every key reaches the popup; typing into it does nothing.
    KeyEdit = new QLineEdit(this);
    KeyEdit->setObjectName(u"KeyEdit"_s);
    KeyEdit->setReadOnly(true);
    KeyEdit->setFrame(false);
    KeyEdit->setGeometry(2, 2, 1, 1);
    // With the input method off, keys arrive as plain key presses for handleKey and not as
    // composition text.
    KeyEdit->setAttribute(Qt::WA_InputMethodEnabled, false);
    KeyEdit->setStyleSheet(u"background: transparent; border: none;"_s);
    engine_.platform().setInputMethodMode(KeyEdit, ImeMode::Disabled);
    KeyEdit->installEventFilter(this);
    // Giving the dialog the focus hands it to KeyEdit, whose event filter receives the keys.
    setFocusProxy(KeyEdit);

    Timer1 = new QTimer(this);
    // A single-shot timer of 100 ms: the model gets timerFired only after it runs out.
    Timer1->setSingleShot(true);
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1Timer(); });

    // The first redraw sets the cell font and both information lines before the popup is shown.
    redraw();
}

QColor TCandFrm::background() const {
    return ToQColor(engine_.settings().CandBg);
}

void TCandFrm::popUp() {
    redraw();
    QWidget *fieldWidget = nullptr;
    QRect caret;
    if (PhoneticField *field = engine_.field(engine_.phoneticTarget())) {
        fieldWidget = qobject_cast<QWidget *>(field->fieldObject());
        caret = engine_.platform().caretRect(field->fieldObject());
    }
    // When there is no known field or caret, the popup is placed against a 1 × 1 rectangle at the
    // mouse pointer.
    if (caret.isNull())
        caret = QRect(QCursor::pos(), QSize(1, 1));
    QScreen *screen = QGuiApplication::screenAt(caret.center());
    if (!screen && fieldWidget)
        screen = fieldWidget->screen();
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // The screen is looked up from the caret, then from the field's widget, then as the primary
    // screen; the fixed 1024 × 768 rectangle is used only when none is found.
    const QRect screenRect = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    move(CandidatePopupPosition(caret, screenRect));
    // Modality is set before show because a change of modality takes effect only when the window
    // is shown.
    setWindowModality(Qt::ApplicationModal);
    show();
    raise();
    activateWindow();
    KeyEdit->setFocus(Qt::PopupFocusReason);
}

void TCandFrm::redraw() {
    const Settings &settings = engine_.settings();
    // 32 and 30 are 80 % of the cell's 40-pixel height and 38-pixel width.
    const int size = FitFontSize(engine_.platform(), settings.UsrSubFont, 0, int(40 * 0.8), int(38 * 0.8));
    cellFont_ = ToQFont(FontSpec{settings.UsrSubFont, size, 0});
    JpLabel->setText(model_.japaneseLine());
    JpLabel->adjustSize();
    // The English name is shortened when the line would run past the popup's edge; the code stays whole.
    const int noteLeft = JpLabel->x() + JpLabel->width() + 12;
    // room runs from the note's left edge to 6 pixels short of the right border: a JpLabel ending
    // at x 204 puts the note at 216 and leaves 420 − 216 − 6 = 198 pixels.
    const int room = width() - noteLeft - 6;
    const QString note = model_.noteLine();
    // The code part starts at the last run of two spaces followed by a dollar sign; without one,
    // the whole note is the name and no room is set aside for a code.
    const qsizetype codeAt = note.lastIndexOf(u"  $"_s);
    const QString code = codeAt >= 0 ? note.mid(codeAt) : QString();
    const QString name = codeAt >= 0 ? note.left(codeAt) : note;
    const QFontMetrics metrics(NoteLabel->font());
    // The name is elided to the room left after the code's width, never below 0, and the code is
    // appended unchanged.
    NoteLabel->setText(metrics.elidedText(name, Qt::ElideRight, qMax(0, room - metrics.horizontalAdvance(code))) +
                       code);
    NoteLabel->adjustSize();
    NoteLabel->move(noteLeft, 68);
    // The panel repaints from the model, using the new cell font.
    Panel1->update();
}

void TCandFrm::cellClicked(int slot) {
    // Once the popup has begun closing, clicks are ignored.
    if (closing_)
        return;
    apply(model_.clickCell(slot));
    // Each click restarts the timer, so timerFired comes only 100 ms after the last click.
    Timer1->start();
}

void TCandFrm::Timer1Timer() {
    Timer1->stop();
    apply(model_.timerFired());
}

void TCandFrm::apply(const PopupOutcome &outcome) {
    // Outcomes that arrive after the popup has begun closing are dropped, so nothing is redrawn,
    // inserted or closed again.
    if (closing_)
        return;
    if (outcome.redraw)
        redraw();
    if (outcome.insert)
        engine_.InsertIntoTarget(outcome.text);
    if (outcome.close) {
        closing_ = true;
        // The timer is stopped so that no timerFired outcome follows the close.
        Timer1->stop();
        close();
    }
}

bool TCandFrm::handleKey(QKeyEvent *event) {
    const int key = event->key();
    // Key_0 to Key_9 are consecutive codes, so the subtraction gives the digit 0 to 9.
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        apply(model_.keyPressed(PopupKey::Digit, key - Qt::Key_0));
        return true;
    }
    switch (key) {
    case Qt::Key_Backspace: apply(model_.keyPressed(PopupKey::Backspace)); return true;
    case Qt::Key_Escape: apply(model_.keyPressed(PopupKey::Escape)); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: apply(model_.keyPressed(PopupKey::Enter)); return true;
    case Qt::Key_Space: apply(model_.keyPressed(PopupKey::Space)); return true;
    case Qt::Key_Right: apply(model_.keyPressed(PopupKey::Right)); return true;
    case Qt::Key_Left: apply(model_.keyPressed(PopupKey::Left)); return true;
    default: break;
    }
    // Every other key stops here: the hidden field must not move its cursor or the dialog close itself.
    return true;
}

void TCandFrm::keyPressEvent(QKeyEvent *event) {
    // QDialog's own key handling is never called, so its default Escape-to-reject does not run;
    // Escape closes the popup only through the model's outcome.
    handleKey(event);
    event->accept();
}

bool TCandFrm::eventFilter(QObject *watched, QEvent *event) {
    if (watched == KeyEdit) {
        if (event->type() == QEvent::KeyPress)
            return handleKey(static_cast<QKeyEvent *>(event));
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept(); // keys such as Backspace reach the popup before any shortcut
            return true;
        }
        if (event->type() == QEvent::FocusIn) {
            // In two-set mode the start-up layout comes back, so that the digits type as digits.
            if (engine_.settings().InputMode == InputMode::TwoSet)
                RestoreKeyboardLayout(engine_.platform(), engine_.settings());
        }
    }
    // All other events, FocusIn included, still go on to the base filter and reach KeyEdit.
    return QDialog::eventFilter(watched, event);
}

void TCandFrm::paintEvent(QPaintEvent *) {
    // The background inside a 2-pixel grey outline.
    QPainter p(this);
    p.fillRect(rect(), QColor(0x80, 0x80, 0x80));
    p.fillRect(rect().adjusted(2, 2, -2, -2), background());
}

// Anywhere but the cells and the close button moves the popup.
void TCandFrm::mousePressEvent(QMouseEvent *event) {
    // Buttons other than the left one keep the default handling and never start a drag.
    if (event->button() != Qt::LeftButton) {
        QDialog::mousePressEvent(event);
        return;
    }
    dragging_ = true;
    // The offset from the window corner to the pointer keeps the window moving with the pointer: a
    // press at (150, 230) on a window at (100, 200) stores (50, 30), and a pointer later at (300,
    // 400) puts the window at (250, 370).
    dragOffset_ = event->globalPosition().toPoint() - pos();
    event->accept();
}

void TCandFrm::mouseMoveEvent(QMouseEvent *event) {
    // The held button is checked as well, so the window moves only while the left button is down,
    // even if a release was never seen.
    if (dragging_ && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPosition().toPoint() - dragOffset_);
        event->accept();
        return;
    }
    QDialog::mouseMoveEvent(event);
}

void TCandFrm::mouseReleaseEvent(QMouseEvent *event) {
    dragging_ = false;
    QDialog::mouseReleaseEvent(event);
}

// --- The view the engine calls --------------------------------------------------------------------------------------

void CandFrmView::runCandidatePopup(PhoneticEngine &engine) {
    // Any popup already open is closed first; with WA_DeleteOnClose it then deletes itself and the
    // QPointer becomes null.
    if (popup_)
        popup_->close();
    QWidget *parent = fallbackParent_.data();
    if (PhoneticField *field = engine.field(engine.phoneticTarget()))
        if (auto *widget = qobject_cast<QWidget *>(field->fieldObject()))
            parent = widget->window();
    auto *form = new TCandFrm(engine, parent);
    form->setAttribute(Qt::WA_DeleteOnClose);
    popup_ = form;
    form->popUp();
}

} // namespace varnix
