// The main window around the user's typing: the keyboard focus goes back to the input area after a tool bar
// control is used, the size box applies its lower limit when the size is confirmed, two-set mode shows whether
// Hangul or Latin letters are on, and the smallest window still shows every control.

#include "ui/MainFrm.h"

#include "hangul/widgets/TwoSetKeyboard.h"
#include "platform/Platform.h"
#include "ui/AppContext.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace varnix {

namespace {
// The minimum size box entry; the list starts at 9, yet 8 may be typed.
constexpr int kMinimumTypedSize = 8;
} // namespace

QString LettersIndicatorText(bool hangul) {
    return hangul ? u"한"_s : u"A"_s;
}

void TMainFrm::setUpToolBarFocus() {
    // The input area the user typed in last: the one the focus goes back to.
    lastInputArea_ = Memo1;
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (now == Memo1 || now == Edit1)
            lastInputArea_ = now;
    });

    // A font or size chosen from the list, or typed and confirmed with Enter; the boxes keep the focus while the
    // user is still typing in them.
    connect(ComboBox1, &QComboBox::activated, this, &TMainFrm::returnToInputArea);
    connect(ComboBox2, &QComboBox::activated, this, [this] {
        ComboBox2Exit();
        returnToInputArea();
    });
    ComboBox2->setCompleter(nullptr); // "1" must stay 1 while 12 is typed, not be completed to 10
    connect(ComboBox2->lineEdit(), &QLineEdit::editingFinished, this, &TMainFrm::ComboBox2Exit);
    connect(ComboBox2->lineEdit(), &QLineEdit::returnPressed, this, &TMainFrm::returnToInputArea);
    if (ComboBox1->lineEdit())
        connect(ComboBox1->lineEdit(), &QLineEdit::returnPressed, this, &TMainFrm::returnToInputArea);
    // The boxes act on a click, and Space in an input area must never reach them.
    for (QCheckBox *box : {CheckBox1, CheckBox3})
        connect(box, &QCheckBox::clicked, this, &TMainFrm::returnToInputArea);
}

void TMainFrm::returnToInputArea() {
    QWidget *area = lastInputArea_ ? lastInputArea_.data() : static_cast<QWidget *>(Memo1);
    area->setFocus(Qt::OtherFocusReason);
}

void TMainFrm::ComboBox2Exit() {
    // The size is confirmed: a number below 8 becomes 8, one above the largest the largest, and a text that is no
    // number shows the size in use again.
    bool ok = false;
    int size = ComboBox2->currentText().toInt(&ok);
    if (!ok)
        size = ctx_.settings.UsrMainFontSize;
    size = std::clamp(size, kMinimumTypedSize, SettingLimits::MaxFontSize);
    if (ComboBox2->currentText() != QString::number(size)) {
        const QSignalBlocker block(ComboBox2);
        ComboBox2->setEditText(QString::number(size));
    }
    if (size != ctx_.settings.UsrMainFontSize) {
        ctx_.settings.UsrMainFontSize = size;
        applyHangulAreaFont();
        Q_EMIT hangulFontChanged();
    }
}

void TMainFrm::setUpLettersIndicator() {
    lettersPanel_ = new QLabel(statusBar());
    lettersPanel_->setObjectName(u"LettersPanel"_s);
    lettersPanel_->setAccessibleName(u"ハングル／英字"_s);
    lettersPanel_->setAlignment(Qt::AlignCenter);
    lettersPanel_->setFixedWidth(36);
    lettersPanel_->setFrameShape(QFrame::Panel);
    lettersPanel_->setFrameShadow(QFrame::Sunken);
    statusBar()->addPermanentWidget(lettersPanel_);
    connect(&ctx_.platform, &Platform::hangulLettersChanged, this, &TMainFrm::showLetters);
    showLetters();
}

void TMainFrm::showLetters() {
    if (!lettersPanel_ || !twoSetKeyboard_)
        return; // still being built
    // Two-set mode only: the ソレル method and 英数 have no such switch.
    const bool twoSet = ctx_.settings.InputMode == InputMode::TwoSet;
    const bool hangul = ctx_.platform.hangulLetters();
    lettersPanel_->setText(LettersIndicatorText(hangul));
    lettersPanel_->setToolTip(hangul ? u"ハングル入力（右Altで英字）"_s : u"英字入力（右Altでハングル）"_s);
    lettersPanel_->setVisible(twoSet);
    twoSetKeyboard_->setLettersIndicator(LettersIndicatorText(hangul));
}

QSize TMainFrm::usableMinimumSize(const QRect &area) const {
    // Wide enough for the tool bar's panels (the mode box and 下伸び at the right end), and high enough for the
    // input panels above and a few rows of the word list below, each at its least height. A screen smaller than
    // that decides.
    const int width = qMax(MinimumSize.width(), Panel12->geometry().right() + 1);
    const int panes = upperPane_->minimumSizeHint().height() + Splitter1->handleWidth() + PageControl1->minimumHeight();
    const int bars = menuBar()->sizeHint().height() + centralWidget()->layout()->itemAt(0)->widget()->height() +
                     statusBar()->height();
    const int height = qMax(MinimumSize.height(), bars + panes);
    return {qMax(MinimumSize.width() / 2, qMin(width, area.width())),
            qMax(MinimumSize.height() / 2, qMin(height, area.height()))};
}

void TMainFrm::setLowerPaneMinimum() {
    // The word list keeps its header and three rows, the word book menu its buttons, header and rows.
    const int rows = 3 * qMax(16, ctx_.settings.LVLineHeight);
    PageControl1->setMinimumHeight(PageControl1->tabBar()->sizeHint().height() + 30 + rows + 20);
}

} // namespace varnix
