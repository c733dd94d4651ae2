/*
 * Builds the word list page: a report view for the words and, behind a splitter, a menu panel
 * whose children are placed by hand, then wires each widget to one of two controllers that own the
 * logic, OpenBookController for the words and BookMenuController for books and folders. The pane
 * implements the view interfaces through which those controllers drive it, and carries out the
 * word commands it connects. The panel's width is kept in panelWidth_ and pushed into the
 * splitter; a QVariantAnimation moves it between the open and closed widths while
 * state_.MenuSliding is set and the header buttons are disabled.
 */
#include "wordbook/widgets/UWordBookPane.h"

#include "core/Settings.h"
#include "ui/Commands.h"
#include "wordbook/WordBookState.h"
#include "wordbook/widgets/UColorFrm.h"
#include "wordbook/widgets/UDelWordFrm.h"
#include "wordbook/widgets/UJumpFrm.h"
#include "wordbook/widgets/UMoveFrm.h"
#include "wordbook/widgets/WordListDelegate.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSplitter>
#include <QToolButton>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

namespace varnix {

namespace {
// Height of the panel's header strip; ListView2 starts right below it.
constexpr int MenuHeaderHeight = 52;
constexpr int MenuRowHeight = 21;
const QColor MenuBackground(0x40, 0x40, 0x40);

// The nine word actions and the commands that carry them.
constexpr std::array<std::pair<WordAction, Command>, WordActionCount> kWordCommands = {{
    {WordAction::RegWord, Command::RegWord},
    {WordAction::ModWord, Command::ModWord},
    {WordAction::DeleteWB, Command::DeleteWB},
    {WordAction::DeleteWord, Command::DeleteWord},
    {WordAction::MoveWord, Command::MoveWord},
    {WordAction::ChWBProp, Command::ChWBProp},
    {WordAction::CloseWB, Command::CloseWB},
    {WordAction::JumpWord, Command::JumpWord},
    {WordAction::ChColor, Command::ChColor},
}};
} // namespace

// --- The two lists ---------------------------------------------------------------------------------------------

void TReportView::showRow(int row) {
    // A model that was just filled is laid out lazily; the scroll range must be known before scrolling.
    executeDelayedItemsLayout();
    // The default hint only scrolls when needed, so a row already on screen does not move.
    scrollTo(model()->index(row, 0));
}

// Same lazy layout as showRow: without it, scrollToBottom right after a fill would use the old
// range.
void TReportView::showLastRow() {
    executeDelayedItemsLayout();
    scrollToBottom();
}

void TReportView::keyPressEvent(QKeyEvent *event) {
    // The row is read before the base class moves the cursor, so only a real move counts: Down on
    // the last row emits nothing.
    const int before = currentIndex().row();
    QTableView::keyPressEvent(event);
    // Only navigation keys count; a letter that moves the current row by keyboard search does not
    // emit.
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        if (currentIndex().row() != before)
            Q_EMIT keyboardSelected();
        break;
    default: break;
    }
}

// --- The pane --------------------------------------------------------------------------------------------------

TWordBookPane::TWordBookPane(Settings &settings, DataFolders &folders, Platform &platform, WordBookState &state,
                             WordBookHost &host, Commands &commands, QWidget *parent)
    : QWidget(parent), settings_(settings), platform_(platform), state_(state), commands_(commands) {
    setObjectName(u"WordBookPane"_s);
    // The controllers come before any widget, because both lists take their models from them; each
    // gets *this as the view it drives.
    books_ = std::make_unique<OpenBookController>(settings, folders, platform, state, host, *this);
    menu_ = std::make_unique<BookMenuController>(settings, folders, platform, state, *books_, host, *this);
    // The open book controller reports a book's new word count here, and the menu controller
    // updates that book's row.
    books_->setWordCountListener(
        [this](const QString &fileName, int count) { menu_->UpdateBookCount(fileName, count); });
    createWordList();
    createMenuPanel();

    Splitter2 = new QSplitter(Qt::Horizontal, this);
    Splitter2->setObjectName(u"Splitter2"_s);
    // Neither side can be dragged shut completely.
    Splitter2->setChildrenCollapsible(false);
    Splitter2->addWidget(ListView1);
    Splitter2->addWidget(MenuPanel);
    // On resize the word list takes the extra width; applyPanelWidth also resets both sizes on
    // every resize of the pane.
    Splitter2->setStretchFactor(0, 1);
    Splitter2->setStretchFactor(1, 0);
    // A user's drag becomes the remembered width, but not while the animation is setting the sizes
    // itself.
    connect(Splitter2, &QSplitter::splitterMoved, this, [this] {
        if (DoorAnimation->state() == QAbstractAnimation::Stopped)
            panelWidth_ = MenuPanel->width();
    });
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Splitter2);

    // The splitterMoved handler above reads DoorAnimation, which exists only from here on; no user
    // drag can reach it before the constructor ends.
    createDoorAnimation();
    // connectCommands needs NewWBButton, so it runs after createMenuPanel.
    connectCommands();
    // No book is open yet: every word command waits for one.
    setWordActionStates(WordActionStates::allOff());
    // The list stays disabled and grey until a book opens.
    setWordListOpen(false);
    // The splitter may have no real width yet; resizeEvent applies panelWidth_ again once it has
    // one.
    applyPanelWidth();
}

TWordBookPane::~TWordBookPane() {
    // The handlers connected here go with this pane and change the commands' states as they go: the state of
    // "新規作成" must not call back into a pane that is half destroyed. (The commands may be gone already.)
    disconnect(newBookChanged_);
}

void TWordBookPane::connectCommands() {
    commands_.connect(Command::JumpWord, this, &TWordBookPane::JumpWordExecute);
    commands_.connect(Command::MoveWord, this, &TWordBookPane::MoveWordExecute);
    commands_.connect(Command::DeleteWord, this, &TWordBookPane::DeleteWordExecute);
    commands_.connect(Command::ChColor, this, &TWordBookPane::ChColorExecute);
    commands_.connect(Command::CloseWB, this, &TWordBookPane::CloseWBExecute);
    // After toggling, the action's check mark is reread from MediaPlayerFlg.
    commands_.connect(Command::MediaPlayer1, this, [this] {
        books_->ToggleMediaPlayer();
        refreshMenuStates();
    });
    refreshMenuStates();
    // "新規作成" is the command NewWB: enabled while the command is and the panel is not sliding.
    QAction *newBook = commands_.action(Command::NewWB);
    connect(NewWBButton, &QPushButton::clicked, newBook, &QAction::trigger);
    // Whenever NewWB's enabled state changes, the button is recomputed with the last requested
    // panel state, so a slide in progress keeps it disabled.
    newBookChanged_ = connect(newBook, &QAction::changed, this, [this] { setMenuButtonsEnabled(menuButtonsEnabled_); });
    // Applies the command's present state now; later changes arrive through the connection just
    // made.
    setMenuButtonsEnabled(true);
}

void TWordBookPane::createWordList() {
    ListView1 = new TReportView(this);
    ListView1->setObjectName(u"ListView1"_s);
    ListView1->setModel(&books_->wordModel());
    // Parented to ListView1, so Qt deletes it with the view.
    delegate_ = new WordListDelegate(settings_, state_, ListView1);
    ListView1->setItemDelegate(delegate_);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setShowGrid(true);
    ListView1->setWordWrap(false);
    ListView1->setSortingEnabled(false);
    ListView1->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    ListView1->verticalHeader()->hide();
    ListView1->verticalHeader()->setMinimumSectionSize(1);
    ListView1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // Fixed height from LVLineHeight; the minimum of 1 lets a small setting take effect instead of
    // being raised to the style's minimum.
    ListView1->verticalHeader()->setDefaultSectionSize(settings_.LVLineHeight);
    QHeaderView *header = ListView1->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSectionsMovable(false);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    // Columns may be narrowed to 0; only the number column has bounds, kept in
    // NumberColumnResized.
    header->setMinimumSectionSize(0);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The color column stays in the model but is never shown.
    ListView1->setColumnHidden(WordListModel::ColorColumn, true);
    // Sorting is off; what a header click does is up to the controller.
    connect(header, &QHeaderView::sectionClicked, this, [this](int column) { books_->WordColumnClicked(column); });
    connect(header, &QHeaderView::sectionResized, this, &TWordBookPane::NumberColumnResized);

    // The selection stays visible while another control has the focus.
    openPalette_ = ListView1->palette();
    // Copying the Active highlight into Inactive keeps the selected row coloured when focus leaves
    // the list.
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        openPalette_.setColor(QPalette::Inactive, role, openPalette_.color(QPalette::Active, role));
    // The closed palette is the open one with its base in the button face colour for all three
    // groups, so a disabled, empty list looks grey.
    closedPalette_ = openPalette_;
    const QColor face = openPalette_.color(QPalette::Active, QPalette::Button);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        closedPalette_.setColor(group, QPalette::Base, face);

    // A mouse click and a keyboard move both count as choosing a word.
    connect(ListView1, &QAbstractItemView::clicked, this, [this] { books_->WordListClicked(); });
    connect(ListView1, &TReportView::keyboardSelected, this, [this] { books_->WordListClicked(); });
    connect(ListView1, &QAbstractItemView::doubleClicked, this, [this] { books_->WordListDoubleClicked(); });

    // The shared command actions become the right-click menu, so their enabled states follow
    // setWordActionStates.
    ListView1->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *separator = new QAction(ListView1);
    separator->setSeparator(true);
    ListView1->addActions({commands_.action(Command::ModWord), commands_.action(Command::MoveWord),
                           commands_.action(Command::JumpWord), commands_.action(Command::DeleteWord), separator,
                           commands_.action(Command::ChColor)});
}

void TWordBookPane::createMenuPanel() {
    MenuPanel = new QWidget(this);
    MenuPanel->setObjectName(u"MenuPanel"_s);
    MenuPanel->setMinimumWidth(0);
    // The panel has no layout manager: the pane watches its Resize events and places the children
    // itself.
    MenuPanel->installEventFilter(this);

    DoorButton = new QToolButton(MenuPanel);
    DoorButton->setObjectName(u"DoorButton"_s);
    // The arrow shows "→" while open and "←" while closed; slideFinished switches it.
    DoorButton->setText(u"→"_s);
    DoorButton->setToolTip(u"単語帳メニューを開いたり閉じたりします"_s);
    DoorButton->setAccessibleName(u"単語帳メニューの開閉"_s);
    // The click only reaches the menu controller, which sees the panel through menuPanelOpen and
    // slideMenuPanel.
    connect(DoorButton, &QToolButton::clicked, this, [this] { menu_->DoorButtonClick(); });

    AutoDoorCheck = new QCheckBox(MenuPanel);
    AutoDoorCheck->setObjectName(u"AutoDoorCheck"_s);
    AutoDoorCheck->setToolTip(u"チェックを入れた場合、単語帳を選ぶと自動で開閉します。"_s);
    AutoDoorCheck->setAccessibleName(u"単語帳メニューの自動開閉"_s);
    AutoDoorCheck->setChecked(settings_.AutoDoorFlg);
    // clicked, not toggled: only the user's change is written into AutoDoorFlg, while setChecked
    // in BuildBookMenu writes nothing back.
    connect(AutoDoorCheck, &QCheckBox::clicked, this, [this](bool on) { settings_.AutoDoorFlg = on; });

    BookLabel = new QLabel(u"■単語帳"_s, MenuPanel);
    MenuLabel = new QLabel(u"メニュー"_s, MenuPanel);

    NewWBButton = new QPushButton(u"新規作成"_s, MenuPanel);
    NewWBButton->setObjectName(u"NewWBButton"_s);
    NewWBButton->setToolTip(u"新しい単語帳を作ります"_s);

    DicButton = new QPushButton(u"辞書"_s, MenuPanel);
    DicButton->setObjectName(u"DicButton"_s);
    DicButton->setCheckable(true);
    DicButton->setToolTip(u"辞書フォルダと通常フォルダを切替えられます"_s);
    // clicked fires only for the user's press; setDicButtonDown changes the button silently, and
    // its callers run DicButtonToggled themselves.
    connect(DicButton, &QPushButton::clicked, this, [this](bool down) { menu_->DicButtonToggled(down); });

    EiwaRadio = new QRadioButton(settings_.DirectionKoJa, MenuPanel);
    EiwaRadio->setObjectName(u"EiwaRadio"_s);
    WaeiRadio = new QRadioButton(settings_.DirectionJaKo, MenuPanel);
    WaeiRadio->setObjectName(u"WaeiRadio"_s);
    directionGroup_ = new QButtonGroup(this);
    directionGroup_->addButton(EiwaRadio);
    directionGroup_->addButton(WaeiRadio);
    (settings_.EiwaFlg ? EiwaRadio : WaeiRadio)->setChecked(true);
    // Only a change by the user switches the direction; checking the button already checked does nothing.
    connect(EiwaRadio, &QRadioButton::toggled, this, [this](bool on) {
        // A switch emits toggled on both buttons, false for the one leaving; acting only on true
        // gives one call per change.
        if (on)
            books_->SetDisplayDirection(true);
    });
    connect(WaeiRadio, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            books_->SetDisplayDirection(false);
    });

    ChangeFolderButton = new QPushButton(u"変更"_s, MenuPanel);
    ChangeFolderButton->setObjectName(u"ChangeFolderButton"_s);
    ChangeFolderButton->setToolTip(u"カレントのフォルダを任意のフォルダに切替えられます"_s);
    connect(ChangeFolderButton, &QPushButton::clicked, this, &TWordBookPane::ChangeFolderButtonClick);

    ListView2 = new TReportView(MenuPanel);
    ListView2->setObjectName(u"ListView2"_s);
    ListView2->setModel(&menu_->menuModel());
    ListView2->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView2->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView2->setShowGrid(false);
    ListView2->setWordWrap(false);
    ListView2->setSortingEnabled(false);
    ListView2->verticalHeader()->hide();
    ListView2->verticalHeader()->setMinimumSectionSize(1);
    ListView2->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ListView2->verticalHeader()->setDefaultSectionSize(MenuRowHeight);
    QHeaderView *header = ListView2->horizontalHeader();
    header->setSectionsClickable(true);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The four columns add up to 345 pixels, just inside the 350 the list gets when the panel is
    // open (382 − 32).
    const int widths[] = {100, 100, 90, 55};
    for (int c = 0; c < 4; ++c)
        ListView2->setColumnWidth(c, widths[c]);
    // A dark list with white text in all three colour groups.
    QPalette pal = ListView2->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, MenuBackground);
        pal.setColor(group, QPalette::Window, MenuBackground);
        pal.setColor(group, QPalette::Text, Qt::white);
    }
    // As in the word list, the selection keeps its colour without focus.
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        pal.setColor(QPalette::Inactive, role, pal.color(QPalette::Active, role));
    ListView2->setPalette(pal);
    connect(header, &QHeaderView::sectionClicked, this, [this](int column) { menu_->MenuColumnClicked(column); });
    // A click below the last row gives an invalid index and is ignored.
    connect(ListView2, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            menu_->MenuRowClicked(index.row());
    });
    // Filtered so Return or Enter on a selected row acts as a click; see eventFilter.
    ListView2->installEventFilter(this);
    ListView2->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *separator = new QAction(ListView2);
    separator->setSeparator(true);
    ListView2->addActions({commands_.action(Command::ChWBProp), commands_.action(Command::DeleteWB), separator,
                           commands_.action(Command::CloseWB)});
    // Places the children once for the initial size; each later Resize of the panel repeats it.
    layoutMenuPanel();
}

void TWordBookPane::layoutMenuPanel() {
    // The left strip of 32 pixels (slide button and check box) stays visible when the panel is closed; the rest
    // keeps its places and is cut off by the panel's edge while it slides.
    const int h = MenuPanel->height();
    DoorButton->setGeometry(2, 2, 28, 26);
    AutoDoorCheck->setGeometry(8, 32, 20, 18);
    BookLabel->setGeometry(36, 4, 66, 20);
    MenuLabel->setGeometry(36, 26, 66, 20);
    NewWBButton->setGeometry(104, 10, 80, 30);
    DicButton->setGeometry(186, 10, 50, 30);
    EiwaRadio->setGeometry(240, 2, 62, 22);
    WaeiRadio->setGeometry(240, 26, 62, 22);
    ChangeFolderButton->setGeometry(306, 10, 56, 30);
    // The list fills the rest: at width 382 and height h it gets 350 × (h − 52), at 32 its width
    // is 0; qMax keeps both sizes from going negative while the panel is smaller than its header.
    ListView2->setGeometry(ClosedPanelWidth, MenuHeaderHeight, qMax(0, MenuPanel->width() - ClosedPanelWidth),
                           qMax(0, h - MenuHeaderHeight));
}

bool TWordBookPane::eventFilter(QObject *watched, QEvent *event) {
    // The event is not consumed: it falls through, so the panel still handles its resize.
    if (watched == MenuPanel && event->type() == QEvent::Resize)
        layoutMenuPanel();
    if (watched == ListView2 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The key is swallowed so the table does not handle it too; without a selected row it goes
        // on to the table.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && selectedMenuRow() >= 0) {
            menu_->MenuRowClicked(selectedMenuRow());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TWordBookPane::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // Reapplies panelWidth_ so the panel keeps its width and only the word list follows the pane's
    // size.
    applyPanelWidth();
}

void TWordBookPane::applyPanelWidth() {
    // Nothing to size before the splitter exists.
    if (!Splitter2)
        return;
    // The handle is subtracted so the two sizes fill exactly what the splitter can give: 1000
    // pixels with a 5-pixel handle leave 995, split 613 and 382.
    const int total = qMax(0, Splitter2->width() - Splitter2->handleWidth());
    Splitter2->setSizes({qMax(0, total - panelWidth_), panelWidth_});
}

void TWordBookPane::setMenuPanelWidth(int width) {
    panelWidth_ = width;
    applyPanelWidth();
}

void TWordBookPane::NumberColumnResized(int column, int, int newWidth) {
    // Only the number column is bounded; the others resize freely.
    if (column != WordListModel::NumberColumn)
        return;
    const int bounded =
        qBound(OpenBookController::MinNumberColumnWidth, newWidth, OpenBookController::MaxNumberColumnWidth);
    // resizeSection emits sectionResized again with the bounded width, which passes this check and
    // ends the round.
    if (bounded != newWidth)
        ListView1->horizontalHeader()->resizeSection(column, bounded);
}

// --- Sliding panel ---------------------------------------------------------------------------------------------

void TWordBookPane::createDoorAnimation() {
    DoorAnimation = new QVariantAnimation(this);
    DoorAnimation->setObjectName(u"DoorAnimation"_s);
    connect(DoorAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        // Only a running slide moves the panel; values reported while the animation is stopped are
        // ignored.
        if (DoorAnimation->state() != QAbstractAnimation::Stopped)
            setMenuPanelWidth(value.toInt());
    });
    // At the end, slideFinished snaps to the exact width and flips doorOpen_.
    connect(DoorAnimation, &QAbstractAnimation::finished, this, &TWordBookPane::slideFinished);
}

void TWordBookPane::slideMenuPanel() {
    // A click during a slide is ignored, not queued.
    if (DoorAnimation->state() != QAbstractAnimation::Stopped)
        return;
    // doorOpen_ still tells where the panel starts; it flips only in slideFinished.
    const int target = doorOpen_ ? ClosedPanelWidth : OpenPanelWidth;
    // The buttons rest and the list leaves out its notes while the panel moves, so that the slide stays smooth.
    setMenuButtonsEnabled(false);
    state_.MenuSliding = true;
    // Starts from the present width, which after a user's drag may be neither of the two fixed
    // widths.
    DoorAnimation->setStartValue(panelWidth_);
    DoorAnimation->setEndValue(target);
    // Keeps the pace at 30 pixels per 20 milliseconds: a full slide of 350 pixels takes 350 × 20 /
    // 30 = 233 ms after integer division; qMax keeps the duration at least 1 ms when the width
    // already equals the target.
    DoorAnimation->setDuration(qMax(1, qAbs(target - panelWidth_) * SlideStepMilliseconds / SlidePixelsPerStep));
    DoorAnimation->start();
}

void TWordBookPane::slideFinished() {
    doorOpen_ = !doorOpen_;
    // Snaps to the exact width, whatever the last animated value was, and stores it in
    // panelWidth_.
    setMenuPanelWidth(doorOpen_ ? OpenPanelWidth : ClosedPanelWidth);
    // The header labels show only while the panel is open.
    BookLabel->setVisible(doorOpen_);
    MenuLabel->setVisible(doorOpen_);
    DoorButton->setText(doorOpen_ ? u"→"_s : u"←"_s);
    setMenuButtonsEnabled(true);
    state_.MenuSliding = false;
    // Comes after MenuSliding is cleared, so the repaint draws the full list again.
    repaintWordList();
}

void TWordBookPane::setMenuButtonsEnabled(bool enabled) {
    // Remembered so the NewWB change handler can reapply it.
    menuButtonsEnabled_ = enabled;
    // The button needs both the panel to be at rest and its command to be enabled.
    NewWBButton->setEnabled(enabled && commands_.action(Command::NewWB)->isEnabled());
    DicButton->setEnabled(enabled);
    ChangeFolderButton->setEnabled(enabled);
}

// --- Start and end ---------------------------------------------------------------------------------------------

void TWordBookPane::BuildBookMenu() {
    // Sets the width directly, without a slide; doorOpen_ and the labels are not touched.
    setMenuPanelWidth(OpenPanelWidth);
    // setChecked does not emit clicked, so AutoDoorFlg is not written back.
    AutoDoorCheck->setChecked(settings_.AutoDoorFlg);
    menu_->RebuildBookMenu();
}

void TWordBookPane::ApplyFinalSettings() {
    books_->ApplyColumnWidths();
    ListView1->verticalHeader()->setDefaultSectionSize(settings_.LVLineHeight);
    {
        // Signals blocked so setting the radio from EiwaFlg does not call SetDisplayDirection; the
        // direction is applied once by ApplyDisplayDirection below.
        const QSignalBlocker a(EiwaRadio);
        const QSignalBlocker b(WaeiRadio);
        (settings_.EiwaFlg ? EiwaRadio : WaeiRadio)->setChecked(true);
    }
    books_->ApplyDisplayDirection(false);
    // The button is set silently, so its command is run here by hand.
    if (settings_.DicFlg) {
        setDicButtonDown(true);
        menu_->DicButtonToggled(true);
    }
}

void TWordBookPane::StoreColumnWidths() {
    books_->StoreColumnWidths();
}

void TWordBookPane::ApplyListSettings() {
    ListView1->verticalHeader()->setDefaultSectionSize(settings_.LVLineHeight);
    repaintWordList();
}

void TWordBookPane::PressDicButton() {
    // Already down: nothing happens, so the command does not run twice.
    if (DicButton->isChecked())
        return;
    setDicButtonDown(true);
    menu_->DicButtonToggled(true);
}

void TWordBookPane::setDicButtonDown(bool down) {
    // Any signal from the change is blocked; a caller that wants the command runs DicButtonToggled
    // itself.
    const QSignalBlocker blocker(DicButton);
    DicButton->setChecked(down);
}

void TWordBookPane::ShutDown() {
    // Widths are stored before the list is emptied, while the columns still have their live sizes.
    StoreColumnWidths();
    books_->ClearWordList();
}

void TWordBookPane::refreshMenuStates() {
    // Reads MediaPlayerFlg only; nothing is written.
    commands_.action(Command::MediaPlayer1)->setChecked(settings_.MediaPlayerFlg);
}

// --- Folder menu -----------------------------------------------------------------------------------------------

QMenu *TWordBookPane::buildFolderMenu(QWidget *parent) {
    // Built on each call, so the entries follow the controller's current folder list.
    auto *menu = new QMenu(parent);
    menu->setObjectName(u"FolderMenu"_s);
    for (const QString &folder : menu_->FolderMenuEntries()) {
        QString caption = folder;
        // A single & would be hidden as a mnemonic marker; doubled it shows as written, "A&B"
        // becoming "A&&B".
        caption.replace(u'&', u"&&"_s); // no keyboard accelerators
        QAction *item = menu->addAction(caption);
        item->setData(folder);
        // The lambda captures the raw folder, not the escaped caption.
        connect(item, &QAction::triggered, this, [this, folder] { menu_->FolderMenuChosen(folder); });
    }
    menu->addSeparator();
    QAction *browse = menu->addAction(u"参照"_s);
    browse->setObjectName(u"BrowseFolder"_s);
    connect(browse, &QAction::triggered, this, [this] { menu_->BrowseBookFolder(); });
    QAction *edit = menu->addAction(u"このメニューを編集する （最大10フォルダ）"_s);
    edit->setObjectName(u"EditFolderList"_s);
    connect(edit, &QAction::triggered, this, [this] { menu_->EditFolderList(); });
    return menu;
}

void TWordBookPane::ChangeFolderButtonClick() {
    QMenu *menu = buildFolderMenu(this);
    // Deleted once closed, so the menus built by repeated clicks do not pile up.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // popup does not block; the menu opens just below the button, 5 pixels in from its left edge.
    menu->popup(ChangeFolderButton->mapToGlobal(QPoint(5, ChangeFolderButton->height())));
}

// --- Word actions ----------------------------------------------------------------------------------------------

void TWordBookPane::JumpWordExecute() {
    if (!books_->isBookOpen())
        return;
    // exec blocks until the modal dialog closes; the dialog works on the controller directly.
    TJumpFrm dialog(platform_, settings_, *books_, this);
    dialog.exec();
}

void TWordBookPane::MoveWordExecute() {
    const int row = selectedWordRow();
    if (!books_->isBookOpen() || row < 0)
        return;
    // The dialog gets the word's number, counted from 1: row 0 is word 1.
    TMoveFrm dialog(platform_, settings_, *books_, row + 1, this);
    dialog.exec();
}

void TWordBookPane::DeleteWordExecute() {
    const int row = selectedWordRow();
    if (!books_->isBookOpen() || row < 0)
        return;
    // The selected row indexes both the list and book().words.
    TDelWordFrm dialog(platform_, settings_, *books_, row + 1, books_->book().words.at(row), this);
    dialog.exec();
}

void TWordBookPane::ChColorExecute() {
    const int row = selectedWordRow();
    if (!books_->isBookOpen() || row < 0)
        return;
    // The dialog starts from the word's present text colour.
    TColorFrm dialog(platform_, settings_, *books_, books_->book().words.at(row).textColor, this);
    dialog.exec();
}

void TWordBookPane::CloseWBExecute() {
    // Closing goes through the menu controller; with no open book the command does nothing.
    if (books_->isBookOpen())
        menu_->CloseWordBook();
}

// --- The views -------------------------------------------------------------------------------------------------

void TWordBookPane::setWordListOpen(bool open) {
    ListView1->setEnabled(open);
    // Disabled plus the button-face base is how a list without a book looks.
    ListView1->setPalette(open ? openPalette_ : closedPalette_);
}

int TWordBookPane::selectedWordRow() const {
    const QModelIndexList rows = ListView1->selectionModel()->selectedRows();
    // Single selection, so the first selected row is the only one; -1 when none is selected.
    return rows.isEmpty() ? -1 : rows.first().row();
}

void TWordBookPane::selectWordRow(int row) {
    QItemSelectionModel *selection = ListView1->selectionModel();
    // Any row out of range, -1 included, clears both the selection and the current index.
    if (row < 0 || row >= books_->wordModel().rowCount()) {
        selection->clearSelection();
        // NoUpdate clears only the current index; the selection was cleared just before.
        selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    const QModelIndex index = books_->wordModel().index(row, 0);
    // Selects the whole row and makes it current in one step.
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // showRow lays out first, so a freshly filled model still scrolls to the row.
    ListView1->showRow(row);
}

void TWordBookPane::focusWordList() {
    ListView1->setFocus();
}

void TWordBookPane::scrollToLastWord() {
    ListView1->showLastRow();
}

void TWordBookPane::repaintWordList() {
    // Only the viewport repaints; no model data is reread.
    ListView1->viewport()->update();
}

int TWordBookPane::wordColumnWidth(int column) const {
    return ListView1->columnWidth(column);
}

void TWordBookPane::setWordColumnWidth(int column, int width) {
    ListView1->setColumnWidth(column, width);
}

int TWordBookPane::selectedMenuRow() const {
    const QModelIndexList rows = ListView2->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void TWordBookPane::selectMenuRow(int row) {
    QItemSelectionModel *selection = ListView2->selectionModel();
    // Unlike the word list, the current index is kept when the selection is cleared.
    if (row < 0 || row >= menu_->menuModel().rowCount()) {
        selection->clearSelection();
        return;
    }
    const QModelIndex index = menu_->menuModel().index(row, 0);
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ListView2->showRow(row);
}

void TWordBookPane::setWordActionStates(const WordActionStates &states) {
    // Each of the nine commands takes its state from its word action in kWordCommands.
    for (const auto &[which, command] : kWordCommands)
        commands_.setState(command, states.enabled(which));
}

} // namespace varnix
