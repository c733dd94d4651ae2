/*
 * This is the Hanja candidate popup. THanjaCandFrm holds the whole candidate list and one
 * highlighted index, current_, and derives the page from it. Each time the page changes,
 * setCurrent copies that page into HanjaPageModel, and HanjaDelegate paints each row from the
 * model's roles. Keys, clicks and hovering all go through setCurrent, pick or finish. Both pick
 * and finish clear open_ and hide the window, so each showing emits exactly one of picked or
 * cancelled.
 */
#include "platform/linux/UHanjaCandFrm.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QScreen>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace varnix {

namespace {

// The window's texts.
const QString kCaption = u"漢字候補"_s;
// %1 is the page counted from 1 and %2 the page count, so the second of three pages reads 2/3.
const QString kPageFormat = u"%1/%2"_s;

// Hanja in their Korean forms, large enough to tell apart; the meaning in the Korean sans serif.
QFont hanjaFont() {
    QFont font;
    font.setFamilies({u"Noto Serif CJK KR"_s, u"Noto Sans CJK KR"_s, u"NanumMyeongjo"_s});
    font.setPointSize(16);
    return font;
}

QFont meaningFont() {
    QFont font;
    font.setFamilies({u"Noto Sans CJK KR"_s, u"NanumGothic"_s});
    font.setPointSize(9);
    return font;
}

// Horizontal padding. A row spends four of these: one at each edge and two between the Hanja and
// the meaning.
constexpr int kMargin = 6;
// The width of the digit column at the left of each row.
constexpr int kNumberWidth = 18;
// Caps a row's natural width; a longer meaning is elided when painted.
constexpr int kMaxWidth = 520;

} // namespace

// One row: the digit that picks it, the Hanja, and the meaning in grey. Every row is as wide as the list.
class HanjaDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Set by showCandidates to the list's width, so every row fills the list.
    int rowWidth = 0; // 0: each row as wide as its content

    // What a row needs to show all of itself.
    static QSize naturalSize(const QString &hanja, const QString &meaning) {
        const QFontMetrics big(hanjaFont());
        const QFontMetrics small(meaningFont());
        // For example, a 20 px Hanja and a 100 px meaning give 4*6 + 18 + 20 + 100 = 162.
        const int width = 4 * kMargin + kNumberWidth + big.horizontalAdvance(hanja) + small.horizontalAdvance(meaning);
        // The meaning font is smaller, so the Hanja font's height plus 6 fits both.
        return QSize(qMin(width, kMaxWidth), big.height() + 6);
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        painter->save();
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette &palette = option.palette;
        painter->fillRect(option.rect, selected ? palette.highlight() : palette.base());
        const QColor text = selected ? palette.highlightedText().color() : palette.text().color();
        // The number and the meaning are greyed only when the row is not selected; on the
        // highlight they take the highlighted text colour.
        QColor dim = text;
        if (!selected)
            dim = palette.placeholderText().color();

        QRect rect = option.rect.adjusted(kMargin, 0, -kMargin, 0);
        painter->setFont(meaningFont());
        painter->setPen(dim);
        painter->drawText(QRect(rect.left(), rect.top(), kNumberWidth, rect.height()), Qt::AlignVCenter,
                          index.data(HanjaPageModel::NumberRole).toString());
        rect.setLeft(rect.left() + kNumberWidth);

        const QString hanja = index.data(HanjaPageModel::HanjaRole).toString();
        painter->setFont(hanjaFont());
        painter->setPen(text);
        const int hanjaWidth = QFontMetrics(hanjaFont()).horizontalAdvance(hanja);
        painter->drawText(QRect(rect.left(), rect.top(), hanjaWidth, rect.height()), Qt::AlignVCenter, hanja);
        // The rest of the row, after the Hanja and a gap of two margins, is left for the meaning.
        rect.setLeft(rect.left() + hanjaWidth + 2 * kMargin);

        painter->setFont(meaningFont());
        painter->setPen(dim);
        // The meaning is cut to the width that is left, with an ellipsis at the end.
        const QString meaning =
            QFontMetrics(meaningFont())
                .elidedText(index.data(HanjaPageModel::MeaningRole).toString(), Qt::ElideRight, rect.width());
        painter->drawText(rect, Qt::AlignVCenter, meaning);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override {
        const QSize natural = naturalSize(index.data(HanjaPageModel::HanjaRole).toString(),
                                          index.data(HanjaPageModel::MeaningRole).toString());
        // The height is always the natural one; the width is the list's once showCandidates has
        // set it.
        return QSize(rowWidth > 0 ? rowWidth : natural.width(), natural.height());
    }
};

// mid() clamps the range, so the last page may hold fewer than count rows. The reset makes the
// view ask for the rows again.
void HanjaPageModel::setPage(const QList<HanjaCandidate> &candidates, qsizetype first, qsizetype count) {
    beginResetModel();
    page_ = candidates.mid(first, count);
    endResetModel();
}

int HanjaPageModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(page_.size());
}

QVariant HanjaPageModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= page_.size())
        return {};
    const HanjaCandidate &candidate = page_.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: {
        // Reads as, for example, "3 漢 meaning": the digit that picks the row on this page, then
        // the Hanja and the meaning, if there is one.
        QString text = QString::number(index.row() + 1) + u' ' + candidate.hanja;
        if (!candidate.meaning.isEmpty())
            text += u' ' + candidate.meaning;
        return text;
    }
    case Qt::ToolTipRole: return candidate.hangul + u" → "_s + candidate.hanja;
    case HanjaRole: return candidate.hanja;
    case MeaningRole: return candidate.meaning;
    // Counts 1–9 within the page, matching the digit keys.
    case NumberRole: return QString::number(index.row() + 1);
    default: return {};
    }
}

// As a Qt::Popup the window takes keyboard and mouse while shown, and a click outside hides it,
// which reaches hideEvent.
THanjaCandFrm::THanjaCandFrm(QWidget *parent) : QFrame(parent, Qt::Popup) {
    setObjectName(u"HanjaCandFrm"_s);
    setAccessibleName(kCaption);
    setWindowTitle(kCaption);
    setFrameShape(QFrame::Box);
    // The same window is shown again for every new list, so closing must not delete it.
    setAttribute(Qt::WA_DeleteOnClose, false);

    model_ = new HanjaPageModel(this);
    ListView1 = new QListView(this);
    ListView1->setObjectName(u"ListView1"_s);
    ListView1->setAccessibleName(kCaption);
    ListView1->setModel(model_);
    delegate_ = new HanjaDelegate(ListView1);
    ListView1->setItemDelegate(delegate_);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListView1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListView1->setFrameShape(QFrame::NoFrame);
    ListView1->setMouseTracking(true);
    ListView1->setUniformItemSizes(false);
    // The window reads the keys itself: the list only shows and takes clicks.
    ListView1->setFocusPolicy(Qt::NoFocus);

    Label1 = new QLabel(this);
    Label1->setObjectName(u"Label1"_s);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->setFont(meaningFont());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    layout->setSpacing(0);
    layout->addWidget(ListView1);
    layout->addWidget(Label1);

    connect(ListView1, &QListView::clicked, this, &THanjaCandFrm::ListView1Click);
    // Hovering moves the highlight within the page shown, so it never turns a page.
    connect(ListView1, &QListView::entered, this,
            [this](const QModelIndex &index) { setCurrent(qsizetype(page()) * PageSize + index.row()); });
}

QList<HanjaCandidate> THanjaCandFrm::pageCandidates() const {
    return candidates_.mid(qsizetype(page()) * PageSize, PageSize);
}

void THanjaCandFrm::showCandidates(const QList<HanjaCandidate> &candidates, const QRect &caret) {
    candidates_ = candidates;
    // With current_ at -1, setCurrent(0) always reloads the model and the label, even when the old
    // list was also on its first page.
    current_ = -1;
    open_ = true;
    setCurrent(0);

    // As wide as the widest candidate of any page, so that turning a page does not resize the window.
    int listWidth = 160;
    int rowHeight = 0;
    for (const HanjaCandidate &candidate : std::as_const(candidates_)) {
        const QSize natural = HanjaDelegate::naturalSize(candidate.hanja, candidate.meaning);
        listWidth = qMax(listWidth, natural.width() + 2 * kMargin);
        rowHeight = qMax(rowHeight, natural.height());
    }
    delegate_->rowWidth = listWidth;
    // With 20 candidates this is 9 rows, and the list keeps that height even on the last page,
    // which holds 2. With 4 candidates it is 4 rows.
    const int rows = int(qMin<qsizetype>(PageSize, candidates_.size()));
    ListView1->setFixedSize(listWidth, rows * rowHeight);
    // Lays the items out again so they take the new rowWidth before the window measures itself.
    ListView1->doItemsLayout();
    // Exactly around the list: a window's own sizing would widen a narrow popup.
    setFixedSize(sizeHint());

    // Under the caret; above it when the screen ends below; never past the screen's sides.
    QScreen *screen = QGuiApplication::screenAt(caret.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // Without any screen, the bounds are a 65536-pixel square from the origin.
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1 << 16, 1 << 16);
    QPoint topLeft(caret.left(), caret.bottom() + 2);
    // The window goes above the caret only when it would pass the bottom and there is room above.
    // For example, with the available bottom at 1079, the caret's bottom at 1050 and a height of
    // 200, the popup moves to caret.top - 202.
    if (topLeft.y() + height() > available.bottom() && caret.top() - height() - 2 >= available.top())
        topLeft.setY(caret.top() - height() - 2);
    // The qMax keeps the upper bound no lower than the lower one when the window is wider than the
    // screen; the window then sits at the left edge.
    topLeft.setX(qBound(available.left(), topLeft.x(), qMax(available.left(), available.right() - width() + 1)));
    topLeft.setY(qBound(available.top(), topLeft.y(), qMax(available.top(), available.bottom() - height() + 1)));
    move(topLeft);
    show(); // a popup takes the keys and the mouse while it is open
}

void THanjaCandFrm::setCurrent(qsizetype index) {
    if (candidates_.isEmpty())
        return;
    // Up at the first candidate and Down at the last stay where they are.
    index = qBound<qsizetype>(0, index, candidates_.size() - 1);
    // The page before the move; -1 forces a reload.
    const int oldPage = current_ < 0 ? -1 : page();
    current_ = index;
    if (page() != oldPage) {
        model_->setPage(candidates_, qsizetype(page()) * PageSize, PageSize);
        Label1->setText(kPageFormat.arg(page() + 1).arg(pageCount()));
        Label1->setAccessibleName(Label1->text());
    }
    // The highlight is the row within the page: index 11 is row 2 of page 1.
    ListView1->setCurrentIndex(model_->index(int(current_ % PageSize)));
}

void THanjaCandFrm::ListView1Click(const QModelIndex &index) {
    if (index.isValid())
        pick(qsizetype(page()) * PageSize + index.row());
}

void THanjaCandFrm::pick(qsizetype index) {
    // Once the window has closed, a late click or key picks nothing.
    if (!open_ || index < 0 || index >= candidates_.size())
        return;
    // Taken as a copy, so the signal still carries it if a handler shows a new list.
    const HanjaCandidate candidate = candidates_.at(index);
    // open_ is cleared before hide(). hide() runs hideEvent, which calls finish, and finish then
    // returns at once, so cancelled is not emitted as well.
    open_ = false;
    hide();
    Q_EMIT picked(candidate);
}

void THanjaCandFrm::finish() {
    // A second hide, or a hide after a pick, emits nothing.
    if (!open_)
        return;
    open_ = false;
    hide();
    Q_EMIT cancelled();
}

void THanjaCandFrm::keyPressEvent(QKeyEvent *event) {
    const qsizetype pageStart = qsizetype(page()) * PageSize;
    const int key = event->key();
    // Only Shift or the keypad may accompany the digit. For example, on page 1 the key 3 picks
    // index 9 + 2 = 11.
    if (key >= Qt::Key_1 && key <= Qt::Key_9 && !(event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier))) {
        const qsizetype index = pageStart + (key - Qt::Key_1);
        if (index < candidates_.size() && index < pageStart + PageSize)
            pick(index);
        return; // a digit past the last candidate does nothing
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: pick(current_); return;
    case Qt::Key_Escape: finish(); return;
    case Qt::Key_Down: setCurrent(current_ + 1); return;
    case Qt::Key_Up: setCurrent(current_ - 1); return;
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        // The highlight jumps to the first candidate of the next page; on the last page nothing
        // happens.
        if (page() + 1 < pageCount())
            setCurrent(pageStart + PageSize);
        return;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        if (page() > 0)
            setCurrent(pageStart - PageSize);
        return;
    case Qt::Key_Home: setCurrent(0); return;
    case Qt::Key_End: setCurrent(candidates_.size() - 1); return;
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_Meta:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
    case Qt::Key_Hangul_Hanja: return; // the Hanja key again, or a modifier alone, changes nothing
    default: break;
    }
    // Anything else: the Hangul stays and the key goes on to the field.
    finish();
    Q_EMIT keyPassed(*event);
}

void THanjaCandFrm::hideEvent(QHideEvent *event) {
    // Closed from outside (a click elsewhere closes a popup): the Hangul stays.
    QFrame::hideEvent(event);
    // Runs after the base handler. When pick or finish did the hiding, open_ is already false and
    // this does nothing.
    finish();
}

} // namespace varnix
