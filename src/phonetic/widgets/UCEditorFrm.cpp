/*
 * Builds the candidate editor window and its on-screen trigger keyboard, and forwards each button,
 * key and slot edit to editor_. editor_ in turn drives the window through setters such as setKeys,
 * setSlotText, setButtons and setStatus. The left half holds the symbol database list and its
 * read-only properties. The right half, 470 pixels wide, holds the tool bar, the candidate slots
 * with the keyboard, and the pairing and mode page. run shows the window modally and returns
 * whether a restart was asked for. Closing asks editor_.DB2Exit first, unless closeEditor forces
 * it.
 */
#include "phonetic/widgets/UCEditorFrm.h"

#include "core/DataFolders.h"
#include "core/Settings.h"
#include "phonetic/widgets/UNewCeFrm.h"
#include "platform/QtConversions.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace varnix {

namespace {

// Labels get a fixed 16-pixel-high box at the given position, 260 wide unless told otherwise.
QLabel *placedLabel(const QString &text, QWidget *parent, int left, int top, int width = 260) {
    QLabel *l = PlainLabel(text, parent);
    l->setGeometry(left, top, width, 16);
    return l;
}

} // namespace

// --- The trigger keyboard -----------------------------------------------------------------------------------------

TTriggerKeyboard::TTriggerKeyboard(QWidget *parent) : QWidget(parent) {
    placedLabel(u"■トリガー指定："_s, this, 8, 10);
    for (int i = 0; i < KeyboardKeyCount; ++i) {
        // A zero entry in the key order gives a blank caption.
        const char16_t c = KeyboardKeyOrder()[size_t(i)];
        auto *key = new QPushButton(this);
        key->setObjectName(u"Key%1"_s.arg(i));
        QString caption = c ? QString(QChar(c)) : QString();
        key->setAccessibleName(caption);
        // "&" becomes "&&" so the button shows one ampersand; the accessible name, set before the
        // doubling, keeps the single character.
        caption.replace(u"&"_s, u"&&"_s); // the ampersand is shown, not an accelerator mark
        key->setText(caption);
        key->setAutoDefault(false);
        key->setFocusPolicy(Qt::TabFocus);
        // The signal carries the key's index, not its character.
        connect(key, &QPushButton::clicked, this, [this, i] { Q_EMIT keyClicked(i); });
        Keys[size_t(i)] = key;
    }
    // Applies the default looks_ so every key gets its enabled state, font and colour; setLooks
    // also lays the keys out.
    setLooks(looks_);
}

void TTriggerKeyboard::setLooks(const TriggerKeyLooks &looks) {
    looks_ = looks;
    for (int i = 0; i < KeyboardKeyCount; ++i) {
        const TriggerKeyLook &look = looks[size_t(i)];
        QPushButton *key = Keys[size_t(i)];
        key->setEnabled(look.enabled);
        QFont f = font();
        f.setBold(look.bold);
        key->setFont(f);
        // Selected wins over bold: a key that is both is red, bold alone is blue, otherwise black.
        const QColor color = look.selected ? QColor(0xFF, 0x00, 0x00)
                             : look.bold   ? QColor(0x00, 0x00, 0xFF)
                                           : QColor(Qt::black);
        QPalette p = key->palette();
        // Setting both colour groups keeps the colour when the window loses focus.
        p.setColor(QPalette::Active, QPalette::ButtonText, color);
        p.setColor(QPalette::Inactive, QPalette::ButtonText, color);
        key->setPalette(p);
    }
    layOut();
}

void TTriggerKeyboard::setKeyLayout(TriggerKeyLayout layout) {
    layout_ = layout;
    layOut();
}

void TTriggerKeyboard::layOut() {
    // One rectangle per key for the current size and layout; a key is shown only if its rectangle
    // is non-empty and its look is visible.
    const auto rects = LayOutTriggerKeys(width(), height(), layout_);
    for (int i = 0; i < KeyboardKeyCount; ++i) {
        QPushButton *key = Keys[size_t(i)];
        const QRect &r = rects[size_t(i)];
        key->setGeometry(r);
        key->setVisible(!r.isEmpty() && looks_[size_t(i)].visible);
    }
}

void TTriggerKeyboard::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // The key rectangles depend on the widget's size, so each resize lays them out again.
    layOut();
}

// --- The editor ---------------------------------------------------------------------------------------------------

TCEditorFrm::TCEditorFrm(Platform &platform, const Settings &settings, const DataFolders &folders, QWidget *parent)
    : TToolDialog(platform, settings, u"候補エディタ[*]"_s, parent), folders_(folders),
      editor_(platform, settings, folders, *this) {
    setObjectName(u"CEditorFrm"_s);
    // Editor_ was built with a reference to this window before any widget existed.
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setMinimumSize(800, 640);
    resize(800, 640);
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto *halves = new QHBoxLayout;
    halves->setSpacing(4);
    halves->addWidget(buildLeft(), 1);
    halves->addWidget(buildRight(), 0);
    root->addLayout(halves, 1);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(u"StatusBar1"_s);
    // Three panels; only the third stretches, the first two keep minimum widths of 200 and 220.
    for (int i = 0; i < 3; ++i) {
        StatusPanels[size_t(i)] = new QLabel(StatusBar1);
        StatusBar1->addWidget(StatusPanels[size_t(i)], i == 2 ? 1 : 0);
    }
    StatusPanels[0]->setMinimumWidth(200);
    StatusPanels[1]->setMinimumWidth(220);
    root->addWidget(StatusBar1);

    // "Jump" goes to the row of the slot that had the focus before the button was pressed.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        // Focus moving to Jump or out of the application is ignored, so lastSlot_ keeps the slot
        // focused just before the click; focus landing anywhere else resets it to -1.
        if (!now || now == Button2)
            return;
        lastSlot_ = -1;
        for (int k = 0; k < CandidateSlotCount; ++k)
            if (now == NoEdits[size_t(k)])
                lastSlot_ = k;
    });
    // Called only after every widget and status panel exists, so whatever editor_ sets through
    // this window's setters finds them in place.
    editor_.Start();
    PageControl1->setCurrentIndex(0);
    PageControl2->setCurrentIndex(0);
}

bool TCEditorFrm::run(Platform &platform, const Settings &settings, const DataFolders &folders, QWidget *parent) {
    // The notice appears before the window is even built.
    if (settings.SysTblFlg)
        platform.showMessage(MessageKind::Information, CandidateEditorSystemTableNotice());
    TCEditorFrm form(platform, settings, folders, parent);
    form.exec();
    // Read after exec() returns, once the dialog has closed.
    return form.restartRequested();
}

QWidget *TCEditorFrm::buildLeft() {
    auto *left = new QWidget(this);
    auto *column = new QVBoxLayout(left);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *bar = new QWidget(left);
    bar->setFixedHeight(66);
    DB2Exit = MakeToolButton(bar, u"DB2Exit"_s, u"閉る"_s, ToolPicture::Close, 6);
    DB2Open = MakeToolButton(bar, u"DB2Open"_s, u"開く"_s, ToolPicture::Open, 54);
    placedLabel(u"【最初にすること】"_s, bar, 108, 6);
    placedLabel(u"1. 緑の「開く」から候補ﾌｧｲﾙ選択"_s, bar, 108, 24);
    placedLabel(u"（記号DBも自動で呼ばれます）"_s, bar, 108, 42);
    column->addWidget(bar);

    PageControl1 = new QTabWidget(left);
    PageControl1->setObjectName(u"PageControl1"_s);
    // The list shows editor_'s model with rows 30 pixels high.
    ListView1 = new TSymbolList(editor_.model(), 30, PageControl1);
    ListView1->setObjectName(u"ListView1"_s);
    ListView1->setAccessibleName(u"記号DB"_s);
    PageControl1->addTab(ListView1, u"記号DB"_s);
    auto *props = new QWidget(PageControl1);
    auto *grid = new QGridLayout(props);
    grid->setContentsMargins(16, 16, 16, 16);
    // Read-only grey fields with white text: these properties can only be changed in the symbol
    // database itself.
    auto greyField = [props](const QString &name, const QString &accessible) {
        auto *field = new QLineEdit(props);
        field->setObjectName(name);
        field->setAccessibleName(accessible);
        field->setReadOnly(true);
        QPalette p = field->palette();
        p.setColor(QPalette::Base, QColor(0x80, 0x80, 0x80));
        p.setColor(QPalette::Text, Qt::white);
        field->setPalette(p);
        return field;
    };
    Edit1 = greyField(u"Edit1"_s, u"使用文字"_s);
    Edit2 = greyField(u"Edit2"_s, u"フォント"_s);
    grid->addWidget(PlainLabel(u"・使用文字："_s, props), 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(PlainLabel(u"・フォント："_s, props), 1, 0);
    grid->addWidget(Edit2, 1, 1);
    grid->addWidget(PlainLabel(u"※変更は記号データベースでのみ可能です。"_s, props), 2, 0, 1, 2);
    grid->setRowStretch(3, 1);
    PageControl1->addTab(props, u"プロパティ1"_s);
    column->addWidget(PageControl1, 1);

    // close() goes through done(), so mayClose is still asked.
    connect(DB2Exit, &QToolButton::clicked, this, &QDialog::close);
    connect(DB2Open, &QToolButton::clicked, this, [this] { editor_.DB2Open(); });
    return left;
}

QWidget *TCEditorFrm::buildRight() {
    auto *right = new QWidget(this);
    right->setFixedWidth(470);
    auto *column = new QVBoxLayout(right);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *bar = new QWidget(right);
    bar->setFixedHeight(66);
    CEClose = MakeToolButton(bar, u"CEClose"_s, u"閉る"_s, ToolPicture::Close, 6);
    CEOpen = MakeToolButton(bar, u"CEOpen"_s, u"開く"_s, ToolPicture::Open, 54);
    CEOverWrite = MakeToolButton(bar, u"CEOverWrite"_s, u"上書"_s, ToolPicture::OverWrite, 102);
    CESave = MakeToolButton(bar, u"CESave"_s, u"保存"_s, ToolPicture::Save, 150);
    CENew = MakeToolButton(bar, u"CENew"_s, u"新規"_s, ToolPicture::New, 198);
    placedLabel(u"【候補指定方法】"_s, bar, 254, 6, 210);
    placedLabel(u"1. トリガーボタン押す"_s, bar, 254, 24, 210);
    placedLabel(u"2. 記号DBのNoで候補指定"_s, bar, 254, 42, 210);
    column->addWidget(bar);

    PageControl2 = new QTabWidget(right);
    PageControl2->setObjectName(u"PageControl2"_s);
    PageControl2->addTab(buildSlotsPage(), u"候補エディタ"_s);
    PageControl2->addTab(buildPropertyPage(), u"プロパティ2"_s);
    column->addWidget(PageControl2, 1);

    connect(CEClose, &QToolButton::clicked, this, [this] { editor_.CEClose(); });
    connect(CEOpen, &QToolButton::clicked, this, [this] { editor_.CEOpen(); });
    connect(CEOverWrite, &QToolButton::clicked, this, [this] { editor_.CEOverWrite(); });
    connect(CESave, &QToolButton::clicked, this, [this] { editor_.CESave(); });
    connect(CENew, &QToolButton::clicked, this, [this] { editor_.CENew(); });
    return right;
}

QWidget *TCEditorFrm::buildSlotsPage() {
    auto *page = new QWidget(this);
    auto *column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *upper = new QWidget(page);
    upper->setFixedHeight(205);
    placedLabel(u"■候補指定："_s, upper, 8, 10);
    // One digits-only validator is shared by all slot fields; an empty field also passes.
    const auto *digits = new QRegularExpressionValidator(QRegularExpression(u"[0-9]*"_s), upper);
    for (int k = 0; k < CandidateSlotCount; ++k) {
        // Slot k sits 46 pixels right of slot k-1: for k = 2 the image is at x 108, the field at
        // 109 and the number label at 125.
        QLabel *number = placedLabel(QString::number(k + 1), upper, 33 + 46 * k, 40, 20);
        number->setFont(QFont(u"Tahoma"_s));
        auto *image = new TGlyphImage(Qt::white, Qt::black, 1, Qt::black, upper);
        image->setObjectName(u"Image%1"_s.arg(k + 1));
        image->setAccessibleName(u"候補%1の記号"_s.arg(k + 1));
        image->setGeometry(16 + 46 * k, 60, 42, 42);
        Images[size_t(k)] = image;
        auto *field = new QLineEdit(upper);
        field->setObjectName(u"NoEdit%1"_s.arg(k + 1));
        field->setAccessibleName(u"候補%1のNo"_s.arg(k + 1));
        field->setGeometry(17 + 46 * k, 114, 40, 24);
        field->setAlignment(Qt::AlignRight);
        field->setValidator(digits);
        // The input method is off so digits go straight into the field.
        platform_.setInputMethodMode(field, ImeMode::Disabled);
        // Each edit goes to SlotChanged; setSlotText blocks this signal so editor_'s own writes do
        // not echo back.
        connect(field, &QLineEdit::textChanged, this, [this, k](const QString &t) { editor_.SlotChanged(k, t); });
        NoEdits[size_t(k)] = field;
    }
    Button2 = new QPushButton(u"Jump"_s, upper);
    Button2->setObjectName(u"Button2"_s);
    Button2->setGeometry(17, 160, 60, 28);
    Button2->setToolTip(u"カーソルのあるNoの、記号DBの行に飛びます"_s);
    Button2->setAutoDefault(false);
    Button1 = new QPushButton(u"登録"_s, upper);
    Button1->setObjectName(u"Button1"_s);
    // Centres the 110-wide button in the 470-wide right half: (470 - 110) / 2 = 180.
    const int registerLeft = (470 - 110) / 2;
    Button1->setGeometry(registerLeft, 170, 110, 28);
    Button1->setAutoDefault(false);
    placedLabel(u"候補を変更した場合"_s, upper, registerLeft, 152, 160);
    placedLabel(u"←トリガー毎に押します"_s, upper, registerLeft + 116, 176, 150);
    column->addWidget(upper);

    Keyboard1 = new TTriggerKeyboard(page);
    Keyboard1->setObjectName(u"Keyboard1"_s);
    column->addWidget(Keyboard1, 1);

    connect(Button1, &QPushButton::clicked, this, [this] { editor_.Register(); });
    connect(Button2, &QPushButton::clicked, this, [this] { editor_.Jump(); });
    connect(Keyboard1, &TTriggerKeyboard::keyClicked, this, [this](int key) { editor_.KeyClicked(key); });
    return page;
}

QWidget *TCEditorFrm::buildPropertyPage() {
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->addWidget(PlainLabel(u"※プロパティを変更した場合、下のボタンを押して下さい。"_s, page), 0, 0, 1, 3);
    Edit3 = new QLineEdit(page);
    Edit3->setObjectName(u"Edit3"_s);
    Edit3->setAccessibleName(u"対になる記号DBファイル"_s);
    platform_.setInputMethodMode(Edit3, ImeMode::Disabled);
    Button3 = new QPushButton(u"参照"_s, page);
    Button3->setObjectName(u"Button3"_s);
    Button3->setAutoDefault(false);
    ComboBox1 = new QComboBox(page);
    ComboBox1->setObjectName(u"ComboBox1"_s);
    ComboBox1->setAccessibleName(u"トリガーキーのモード"_s);
    // Each caption comes from the entry's mode text through the mode, so combo index k is entry k
    // as used by setModeEntry and Reload.
    for (int entry = 0; entry < 3; ++entry)
        ComboBox1->addItem(TriggerModeCaption(TriggerModeFromText(ModeTextOfEntry(entry))));
    Button4 = new QPushButton(u"保存後再読み込み"_s, page);
    Button4->setObjectName(u"Button4"_s);
    Button4->setAutoDefault(false);
    grid->addWidget(PlainLabel(u"・対になる記号DBファイル："_s, page), 1, 0, 1, 3);
    grid->addWidget(Edit3, 2, 0, 1, 2);
    grid->addWidget(Button3, 2, 2);
    grid->addWidget(PlainLabel(u"・トリガーキーのモード指定："_s, page), 3, 0, 1, 3);
    grid->addWidget(ComboBox1, 4, 0, 1, 2);
    grid->addWidget(Button4, 5, 0);
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(1, 1);

    connect(Button3, &QPushButton::clicked, this, [this] {
        const QString name = editor_.ChoosePairing();
        // An empty name leaves the field as it was.
        if (!name.isEmpty())
            Edit3->setText(name);
    });
    // Reload gets the pairing and mode as shown on the page, including edits not yet saved.
    connect(Button4, &QPushButton::clicked, this, [this] { editor_.Reload(Edit3->text(), ComboBox1->currentIndex()); });
    return page;
}

bool TCEditorFrm::mayClose() {
    // Every way of closing asks first about changes not written yet.
    return editor_.DB2Exit();
}

void TCEditorFrm::setKeys(const TriggerKeyLooks &keys) {
    Keyboard1->setLooks(keys);
}

void TCEditorFrm::setKeyLayout(TriggerKeyLayout layout) {
    Keyboard1->setKeyLayout(layout);
}

void TCEditorFrm::setSlotText(int slot, const QString &text) {
    // Blocks textChanged so this write does not call SlotChanged again.
    const QSignalBlocker blocker(NoEdits[size_t(slot)]);
    NoEdits[size_t(slot)]->setText(text);
}

void TCEditorFrm::setSlotsEnabled(bool enabled) {
    for (QLineEdit *field : NoEdits)
        field->setEnabled(enabled);
}

void TCEditorFrm::showSlotGlyph(int slot, const QString &glyph, const FontSpec &font) {
    // slot must lie in 0 to CandidateSlotCount - 1, as for the other slot setters.
    Images[size_t(slot)]->setGlyph(glyph, ToQFont(font));
}

int TCEditorFrm::focusedSlot() const {
    for (int k = 0; k < CandidateSlotCount; ++k)
        if (NoEdits[size_t(k)]->hasFocus())
            return k;
    // When no slot field has focus, e.g. because Jump was just clicked, falls back to the slot
    // focused last, or -1.
    return lastSlot_;
}

void TCEditorFrm::setButtons(const CandidateEditorButtons &b) {
    // Only these seven buttons follow b; DB2Exit, DB2Open, CEOpen and Button3 keep their state.
    CEClose->setEnabled(b.CEClose);
    CEOverWrite->setEnabled(b.CEOverWrite);
    CESave->setEnabled(b.CESave);
    CENew->setEnabled(b.CENew);
    Button2->setEnabled(b.Jump);
    Button1->setEnabled(b.Register);
    Button4->setEnabled(b.Reload);
}

void TCEditorFrm::setPairing(const QString &databaseName) {
    Edit3->setText(databaseName);
}

void TCEditorFrm::setModeEntry(int entry) {
    ComboBox1->setCurrentIndex(entry);
}

void TCEditorFrm::setStatus(int panel, const QString &text) {
    StatusPanels[size_t(panel)]->setText(text);
}

void TCEditorFrm::showDatabaseProperties(const QString &script, const QString &font) {
    Edit1->setText(script);
    Edit2->setText(font);
}

void TCEditorFrm::setModified(bool modified) {
    // Shows or hides the asterisk that the "[*]" in the caption stands for.
    setWindowModified(modified);
}

void TCEditorFrm::focusDatabaseRow(int symbolIndex) {
    // The list's tab is made current first, so it is visible before it takes focus and scrolls to
    // the row.
    PageControl1->setCurrentWidget(ListView1);
    ListView1->setFocus(Qt::OtherFocusReason);
    ListView1->selectSymbol(symbolIndex);
}

void TCEditorFrm::runNewFileDialog() {
    TNewCeFrm dialog(platform_, settings_, folders_, this);
    // The new file is opened only when the dialog was accepted and the user asked to open it.
    if (dialog.exec() == QDialog::Accepted && dialog.openRequested())
        editor_.OpenNewFile(dialog.createdName());
}

void TCEditorFrm::closeEditor() {
    // Closes without asking mayClose.
    closeForRestart();
}

} // namespace varnix
