#pragma once
// The candidate popup: a borderless window of 420 × 92 above the caret of the field that triggered, with ten
// numbered cells, a hint per cell and an information line for the highlighted candidate. A digit, Enter or a
// click puts a candidate into the field; Esc or Backspace closes it without inserting.
//
// The popup is application-modal while it lives but does not block its caller: HandleTriggerKey returns at once,
// the popup inserts through the engine and deletes itself when it closes.

#include "phonetic/CandidatePopupModel.h"
#include "phonetic/PhoneticEngine.h"

#include <QDialog>
#include <QPointer>

#include <array>

class QLabel;
class QLineEdit;
class QTimer;
class QToolButton;

namespace varnix {

class TCandFrm;

// The panel of the ten cells: paints them and reports clicks.
class TCandCells : public QWidget {
    Q_OBJECT
public:
    static constexpr int CellWidth = 38;
    static constexpr int CellHeight = 40;

    explicit TCandCells(TCandFrm &form);
    // The rectangle of slot 1 to 10 on the panel.
    static QRect cellRect(int slot);
    // The slot under a point of the panel, 0 for none.
    static int slotAt(const QPoint &point);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    TCandFrm &form_;
};

class TCandFrm : public QDialog {
    Q_OBJECT
public:
    TCandFrm(PhoneticEngine &engine, QWidget *parent = nullptr);

    const CandidatePopupModel &model() const { return model_; }
    // The font the cells are drawn in: UsrSubFont at the size that fills 80 % of a cell.
    QFont cellFont() const { return cellFont_; }
    // CandBg, the colour of the window and of its cell panel.
    QColor background() const;

    // Places the popup above the caret of the target field and shows it, modal, with the keyboard focus.
    void popUp();

    // The controls, by their component names.
    TCandCells *Panel1 = nullptr;
    QToolButton *CloseBtn = nullptr;
    QLabel *JpLabel = nullptr;
    QLabel *NoteLabel = nullptr;
    QLineEdit *KeyEdit = nullptr; // the 1 × 1 field that holds the keyboard focus
    QTimer *Timer1 = nullptr;
    std::array<QLabel *, 10> NumLabels{};

    void cellClicked(int slot);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool handleKey(QKeyEvent *event);
    void apply(const PopupOutcome &outcome);
    void redraw();
    void Timer1Timer();

    PhoneticEngine &engine_;
    CandidatePopupModel model_;
    QFont cellFont_;
    QPoint dragOffset_;
    bool dragging_ = false;
    bool closing_ = false;
};

// Runs the popup for the engine: a TCandFrm parented to the window of the target field.
class CandFrmView : public CandidatePopupView {
public:
    // The fallback parent when the target field is unknown (normally the main window).
    explicit CandFrmView(QWidget *fallbackParent = nullptr) : fallbackParent_(fallbackParent) {}
    void runCandidatePopup(PhoneticEngine &engine) override;
    // The popup that is open, if any.
    TCandFrm *currentPopup() const { return popup_.data(); }

private:
    QPointer<QWidget> fallbackParent_;
    QPointer<TCandFrm> popup_;
};

} // namespace varnix
