/*
 * The search window and the delegate that paints its result list. TSearchFrm builds the widgets
 * and implements WordSearchView. A WordSearchController made in the constructor holds the logic:
 * button, combo and list signals are forwarded to it, and it drives the window back through the
 * view methods for search text, item index, detail panel and status. The search box's keys pass
 * through this window's event filter. Enter searches, and while the box is Hangul the two-set
 * keyboard or the Sorel palette also gets the keys. The window deletes itself when closed.
 */
#include "wordbook/widgets/USearchFrm.h"

#include "core/Settings.h"
#include "hangul/widgets/HanFrm.h"
#include "hangul/widgets/SorelField.h"
#include "hangul/widgets/TwoSetKeyboard.h"
#include "phonetic/PhoneticEngine.h"
#include "phonetic/widgets/PhoneticFields.h"
#include "platform/Platform.h"
#include "platform/QtConversions.h"
#include "ui/FontTable.h"
#include "wordbook/widgets/ListCellPaint.h"
#include "wordbook/widgets/UModalDialog.h"
#include "wordbook/widgets/UWordBookPane.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace varnix {

namespace {
// Captions of the controls. kResultsPage is both the tab's title and the list's accessible name,
// and the last two are the accessible names of the combo box and the search box.
const QString kSearch = u"検索"_s;
const QString kClear = u"ｸﾘｱ"_s;
const QString kCurrent = u"ｶﾚﾝﾄ"_s;
const QString kDictionary = u"辞書"_s;
const QString kResultsPage = u"検索結果"_s;
const QString kInput = u"この単語を入力する"_s;
const QString kEdit = u"この単語を編集する"_s;
const QString kSorel = u"Sorel"_s;
const QString kClose = u"閉じる"_s;
const QString kSelectorName = u"項目指定ボックス"_s;
const QString kSearchBoxName = u"検索する文字"_s;

// Pixel sizes. The header's height is fixed.
constexpr int HeaderHeight = 56;
// Panel2's height while the detail panel is collapsed. detailExpanded compares Panel2's maximum
// height with DetailHeight, so any height below that counts as collapsed.
constexpr int CollapsedDetail = 1;
// Vertical step between detail rows. Row i starts at y = 8 + 41·i, so rows are at 8, 49, 90, 131
// and 172.
constexpr int DetailPitch = 41;

} // namespace

// --- Result cells ----------------------------------------------------------------------------------------------

SearchResultDelegate::SearchResultDelegate(const Settings &settings, QObject *parent)
    : QStyledItemDelegate(parent), settings_(settings) {}

// Builds the look of one cell: whether it is drawn, its colours, font, charset, margin and
// alignment. Columns are the model's column constants, and the font choices come from the
// settings.
SearchResultDelegate::CellLook SearchResultDelegate::cellLook(const QStyleOptionViewItem &option,
                                                              const QModelIndex &index) const {
    const Settings &s = settings_;
    const auto *model = qobject_cast<const SearchResultModel *>(index.model());
    const int column = index.column();
    CellLook look;
    // Only the five visible columns are drawn, and of the "- なし -" row only its first.
    if (column >= SearchResultModel::VisibleColumnCount ||
        (model && model->showsNothingFound() && column != SearchResultModel::ForeignColumn)) {
        look.drawn = false;
        return look;
    }
    const QPalette &pal = option.palette;
    // Only the phonetic column gets CandBg as its base colour; the others get the palette's active
    // Base colour. The selected state goes along to SetCellColors.
    SetCellColors(look, pal, option.state & QStyle::State_Selected,
                  column == SearchResultModel::PhoneticColumn ? ToQColor(s.CandBg)
                                                              : pal.color(QPalette::Active, QPalette::Base));
    if (column == SearchResultModel::ForeignColumn) {
        look.fontName = s.UsrMainFont;
        look.fontSize = s.TnMainFontSize;
        look.charset = s.HangulCharset;
        look.margin = 4;
    } else if (column == SearchResultModel::PhoneticColumn) {
        look.fontName = s.UsrSubFont;
        look.fontSize = s.TnSubFontSize;
        // The phonetic column's charset is 0, while the Hangul and Japanese columns take theirs
        // from the settings and JapaneseFieldCharset.
        look.charset = 0;
    } else {
        look.fontName = JapaneseFieldFont;
        look.fontSize = s.TnJpFontSize;
        look.charset = JapaneseFieldCharset;
    }
    // Only the number column is centred.
    look.centred = column == SearchResultModel::NumberColumn;
    return look;
}

void SearchResultDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const {
    // The text comes from the model's DisplayRole. The look from cellLook decides how
    // PaintListCell draws it, or whether it draws it at all.
    PaintListCell(painter, option.rect, cellLook(option, index), index.data(Qt::DisplayRole).toString());
}

// --- The window --------------------------------------------------------------------------------------------------

TSearchFrm::TSearchFrm(const WordWindowServices &services, QWidget *mainWindow)
    : QWidget(mainWindow ? mainWindow->window() : nullptr, Qt::Window | Qt::WindowStaysOnTopHint), services_(services) {
    setObjectName(u"SearchFrm"_s);
    // Closing deletes the object, so closeEvent is the last place to hand state to the controller.
    setAttribute(Qt::WA_DeleteOnClose);
    QFont windowFont(JapaneseFieldFont);
    windowFont.setPixelSize(WindowFontPixels);
    setFont(windowFont);
    // The controller must exist before the widgets are built. buildResultPage sets its result
    // model on the list, and the signal lambdas call it. The window itself is passed as its view.
    controller_ = std::make_unique<WordSearchController>(services.settings, services.platform, services.folders,
                                                         services.places.SearchBounds, services.areas, services.editor,
                                                         services.searchHost, *this);
    setWindowTitle(WordSearchController::caption());

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(4, 0, 4, 4);
    column->setSpacing(2);
    // The builders create Panel1 and PageControl1, which are added to the column afterwards.
    // buildBottomBar appends its row to the same column through layout(), so it must run after the
    // column exists.
    buildHeader();
    buildResultPage();
    column->addWidget(Panel1);
    column->addWidget(PageControl1, 1);
    buildBottomBar();

    // The controller gets the main window's frame, or an empty QRect without a main window, and
    // returns the window's start position and size.
    const QRect place = controller_->initialGeometry(mainWindow ? mainWindow->window()->frameGeometry() : QRect());
    resize(place.size());
    move(place.topLeft());
}

TSearchFrm::~TSearchFrm() {
    // Releases the palette host in the destructor body, before any member or child widget is
    // destroyed.
    paletteHost_.reset();
}

void TSearchFrm::buildHeader() {
    Panel1 = new QWidget(this);
    Panel1->setObjectName(u"Panel1"_s);
    Panel1->setFixedHeight(HeaderHeight);
    auto *row = new QHBoxLayout(Panel1);
    row->setContentsMargins(0, 4, 0, 4);
    ComboBox1 = new QComboBox(Panel1);
    ComboBox1->setObjectName(u"ComboBox1"_s);
    ComboBox1->setAccessibleName(kSelectorName);
    ComboBox1->addItems(WordSearchController::itemEntries());
    // activated is emitted only for the user's choice; showItemIndex sets the index from the
    // controller without going through here.
    connect(ComboBox1, &QComboBox::activated, this, [this](int index) { controller_->ItemIndexChanged(index); });
    Edit1 = new QLineEdit(Panel1);
    Edit1->setObjectName(u"Edit1"_s);
    Edit1->setAccessibleName(kSearchBoxName);
    // The box is trigger-key target 4 while it searches the phonetic symbols; the binding's filter comes first
    // and this window's (Enter, palette keys) after it, so Enter is seen here before anything else.
    phoneticBinding_ = new PhoneticFieldBinding(services_.phonetic, SearchBoxTarget, Edit1);
    // The binding starts inactive; setSearchBoxStyle turns it on whenever the controller reports
    // that the search box takes trigger keys.
    phoneticBinding_->setActive(false);
    Edit1->installEventFilter(this);
    // Wraps the search box for the palette; SorelBtnClick hands it to the palette host.
    paletteField_ = std::make_unique<WidgetPaletteField>(Edit1);
    SearchBtn = MakeDialogButton(kSearch, u"SearchBtn"_s, Panel1);
    connect(SearchBtn, &QPushButton::clicked, this, [this] { controller_->SearchBtnClick(); });
    ClearBtn = MakeDialogButton(kClear, u"ClearBtn"_s, Panel1);
    connect(ClearBtn, &QPushButton::clicked, this, [this] { controller_->ClearBtnClick(); });
    auto *radios = new QVBoxLayout;
    radios->setSpacing(0);
    RadioButton1 = new QRadioButton(kCurrent, Panel1);
    RadioButton1->setObjectName(u"RadioButton1"_s);
    RadioButton2 = new QRadioButton(kDictionary, Panel1);
    RadioButton2->setObjectName(u"RadioButton2"_s);
    QFont small = font();
    small.setPixelSize(14);
    RadioButton1->setFont(small);
    RadioButton2->setFont(small);
    connect(RadioButton1, &QRadioButton::clicked, this, [this] { controller_->DictionaryClicked(false); });
    connect(RadioButton2, &QRadioButton::clicked, this, [this] { controller_->DictionaryClicked(true); });
    radios->addWidget(RadioButton1);
    radios->addWidget(RadioButton2);
    // The combo box and the buttons keep fixed widths, and the search box, added with stretch 1,
    // takes the remaining width.
    ComboBox1->setFixedWidth(120);
    SearchBtn->setFixedWidth(70);
    ClearBtn->setFixedWidth(60);
    row->addWidget(ComboBox1);
    row->addWidget(Edit1, 1, Qt::AlignVCenter);
    row->addWidget(SearchBtn);
    row->addWidget(ClearBtn);
    row->addLayout(radios);
}

void TSearchFrm::buildResultPage() {
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(u"PageControl1"_s);
    auto *page = new QWidget(PageControl1);
    page->setObjectName(u"TabSheet1"_s);
    PageControl1->addTab(page, kResultsPage);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(2, 2, 2, 2);
    column->setSpacing(2);

    ListView1 = new TReportView(page);
    ListView1->setObjectName(u"ListView1"_s);
    ListView1->setAccessibleName(kResultsPage);
    ListView1->setModel(&controller_->resultModel());
    // Parented to the list, so it is deleted with it.
    delegate_ = new SearchResultDelegate(services_.settings, ListView1);
    ListView1->setItemDelegate(delegate_);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setShowGrid(true);
    ListView1->setWordWrap(false);
    ListView1->verticalHeader()->hide();
    ListView1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ListView1->verticalHeader()->setDefaultSectionSize(SearchResultModel::RowHeight);
    QHeaderView *header = ListView1->horizontalHeader();
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    header->setMinimumSectionSize(0);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Every model column gets its default width. Columns from VisibleColumnCount on stay in the
    // model but are hidden.
    for (int c = 0; c < SearchResultModel::ColumnCount; ++c) {
        ListView1->setColumnWidth(c, SearchResultModel::defaultWidth(c));
        ListView1->setColumnHidden(c, c >= SearchResultModel::VisibleColumnCount);
    }
    connect(header, &QHeaderView::sectionResized, this, [this](int c, int, int width) {
        // Only the number column is held between MinNumberWidth and MaxNumberWidth. A drag below
        // the minimum is set back to it. The resize this triggers re-enters with an in-range
        // width, so it stops there.
        const int bounded = qBound(SearchResultModel::MinNumberWidth, width, SearchResultModel::MaxNumberWidth);
        if (c == SearchResultModel::NumberColumn && bounded != width)
            ListView1->horizontalHeader()->resizeSection(c, bounded);
    });
    // The selection stays visible while the search box has the focus.
    QPalette pal = ListView1->palette();
    // The inactive highlight colours are copied from the active ones.
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        pal.setColor(QPalette::Inactive, role, pal.color(QPalette::Active, role));
    ListView1->setPalette(pal);
    // A mouse click and a keyboard selection both go to ResultClicked.
    connect(ListView1, &QAbstractItemView::clicked, this, [this] { controller_->ResultClicked(); });
    connect(ListView1, &TReportView::keyboardSelected, this, [this] { controller_->ResultClicked(); });
    column->addWidget(ListView1, 1);

    StatusLabel = new QLabel(page);
    StatusLabel->setObjectName(u"StatusLabel"_s);
    QFont statusFont = font();
    statusFont.setPixelSize(14);
    StatusLabel->setFont(statusFont);
    column->addWidget(StatusLabel);

    Panel2 = new QWidget(page);
    Panel2->setObjectName(u"Panel2"_s);
    // The detail panel starts collapsed.
    Panel2->setFixedHeight(CollapsedDetail);
    const Settings &s = services_.settings;
    // Five labels: one for each of the four line edits and one for the memo. Their texts come from
    // the controller and the settings.
    for (int i = 0; i < 5; ++i) {
        auto *label = new QLabel(WordSearchController::detailLabel(i, s), Panel2);
        label->setFont(BoldFont(font()));
        // Panel2 has no layout, so the labels and boxes are placed by fixed geometry.
        label->setGeometry(4, 8 + DetailPitch * i, 132, 30);
        DetailLabels[size_t(i)] = label;
    }
    for (int i = 0; i < 4; ++i) {
        auto *box = new QLineEdit(Panel2);
        box->setObjectName(u"DetailEdit%1"_s.arg(i + 1));
        box->setReadOnly(true);
        box->setGeometry(140, 8 + DetailPitch * i, 450, 32);
        DetailEdits[size_t(i)] = box;
    }
    // Box 0 shows the foreign word in the Hangul font and box 1 the phonetic symbols in the
    // phonetic font. Boxes 2 and 3 keep the window font.
    QFont hangulFont(s.UsrMainFont);
    hangulFont.setPointSize(17);
    DetailEdits[0]->setFont(hangulFont);
    QFont phoneticFont(s.UsrSubFont);
    phoneticFont.setPointSize(15);
    DetailEdits[1]->setFont(phoneticFont);
    DetailMemo = new QPlainTextEdit(Panel2);
    DetailMemo->setObjectName(u"DetailMemo"_s);
    DetailMemo->setReadOnly(true);
    DetailMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The memo sits in the fifth row, at y = 8 + 41·4 = 172, and is 25 pixels wider than the line
    // edits.
    DetailMemo->setGeometry(140, 8 + DetailPitch * 4, 475, 88);
    for (int i = 0; i < 5; ++i) {
        QWidget *box = i < 4 ? static_cast<QWidget *>(DetailEdits[size_t(i)]) : DetailMemo;
        // Each label is the buddy of its box. The box's accessible name is the label text without
        // ■ and ：.
        DetailLabels[size_t(i)]->setBuddy(box);
        QString name = DetailLabels[size_t(i)]->text();
        name.remove(u'■').remove(u'：');
        box->setAccessibleName(name);
    }
    // Empty boxes start with the button face colour; showDetail switches them to the window
    // colour.
    setDetailBackground(false);
    column->addWidget(Panel2);
}

void TSearchFrm::buildBottomBar() {
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 2, 0, 0);
    InputBtn = MakeDialogButton(kInput, u"InputBtn"_s, this);
    EditBtn = MakeDialogButton(kEdit, u"EditBtn"_s, this);
    SorelBtn = MakeDialogButton(kSorel, u"SorelBtn"_s, this);
    SorelBtn->setFont(PointFont(u"Times New Roman"_s, 12, true));
    SorelBtn->setAccessibleName(u"Sorel パレット"_s);
    CloseBtn = MakeDialogButton(kClose, u"CloseBtn"_s, this);
    connect(InputBtn, &QPushButton::clicked, this, [this] { controller_->InputBtnClick(); });
    connect(EditBtn, &QPushButton::clicked, this, [this] { controller_->EditBtnClick(); });
    connect(SorelBtn, &QPushButton::clicked, this, &TSearchFrm::SorelBtnClick);
    // The close button goes through closeEvent like any other close.
    connect(CloseBtn, &QPushButton::clicked, this, &QWidget::close);
    row->addWidget(InputBtn);
    row->addWidget(EditBtn);
    row->addStretch();
    row->addWidget(SorelBtn);
    row->addWidget(CloseBtn);
    // layout() is the QVBoxLayout set on this window in the constructor; the cast relies on that.
    static_cast<QVBoxLayout *>(layout())->addLayout(row);
}

void TSearchFrm::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // The controller's Show runs once, at the first non-spontaneous show and after the base class
    // has handled the event.
    if (!shown_ && !event->spontaneous()) {
        shown_ = true;
        controller_->Show();
    }
}

void TSearchFrm::closeEvent(QCloseEvent *event) {
    // The flag keeps this work to the first close event; later ones are only accepted. The palette
    // host is released and its window closed before the controller receives the final frame
    // geometry.
    if (!closed_) {
        closed_ = true;
        paletteHost_.reset();
        ClosePaletteWindow();
        controller_->Closing(frameGeometry());
    }
    event->accept();
}

// --- WordSearchView ----------------------------------------------------------------------------------------------

QString TSearchFrm::searchText() const {
    return Edit1->text();
}

void TSearchFrm::setSearchText(const QString &text) {
    Edit1->setText(text);
}

void TSearchFrm::focusSearchBox() {
    Edit1->setFocus(Qt::OtherFocusReason);
}

void TSearchFrm::showItemIndex(int index) {
    // Signals are blocked while the index is set, so the change made for the controller does not
    // reach connected slots.
    const QSignalBlocker block(ComboBox1);
    ComboBox1->setCurrentIndex(index);
}

void TSearchFrm::setSearchBoxStyle(const FieldStyle &style) {
    ApplyFieldStyle(Edit1, style, font(), services_.settings, services_.platform);
    // The trigger-key binding is switched on or off after each style change, according to the
    // controller's answer.
    phoneticBinding_->setActive(controller_->searchBoxTakesTriggerKeys());
}

void TSearchFrm::setDictionaryChecked(bool dictionary) {
    (dictionary ? RadioButton2 : RadioButton1)->setChecked(true);
}

int TSearchFrm::selectedResultRow() const {
    const QModelIndexList rows = ListView1->selectionModel()->selectedRows();
    // Single selection, so the first selected row is the only one; -1 means nothing is selected.
    return rows.isEmpty() ? -1 : rows.first().row();
}

void TSearchFrm::setResultButtonsEnabled(bool enabled) {
    InputBtn->setEnabled(enabled);
    EditBtn->setEnabled(enabled);
}

bool TSearchFrm::detailExpanded() const {
    // The maximum height is the one set by setFixedHeight in setDetailExpanded.
    return Panel2->maximumHeight() >= WordSearchController::DetailHeight;
}

void TSearchFrm::setDetailExpanded(bool expanded) {
    const bool was = detailExpanded();
    const int before = height();
    // The state and the window height are read before the panel changes height.
    Panel2->setFixedHeight(expanded ? WordSearchController::DetailHeight : CollapsedDetail);
    // The layout's new minimum first, so that a shorter window is not held at the old one.
    layout()->activate();
    // The window grows or shrinks by DetailGrowth only on a real change. For example, a collapsed
    // window 500 pixels high becomes 500 + DetailGrowth when expanded, and repeating the same
    // state only reapplies the panel's height.
    if (was != expanded)
        resize(width(), before + (expanded ? 1 : -1) * WordSearchController::DetailGrowth);
}

void TSearchFrm::setDetailBackground(bool shown) {
    const QColor face = palette().color(QPalette::Button);
    // The window colour is the application palette's Base for a QPlainTextEdit, and the face
    // colour is this window's Button colour.
    const QColor window = QApplication::palette(DetailMemo).color(QPalette::Base);
    for (int i = 0; i < 5; ++i) {
        QWidget *box = i < 4 ? static_cast<QWidget *>(DetailEdits[size_t(i)]) : DetailMemo;
        QColor color = shown ? window : face;
        // While a word is shown, the phonetic box uses CandBg, the same as the result list's
        // phonetic column.
        if (shown && i == 1)
            color = ToQColor(services_.settings.CandBg);
        QPalette pal = box->palette();
        // All three colour groups are set, so the colour holds when the box is unfocused or
        // disabled.
        for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            pal.setColor(group, QPalette::Base, color);
        box->setPalette(pal);
    }
}

void TSearchFrm::showDetail(const SearchDetail &detail) {
    DetailEdits[0]->setText(detail.foreignWord);
    DetailEdits[1]->setText(detail.phoneticSymbols);
    DetailEdits[2]->setText(detail.phoneticKana);
    DetailEdits[3]->setText(detail.japanese);
    QString note = detail.note;
    // The note's CRLF line ends become LF, on a copy of the text.
    DetailMemo->setPlainText(note.replace(u"\r\n"_s, u"\n"_s));
    for (QLineEdit *box : DetailEdits)
        box->home(false);
    setDetailBackground(true);
}

void TSearchFrm::clearDetail() {
    for (QLineEdit *box : DetailEdits)
        box->clear();
    DetailMemo->clear();
    setDetailBackground(false);
}

void TSearchFrm::setStatusText(const QString &text) {
    StatusLabel->setText(text);
}

void TSearchFrm::closeWindow() {
    close();
}

// --- Palette and keys --------------------------------------------------------------------------------------------

void TSearchFrm::SorelBtnClick() {
    // The palette host is made at the first click and kept until the window closes or is
    // destroyed.
    if (!paletteHost_)
        paletteHost_.emplace(services_.sorel, SearchHost, paletteField_.get());
    OpenPaletteWindow(services_.sorel, services_.settings, services_.platform, this);
}

bool TSearchFrm::Edit1KeyDown(QKeyEvent *event) {
    // Return and keypad Enter both search, and the key is consumed.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        controller_->SearchBtnClick();
        return true;
    }
    // While the search box does not hold Hangul, every other key goes on to the line edit
    // unchanged.
    if (!controller_->searchBoxIsHangul())
        return false;
    const Settings &s = services_.settings;
    // The two-set keyboard sees the key with the Caps Lock state, but the key is not consumed
    // here, so the line edit still receives it.
    if (s.InputMode == InputMode::TwoSet && services_.keyboard)
        services_.keyboard->hostKeyDown(event->key(), services_.platform.isKeyToggled(vk::CapsLock));
    // Sorel palette keys run only while this window's palette host exists and the palette window
    // is open. Their result decides whether the key is consumed.
    if (s.InputMode == InputMode::Sorel && paletteHost_ && FindPaletteWindow())
        return RunPaletteKeys(services_.sorel, nullptr, *event, Edit1);
    return false;
}

bool TSearchFrm::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Edit1) {
        switch (event->type()) {
        // Focus entering the search box is reported to the controller; the event is not consumed.
        case QEvent::FocusIn: controller_->SearchBoxEntered(); break;
        case QEvent::KeyPress:
            if (Edit1KeyDown(static_cast<QKeyEvent *>(event)))
                return true;
            break;
        case QEvent::KeyRelease:
            // Key releases go to the two-set keyboard under the same conditions as key presses,
            // and are never consumed.
            if (controller_->searchBoxIsHangul() && services_.settings.InputMode == InputMode::TwoSet &&
                services_.keyboard)
                services_.keyboard->hostKeyUp(static_cast<QKeyEvent *>(event)->key(),
                                              services_.platform.isKeyToggled(vk::CapsLock));
            break;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace varnix
