/*
 * Builds the ソレル palette. It has a candidate area of SorelCellCount clickable cells, with cells 1
 * to 9 in a top row under digit labels and the rest in a second row. It has a tab of initial-jamo
 * buttons and a tab of medial-jamo buttons, each with key captions, and a side strip of eight set
 * buttons and two check boxes. Clicks are passed to the SorelEngine, with which the frame
 * registers under its slot at construction. The view methods set cells, pressed buttons and the
 * current tab from outside. Each cell's content is kept in cells_ so that colours and fonts can be
 * applied again after a resize.
 */
#include "hangul/widgets/Sorel.h"

#include "core/Settings.h"
#include "hangul/SorelEngine.h"
#include "hangul/SyllableTable.h"
#include "platform/Platform.h"
#include "platform/QtConversions.h"
#include "ui/FontTable.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTabBar>
#include <QTabWidget>
#include <qdrawutil.h>

namespace varnix {

using namespace Qt::StringLiterals;

namespace {

// The palette's own texts.
const QString kTabInitial = u"初声"_s;
const QString kTabMedial = u"中声"_s;
const QString kGuide = u"ガイド"_s;
const QString kAlnum = u"英数"_s;
const QString kFullWidth = u"全角"_s;
const std::array<QString, 8> kSetCaptions = {u"字母1"_s, u"字母2"_s, u"字母3"_s, u"丸囲1"_s,
                                             u"丸囲2"_s, u"括弧1"_s, u"括弧2"_s, u"記号"_s};
const std::array<QString, 9> kDigitCaptions = {u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"9"_s, u"0"_s};
const std::array<QString, 21> kKeyCaptions = {u"Q"_s, u"W"_s, u"E"_s, u"R"_s, u"T"_s, u"Y"_s, u"U"_s,
                                              u"I"_s, u"O"_s, u"P"_s, u"@"_s, u"A"_s, u"S"_s, u"D"_s,
                                              u"F"_s, u"G"_s, u"H"_s, u"J"_s, u"K"_s, u"L"_s, u";"_s};

// Fixed pixel sizes of the layout: the set strip's width, the tab area's height, a candidate
// cell's square and a jamo button's square.
constexpr int kSetPanelWidth = 60;
constexpr int kTabsHeight = 126;
constexpr int kCellSize = 34;
constexpr int kButtonSize = 28;

QFont meiryo(int pixelSize) {
    return PixelFont(u"メイリオ"_s, pixelSize);
}

QFont pointFont(const QFont &base, int points) {
    return PointFont(base.family(), points);
}

QFont jamoButtonFont() {
    return PointFont(u"GulimChe"_s, 15, true);
}

} // namespace

// --- Small controls ------------------------------------------------------------------------------------------

SorelSpeedButton::SorelSpeedButton(QWidget *parent) : QAbstractButton(parent) {
    // No focus, so clicking a palette button leaves keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
}

void SorelSpeedButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const bool sunken = isDown() || isChecked();
    const QPalette &pal = palette();
    painter.fillRect(rect(), sunken ? pal.color(QPalette::Midlight) : pal.color(QPalette::Button));
    qDrawShadePanel(&painter, rect(), pal, sunken, 1);
    painter.setPen(isEnabled() ? pal.color(QPalette::ButtonText) : pal.color(QPalette::Disabled, QPalette::ButtonText));
    painter.setFont(font());
    // When sunken, the caption shifts one pixel right and down, so a pressed or checked button
    // looks pushed in.
    painter.drawText(rect().translated(sunken ? 1 : 0, sunken ? 1 : 0), Qt::AlignCenter, text());
}

// A shape always fills its parent, like a background.
SorelShape::SorelShape(QWidget *parent) : QWidget(parent) {
    // Mouse events pass through to the widgets underneath, and the parent's resizes are watched so
    // that the shape keeps covering the parent.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (parent) {
        parent->installEventFilter(this);
        setGeometry(parent->rect());
    }
    // Lowered beneath the siblings that already exist, so controls on the same parent are drawn
    // over it.
    lower();
}

bool SorelShape::eventFilter(QObject *watched, QEvent *event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

void SorelShape::setBrushColor(const QColor &color) {
    color_ = color;
    update();
}

void SorelShape::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), color_);
}

SorelCellImage::SorelCellImage(QWidget *parent) : QWidget(parent), background_(0x80, 0x80, 0x80) {
    setFocusPolicy(Qt::NoFocus);
}

void SorelCellImage::setContent(const QString &text, const QColor &background, const QFont &font) {
    text_ = text;
    background_ = background;
    font_ = font;
    setToolTip(text);
    update();
}

void SorelCellImage::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // Always fills a kCellSize square from the top left, whatever the widget's size.
    painter.fillRect(QRect(0, 0, kCellSize, kCellSize), background_);
    if (text_.isEmpty())
        return;
    painter.setFont(font_);
    painter.setPen(Qt::black);
    const QFontMetrics metrics(font_);
    // Centred; the halves are rounded toward zero.
    const int x = (kCellSize - metrics.horizontalAdvance(text_)) / 2;
    const int y = (kCellSize - metrics.height()) / 2;
    // For an advance of 19 and a height of 25, the text starts at x = 7, and its baseline lies
    // ascent pixels below y = 4.
    painter.drawText(x, y + metrics.ascent(), text_);
}

void SorelCellImage::mousePressEvent(QMouseEvent *event) {
    // Only the left button reports; TSorel uses the press and release pair to nudge the cell while
    // it is held.
    if (event->button() == Qt::LeftButton)
        Q_EMIT pressed();
}

void SorelCellImage::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        Q_EMIT released();
}

// --- The frame -----------------------------------------------------------------------------------------------

TSorel::TSorel(SorelEngine &engine, const Settings &settings, Platform &platform, int slot, QWidget *parent)
    : QFrame(parent), engine_(engine), settings_(settings), platform_(platform) {
    setObjectName(u"Sorel1"_s);
    setFont(meiryo(15));
    // The controls must exist before any resize, since resizeEvent lays them out and recolours
    // them. Registration with the engine comes last, once every control the view methods touch has
    // been built.
    buildControls();
    resize(DesignSize);
    setMinimumSize(DesignSize);
    layoutControls();
    applyColors();
    engine_.registerPalette(this, slot);
}

TSorel::~TSorel() {
    // Ends the registration made in the constructor.
    engine_.unregisterPalette(this);
}

void TSorel::buildControls() {
    Panel1 = new QFrame(this);
    Panel1->setObjectName(u"Panel1"_s);
    Panel2 = new QFrame(Panel1);
    Panel2->setObjectName(u"Panel2"_s);
    Panel3 = new QFrame(Panel1);
    Panel3->setObjectName(u"Panel3"_s);
    Panel4 = new QFrame(Panel3);
    Panel4->setObjectName(u"Panel4"_s);

    // Candidate area.
    Shape3 = new SorelShape(Panel4);
    Shape3->setObjectName(u"Shape3"_s);
    for (int k = 1; k <= SorelCellCount; ++k) {
        auto *image = new SorelCellImage(Panel4);
        image->setObjectName(u"Image"_s + QString::number(k));
        // tag is the 1-based cell number; Image1MouseDown passes tag - 1 to the engine.
        image->tag = k;
        image->setEnabled(false);
        connect(image, &SorelCellImage::pressed, this, [this, image] { Image1MouseDown(image); });
        connect(image, &SorelCellImage::released, this, [this, image] { Image1MouseUp(image); });
        Image[k - 1] = image;
        // Cells start empty, grey and disabled until setCell fills them.
        image->setContent(QString(), lookColor(CellLook::Grey), cellFont());
    }
    for (int j = 1; j <= 9; ++j) {
        auto *label = new QLabel(kDigitCaptions[j - 1], Panel4);
        label->setObjectName(u"Label"_s + QString::number(j));
        label->setFont(pointFont(font(), 11));
        label->adjustSize();
        DigitLabel[j - 1] = label;
    }

    // The two tabs.
    PageControl1 = new QTabWidget(Panel3);
    PageControl1->setObjectName(u"PageControl1"_s);
    PageControl1->setTabPosition(QTabWidget::South);
    PageControl1->setFocusPolicy(Qt::NoFocus);
    PageControl1->tabBar()->setFocusPolicy(Qt::NoFocus);
    TabSheet1 = new QWidget;
    TabSheet1->setObjectName(u"TabSheet1"_s);
    TabSheet2 = new QWidget;
    TabSheet2->setObjectName(u"TabSheet2"_s);
    PageControl1->addTab(TabSheet1, kTabInitial);
    PageControl1->addTab(TabSheet2, kTabMedial);
    Shape1 = new SorelShape(TabSheet1);
    Shape1->setObjectName(u"Shape1"_s);
    Shape2 = new SorelShape(TabSheet2);
    Shape2->setObjectName(u"Shape2"_s);

    const QFont keyFont = pointFont(font(), 9);
    for (int k = 1; k <= InitialCount; ++k) {
        auto *button = new SorelSpeedButton(TabSheet1);
        button->setObjectName(u"SpeedButton"_s + QString::number(k));
        button->tag = k;
        button->setCheckable(true);
        // The caption index k - 1 must stay below the 21 entries of kKeyCaptions, which bounds
        // InitialCount and MedialCount alike.
        button->setText(QString(InitialJamo(k - 1)));
        button->setFont(jamoButtonFont());
        connect(button, &QAbstractButton::clicked, this, [this, button] { SpeedButton1Click(button); });
        InitialButton[k - 1] = button;
        auto *label = new QLabel(kKeyCaptions[k - 1], TabSheet1);
        label->setObjectName(u"Label"_s + QString::number(18 + k));
        label->setFont(keyFont);
        label->adjustSize();
        InitialKeyLabel[k - 1] = label;
    }
    GuideSpBtn = new SorelSpeedButton(TabSheet1);
    GuideSpBtn->setObjectName(u"GuideSpBtn"_s);
    GuideSpBtn->setText(kGuide);
    GuideSpBtn->setFont(meiryo(12));
    connect(GuideSpBtn, &QAbstractButton::clicked, this, &TSorel::GuideSpBtnClick);

    for (int k = 1; k <= MedialCount; ++k) {
        auto *button = new SorelSpeedButton(TabSheet2);
        button->setObjectName(u"SpeedButton"_s + QString::number(19 + k));
        // Medial tags start at 20, so SpeedButton20Click subtracts 20 to get the zero-based index
        // k - 1.
        button->tag = 19 + k;
        button->setCheckable(true);
        button->setText(QString(MedialJamo(k - 1)));
        button->setFont(jamoButtonFont());
        connect(button, &QAbstractButton::clicked, this, [this, button] { SpeedButton20Click(button); });
        MedialButton[k - 1] = button;
        auto *label = new QLabel(kKeyCaptions[k - 1], TabSheet2);
        label->setObjectName(u"Label"_s + QString::number(37 + k));
        label->setFont(keyFont);
        label->adjustSize();
        MedialKeyLabel[k - 1] = label;
    }

    // Set buttons and the two boxes.
    for (int b = 0; b < 8; ++b) {
        auto *button = new SorelSpeedButton(Panel2);
        button->setObjectName(u"SpeedButton"_s + QString::number(41 + b));
        button->tag = 41 + b;
        button->setText(kSetCaptions[b]);
        // The buttons are 24 pixels high but stacked 23 apart, so neighbours share one pixel of
        // border; the eighth ends at 185, just above CheckBox2 at 186.
        button->setGeometry(4, 23 * b, 52, 24);
        connect(button, &QAbstractButton::clicked, this,
                [this, b] { engine_.ShowCandidates(SyllableMode, SorelSetText(b), this); });
        SetButton[b] = button;
    }
    CheckBox2 = new QCheckBox(kFullWidth, Panel2);
    CheckBox2->setObjectName(u"CheckBox2"_s);
    CheckBox2->setGeometry(6, 186, 54, 18);
    // With tab focus only, a click does not move focus to the box; the forwarded clicked signal
    // lets HanFrm hand focus back to the Hangul field.
    CheckBox2->setFocusPolicy(Qt::TabFocus);
    connect(CheckBox2, &QCheckBox::clicked, this, &TSorel::checkBox2Clicked);
    CheckBox1 = new QCheckBox(kAlnum, Panel2);
    CheckBox1->setObjectName(u"CheckBox1"_s);
    CheckBox1->setGeometry(6, 204, 54, 18);
    CheckBox1->setFocusPolicy(Qt::TabFocus);
    connect(CheckBox1, &QCheckBox::clicked, this, &TSorel::checkBox1Clicked);
}

void TSorel::layoutControls() {
    const int w = width();
    const int h = height();
    Panel1->setGeometry(rect());
    // The set strip takes the right 60 pixels, and the rest splits into the candidate area on top
    // and the tabs at the bottom; at 400 by 300, Panel2 starts at x = 340 and the tabs at y = 174.
    Panel2->setGeometry(w - kSetPanelWidth, 0, kSetPanelWidth, h);
    const int restWidth = w - kSetPanelWidth;
    Panel3->setGeometry(0, 0, restWidth, h);
    Panel4->setGeometry(0, 0, restWidth, h - kTabsHeight);
    PageControl1->setGeometry(0, h - kTabsHeight, restWidth, kTabsHeight);

    for (int k = 1; k <= SorelCellCount; ++k) {
        // Cells 1 to 9 form the top row and later cells the second row, 35 pixels apart: cells 1
        // and 10 start at x = 4, and cell 9 at 284.
        const int left = k <= 9 ? 35 * k - 31 : 35 * (k - 9) - 31;
        const int top = k <= 9 ? 20 : 56;
        Image[k - 1]->setGeometry(left, top, kCellSize, kCellSize);
    }
    for (int j = 1; j <= 9; ++j)
        DigitLabel[j - 1]->move(35 * j - 19, 1);

    // Each button sits under its key: Q to @ in the upper row, A to K (or ";") in the lower.
    for (int k = 1; k <= InitialCount; ++k) {
        const bool upper = k <= 11;
        // Eleven buttons fill the upper row; button 12 starts the lower row in column 0 at (2,
        // 58), with its key label at (12, 44).
        const int column = upper ? k - 1 : k - 12;
        InitialButton[k - 1]->setGeometry(28 * column + 2, upper ? 16 : 58, kButtonSize, kButtonSize);
        InitialKeyLabel[k - 1]->move(28 * column + 12, upper ? 0 : 44);
    }
    GuideSpBtn->setGeometry(252, 58, 56, 26);
    for (int k = 1; k <= MedialCount; ++k) {
        const bool upper = k <= 11;
        const int column = upper ? k - 1 : k - 12;
        // Medial buttons sit two pixels further right than initial ones, while their labels keep
        // the same place.
        MedialButton[k - 1]->setGeometry(28 * column + 4, upper ? 16 : 58, kButtonSize, kButtonSize);
        MedialKeyLabel[k - 1]->move(28 * column + 12, upper ? 0 : 44);
    }
}

void TSorel::applyColors() {
    // The backgrounds come from the settings. The cells are repainted too, because the First and
    // Second looks take their colours from the same settings.
    Shape3->setBrushColor(ToQColor(settings_.HanColor));
    Shape1->setBrushColor(ToQColor(settings_.FstColor));
    Shape2->setBrushColor(ToQColor(settings_.SndColor));
    for (int n = 0; n < SorelCellCount; ++n)
        Image[n]->setContent(cells_[n].text, lookColor(cells_[n].look), cellFont());
}

void TSorel::resizeEvent(QResizeEvent *event) {
    QFrame::resizeEvent(event);
    // Laid out anew: the shared selection starts over.
    layoutControls();
    applyColors();
    engine_.FrameResize(*this);
}

QColor TSorel::lookColor(CellLook look) const {
    switch (look) {
    case CellLook::White: return QColor(0xFF, 0xFF, 0xFF);
    case CellLook::First: return ToQColor(settings_.FstColor);
    case CellLook::Second: return ToQColor(settings_.SndColor);
    case CellLook::Grey: return QColor(0x80, 0x80, 0x80);
    case CellLook::Picked: return QColor(0x00, 0xFF, 0xFF);
    }
    // Reached only for a value outside the enumerators, and gives an invalid colour.
    return {};
}

QFont TSorel::cellFont() const {
    // Resolved from the settings at size 18 on each call, so a changed font shows the next time a
    // cell is set or the colours are applied.
    return ResolvedFont(FontSpec{settings_.UsrMainFont, 18, settings_.HangulCharset});
}

// --- SorelView -----------------------------------------------------------------------------------------------

SorelTab TSorel::currentTab() const {
    // Any index other than 1, including -1 when there is no current tab, counts as the initial
    // tab.
    return PageControl1->currentIndex() == 1 ? SorelTab::Medial : SorelTab::Initial;
}

void TSorel::showTab(SorelTab tab) {
    PageControl1->setCurrentIndex(tab == SorelTab::Medial ? 1 : 0);
}

void TSorel::setInitialDown(int k) {
    // Checks button k only; an index outside the range, such as -1, releases every button.
    for (int i = 0; i < InitialCount; ++i)
        InitialButton[i]->setChecked(i == k);
}

void TSorel::setMedialDown(int k) {
    for (int i = 0; i < MedialCount; ++i)
        MedialButton[i]->setChecked(i == k);
}

void TSorel::setCell(int n, const SorelCell &cell) {
    // Indexes outside the cell range are ignored.
    if (n < 0 || n >= SorelCellCount)
        return;
    cells_[n] = cell;
    Image[n]->setContent(cell.text, lookColor(cell.look), cellFont());
    Image[n]->setEnabled(cell.enabled);
}

const SorelCell &TSorel::cell(int n) const {
    // An out-of-range index gets a shared default cell, so the returned reference stays valid.
    static const SorelCell none;
    return n >= 0 && n < SorelCellCount ? cells_[n] : none;
}

bool TSorel::alnumChecked() const {
    return CheckBox1->isChecked();
}

bool TSorel::fullWidthChecked() const {
    return CheckBox2->isChecked();
}

// --- Events --------------------------------------------------------------------------------------------------

void TSorel::SpeedButton1Click(SorelSpeedButton *button) {
    // The initial buttons are one group: at most one is down, and clicking the pressed one releases it.
    const bool down = button->isChecked();
    // clicked arrives after the button has toggled, so down is its new state; on a release the
    // other buttons are left alone, and the engine is told of the release.
    if (down)
        for (SorelSpeedButton *other : InitialButton)
            if (other != button)
                other->setChecked(false);
    // tag runs from 1, so the engine gets a zero-based index.
    engine_.ToggleInitial(button->tag - 1, down, this);
}

void TSorel::SpeedButton20Click(SorelSpeedButton *button) {
    const bool down = button->isChecked();
    if (down)
        for (SorelSpeedButton *other : MedialButton)
            if (other != button)
                other->setChecked(false);
    engine_.ToggleMedial(button->tag - 20, down, this);
}

void TSorel::Image1MouseDown(SorelCellImage *image) {
    // Shifts the cell two pixels down and right while it is held; Image1MouseUp moves it back.
    image->move(image->pos() + QPoint(2, 2));
    engine_.PickCandidate(image->tag - 1, this);
    // After a pick, the palette returns to the initial tab.
    showTab(SorelTab::Initial);
}

void TSorel::Image1MouseUp(SorelCellImage *image) {
    image->move(image->pos() - QPoint(2, 2));
}

QString TSorel::guideMessage() {
    // Lines are separated by CR LF pairs, with a blank line between items.
    return u"【キーボードによる操作のガイド】\r\n\r\n"
           u"１．初声と中声の切替え・・・数字の1のキー\r\n\r\n"
           u"２．候補下段の入力・・・Shiftキー+数字キー\r\n\r\n"
           u"３．一時的に英数字を入れたい・・・「英数」ボックスにチェック\r\n\r\n"
           u"４．全角の記号や英数字を入れたい・・・「全角」ボックスにチェック\r\n\r\n"
           u"【補足】\r\n"
           u"　　ハングルエリアにカーソルがあるときのみ、上の操作は有効です。"_s;
}

void TSorel::GuideSpBtnClick() {
    platform_.showMessage(MessageKind::Information, guideMessage());
}

} // namespace varnix
