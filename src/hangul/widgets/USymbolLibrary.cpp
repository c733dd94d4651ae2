/*
 * Builds the symbol page and paints its cells, while the SymbolLibrary held in library_ decides
 * what each cell, caption and corner holds. User actions go one way: cell clicks, the code button
 * and field, the group buttons, the block list and the size spinner each forward to a library_
 * method. The model answers through the SymbolLibraryView methods at the end, which turn its cells
 * into LibraryCellLook values for PaintLibraryCell. Cell geometry follows the scroll box width:
 * each resize recomputes the pitch, the cell rectangles, the content size and the fitted font
 * size, then repaints every cell. The constructor sets the view before building the controls and
 * calls SetHanjaKey and setGroupDown only afterwards, once the widgets those view calls touch
 * exist.
 */
#include "hangul/widgets/USymbolLibrary.h"

#include "core/KeyboardLayout.h"
#include "core/Settings.h"
#include "hangul/SorelEngine.h"
#include "hangul/SyllableTable.h"
#include "hangul/widgets/Sorel.h"
#include "platform/Platform.h"
#include "platform/QtConversions.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRawFont>
#include <QScrollArea>
#include <QTextLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace varnix {

using namespace Qt::StringLiterals;

namespace {

// The page's own texts.
const QString kCodeHint = u"4桁16進にユニコードを入れるとここに記号が表示されます。押すとその記号が入力できます。"_s;
const QString kCodeFieldHint = u"4桁16進"_s;
const QString kHanjaCorner = u"韓漢字コーナー"_s;
const QString kSizeHint = u"文字サイズ補正"_s;
const QString kEmptyCell = u"空き"_s;

const QColor kBlack(0x00, 0x00, 0x00);
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kRed(0xFF, 0x00, 0x00);
const QColor kCyan(0x00, 0xFF, 0xFF);
const QColor kBase(0xA0, 0xA0, 0xA0); // the dotted circle a combining mark stands on
const QChar kDottedCircle(0x25CC);
// Fonts with the dotted circle and every combining mark of U+0300–U+036F, placed by the font's own rules.
const QStringList kMarkFamilies = {u"Noto Sans"_s, u"Charis SIL"_s, u"DejaVu Sans"_s};

// The header ends with the size label; the content is never narrower.
constexpr int kHeaderWidth = 770;

// Gives the frame colour of a cell class; CellClass::None falls out of the switch and gets black.
QColor classColor(CellClass cellClass) {
    switch (cellClass) {
    case CellClass::B: return QColor(0x00, 0x00, 0xFF);
    case CellClass::R: return QColor(0xFF, 0x00, 0x00);
    case CellClass::G: return QColor(0x00, 0xFF, 0x00);
    case CellClass::M: return QColor(0xFF, 0x00, 0xFF);
    case CellClass::None: break;
    }
    return kBlack;
}

// Header controls take plain point-sized fonts through the same FontSpec path as the Hangul fonts,
// with the last field zero.
QFont pointFont(const QString &family, int points) {
    return ToQFont(FontSpec{family, points, 0});
}

} // namespace

// --- Cells and the Hanja corner ------------------------------------------------------------------------------

namespace {

// The 2-pixel pen is centred on the path, so the rectangle is inset by 1 on each side to keep the
// whole stroke inside the widget. In a 40-pixel cell the path runs at 1 and 39, and the stroke
// covers pixels 0–1 and 38–39. Miter joins keep the corners square.
void drawFrame(QPainter &painter, const QRect &rect, const QColor &color) {
    QPen pen(color);
    pen.setWidth(2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
}

// Any of the three Unicode mark categories counts: such a character has nothing to combine with on
// its own, so PaintLibraryCell draws it on a dotted circle.
bool isMark(QChar ch) {
    const QChar::Category category = ch.category();
    return category == QChar::Mark_NonSpacing || category == QChar::Mark_SpacingCombining ||
           category == QChar::Mark_Enclosing;
}

// A laid-out line of text centred in the rectangle, the halves rounded toward zero; the line is as high as the
// tallest font that draws it (the Hangul font or a fallback).
struct CentredLine {
    QTextLayout layout;
    QPointF origin;
    // The natural width and the height are truncated to int before halving. Width 40 with text
    // 17.6 wide gives int 17 and an offset of (40 − 17) / 2 = 11. Text wider than the cell gives a
    // negative difference that also rounds toward zero, e.g. −5 / 2 = −2, so it starts slightly
    // left of the cell.
    CentredLine(const QString &text, const QFont &font, const QRect &rect) : layout(text, font) {
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        origin = QPointF(rect.left() + (rect.width() - int(line.naturalTextWidth())) / 2,
                         rect.top() + (rect.height() - int(line.height())) / 2);
    }
};

// The layout carries the font; the painter only supplies the pen, which sets the text colour.
void drawCentred(QPainter &painter, const QRect &rect, const QString &text, const QFont &font, const QColor &color) {
    CentredLine line(text, font, rect);
    painter.setPen(color);
    line.layout.draw(&painter, line.origin);
}

// A combining mark on a dotted circle, shaped together so that the mark sits where it belongs, then drawn glyph by
// glyph: the circle grey, the mark in the text colour. Both come from a font that has every Latin combining mark.
void drawMark(QPainter &painter, const QRect &rect, QChar mark, const QFont &cellFont, const QColor &color) {
    // Only the family list changes; the size from the cell font is kept, so marks follow the size
    // correction like other characters.
    QFont font(cellFont);
    font.setFamilies(kMarkFamilies);
    CentredLine line(QString(kDottedCircle) + mark, font, rect);
    // Each run can come from a different raw font after fallback, so the circle's glyph index is
    // looked up in that run's own font.
    for (const QGlyphRun &run : line.layout.glyphRuns()) {
        const QList<quint32> circle = run.rawFont().glyphIndexesForString(QString(kDottedCircle));
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i) {
            // Each glyph is drawn as a one-glyph copy of its run so that it can take its own pen:
            // grey for the circle, the text colour for the mark.
            QGlyphRun glyph(run);
            glyph.setGlyphIndexes({indexes[i]});
            glyph.setPositions({positions[i]});
            painter.setPen(circle.contains(indexes[i]) ? kBase : color);
            painter.drawGlyphRun(line.origin, glyph);
        }
    }
}

} // namespace

// Only the first character chooses the branch; the plain branch draws the whole string. The frame
// is drawn last so that it stays over any text running past the cell's edges.
void PaintLibraryCell(QPainter &painter, const QRect &rect, const LibraryCellLook &look) {
    painter.fillRect(rect, look.background);
    if (!look.character.isEmpty()) {
        const QChar ch = look.character.at(0);
        if (isMark(ch)) {
            drawMark(painter, rect, ch, look.font, look.text);
        } else if (ch.category() == QChar::Other_Format) {
            drawCentred(painter, rect, u"-"_s, look.font, look.text);
            QPen dashed(look.text);
            dashed.setStyle(Qt::DashLine);
            painter.setPen(dashed);
            // The dashed box is square, sized from the width only: a 40-pixel cell gives a
            // 24-pixel side, inset 8 from the left. Qt's outline of a QRect covers one pixel more
            // than its width, hence side − 1.
            const int side = rect.width() * 3 / 5;
            painter.drawRect(QRect(rect.left() + (rect.width() - side) / 2, rect.top() + (rect.height() - side) / 2,
                                   side - 1, side - 1));
        } else {
            drawCentred(painter, rect, look.character, look.font, look.text);
        }
    }
    drawFrame(painter, rect, look.frame);
}

// A cell starts disabled and named as empty until paintCell gives it a character; Qt sends no
// mouse events to a disabled widget, so an empty cell never emits clicked.
LibraryCellImage::LibraryCellImage(int number, QWidget *parent) : QWidget(parent), number_(number) {
    setObjectName(u"Cell"_s + QString::number(number));
    setFocusPolicy(Qt::NoFocus);
    setEnabled(false);
    setAccessibleName(kEmptyCell);
}

void LibraryCellImage::setLook(const LibraryCellLook &look) {
    look_ = look;
    setAccessibleName(look.character.isEmpty() ? kEmptyCell : look.character);
    setAccessibleDescription(look.hint);
    setToolTip(look.hint);
    update();
}

void LibraryCellImage::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    PaintLibraryCell(painter, rect(), look_);
}

// pressedDown_ records the 2-pixel shift so that the release moves the cell back exactly once,
// including when a space was shown and nothing moved.
void LibraryCellImage::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton)
        return;
    // The cell sinks while it is held, unless it holds a space.
    if (look_.character != u" "_s) {
        move(pos() + QPoint(2, 2));
        pressedDown_ = true;
    }
}

// The cell is moved back before testing the release point, and clicked fires only when the button
// is released over the cell, so dragging off it cancels the insertion.
void LibraryCellImage::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton)
        return;
    if (pressedDown_) {
        move(pos() - QPoint(2, 2));
        pressedDown_ = false;
    }
    if (rect().contains(event->position().toPoint()))
        Q_EMIT clicked(number_);
}

HanjaCornerImage::HanjaCornerImage(QWidget *parent) : QWidget(parent) {
    setObjectName(u"HanjaImage"_s);
    setAccessibleName(kHanjaCorner);
}

void HanjaCornerImage::setKey(const QString &key, const QFont &font) {
    key_ = key;
    font_ = font;
    setAccessibleDescription(key);
    update();
}

// Without a key the corner shows the button face and no text. With one, the text is centred with
// the font's metrics and drawn on its baseline: a 42-pixel height and a 27-pixel font height give
// a top of 7 and a baseline at 7 plus the ascent.
void HanjaCornerImage::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    if (key_.isEmpty()) {
        painter.fillRect(rect(), palette().color(QPalette::Button));
    } else {
        painter.fillRect(rect(), kWhite);
        painter.setFont(font_);
        painter.setPen(kBlack);
        const QFontMetrics metrics(font_);
        const int x = (width() - metrics.horizontalAdvance(key_)) / 2;
        const int y = (height() - metrics.height()) / 2;
        painter.drawText(x, y + metrics.ascent(), key_);
    }
    drawFrame(painter, rect(), kBlack);
}

// The arrows auto-repeat while held and never take the focus, so the arrow keys keep reaching
// keyPressEvent; each click steps through setValue and its clamp.
SizeUpDown::SizeUpDown(QWidget *parent) : QWidget(parent) {
    setFocusPolicy(Qt::TabFocus);
    const auto arrow = [this](Qt::ArrowType type, int step, const QString &name) {
        auto *button = new QToolButton(this);
        button->setArrowType(type);
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAccessibleName(name);
        connect(button, &QToolButton::clicked, this, [this, step] { setValue(value_ + step); });
        return button;
    };
    up_ = arrow(Qt::UpArrow, 1, kSizeHint + u" +1"_s);
    down_ = arrow(Qt::DownArrow, -1, kSizeHint + u" -1"_s);
}

// Clamps before comparing, so stepping past the limit emits nothing: at MaxSizeCorrection, +1
// clamps back to the same value and returns.
void SizeUpDown::setValue(int value) {
    value = std::clamp(value, MinSizeCorrection, MaxSizeCorrection);
    if (value == value_)
        return;
    value_ = value;
    Q_EMIT valueChanged(value_);
}

// The lower button takes the odd pixel: a height of 31 gives halves of 15 and 16.
void SizeUpDown::resizeEvent(QResizeEvent *) {
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

void SizeUpDown::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Up)
        setValue(value_ + 1);
    else if (event->key() == Qt::Key_Down)
        setValue(value_ - 1);
    else
        QWidget::keyPressEvent(event);
}

// --- The page ------------------------------------------------------------------------------------------------

TSymbolLibrary::TSymbolLibrary(const Settings &settings, const DataFolders &folders, Platform &platform,
                               const SorelEngine &sorel, PaletteField &hangulArea, QWidget *parent)
    : QWidget(parent), settings_(settings), platform_(platform), library_(folders, sorel.selection(), hangulArea) {
    setObjectName(u"SymbolLibrary"_s);
    library_.setView(this);
    BuildSymbolLibrary();
    connect(&sorel, &SorelEngine::hanjaKeyShown, this, &TSymbolLibrary::SetHanjaKey);
    const JamoSelection &selection = sorel.selection();
    // Seeds the corner from the palette's current pair, so it is not blank until the first
    // hanjaKeyShown signal.
    SetHanjaKey(HanjaKey(selection.initial, selection.medial), HanjaListFile(selection.initial, selection.medial));
    // The page opens on the compatibility jamo.
    setGroupDown(CompatibilityJamoGroup, true);
}

QFont TSymbolLibrary::hangulFont(int pointSize) const {
    return ToQFont(FontSpec{settings_.UsrMainFont, pointSize, settings_.HangulCharset});
}

// The sum is floored at 1 point: a fitted size of 3 with a correction of −5 gives −2, and the
// cells paint at 1.
QFont TSymbolLibrary::cellFont() const {
    return hangulFont(std::max(1, fittedSize_ + library_.sizeCorrection()));
}

void TSymbolLibrary::BuildSymbolLibrary() {
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(u"ScrollBox1"_s);
    // The content keeps the size LayoutCells gives it, so the scroll bars appear when the cells
    // outgrow the viewport.
    ScrollBox1->setWidgetResizable(false);
    // A resize of the scroll box relays out the cells; the filter also handles the code field
    // below.
    ScrollBox1->installEventFilter(this);
    layout->addWidget(ScrollBox1);
    content_ = new QWidget;
    content_->setObjectName(u"ScrollBox1Content"_s);
    content_->resize(kHeaderWidth, 200);
    ScrollBox1->setWidget(content_);

    codeButton = new SorelSpeedButton(content_);
    codeButton->setObjectName(u"CodeButton"_s);
    codeButton->setGeometry(8, 10, 38, 38);
    codeButton->setFont(hangulFont(20));
    codeButton->setToolTip(kCodeHint);
    codeButton->setAccessibleName(kCodeFieldHint);
    codeButton->setAccessibleDescription(kCodeHint);
    connect(codeButton, &QAbstractButton::clicked, this, [this] { library_.CodeButtonClick(); });

    codeEdit = new QLineEdit(content_);
    codeEdit->setObjectName(u"CodeEdit"_s);
    codeEdit->setFont(pointFont(font().family(), 11));
    codeEdit->setMaxLength(4);
    codeEdit->setPlaceholderText(kCodeFieldHint);
    codeEdit->setAccessibleName(kCodeFieldHint);
    codeEdit->setGeometry(50, 16, 60, codeEdit->sizeHint().height());
    // The field only takes hex digits, so the input method is switched off for it.
    platform_.setInputMethodMode(codeEdit, ImeMode::Disabled);
    codeEdit->installEventFilter(this);
    connect(codeEdit, &QLineEdit::textChanged, this, [this](const QString &text) { library_.CodeFieldChanged(text); });

    for (const int left : {115, 452, 595, 733}) {
        auto *separator = new QFrame(content_);
        separator->setFrameShape(QFrame::VLine);
        separator->setFrameShadow(QFrame::Sunken);
        separator->setGeometry(left, 8, 2, 40);
    }

    for (int i = 0; i < LibraryGroupCount; ++i) {
        const LibraryGroupInfo info = SymbolGroupInfo(i);
        auto *button = new SorelSpeedButton(content_);
        button->setObjectName(u"GroupButton"_s + QString::number(i));
        button->tag = i;
        button->setCheckable(true);
        button->setText(info.caption);
        button->setToolTip(info.hint);
        button->setAccessibleDescription(info.hint);
        // Groups before HanjaPage1Group form a row of large buttons at 47-pixel steps (group 2
        // starts at 214). From HanjaPage1Group on they are small: HanjaPage1Group at 517, any
        // later group at 552.
        if (i < HanjaPage1Group) {
            button->setGeometry(120 + 47 * i, 10, 45, 35);
            button->setFont(pointFont(u"GulimChe"_s, 18));
        } else {
            button->setGeometry(i == HanjaPage1Group ? 517 : 552, 22, 30, 24);
            button->setFont(pointFont(u"ＭＳ Ｐゴシック"_s, 12));
        }
        // clicked arrives after Qt has toggled the checked state, so groupButtonClicked reads the
        // new state.
        connect(button, &QAbstractButton::clicked, this, [this, i] { groupButtonClicked(i); });
        groupButtons[i] = button;
    }

    hanjaLabel = new QLabel(kHanjaCorner, content_);
    hanjaLabel->setFont(pointFont(u"ＭＳ Ｐゴシック"_s, 9));
    hanjaLabel->adjustSize();
    hanjaLabel->move(508, 6);
    hanjaImage = new HanjaCornerImage(content_);
    hanjaImage->setGeometry(460, 8, 42, 42);

    blockList = new QComboBox(content_);
    blockList->setObjectName(u"BlockList"_s);
    blockList->addItems(SymbolBlockNames());
    blockList->setMaxVisibleItems(20);
    blockList->setFont(pointFont(font().family(), 11));
    blockList->setGeometry(605, 16, 120, blockList->sizeHint().height());
    blockList->setAccessibleName(SymbolBlockNames().first());
    // activated fires only on a user choice, so the setCurrentIndex(0) in groupButtonClicked does
    // not reach ShowBlock.
    connect(blockList, &QComboBox::activated, this, [this](int entry) { library_.ShowBlock(entry); });

    sizeSpinner = new SizeUpDown(content_);
    sizeSpinner->setObjectName(u"SizeSpinner"_s);
    sizeSpinner->setToolTip(kSizeHint);
    sizeSpinner->setAccessibleName(kSizeHint);
    sizeSpinner->setGeometry(740, 20, 22, 30);
    sizeLabel = new QLabel(u"0"_s, content_);
    sizeLabel->setObjectName(u"SizeLabel"_s);
    sizeLabel->setFont(pointFont(u"Times New Roman"_s, 11));
    sizeLabel->move(748, 4);
    sizeLabel->resize(24, 16);
    // SizeUpDown emits only on a real change, so the label and the model always agree with the
    // spinner.
    connect(sizeSpinner, &SizeUpDown::valueChanged, this, [this](int value) {
        sizeLabel->setText(QString::number(value));
        library_.SetSizeCorrection(value);
    });

    for (int n = 0; n < LibraryCellCount; ++n) {
        auto *cell = new LibraryCellImage(n, content_);
        connect(cell, &LibraryCellImage::clicked, this, [this](int number) { library_.ClickCell(number); });
        cellImages[n] = cell;
    }
    // Runs last because it needs both the scroll box width and every cell widget.
    LayoutCells();
}

void TSymbolLibrary::LayoutCells() {
    // The pitch comes from the scroll box's outer width. The content is at least kHeaderWidth wide
    // and reaches 9 pixels past the last cell. The font is fitted to one pixel less than the
    // pitch, floored at 0, and redrawGrid then repaints every cell with it.
    pitch_ = LibraryPitch(ScrollBox1->width());
    for (int n = 0; n < LibraryCellCount; ++n)
        cellImages[n]->setGeometry(LibraryCellRect(n, pitch_));
    const QRect last = LibraryCellRect(LibraryCellCount - 1, pitch_);
    content_->resize(std::max(kHeaderWidth, last.right() + 9), last.bottom() + 9);
    fittedSize_ =
        FitLibraryFontSize(std::max(0, pitch_ - 1), platform_, settings_.UsrMainFont, settings_.HangulCharset);
    redrawGrid();
}

bool TSymbolLibrary::eventFilter(QObject *watched, QEvent *event) {
    // Resize events of the scroll box reach here, and focus and key events of the code field.
    if (watched == ScrollBox1 && event->type() == QEvent::Resize) {
        LayoutCells();
    } else if (watched == codeEdit) {
        // Hex digits need the start-up layout when the Hangul area types with the Korean one.
        if (event->type() == QEvent::FocusIn && settings_.InputMode == InputMode::TwoSet)
            RestoreKeyboardLayout(platform_, settings_);
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Enter acts as the code button, and the event is consumed so the field does not
                // see it.
                codeButton->click();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The buttons behave as one group that can be left empty: pressing one releases the others and
// puts the block list back on its first entry. Releasing one leaves the rest alone. Either way the
// model hears the group and its new state.
void TSymbolLibrary::groupButtonClicked(int group) {
    QAbstractButton *button = groupButtons[group];
    const bool down = button->isChecked();
    if (down) {
        // One group: at most one button is down, and the pressed one can be released.
        for (QAbstractButton *other : groupButtons)
            if (other != button)
                other->setChecked(false);
        blockList->setCurrentIndex(0);
    }
    library_.ShowGroup(group, down);
}

// Out-of-range groups are ignored. setChecked emits no clicked signal, so the handler is called
// directly to act as a click would.
void TSymbolLibrary::setGroupDown(int group, bool down) {
    if (group < 0 || group >= LibraryGroupCount)
        return;
    groupButtons[group]->setChecked(down);
    groupButtonClicked(group);
}

// --- SymbolLibraryView ---------------------------------------------------------------------------------------

void TSymbolLibrary::redrawGrid() {
    for (int n = 0; n < LibraryCellCount; ++n)
        paintCell(n, n == library_.selectedCell());
}

// Empty cells get the button face and a black frame, and are disabled. Filled cells get the class
// frame and the hint, with cyan for the model's selected cell. A Hangul syllable turns red on
// white text unless the model is in whole-syllable mode, and anything else is black on white.
void TSymbolLibrary::paintCell(int n, bool highlighted) {
    if (n < 0 || n >= LibraryCellCount)
        return;
    const LibraryCell &cell = library_.cell(n);
    LibraryCellLook look;
    look.character = cell.character;
    if (cell.character.isEmpty()) {
        look.background = palette().color(QPalette::Button);
        look.frame = kBlack;
        cellImages[n]->setLook(look);
        cellImages[n]->setEnabled(false);
        return;
    }
    look.font = cellFont();
    look.frame = classColor(cell.cellClass);
    look.hint = LibraryCellHint(cell);
    if (highlighted) {
        look.background = kCyan;
        look.text = kBlack;
    } else if (IsHangulSyllable(cell.character.at(0)) && !library_.wholeSyllableMode()) {
        // The reading syllables among the Hanja stand out in red.
        look.background = kRed;
        look.text = kWhite;
    } else {
        look.background = kWhite;
        look.text = kBlack;
    }
    cellImages[n]->setLook(look);
    cellImages[n]->setEnabled(true);
}

void TSymbolLibrary::releaseGroupButtons() {
    for (QAbstractButton *button : groupButtons)
        button->setChecked(false);
}

// An empty caption leaves the field hint as the button's accessible name.
void TSymbolLibrary::setCodeCaption(const QString &caption) {
    codeButton->setText(caption);
    codeButton->setAccessibleName(caption.isEmpty() ? kCodeFieldHint : caption);
}

void TSymbolLibrary::redrawHanjaCorner() {
    hanjaImage->setToolTip(library_.hanjaFile());
    // The key is drawn at a fixed 20 points; the tooltip names the list file behind it.
    hanjaImage->setKey(library_.hanjaKey(), hangulFont(20));
}

// --- Slots ---------------------------------------------------------------------------------------------------

void TSymbolLibrary::SetHanjaKey(const QString &key, const QString &fileName) {
    library_.SetHanjaKey(key, fileName);
}

// The corner and the code button take the new font first. LayoutCells then refits the cell size
// and repaints the grid.
void TSymbolLibrary::HangulFontChanged() {
    codeButton->setFont(hangulFont(20));
    redrawHanjaCorner();
    LayoutCells();
}

} // namespace varnix
