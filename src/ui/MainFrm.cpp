#include "ui/MainFrm.h"

#include "core/UserTextFile.h"
#include "hangul/widgets/Sorel.h"
#include "hangul/widgets/SorelField.h"
#include "hangul/widgets/TwoSetKeyboard.h"
#include "phonetic/widgets/PhoneticFields.h"
#include "platform/Platform.h"
#include "platform/QtConversions.h"
#include "ui/AppContext.h"
#include "ui/Commands.h"
#include "ui/ElidedLabel.h"
#include "ui/FontTable.h"
#include "ui/HintLineEdit.h"
#include "ui/MainFrmWords.h"
#include "ui/Pictures.h"
#include "ui/QtULib.h"
#include "wordbook/widgets/UWordBookPane.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace varnix {

QFont WindowFont(int pixelSize) {
    return PixelFont(u"ＭＳ Ｐゴシック"_s, pixelSize);
}

// ------------------------------------------------------------------------------------------------------------
// Placement

namespace {
// The window inside the available area of its screen: no larger than the area (but never below the minimum size),
// and moved in so that all of it shows. The saved place may come from a larger screen or a hand-edited file.
QRect fitToArea(qint64 left, qint64 top, qint64 width, qint64 height, const QRect &area, const QSize &minimum) {
    width = std::clamp<qint64>(width, minimum.width(), qMax(minimum.width(), area.width()));
    height = std::clamp<qint64>(height, minimum.height(), qMax(minimum.height(), area.height()));
    left = std::clamp<qint64>(left, area.left(), qMax<qint64>(area.left(), area.left() + area.width() - width));
    top = std::clamp<qint64>(top, area.top(), qMax<qint64>(area.top(), area.top() + area.height() - height));
    return QRect(int(left), int(top), int(width), int(height));
}
} // namespace

QRect MainWindowPlacement(const Settings &s, const QRect &screen, const QSize &minimum) {
    if (s.MainLeft < 0) {
        const QSize size(840, 710);
        const int left = screen.left() + (screen.width() - size.width()) / 2;
        const int top =
            screen.height() > 768 ? screen.top() + (screen.height() - size.height()) / 2 : screen.top() + 12;
        return fitToArea(left, top, size.width(), size.height(), screen, minimum);
    }
    // The edges are subtracted in 64 bits: a hand-edited file may hold any two integers.
    const qint64 width = qint64(s.MainRight) - s.MainLeft;
    const qint64 height = qint64(s.MainBottom) - s.MainTop;
    return fitToArea(s.MainLeft, s.MainTop, width, height, screen, minimum);
}

// ------------------------------------------------------------------------------------------------------------
// The transfer indicator

TransferIndicator::TransferIndicator(QWidget *parent) : QWidget(parent) {
    setObjectName(u"Shape1"_s);
    setFixedSize(26, 26);
}

void TransferIndicator::setTargetKnown(bool known) {
    if (known_ == known)
        return;
    known_ = known;
    update();
}

void TransferIndicator::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1));
    p.setBrush(known_ ? QColor(255, 0, 0) : palette().color(QPalette::Base));
    p.drawEllipse(QRectF(0.5, 0.5, width() - 1.0, height() - 1.0));
}

// ------------------------------------------------------------------------------------------------------------
// Creation

TMainFrm::TMainFrm(AppContext &context, QWidget *parent) : QMainWindow(parent), ctx_(context) {
    setObjectName(u"MainFrm"_s);
    // The program's icon for every window, also those without a parent (the PAD window while this one is hidden).
    QApplication::setWindowIcon(QIcon(ProgramIcon(64)));
    setWindowIcon(QApplication::windowIcon());
    setFont(WindowFont());
    // The settings, the first-run copy and the phonetic tables are there already (Application::StartUp). The
    // commands come first: menus, tool bar and panes add their actions.
    commands_ = new Commands(this);
    addActions(commands_->actions()); // their keys work anywhere in the window
    ctx_.phonetic.setPopupView(&candView_);

    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // The tool bar's panels stand side by side at fixed places: a narrow window cuts off the font panel at its
    // right edge instead of pushing it over the transfer controls.
    auto *toolRow = new QWidget(central);
    toolRow->setFixedHeight(66);
    toolRow->setMinimumWidth(0);
    auto *panel6 = new QWidget(toolRow);
    panel6->setObjectName(u"Panel6"_s);
    panel6->setFixedSize(560, 66);
    Panel11 = new QWidget(toolRow);
    Panel11->setObjectName(u"Panel11"_s);
    auto *panel12 = new QWidget(toolRow);
    panel12->setObjectName(u"Panel12"_s);
    panel6->move(0, 0);
    Panel11->setGeometry(560, 0, 193, 66);
    panel12->setGeometry(560 + 193, 0, 70, 66);
    Panel12 = panel12;
    column->addWidget(toolRow);

    auto *body = new QWidget(central);
    column->addWidget(body, 1);
    setCentralWidget(central);

    buildMenus();
    buildToolBar(panel6);
    buildFontPanel(Panel11, panel12);
    buildPanes(body);

    auto *status = new QStatusBar(this);
    status->setObjectName(u"StatusBar1"_s);
    status->setFixedHeight(26);
    status->setSizeGripEnabled(true);
    // The word book's title, then its folder and word count: a long folder gives way in its middle, so that the
    // count at the end stays in sight, and the panel narrows with the window.
    for (int i = 0; i < 2; ++i) {
        statusPanels_[i] = new ElidedLabel(i == 0 ? Qt::ElideRight : Qt::ElideMiddle, status);
        statusPanels_[i]->setObjectName(u"StatusPanel%1"_s.arg(i));
        statusPanels_[i]->setFont(WindowFont(13));
        statusPanels_[i]->setFrameShape(QFrame::Panel);
        statusPanels_[i]->setFrameShadow(QFrame::Sunken);
    }
    statusPanels_[0]->setFixedWidth(250);
    statusPanels_[1]->setMaximumWidth(480);
    status->addWidget(statusPanels_[0]);
    status->addWidget(statusPanels_[1], 1);
    setStatusBar(status);
    setUpLettersIndicator();

    // The settings applied to the window.
    applySettingsToWindow();
    connectCommands();

    // The input panels: the ソレル palette, whose picks go into the Hangul area (host 0) …
    QWidget *sorelPage = PageControl2->widget(SorelTab);
    auto *sorelLayout = new QVBoxLayout(sorelPage);
    sorelLayout->setContentsMargins(0, 0, 0, 0);
    Sorel1 = new TSorel(ctx_.sorel, ctx_.settings, ctx_.platform, MainHost, sorelPage);
    sorelLayout->addWidget(Sorel1, 0, Qt::AlignLeft | Qt::AlignTop);
    sorelLayout->addStretch(1);
    memoField_ = std::make_unique<WidgetPaletteField>(Memo1);
    ctx_.sorel.setHostField(MainHost, memoField_.get());
    // Its 英数 and 全角 boxes give the focus back to the Hangul area.
    connect(Sorel1, &TSorel::checkBox1Clicked, this, [this] { Memo1->setFocus(); });
    connect(Sorel1, &TSorel::checkBox2Clicked, this, [this] { Memo1->setFocus(); });
    // A new Hangul font redraws the palette's syllables.
    connect(this, &TMainFrm::hangulFontChanged, this, [this] {
        if (ctx_.settings.InputMode == InputMode::Sorel)
            ctx_.sorel.RefreshCandidates(Sorel1);
    });

    // … and the two-set keyboard on its page.
    QWidget *twoSetPage = PageControl2->widget(TwoSetTab);
    auto *twoSetLayout = new QVBoxLayout(twoSetPage);
    twoSetLayout->setContentsMargins(0, 0, 0, 0);
    twoSetKeyboard_ = new TwoSetKeyboard(ctx_.platform, TwoSetKeyboard::Background::TopBand, twoSetPage);
    twoSetKeyboard_->setObjectName(u"TwoSetKeyboard"_s);
    twoSetLayout->addWidget(twoSetKeyboard_);
    twoSetKeyboard_->setKeyBackground(ctx_.settings.MsImeBg);
    twoSetKeyboard_->setTargetField(Memo1);
    twoSetKeyboard_->setBuildOnFirstShow(false); // built when the window is shown and laid out
    twoSetKeyboard_->setHalfWidthChecked(ctx_.settings.HalfFlg);
    connect(twoSetKeyboard_, &TwoSetKeyboard::halfWidthClicked, this, &TMainFrm::HalfBoxClick);

    // … the word book menu and the word list.
    buildWordBookPane();
    // … the word entry dialogs and the search, which carry out F4, F5 and F6.
    new MainWordWindows(ctx_, *this);

    // … the phonetic keyboard, the kanji page and the symbol library (built when first shown), and the commands of
    // the other windows.
    buildToolPages();
    connectToolCommands();

    // The final settings.
    applyFinalSettings();
    connectPadMode();
    setUpToolBarFocus();
    showLetters();

    setWindowTitle(u"Varnix"_s);
    setLowerPaneMinimum();
    placeWindow();
}

TMainFrm::~TMainFrm() {
    // The children go after this body; focus moving between them then must not reach this window's handlers.
    disconnect(qApp, nullptr, this, nullptr);
    ctx_.phonetic.setPopupView(nullptr);
    if (autoPaste_)
        autoPaste_->removeView(this);
    if (memoField_)
        ctx_.sorel.removeHostField(memoField_.get());
}

void TMainFrm::buildFontPanel(QWidget *panel11, QWidget *panel12) {
    auto *grid = new QVBoxLayout(panel11);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(4);
    ComboBox1 = new QComboBox(panel11);
    ComboBox1->setObjectName(u"ComboBox1"_s);
    ComboBox1->setEditable(true);
    ComboBox1->setMaxVisibleItems(20);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    grid->addWidget(ComboBox1);
    auto *row = new QHBoxLayout;
    row->setSpacing(4);
    ComboBox2 = new QComboBox(panel11);
    ComboBox2->setObjectName(u"ComboBox2"_s);
    ComboBox2->setEditable(true);
    ComboBox2->setMaxVisibleItems(20);
    ComboBox2->setInsertPolicy(QComboBox::NoInsert);
    ComboBox2->setFixedWidth(62);
    ComboBox3 = new QComboBox(panel11);
    ComboBox3->setObjectName(u"ComboBox3"_s);
    QFont modeFont = font();
    modeFont.setPointSize(11);
    ComboBox3->setFont(modeFont);
    ComboBox3->addItems({u"ソレル方式"_s, u"MS 2ボル式"_s, u"英数"_s});
    row->addWidget(ComboBox2);
    row->addWidget(ComboBox3, 1);
    grid->addLayout(row);

    auto *stretchColumn = new QVBoxLayout(panel12);
    stretchColumn->setContentsMargins(4, 6, 8, 6);
    auto *stretchLabel = new QLabel(u"下伸び"_s, panel12);
    stretchLabel->setFont(WindowFont(13));
    CheckBox1 = new QCheckBox(panel12);
    CheckBox1->setObjectName(u"CheckBox1"_s);
    CheckBox1->setAccessibleName(u"下伸び"_s);
    stretchColumn->addWidget(stretchLabel, 0, Qt::AlignHCenter);
    stretchColumn->addWidget(CheckBox1, 0, Qt::AlignHCenter);
}

void TMainFrm::buildPanes(QWidget *body) {
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    Splitter1 = new QSplitter(Qt::Vertical, body);
    Splitter1->setObjectName(u"Splitter1"_s);
    Splitter1->setHandleWidth(8);
    Splitter1->setChildrenCollapsible(false);
    layout->addWidget(Splitter1);

    // Upper pane: an 8-pixel strip at the left, the input areas in the centre, the input panels at the right.
    upperPane_ = new QWidget(Splitter1);
    upperPane_->setObjectName(u"UpperPane"_s);
    auto *upper = new QHBoxLayout(upperPane_);
    upper->setContentsMargins(8, 0, 0, 0);
    upper->setSpacing(0);
    auto *inputSplitter = new QSplitter(Qt::Horizontal, upperPane_);
    inputSplitter->setChildrenCollapsible(false);
    upper->addWidget(inputSplitter);

    auto *areas = new QWidget(inputSplitter);
    auto *areaColumn = new QVBoxLayout(areas);
    areaColumn->setContentsMargins(0, 0, 0, 0);
    areaColumn->setSpacing(0);
    auto *phoneticArea = new HintLineEdit(areas);
    Edit1 = phoneticArea;
    Edit1->setObjectName(u"Edit1"_s);
    // One line high, as high as its font needs (the phonetic font can be changed up to 50 points).
    Edit1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    phoneticArea->setHint(u"< 発音記号 >"_s);
    Memo1 = new QPlainTextEdit(areas);
    Memo1->setObjectName(u"Memo1"_s);
    Memo1->setTabChangesFocus(false);
    areaColumn->addWidget(Edit1);
    areaColumn->addWidget(Memo1, 1);
    Memo1->installEventFilter(this);
    // The phonetic area is target 1 of the trigger-key engine: trigger keys open the candidate popup.
    auto *phoneticBinding = new PhoneticFieldBinding(ctx_.phonetic, MainWindowTarget, Edit1);
    connect(phoneticBinding, &PhoneticFieldBinding::focusEntered, this, &TMainFrm::Edit1Enter);
    Edit1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Edit1, &QWidget::customContextMenuRequested, this, &TMainFrm::Edit1ContextMenu);

    auto *panels = new QWidget(inputSplitter);
    auto *panelColumn = new QVBoxLayout(panels);
    panelColumn->setContentsMargins(0, 0, 0, 0);
    panelColumn->setSpacing(0);
    PageControl2 = new QTabWidget(panels);
    PageControl2->setObjectName(u"PageControl2"_s);
    const QString inputTabs[] = {u"ソレル方式"_s, u"MS 2ボル式"_s, u"発音記号"_s, u"漢字ﾊﾝｸﾞﾙ"_s};
    const QString sheetNames[] = {u"TabSheet3"_s, u"TabSheet4"_s, u"TabSheet5"_s, u"TabSheet6"_s};
    for (int i = 0; i < 4; ++i) {
        auto *page = new QWidget(PageControl2);
        page->setObjectName(sheetNames[i]);
        PageControl2->addTab(page, inputTabs[i]);
    }
    QFont tabFont = WindowFont(13);
    PageControl2->tabBar()->setFont(tabFont);
    // The palette frame is 382 × 222; the page holds it with the tab bar above.
    PageControl2->setFixedHeight(222 + PageControl2->tabBar()->sizeHint().height() + 6);
    panelColumn->addWidget(PageControl2);
    Panel13 = new QWidget(panels);
    Panel13->setObjectName(u"Panel13"_s);
    panel13Picture_ = new QLabel(Panel13);
    panel13Picture_->setPixmap(PanelPicture());
    panel13Picture_->resize(88, 61);
    Panel13->installEventFilter(this);
    panelColumn->addWidget(Panel13, 1);
    // The panels start 390 wide and can be widened with the splitter, never made narrower than the palette.
    panels->setMinimumWidth(390);
    inputSplitter->setStretchFactor(0, 1);
    inputSplitter->setStretchFactor(1, 0);
    inputSplitter->setSizes({10000, 390});

    // Lower pane: the word list and word book menu, and the symbol library.
    PageControl1 = new QTabWidget(Splitter1);
    PageControl1->setObjectName(u"PageControl1"_s);
    PageControl1->setMinimumHeight(80);
    PageControl1->tabBar()->setFont(WindowFont(13));
    auto *wordListPage = new QWidget(PageControl1);
    wordListPage->setObjectName(u"TabSheet1"_s);
    PageControl1->addTab(wordListPage, u"単語リスト"_s);
    auto *libraryPage = new QWidget(PageControl1);
    libraryPage->setObjectName(u"TabSheet2"_s);
    PageControl1->addTab(libraryPage, u"記号奥の手"_s);

    Splitter1->addWidget(upperPane_);
    Splitter1->addWidget(PageControl1);
}

void TMainFrm::applySettingsToWindow() {
    Settings &s = ctx_.settings;

    // The transfer mode label: black, bold lime text, size 11.
    QFont labelFont = Edit2->font();
    labelFont.setPointSize(11);
    labelFont.setBold(true);
    Edit2->setFont(labelFont);
    QPalette labelPalette = Edit2->palette();
    labelPalette.setColor(QPalette::Base, Qt::black);
    labelPalette.setColor(QPalette::Text, QColor(0x00, 0xFF, 0x00));
    Edit2->setPalette(labelPalette);
    ShowTransferMode();

    // Target tracking: both timers stopped at start, intervals from the settings; the transfer pastes through it.
    autoPaste_ = std::make_unique<AutoPaste>(ctx_.platform, ctx_.settings, ctx_.target, ctx_.wordbook.LastPlayedSound);
    autoPaste_->addView(this);
    transfer_ = std::make_unique<TransferController>(ctx_.platform, ctx_.settings, ctx_.folders, *autoPaste_);
    CheckBox3->setChecked(s.AutoPasteFlg);
    connect(CheckBox3, &QCheckBox::toggled, this, [this](bool on) { autoPaste_->setAutoPaste(on); });

    CheckBox1->setChecked(s.UnderStretchFlg);
    connect(CheckBox1, &QCheckBox::clicked, this, &TMainFrm::CheckBox1Click);

    // The font panel.
    FillFontList(ComboBox1, s.FontMode, s.HangulCharset, ctx_.platform);
    {
        const QSignalBlocker block(ComboBox1);
        if (!SelectComboItem(ComboBox1, s.UsrMainFont))
            ComboBox1->setEditText(u"GulimChe"_s);
    }
    connect(ComboBox1, &QComboBox::currentTextChanged, this, &TMainFrm::ComboBox1Change);
    FillSizeList(ComboBox2, 9, 60);
    {
        const QSignalBlocker block(ComboBox2);
        ComboBox2->setEditText(QString::number(s.UsrMainFontSize));
    }
    connect(ComboBox2, &QComboBox::editTextChanged, this, &TMainFrm::ComboBox2Change);
    {
        const QSignalBlocker block(ComboBox3);
        ComboBox3->setCurrentIndex(InputModeEntry(s.InputMode));
    }
    connect(ComboBox3, &QComboBox::activated, this, &TMainFrm::ComboBox3Select);

    // The phonetic area.
    applyPhoneticAreaFont();
    applyCandidateColor();
    ctx_.platform.setInputMethodMode(Edit1, ImeMode::Disabled);

    // The Hangul area.
    Memo1->clear();
    applyHangulAreaFont();
    applyHangulAreaWrapping();

    const int fontPanelWidth = qMax(193, s.FontPanelWidth);
    Panel11->setGeometry(560, 0, fontPanelWidth, 66);
    Panel12->setGeometry(560 + fontPanelWidth, 0, 70, 66);
}

void TMainFrm::buildWordBookPane() {
    QWidget *page = PageControl1->widget(0);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    // The pane carries out the word commands whose dialogs it holds and sets the state of all nine.
    wordBookPane_ =
        new TWordBookPane(ctx_.settings, ctx_.folders, ctx_.platform, ctx_.wordbook, *this, *commands_, page);
    layout->addWidget(wordBookPane_);
    wordBookPane_->BuildBookMenu();
    connect(this, &TMainFrm::hangulFontChanged, wordBookPane_, &TWordBookPane::repaintWordList);
}

void TMainFrm::applyFinalSettings() {
    Settings &s = ctx_.settings;
    {
        const QSignalBlocker block(ComboBox3);
        ComboBox3->setCurrentIndex(InputModeEntry(s.InputMode));
    }
    ApplyInputMode(s.InputMode);
    {
        const QSignalBlocker block(PageControl2);
        PageControl2->setCurrentIndex(s.InputMode == InputMode::TwoSet ? TwoSetTab : SorelTab);
    }
    connect(PageControl2, &QTabWidget::currentChanged, this, &TMainFrm::PageControl2Change);
    wordBookPane_->ApplyFinalSettings();
    PageControl1->setCurrentIndex(0);
    applyUnderStretch();
}

// ------------------------------------------------------------------------------------------------------------
// Showing and closing

void TMainFrm::placeWindow() {
    // The screen the window was on last, when it is still there; its area without panels and docks.
    const Settings &s = ctx_.settings;
    const QScreen *screen = s.MainLeft >= 0 ? QGuiApplication::screenAt(QPoint(s.MainLeft, s.MainTop)) : nullptr;
    if (!screen)
        screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    setMinimumSize(usableMinimumSize(area));
    const QRect place = MainWindowPlacement(ctx_.settings, area, minimumSize());
    resize(place.size());
    move(place.topLeft());
}

void TMainFrm::showEvent(QShowEvent *event) {
    if (!placed_) {
        placed_ = true;
        setWindowTitle(u"Varnix"_s);
        // The lower pane starts at its saved height; the upper pane takes the rest. The menu and status bars
        // have their final heights only now.
        layout()->activate();
        centralWidget()->layout()->activate();
        const int total = Splitter1->height() - Splitter1->handleWidth();
        // The bars and fonts are final now: the smallest size that keeps every control usable.
        setMinimumSize(usableMinimumSize(screen() ? screen()->availableGeometry() : geometry()));
        const int lower = qMax(80, ctx_.settings.UnderHeight);
        Splitter1->setSizes({qMax(0, total - lower), lower});
        // The on-screen keyboard is built once, for the size its page has now that the window is laid out.
        // Every page of the tab widget has the size of the page showing now.
        twoSetKeyboard_->build(PageControl2->currentWidget()->contentsRect().size());
        Memo1->setFocus();
    }
    QMainWindow::showEvent(event);
}

void TMainFrm::storeWindowStateInSettings() {
    Settings &s = ctx_.settings;
    s.MainLeft = x();
    s.MainTop = y();
    s.MainRight = x() + width();
    s.MainBottom = y() + height();
    s.UnderHeight = PageControl1->height();
    s.FontPanelWidth = Panel11->width();
}

void TMainFrm::closeEvent(QCloseEvent *event) {
    wordBookPane_->ShutDown(); // the column widths go into the settings, the list is emptied
    storeWindowStateInSettings();
    Q_EMIT closing(); // the tables are freed, the layout restored and the settings written
    event->accept();
}

void TMainFrm::layoutPanel13() {
    // The picture is centred in the panel and shown only while the panel is more than 64 pixels high.
    const QSize free = Panel13->size() - panel13Picture_->size();
    panel13Picture_->move(free.width() / 2, free.height() / 2);
    panel13Picture_->setVisible(Panel13->height() > 64);
}

QLabel *TMainFrm::statusPanel(int index) const {
    return (index == 0 || index == 1) ? statusPanels_[index] : nullptr;
}

} // namespace varnix
