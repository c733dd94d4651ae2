#include "wordbook/widgets/UWordBookPane.h"

#include "core/AppContext.h"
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
#include <QTimer>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace varnix {

namespace {
constexpr int MenuHeaderHeight = 52;
constexpr int MenuRowHeight = 21;
const QColor MenuBackground(0x40, 0x40, 0x40);
} // namespace

// --- The two lists ---------------------------------------------------------------------------------------------

void TReportView::showRow(int row) {
    // A model that was just filled is laid out lazily; the scroll range must be known before scrolling.
    executeDelayedItemsLayout();
    scrollTo(model()->index(row, 0));
}

void TReportView::showLastRow() {
    executeDelayedItemsLayout();
    scrollToBottom();
}

void TReportView::keyPressEvent(QKeyEvent *event) {
    const int before = currentIndex().row();
    QTableView::keyPressEvent(event);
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

TWordBookPane::TWordBookPane(AppContext &context, WordBookHost &host, QWidget *parent)
    : QWidget(parent), ctx_(context), host_(host) {
    setObjectName(u"WordBookPane"_s);
    available_.fill(true);
    controller_ = std::make_unique<WordBookController>(context, host, *this);
    createActions();
    createWordList();
    createMenuPanel();

    Splitter2 = new QSplitter(Qt::Horizontal, this);
    Splitter2->setObjectName(u"Splitter2"_s);
    Splitter2->setChildrenCollapsible(false);
    Splitter2->addWidget(ListView1);
    Splitter2->addWidget(MenuPanel);
    Splitter2->setStretchFactor(0, 1);
    Splitter2->setStretchFactor(1, 0);
    connect(Splitter2, &QSplitter::splitterMoved, this, [this] {
        if (!DoorTimer->isActive())
            panelWidth_ = MenuPanel->width();
    });
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Splitter2);

    DoorTimer = new QTimer(this);
    DoorTimer->setObjectName(u"DoorTimer"_s);
    DoorTimer->setInterval(WordBookController::DoorInterval);
    connect(DoorTimer, &QTimer::timeout, this, [this] { controller_->DoorTimerTick(); });

    setWordListOpen(false);
    applyPanelWidth();
}

TWordBookPane::~TWordBookPane() = default;

void TWordBookPane::createActions() {
    static const std::array<std::pair<WordAction, const char16_t *>, WordActionCount> captions = {{
        {WordAction::RegWord, u"単語登録"},
        {WordAction::ModWord, u"単語編集"},
        {WordAction::DeleteWB, u"単語帳の削除"},
        {WordAction::DeleteWord, u"単語削除"},
        {WordAction::MoveWord, u"単語移動"},
        {WordAction::ChWBProp, u"単語帳のプロパティ変更"},
        {WordAction::CloseWB, u"単語帳を閉じる"},
        {WordAction::JumpWord, u"ジャンプ (&J)"},
        {WordAction::ChColor, u"文字色変更"},
    }};
    static const char *const names[] = {"RegWord",  "ModWord", "DeleteWB", "DeleteWord", "MoveWord",
                                        "ChWBProp", "CloseWB", "JumpWord", "ChColor"};
    for (const auto &[which, caption] : captions) {
        auto *a = new QAction(QString::fromUtf16(caption), this);
        a->setObjectName(QString::fromLatin1(names[size_t(which)]));
        a->setEnabled(false);
        actions_[size_t(which)] = a;
    }
    connect(action(WordAction::JumpWord), &QAction::triggered, this, &TWordBookPane::JumpWordExecute);
    connect(action(WordAction::MoveWord), &QAction::triggered, this, &TWordBookPane::MoveWordExecute);
    connect(action(WordAction::DeleteWord), &QAction::triggered, this, &TWordBookPane::DeleteWordExecute);
    connect(action(WordAction::ChColor), &QAction::triggered, this, &TWordBookPane::ChColorExecute);
    connect(action(WordAction::CloseWB), &QAction::triggered, this, &TWordBookPane::CloseWBExecute);

    mediaPlayerAction_ = new QAction(u"音声ファイルをWMPで再生する"_s, this);
    mediaPlayerAction_->setObjectName(u"MediaPlayer"_s);
    mediaPlayerAction_->setCheckable(true);
    mediaPlayerAction_->setChecked(ctx_.settings.MediaPlayerFlg);
    connect(mediaPlayerAction_, &QAction::triggered, this, [this] {
        controller_->ToggleMediaPlayer();
        refreshMenuStates();
    });
}

void TWordBookPane::createWordList() {
    ListView1 = new TReportView(this);
    ListView1->setObjectName(u"ListView1"_s);
    ListView1->setModel(&controller_->wordModel());
    delegate_ = new WordListDelegate(ctx_, ListView1);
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
    ListView1->verticalHeader()->setDefaultSectionSize(ctx_.settings.LVLineHeight);
    QHeaderView *header = ListView1->horizontalHeader();
    header->setSectionsClickable(true);
    header->setSectionsMovable(false);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(0);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ListView1->setColumnHidden(WordListModel::ColorColumn, true);
    connect(header, &QHeaderView::sectionClicked, this, [this](int column) { controller_->WordColumnClicked(column); });
    connect(header, &QHeaderView::sectionResized, this, &TWordBookPane::NumberColumnResized);

    // The selection stays visible while another control has the focus.
    openPalette_ = ListView1->palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        openPalette_.setColor(QPalette::Inactive, role, openPalette_.color(QPalette::Active, role));
    closedPalette_ = openPalette_;
    const QColor face = openPalette_.color(QPalette::Active, QPalette::Button);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        closedPalette_.setColor(group, QPalette::Base, face);

    connect(ListView1, &QAbstractItemView::clicked, this, [this] { controller_->WordListClicked(); });
    connect(ListView1, &TReportView::keyboardSelected, this, [this] { controller_->WordListClicked(); });
    connect(ListView1, &QAbstractItemView::doubleClicked, this, [this] { controller_->WordListDoubleClicked(); });

    ListView1->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *separator = new QAction(ListView1);
    separator->setSeparator(true);
    ListView1->addActions({action(WordAction::ModWord), action(WordAction::MoveWord), action(WordAction::JumpWord),
                           action(WordAction::DeleteWord), separator, action(WordAction::ChColor)});
}

void TWordBookPane::createMenuPanel() {
    MenuPanel = new QWidget(this);
    MenuPanel->setObjectName(u"MenuPanel"_s);
    MenuPanel->setMinimumWidth(0);
    MenuPanel->installEventFilter(this);

    DoorButton = new QToolButton(MenuPanel);
    DoorButton->setObjectName(u"DoorButton"_s);
    DoorButton->setText(u"→"_s);
    DoorButton->setToolTip(u"単語帳メニューを開いたり閉じたりします"_s);
    connect(DoorButton, &QToolButton::clicked, this, [this] { controller_->DoorButtonClick(); });

    AutoDoorCheck = new QCheckBox(MenuPanel);
    AutoDoorCheck->setObjectName(u"AutoDoorCheck"_s);
    AutoDoorCheck->setToolTip(u"チェックを入れた場合、単語帳を選ぶと自動で開閉します。"_s);
    AutoDoorCheck->setChecked(ctx_.settings.AutoDoorFlg);
    connect(AutoDoorCheck, &QCheckBox::clicked, this, [this](bool on) { ctx_.settings.AutoDoorFlg = on; });

    BookLabel = new QLabel(u"■単語帳"_s, MenuPanel);
    MenuLabel = new QLabel(u"メニュー"_s, MenuPanel);

    NewWBButton = new QPushButton(u"新規作成"_s, MenuPanel);
    NewWBButton->setObjectName(u"NewWBButton"_s);
    NewWBButton->setToolTip(u"新しい単語帳を作ります"_s);
    NewWBButton->setEnabled(false);
    connect(NewWBButton, &QPushButton::clicked, this, &TWordBookPane::newBookRequested);

    DicButton = new QPushButton(u"辞書"_s, MenuPanel);
    DicButton->setObjectName(u"DicButton"_s);
    DicButton->setCheckable(true);
    DicButton->setToolTip(u"辞書フォルダと通常フォルダを切替えられます"_s);
    connect(DicButton, &QPushButton::clicked, this, [this](bool down) { controller_->DicButtonToggled(down); });

    EiwaRadio = new QRadioButton(ctx_.settings.DirectionKoJa, MenuPanel);
    EiwaRadio->setObjectName(u"EiwaRadio"_s);
    WaeiRadio = new QRadioButton(ctx_.settings.DirectionJaKo, MenuPanel);
    WaeiRadio->setObjectName(u"WaeiRadio"_s);
    directionGroup_ = new QButtonGroup(this);
    directionGroup_->addButton(EiwaRadio);
    directionGroup_->addButton(WaeiRadio);
    (ctx_.settings.EiwaFlg ? EiwaRadio : WaeiRadio)->setChecked(true);
    // Only a change by the user switches the direction; checking the button already checked does nothing.
    connect(EiwaRadio, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            controller_->SetDisplayDirection(true);
    });
    connect(WaeiRadio, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            controller_->SetDisplayDirection(false);
    });

    ChangeFolderButton = new QPushButton(u"変更"_s, MenuPanel);
    ChangeFolderButton->setObjectName(u"ChangeFolderButton"_s);
    ChangeFolderButton->setToolTip(u"カレントのフォルダを任意のフォルダに切替えられます"_s);
    connect(ChangeFolderButton, &QPushButton::clicked, this, &TWordBookPane::ChangeFolderButtonClick);

    ListView2 = new TReportView(MenuPanel);
    ListView2->setObjectName(u"ListView2"_s);
    ListView2->setModel(&controller_->menuModel());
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
    const int widths[] = {100, 100, 90, 55};
    for (int c = 0; c < 4; ++c)
        ListView2->setColumnWidth(c, widths[c]);
    QPalette pal = ListView2->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(group, QPalette::Base, MenuBackground);
        pal.setColor(group, QPalette::Window, MenuBackground);
        pal.setColor(group, QPalette::Text, Qt::white);
    }
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        pal.setColor(QPalette::Inactive, role, pal.color(QPalette::Active, role));
    ListView2->setPalette(pal);
    connect(header, &QHeaderView::sectionClicked, this, [this](int column) { controller_->MenuColumnClicked(column); });
    connect(ListView2, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            controller_->MenuRowClicked(index.row());
    });
    ListView2->installEventFilter(this);
    ListView2->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *separator = new QAction(ListView2);
    separator->setSeparator(true);
    ListView2->addActions(
        {action(WordAction::ChWBProp), action(WordAction::DeleteWB), separator, action(WordAction::CloseWB)});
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
    ListView2->setGeometry(WordBookController::ClosedPanelWidth, MenuHeaderHeight,
                           qMax(0, MenuPanel->width() - WordBookController::ClosedPanelWidth),
                           qMax(0, h - MenuHeaderHeight));
}

bool TWordBookPane::eventFilter(QObject *watched, QEvent *event) {
    if (watched == MenuPanel && event->type() == QEvent::Resize)
        layoutMenuPanel();
    if (watched == ListView2 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && selectedMenuRow() >= 0) {
            controller_->MenuRowClicked(selectedMenuRow());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TWordBookPane::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    applyPanelWidth();
}

void TWordBookPane::applyPanelWidth() {
    if (!Splitter2)
        return;
    const int total = qMax(0, Splitter2->width() - Splitter2->handleWidth());
    Splitter2->setSizes({qMax(0, total - panelWidth_), panelWidth_});
}

void TWordBookPane::NumberColumnResized(int column, int, int newWidth) {
    if (column != WordListModel::NumberColumn)
        return;
    const int bounded =
        qBound(WordBookController::MinNumberColumnWidth, newWidth, WordBookController::MaxNumberColumnWidth);
    if (bounded != newWidth)
        ListView1->horizontalHeader()->resizeSection(column, bounded);
}

// --- Start and end ---------------------------------------------------------------------------------------------

void TWordBookPane::BuildBookMenu() {
    panelWidth_ = WordBookController::OpenPanelWidth;
    applyPanelWidth();
    AutoDoorCheck->setChecked(ctx_.settings.AutoDoorFlg);
    controller_->RebuildBookMenu();
}

void TWordBookPane::ApplyFinalSettings() {
    controller_->ApplyColumnWidths();
    ListView1->verticalHeader()->setDefaultSectionSize(ctx_.settings.LVLineHeight);
    {
        const QSignalBlocker a(EiwaRadio);
        const QSignalBlocker b(WaeiRadio);
        (ctx_.settings.EiwaFlg ? EiwaRadio : WaeiRadio)->setChecked(true);
    }
    controller_->ApplyDisplayDirection(false);
    if (ctx_.settings.DicFlg) {
        setDicButtonDown(true);
        controller_->DicButtonToggled(true);
    }
}

void TWordBookPane::StoreColumnWidths() {
    controller_->StoreColumnWidths();
}

void TWordBookPane::ApplyListSettings() {
    ListView1->verticalHeader()->setDefaultSectionSize(ctx_.settings.LVLineHeight);
    repaintWordList();
}

void TWordBookPane::PressDicButton() {
    if (DicButton->isChecked())
        return;
    setDicButtonDown(true);
    controller_->DicButtonToggled(true);
}

void TWordBookPane::ShutDown() {
    StoreColumnWidths();
    controller_->ClearWordList();
}

void TWordBookPane::refreshMenuStates() {
    mediaPlayerAction_->setChecked(ctx_.settings.MediaPlayerFlg);
}

void TWordBookPane::setNewBookAvailable(bool available) {
    newBookAvailable_ = available;
    NewWBButton->setEnabled(available && DicButton->isEnabled());
}

void TWordBookPane::setActionAvailable(WordAction which, bool available) {
    available_[size_t(which)] = available;
    setWordActionStates(controller_->actionStates());
}

// --- Folder menu -----------------------------------------------------------------------------------------------

QMenu *TWordBookPane::buildFolderMenu(QWidget *parent) {
    auto *menu = new QMenu(parent);
    menu->setObjectName(u"FolderMenu"_s);
    for (const QString &folder : controller_->FolderMenuEntries()) {
        QString caption = folder;
        caption.replace(u'&', u"&&"_s); // no keyboard accelerators
        QAction *item = menu->addAction(caption);
        item->setData(folder);
        connect(item, &QAction::triggered, this, [this, folder] { controller_->FolderMenuChosen(folder); });
    }
    menu->addSeparator();
    QAction *browse = menu->addAction(u"参照"_s);
    browse->setObjectName(u"BrowseFolder"_s);
    connect(browse, &QAction::triggered, this, [this] { controller_->BrowseBookFolder(); });
    QAction *edit = menu->addAction(u"このメニューを編集する （最大10フォルダ）"_s);
    edit->setObjectName(u"EditFolderList"_s);
    connect(edit, &QAction::triggered, this, [this] { controller_->EditFolderList(); });
    return menu;
}

void TWordBookPane::ChangeFolderButtonClick() {
    QMenu *menu = buildFolderMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(ChangeFolderButton->mapToGlobal(QPoint(5, ChangeFolderButton->height())));
}

// --- Word actions ----------------------------------------------------------------------------------------------

void TWordBookPane::JumpWordExecute() {
    if (!controller_->isBookOpen())
        return;
    TJumpFrm dialog(ctx_, host_, *controller_, this);
    dialog.exec();
}

void TWordBookPane::MoveWordExecute() {
    const int row = selectedWordRow();
    if (!controller_->isBookOpen() || row < 0)
        return;
    TMoveFrm dialog(ctx_, host_, *controller_, row + 1, this);
    dialog.exec();
}

void TWordBookPane::DeleteWordExecute() {
    const int row = selectedWordRow();
    if (!controller_->isBookOpen() || row < 0)
        return;
    TDelWordFrm dialog(ctx_, host_, *controller_, row + 1, ctx_.wordbook.OpenBook.words.at(row), this);
    dialog.exec();
}

void TWordBookPane::ChColorExecute() {
    const int row = selectedWordRow();
    if (!controller_->isBookOpen() || row < 0)
        return;
    TColorFrm dialog(ctx_, host_, *controller_, ctx_.wordbook.OpenBook.words.at(row).textColor, this);
    dialog.exec();
}

void TWordBookPane::CloseWBExecute() {
    if (controller_->isBookOpen())
        controller_->CloseWordBook();
}

// --- WordBookView ----------------------------------------------------------------------------------------------

void TWordBookPane::setWordListOpen(bool open) {
    ListView1->setEnabled(open);
    ListView1->setPalette(open ? openPalette_ : closedPalette_);
}

int TWordBookPane::selectedWordRow() const {
    const QModelIndexList rows = ListView1->selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void TWordBookPane::selectWordRow(int row) {
    QItemSelectionModel *selection = ListView1->selectionModel();
    if (row < 0 || row >= controller_->wordModel().rowCount()) {
        selection->clearSelection();
        selection->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    const QModelIndex index = controller_->wordModel().index(row, 0);
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ListView1->showRow(row);
}

void TWordBookPane::focusWordList() {
    ListView1->setFocus();
}

void TWordBookPane::scrollToLastWord() {
    ListView1->showLastRow();
}

void TWordBookPane::repaintWordList() {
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
    if (row < 0 || row >= controller_->menuModel().rowCount()) {
        selection->clearSelection();
        return;
    }
    const QModelIndex index = controller_->menuModel().index(row, 0);
    selection->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    ListView2->showRow(row);
}

void TWordBookPane::setWordActionStates(const WordActionStates &states) {
    WordActionStates shown = states;
    for (int i = 0; i < WordActionCount; ++i) {
        const WordAction which = WordAction(i);
        shown.set(which, states.enabled(which) && available_[size_t(i)]);
        actions_[size_t(i)]->setEnabled(shown.enabled(which));
    }
    Q_EMIT wordActionsChanged(shown);
}

void TWordBookPane::setMenuPanelWidth(int width) {
    panelWidth_ = width;
    applyPanelWidth();
}

void TWordBookPane::setDoorTimerRunning(bool running) {
    if (running)
        DoorTimer->start();
    else
        DoorTimer->stop();
}

void TWordBookPane::setDoorCaption(const QString &caption) {
    DoorButton->setText(caption);
}

void TWordBookPane::setMenuButtonsEnabled(bool enabled) {
    NewWBButton->setEnabled(enabled && newBookAvailable_);
    DicButton->setEnabled(enabled);
    ChangeFolderButton->setEnabled(enabled);
}

void TWordBookPane::setMenuLabelsVisible(bool visible) {
    BookLabel->setVisible(visible);
    MenuLabel->setVisible(visible);
}

void TWordBookPane::setDicButtonDown(bool down) {
    const QSignalBlocker blocker(DicButton);
    DicButton->setChecked(down);
}

} // namespace varnix
