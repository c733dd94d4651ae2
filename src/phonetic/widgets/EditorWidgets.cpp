/*
 * Building blocks the table editors share. TToolDialog is a modal tool window that calls
 * DialogShown once, on its first non-spontaneous show, lets mayClose veto any close unless
 * closeForRestart forces it, and calls DialogClosed after each close. TNewFileDialog adds the name
 * section, the folder status line and the handling of a NewFileOutcome. The pictures are drawn at
 * 26 by 26 pixels for the tool buttons, and TGlyphImage paints one glyph in a framed box.
 * TSymbolList shows a SymbolRowsModel through SymbolListDelegate, spans header lines after every
 * reset and emits symbolChosen only for moves the user makes.
 */
#include "phonetic/widgets/EditorWidgets.h"

#include "core/KeyboardLayout.h"
#include "phonetic/SymbolRowsModel.h"
#include "ui/FontTable.h"
#include "ui/Pictures.h"
#include "ui/QtULib.h"
#include "wordbook/widgets/ListCellPaint.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QShowEvent>
#include <QStatusBar>
#include <QToolButton>

#include <cmath>

using namespace Qt::StringLiterals;

namespace varnix {

// --- The tool window ----------------------------------------------------------------------------------------------

TToolDialog::TToolDialog(Platform &platform, const Settings &settings, const QString &caption, QWidget *parent)
    : QDialog(parent ? parent->window() : nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      platform_(platform), settings_(settings) {
    setWindowTitle(caption);
    setModal(true);
}

void TToolDialog::showEvent(QShowEvent *event) {
    // Spontaneous shows come from the window system, such as restoring a minimised window; only
    // the first show the program requests runs DialogShown.
    if (!event->spontaneous() && !layoutRestored_) {
        layoutRestored_ = true;
        DialogShown(platform_, settings_);
    }
    QDialog::showEvent(event);
}

void TToolDialog::done(int result) {
    // Accept, reject and the close button all end here, so mayClose can veto any of them; forced_
    // skips the check.
    if (!forced_ && !mayClose())
        return;
    QDialog::done(result);
    // DialogClosed runs after the base close, and only when the close was not vetoed.
    DialogClosed(platform_, settings_);
}

void TToolDialog::closeForRestart() {
    // Set before accept so done skips the mayClose check.
    forced_ = true;
    accept();
}

TNewFileDialog::TNewFileDialog(Platform &platform, const Settings &settings, const QString &caption, QWidget *parent)
    : TToolDialog(platform, settings, caption, parent) {}

QGridLayout *TNewFileDialog::buildNameSection(const QString &folder, const QString &pattern, const QString &listCaption,
                                              const QString &nameCaption, const QString &note) {
    // Two equal columns: the caption and list of existing matching files on the left; the name
    // field, the note and the 作る and ｷｬﾝｾﾙ buttons on the right.
    auto *section = new QGridLayout;
    existingList_ = new QListWidget(this);
    existingList_->setAccessibleName(listCaption);
    existingList_->addItems(TableFilesMatching(folder, pattern));
    nameField_ = new QLineEdit(this);
    nameField_->setAccessibleName(nameCaption);
    platform_.setInputMethodMode(nameField_, ImeMode::Disabled);
    makeButton_ = new QPushButton(u"作る"_s, this);
    makeButton_->setObjectName(u"Button1"_s);
    // Neither button becomes the default when focused, so Enter only creates through the
    // returnPressed handler below.
    makeButton_->setAutoDefault(false);
    cancelButton_ = new QPushButton(u"ｷｬﾝｾﾙ"_s, this);
    cancelButton_->setObjectName(u"Button2"_s);
    cancelButton_->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(makeButton_);
    buttons->addWidget(cancelButton_);
    auto *name = new QVBoxLayout;
    name->addWidget(PlainLabel(nameCaption, this));
    name->addWidget(nameField_);
    name->addWidget(PlainLabel(note, this));
    name->addStretch(1);
    name->addLayout(buttons);
    section->addWidget(PlainLabel(listCaption, this), 0, 0);
    section->addWidget(existingList_, 1, 0);
    section->addLayout(name, 1, 1);
    section->setColumnStretch(0, 1);
    section->setColumnStretch(1, 1);
    // Enter in the name field acts as "作る".
    connect(nameField_, &QLineEdit::returnPressed, makeButton_, [this] {
        // Enter is ignored while 作る is disabled, so it cannot create a file the button itself
        // would not.
        if (makeButton_->isEnabled())
            makeButton_->click();
    });
    // ｷｬﾝｾﾙ rejects, which still passes through done and so through mayClose.
    connect(cancelButton_, &QPushButton::clicked, this, &QDialog::reject);
    return section;
}

QStatusBar *TNewFileDialog::buildFolderStatus(const QString &folder) {
    auto *status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    // The folder is shown with native separators, in a label that takes the bar's spare width.
    status->addWidget(new QLabel(u"■ﾃｰﾌﾞﾙﾌｫﾙﾀﾞ："_s + QDir::toNativeSeparators(folder), status), 1);
    return status;
}

void TNewFileDialog::finish(NewFileOutcome outcome, const QString &name) {
    // Refused and Failed keep the dialog open so the name can be typed again; their message has
    // already been shown.
    if (outcome == NewFileOutcome::Refused || outcome == NewFileOutcome::Failed)
        return;
    createdName_ = name;
    // Set before accept, so the name and the open request are in place when the caller reads the
    // result.
    openRequested_ = outcome == NewFileOutcome::CreatedOpen;
    accept();
}

QLabel *PlainLabel(const QString &text, QWidget *parent, bool bold) {
    auto *label = new QLabel(text, parent);
    // Plain text, so captions containing < or & are shown literally.
    label->setTextFormat(Qt::PlainText);
    if (bold) {
        QFont f = label->font();
        f.setBold(true);
        label->setFont(f);
    }
    return label;
}

// --- Pictures -----------------------------------------------------------------------------------------------------

namespace {

// Outline colour shared by every picture.
const QColor kInk(0x30, 0x3a, 0x4a);

QPen pen(const QColor &color, qreal width) {
    // Round caps and joins keep the thin antialiased outlines smooth at 26 pixels.
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void paintFolder(QPainter &p) { // a green folder: "開く"
    p.setPen(pen(kInk, 1.2));
    p.setBrush(QColor(0x5c, 0xb8, 0x5c));
    p.drawPolygon(
        QPolygonF({QPointF(3, 7), QPointF(10, 7), QPointF(12, 9), QPointF(23, 9), QPointF(23, 22), QPointF(3, 22)}));
    p.setBrush(QColor(0x8e, 0xd8, 0x8e));
    p.drawPolygon(QPolygonF({QPointF(3, 22), QPointF(6, 12), QPointF(25, 12), QPointF(23, 22)}));
}

void paintDisk(QPainter &p, bool arrow) { // a disk: "保存", with a circling arrow "上書"
    p.setPen(pen(kInk, 1.2));
    p.setBrush(QColor(0x3f, 0x6f, 0xc0));
    p.drawRoundedRect(QRectF(3, 3, 19, 20), 2, 2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(7, 3, 11, 7));
    p.setBrush(QColor(0xd8, 0xdc, 0xe4));
    p.drawRect(QRectF(6, 14, 13, 9));
    if (arrow) {
        p.setPen(pen(QColor(0xe0, 0x80, 0x10), 2.2));
        p.setBrush(Qt::NoBrush);
        // Arc angles are in sixteenths of a degree: it starts at 12 o'clock and turns 270 degrees
        // anticlockwise, leaving the top-right quarter open; the two lines from (19,13), the arc's
        // start, form the arrowhead.
        p.drawArc(QRectF(14, 13, 10, 10), 90 * 16, 270 * 16);
        p.drawLine(QPointF(19, 13), QPointF(22, 11));
        p.drawLine(QPointF(19, 13), QPointF(22, 15.5));
    }
}

void paintNewPage(QPainter &p) { // a page with a star: "新規"
    p.setPen(pen(kInk, 1.2));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(5, 3), QPointF(16, 3), QPointF(21, 8), QPointF(21, 23), QPointF(5, 23)}));
    p.setBrush(QColor(0xf5, 0xc2, 0x1b));
    QPolygonF star;
    // Ten points alternate between radius 6 and 2.6, 36 degrees apart, starting straight up, which
    // gives a five-pointed star centred at (18,18).
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 ? 2.6 : 6;
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        star << QPointF(18 + r * std::cos(a), 18 + r * std::sin(a));
    }
    p.drawPolygon(star);
}

// kind picks the mark: 0 a cross, 1 a leftward arrow, anything else a plus; the three stacked bars
// are the same in each case.
void paintRows(QPainter &p, const QColor &mark, int kind) { // rows of a list: delete, insert, add
    p.setPen(pen(kInk, 1.1));
    p.setBrush(Qt::white);
    for (int y : {4, 10, 16})
        p.drawRect(QRectF(3, y, 15, 5));
    p.setPen(pen(mark, 2.6));
    if (kind == 0) { // a cross
        p.drawLine(QPointF(16, 14), QPointF(24, 22));
        p.drawLine(QPointF(24, 14), QPointF(16, 22));
    } else if (kind == 1) { // an arrow into the rows
        p.drawLine(QPointF(24, 12.5), QPointF(19, 12.5));
        p.drawLine(QPointF(21, 10), QPointF(19, 12.5));
        p.drawLine(QPointF(21, 15), QPointF(19, 12.5));
    } else { // a plus below the rows
        p.drawLine(QPointF(20, 15), QPointF(20, 24));
        p.drawLine(QPointF(15.5, 19.5), QPointF(24.5, 19.5));
    }
}

void paintTable(QPainter &p) { // a table with a hammer: "作る"
    p.setPen(pen(kInk, 1.1));
    p.setBrush(QColor(0xff, 0xe4, 0xe1));
    p.drawRect(QRectF(3, 4, 16, 16));
    p.drawLine(QPointF(3, 9), QPointF(19, 9));
    p.drawLine(QPointF(3, 14), QPointF(19, 14));
    p.drawLine(QPointF(9, 4), QPointF(9, 20));
    // The hammer is drawn in a frame moved to (19,18) and turned 40 degrees anticlockwise, with
    // the handle reaching below the head.
    p.translate(19, 18);
    p.rotate(-40);
    p.setBrush(QColor(0x8b, 0x5a, 0x2b));
    p.drawRect(QRectF(-1.2, -2, 2.4, 9));
    p.setBrush(QColor(0x70, 0x78, 0x88));
    p.drawRect(QRectF(-4, -5, 8, 3.5));
}

void paintBrowser(QPainter &p) { // a page in a window with a globe: "見る"
    p.setPen(pen(kInk, 1.2));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(2, 4, 22, 18), 2, 2);
    p.setBrush(QColor(0x3f, 0x6f, 0xc0));
    p.drawRect(QRectF(2, 4, 22, 4));
    p.setBrush(QColor(0x6c, 0xc0, 0xe8));
    p.drawEllipse(QRectF(9, 10, 10, 10));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(9, 15), QPointF(19, 15));
    // The horizontal line and the narrow ellipse are the globe's equator and meridian.
    p.drawEllipse(QRectF(12, 10, 4, 10));
}

} // namespace

QPixmap ToolPicturePixmap(ToolPicture picture) {
    // Close reuses the main window's toolbar image instead of a drawn picture.
    if (picture == ToolPicture::Close)
        return ToolbarImage(0); // the main window's "閉る"
    QPixmap pixmap(26, 26);
    // A transparent fill lets the button's background show around the drawing.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (picture) {
    case ToolPicture::Open: paintFolder(p); break;
    case ToolPicture::OverWrite: paintDisk(p, true); break;
    case ToolPicture::Save: paintDisk(p, false); break;
    case ToolPicture::New: paintNewPage(p); break;
    case ToolPicture::Delete: paintRows(p, QColor(0xd0, 0x30, 0x30), 0); break;
    case ToolPicture::Insert: paintRows(p, QColor(0x2e, 0x80, 0xd0), 1); break;
    case ToolPicture::Add: paintRows(p, QColor(0x2e, 0xa0, 0x4a), 2); break;
    case ToolPicture::Make: paintTable(p); break;
    case ToolPicture::Show: paintBrowser(p); break;
    // Already returned above; listed so the switch names every value.
    case ToolPicture::Close: break;
    }
    return pixmap;
}

QToolButton *MakeToolButton(QWidget *parent, const QString &objectName, const QString &caption, ToolPicture picture,
                            int left, int top) {
    auto *button = new QToolButton(parent);
    button->setObjectName(objectName);
    // Fixed 47 by 62 geometry for absolute placement at left, top, with the caption under the 26
    // pixel icon.
    button->setGeometry(left, top, 47, 62);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    button->setAutoRaise(true);
    button->setIconSize(QSize(26, 26));
    button->setIcon(QIcon(ToolPicturePixmap(picture)));
    button->setText(caption);
    button->setAccessibleName(caption);
    return button;
}

bool SelectFontItem(QComboBox *box, const QString &font) {
    if (SelectComboItem(box, font))
        return true;
    // A font that is not in the box is still offered if Qt knows substitutes for it: it is
    // inserted at the top and selected. An empty name, or one without substitutes, gives false.
    if (font.isEmpty() || QFont::substitutes(font).isEmpty())
        return false;
    box->insertItem(0, font);
    box->setCurrentIndex(0);
    return true;
}

// --- The glyph image ----------------------------------------------------------------------------------------------

TGlyphImage::TGlyphImage(const QColor &background, const QColor &frame, int frameWidth, const QColor &text,
                         QWidget *parent)
    : QWidget(parent), background_(background), frame_(frame), text_(text), frameWidth_(frameWidth) {}

void TGlyphImage::setGlyph(const QString &glyph, const QFont &font) {
    glyph_ = glyph;
    font_ = font;
    setAccessibleDescription(glyph);
    update();
}

void TGlyphImage::paintEvent(QPaintEvent *) {
    QPainter p(this);
    // With no glyph the whole widget is filled mid grey, with no frame and no text.
    if (glyph_.isEmpty()) {
        p.fillRect(rect(), QColor(0x80, 0x80, 0x80));
        return;
    }
    p.fillRect(rect(), frame_);
    // The frame is a border frameWidth_ pixels wide: a 42 pixel widget with width 1 leaves a 40 by
    // 40 inner area for the background and glyph.
    const QRect inner = rect().adjusted(frameWidth_, frameWidth_, -frameWidth_, -frameWidth_);
    p.fillRect(inner, background_);
    p.setFont(font_);
    p.setPen(text_);
    p.drawText(inner, Qt::AlignCenter, glyph_);
}

// --- The symbol list ----------------------------------------------------------------------------------------------

SymbolListDelegate::SymbolListDelegate(const SymbolRowsModel &model, QObject *parent)
    : QStyledItemDelegate(parent), model_(model) {}

SymbolListDelegate::CellLook SymbolListDelegate::cellLook(const QStyleOptionViewItem &option,
                                                          const QModelIndex &index) const {
    CellLook look;
    const QPalette &pal = option.palette;
    const bool selected = option.state & QStyle::State_Selected;
    const bool focused = option.widget && option.widget->hasFocus();
    // Selected rows use the palette highlight only while the list has focus; without focus they
    // turn silver, so the selection stays visible. Unselected rows whose note is marked are
    // yellow.
    if (selected && focused) {
        look.background = pal.color(QPalette::Active, QPalette::Highlight);
        look.text = pal.color(QPalette::Active, QPalette::HighlightedText);
    } else if (selected) {
        look.background = QColor(0xC0, 0xC0, 0xC0);
        look.text = pal.color(QPalette::Active, QPalette::ButtonText);
    } else {
        look.background = index.data(SymbolRowsModel::MarkedRole).toBool()
                              ? QColor(0xFF, 0xFF, 0x00)
                              : pal.color(QPalette::Active, QPalette::Base);
        look.text = pal.color(QPalette::Active, QPalette::Text);
    }
    look.centred = SymbolRowsModel::columnCentred(index.column());
    switch (index.column()) {
    case SymbolRowsModel::GlyphColumn:
        // The glyph column uses the database's own font at size 15; the Japanese name and note
        // columns use JapaneseFontName, and every other column uses Tahoma.
        look.fontName = model_.database().font;
        look.fontSize = 15;
        break;
    case SymbolRowsModel::JapaneseColumn:
    case SymbolRowsModel::NoteColumn: look.fontName = JapaneseFontName; break;
    default: look.fontName = u"Tahoma"_s; break;
    }
    return look;
}

void SymbolListDelegate::paintHeader(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QModelIndex &index) const {
    const QRect r = option.rect;
    painter->fillRect(r, option.palette.color(QPalette::Active, QPalette::Base));
    QFont name(JapaneseFontName);
    name.setPointSize(11);
    name.setBold(true);
    painter->setFont(name);
    painter->setPen(QColor(0x1e, 0x3f, 0x8a));
    const QString title = index.data(Qt::DisplayRole).toString();
    // An 8 pixel indent on each side, with text set 3 pixels above the bottom so the name sits
    // just over the rule drawn last.
    const QRect textRect = r.adjusted(8, 0, -8, -3);
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignBottom, title);
    // Measured with the bold name font before the font changes, so the grey id starts 10 pixels
    // after the name.
    const int nameWidth = painter->fontMetrics().horizontalAdvance(title);
    painter->setFont(PointFont(u"Tahoma"_s, 9));
    painter->setPen(option.palette.color(QPalette::Disabled, QPalette::Text));
    painter->drawText(textRect.adjusted(nameWidth + 10, 0, 0, 0), Qt::AlignLeft | Qt::AlignBottom,
                      index.data(SymbolRowsModel::GroupSubtitleRole).toString());
    painter->setPen(QColor(0x8c, 0xa8, 0xd8));
    // The rule lies one pixel above the line's bottom and is inset 4 pixels on each side.
    painter->drawLine(r.left() + 4, r.bottom() - 1, r.right() - 4, r.bottom() - 1);
}

void SymbolListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const {
    // save and restore keep the font, pen and brush from carrying over into the next cell.
    painter->save();
    // Header lines are spanned, so this single call paints the whole width.
    if (index.data(SymbolRowsModel::GroupHeaderRole).toBool()) {
        paintHeader(painter, option, index);
    } else {
        const CellLook look = cellLook(option, index);
        SetCellFont(painter, 0, look.fontSize, look.fontName);
        painter->setBrush(look.background);
        painter->setPen(look.text);
        PaintListCell(painter, option.rect, 4, look.centred, index.data(Qt::DisplayRole).toString());
    }
    painter->restore();
}

TSymbolList::TSymbolList(SymbolRowsModel &model, int rowHeight, QWidget *parent) : QTableView(parent), model_(model) {
    setModel(&model);
    // The delegate is parented to the list and reads the model for the glyph column's font.
    setItemDelegate(new SymbolListDelegate(model, this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setWordWrap(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    verticalHeader()->hide();
    // Rows keep a fixed height; the minimum section size is lowered to 1 so a rowHeight below the
    // style's minimum is kept.
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(rowHeight);
    horizontalHeader()->setHighlightSections(false);
    for (int c = 0; c < SymbolRowsModel::ColumnCount; ++c)
        setColumnWidth(c, SymbolRowsModel::columnWidth(c));
    // Header lines move on every reset, so their spans are set again from headerLines after each
    // one; the call at the end covers the model as it stands now.
    connect(&model, &QAbstractItemModel::modelReset, this, &TSymbolList::applySpans);
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex &current) {
        // selecting_ silences symbolChosen while selectSymbol moves the selection, so only the
        // user's moves are reported; header lines map to -1 and are ignored.
        if (selecting_ || !current.isValid())
            return;
        const int symbol = model_.symbolAtLine(current.row());
        if (symbol >= 0)
            Q_EMIT symbolChosen(symbol);
    });
    applySpans();
}

void TSymbolList::applySpans() {
    // Old spans are cleared first, since the header lines may now sit at other positions.
    clearSpans();
    for (int line : model_.headerLines())
        setSpan(line, 0, 1, SymbolRowsModel::ColumnCount);
}

int TSymbolList::selectedSymbol() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    // With single selection the first selected row is the only one; the result is -1 when nothing
    // is selected or the row is a header.
    return rows.isEmpty() ? -1 : model_.symbolAtLine(rows.first().row());
}

void TSymbolList::selectSymbol(int symbolIndex) {
    selecting_ = true;
    const int line = model_.lineOfSymbol(symbolIndex);
    // A position outside the database clears the selection.
    if (line < 0) {
        selectionModel()->clear();
    } else {
        const QModelIndex index = model_.index(line, 0);
        // ClearAndSelect with Rows selects the whole line and makes it current; scrollTo then
        // brings it into view.
        selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(index);
    }
    selecting_ = false;
}

void TSymbolList::focusInEvent(QFocusEvent *event) {
    QTableView::focusInEvent(event);
    viewport()->update(); // the selection changes between highlight and silver
}

void TSymbolList::focusOutEvent(QFocusEvent *event) {
    QTableView::focusOutEvent(event);
    // The same repaint on losing focus, when the selected row turns silver.
    viewport()->update();
}

} // namespace varnix
