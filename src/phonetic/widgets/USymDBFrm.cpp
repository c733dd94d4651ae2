/*
 * Builds the symbol-database editor window: an eight-button tool bar with operating hints, a panel
 * for editing one row, a tab widget holding the symbol list and a property page, and a two-panel
 * status bar. The form owns a SymbolDbEditor, built with a reference to the form itself. User
 * edits flow from the widgets into editor_ methods, and editor_ calls back through the setters
 * below to update the view. Those setters block the affected widgets' signals, so that filling a
 * field does not come back to the editor as a fresh edit. Closing the window asks editor_.DBExit
 * first, through mayClose.
 */
#include "phonetic/widgets/USymDBFrm.h"

#include "core/DataFolders.h"
#include "core/Settings.h"
#include "phonetic/widgets/UNewDBFrm.h"
#include "platform/QtConversions.h"
#include "ui/QtULib.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace varnix {

TSymDBFrm::TSymDBFrm(Platform &platform, const Settings &settings, const DataFolders &folders, QWidget *parent)
    : TToolDialog(platform, settings, u"記号データベース[*]"_s, parent), folders_(folders),
      editor_(platform, settings, folders, *this) {
    setObjectName(u"SymDBFrm"_s);
    // Unlike a plain dialog, this window gets a maximize button; its minimum size is also its
    // starting size.
    setWindowFlag(Qt::WindowMaximizeButtonHint, true);
    setMinimumSize(700, 640);
    resize(700, 640);

    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    auto *bar = new QWidget(this);
    bar->setFixedHeight(66);
    buildToolBar(bar);
    root->addWidget(bar);
    root->addWidget(buildPanel());

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(u"PageControl1"_s);
    ListView1 = new TSymbolList(editor_.model(), 28, PageControl1);
    ListView1->setObjectName(u"ListView1"_s);
    ListView1->setAccessibleName(u"記号DB"_s);
    PageControl1->addTab(ListView1, u"記号DB"_s);
    PageControl1->addTab(buildPropertyPage(), u"プロパティ"_s);
    root->addWidget(PageControl1, 1);

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(u"StatusBar1"_s);
    StatusBar1->setSizeGripEnabled(true);
    StatusPanel1 = new QLabel(StatusBar1);
    StatusPanel1->setMinimumWidth(220);
    StatusPanel2 = new QLabel(StatusBar1);
    StatusBar1->addWidget(StatusPanel1);
    StatusBar1->addWidget(StatusPanel2, 1);
    root->addWidget(StatusBar1);

    // A row chosen in the list is forwarded to the editor by its row number.
    connect(ListView1, &TSymbolList::symbolChosen, this, [this](int row) { editor_.RowClicked(row); });
    // Reset is called only after every widget that the setters below touch has been made.
    editor_.Reset();
    PageControl1->setCurrentIndex(0);
}

bool TSymDBFrm::run(Platform &platform, const Settings &settings, const DataFolders &folders, QWidget *parent) {
    // The system-table notice is shown before the editor window opens.
    if (settings.SysTblFlg)
        platform.showMessage(MessageKind::Information, SymbolDbSystemTableNotice());
    TSymDBFrm form(platform, settings, folders, parent);
    form.exec();
    // The result is read after the modal loop ends; closeEditor below is the path that calls
    // closeForRestart.
    return form.restartRequested();
}

void TSymDBFrm::buildToolBar(QWidget *bar) {
    // Each entry gives the member that receives the button, its object name, caption and picture,
    // and the editor method it runs. A null method means the button closes the window.
    struct Command {
        QToolButton *TSymDBFrm::*member;
        const char16_t *name;
        const char16_t *caption;
        ToolPicture picture;
        void (SymbolDbEditor::*run)();
    };
    const Command commands[] = {
        {&TSymDBFrm::DBExit, u"DBExit", u"閉る", ToolPicture::Close, nullptr},
        {&TSymDBFrm::DBOpen, u"DBOpen", u"開く", ToolPicture::Open, &SymbolDbEditor::DBOpen},
        {&TSymDBFrm::DBOverWrite, u"DBOverWrite", u"上書", ToolPicture::OverWrite, &SymbolDbEditor::DBOverWrite},
        {&TSymDBFrm::DBSave, u"DBSave", u"保存", ToolPicture::Save, &SymbolDbEditor::DBSave},
        {&TSymDBFrm::DBNew, u"DBNew", u"新規", ToolPicture::New, &SymbolDbEditor::DBNew},
        {&TSymDBFrm::DBDelete, u"DBDelete", u"削除", ToolPicture::Delete, &SymbolDbEditor::DBDelete},
        {&TSymDBFrm::DBInsert, u"DBInsert", u"挿入", ToolPicture::Insert, &SymbolDbEditor::DBInsert},
        {&TSymDBFrm::DBAdd, u"DBAdd", u"追加", ToolPicture::Add, &SymbolDbEditor::DBAdd},
    };
    // The x position is 48 × i plus 6 for the first five buttons and plus 16 after that. For
    // example, 新規 (i = 4) sits at 198 and 削除 (i = 5) at 256, which leaves a wider gap before the
    // three row commands.
    for (int i = 0; i < 8; ++i) {
        const Command &c = commands[i];
        QToolButton *button = MakeToolButton(bar, QString::fromUtf16(c.name), QString::fromUtf16(c.caption), c.picture,
                                             48 * i + (i < 5 ? 6 : 16));
        // The new button is stored through the pointer to member, so DBExit through DBAdd are set
        // before setButtons can use them.
        this->*c.member = button;
        if (c.run)
            connect(button, &QToolButton::clicked, this, [this, run = c.run] { (editor_.*run)(); });
        else
            connect(button, &QToolButton::clicked, this, &QDialog::close);
    }
    const QString hints[] = {u"【操作】"_s, u"1. 「開く」からファイルを選択。"_s, u"2. グループを指定します。"_s,
                             u"3. 「追加」で行を作り、データ入力"_s};
    for (int i = 0; i < 4; ++i) {
        QLabel *hint = PlainLabel(hints[i], bar);
        // The four hints are placed by hand at x = 420, in 15-pixel rows starting at y = 2, 17, 32
        // and 47.
        hint->setGeometry(420, 2 + 15 * i, 270, 15);
    }
}

QWidget *TSymDBFrm::buildPanel() {
    auto *panel = new QWidget(this);
    auto *halves = new QHBoxLayout(panel);
    halves->setContentsMargins(8, 4, 8, 6);
    halves->setSpacing(16);

    auto *left = new QGridLayout;
    left->setVerticalSpacing(4);
    left->addWidget(PlainLabel(u"[ 個別編集 ]"_s, panel), 0, 0, 1, 2);
    Edit1 = new QLineEdit(panel);
    Edit1->setObjectName(u"Edit1"_s);
    Edit1->setAccessibleName(u"No"_s);
    // The No field only displays the row number; it is read-only and never takes focus.
    Edit1->setReadOnly(true);
    Edit1->setFocusPolicy(Qt::NoFocus);
    Edit1->setAlignment(Qt::AlignRight);
    Edit1->setFixedWidth(60);
    Edit1->setFont(QFont(u"Tahoma"_s));
    QPalette grey = Edit1->palette();
    grey.setColor(QPalette::Base, QColor(0x80, 0x80, 0x80));
    grey.setColor(QPalette::Text, Qt::white);
    Edit1->setPalette(grey);
    auto *noRow = new QHBoxLayout;
    noRow->addStretch(1);
    noRow->addWidget(PlainLabel(u"No"_s, panel));
    noRow->addWidget(Edit1);
    left->addLayout(noRow, 0, 2);

    Image1 = new TGlyphImage(QColor(0x00, 0xFF, 0xFF), QColor(0x00, 0x00, 0x80), 1, Qt::black, panel);
    Image1->setObjectName(u"Image1"_s);
    Image1->setAccessibleName(u"グリフ"_s);
    Image1->setFixedSize(SymbolDbEditor::PreviewSize, SymbolDbEditor::PreviewSize);
    Edit2 = new QLineEdit(panel);
    Edit2->setObjectName(u"Edit2"_s);
    Edit2->setAccessibleName(u"Unicode"_s);
    // The Unicode field accepts at most four characters, and input-method composition is turned
    // off for it below.
    Edit2->setMaxLength(4);
    Edit2->setFixedWidth(70);
    Edit2->setFont(QFont(u"Tahoma"_s));
    platform_.setInputMethodMode(Edit2, ImeMode::Disabled);
    auto *codeRow = new QHBoxLayout;
    codeRow->addWidget(Image1);
    codeRow->addWidget(Edit2);
    codeRow->addStretch(1);
    left->addWidget(PlainLabel(u"■Unicode"_s, panel), 1, 0);
    left->addLayout(codeRow, 1, 1, 1, 2);

    Edit3 = new QLineEdit(panel);
    Edit3->setObjectName(u"Edit3"_s);
    Edit3->setAccessibleName(u"英語名"_s);
    Edit3->setFont(QFont(u"Tahoma"_s));
    platform_.setInputMethodMode(Edit3, ImeMode::Disabled);
    left->addWidget(PlainLabel(u"■英語名"_s, panel), 2, 0);
    left->addWidget(Edit3, 2, 1, 1, 2);
    Edit4 = new QLineEdit(panel);
    Edit4->setObjectName(u"Edit4"_s);
    Edit4->setAccessibleName(u"日本語名"_s);
    left->addWidget(PlainLabel(u"■日本語名"_s, panel), 3, 0);
    left->addWidget(Edit4, 3, 1, 1, 2);
    left->setColumnStretch(1, 1);
    left->setColumnStretch(2, 1);

    auto *right = new QGridLayout;
    right->setVerticalSpacing(4);
    ComboBox1 = new QComboBox(panel);
    ComboBox1->setObjectName(u"ComboBox1"_s);
    ComboBox1->setAccessibleName(u"グループ"_s);
    ComboBox1->setMaxVisibleItems(16);
    ComboBox2 = new QComboBox(panel);
    ComboBox2->setObjectName(u"ComboBox2"_s);
    ComboBox2->setAccessibleName(u"補助"_s);
    ComboBox2->addItems(SymbolKindTexts());
    Edit5 = new QLineEdit(panel);
    Edit5->setObjectName(u"Edit5"_s);
    Edit5->setAccessibleName(u"備考"_s);
    right->addWidget(PlainLabel(u"■グループ"_s, panel), 1, 0);
    right->addWidget(ComboBox1, 1, 1);
    right->addWidget(PlainLabel(u"■補　助"_s, panel), 2, 0);
    right->addWidget(ComboBox2, 2, 1);
    right->addWidget(PlainLabel(u"■備　考"_s, panel), 3, 0);
    right->addWidget(Edit5, 3, 1);
    right->setColumnStretch(1, 1);
    // Row 0 of the right grid is given the No field's height, so the right-hand rows line up with
    // the left-hand rows below the title.
    right->setRowMinimumHeight(0, Edit1->sizeHint().height());

    halves->addLayout(left, 1);
    halves->addLayout(right, 1); // the right half is always half the width

    // textChanged also fires on setText, which is why showPanel blocks these fields while it fills
    // them.
    connect(Edit2, &QLineEdit::textChanged, this, [this](const QString &t) { editor_.CodeChanged(t); });
    connect(Edit3, &QLineEdit::textChanged, this, [this](const QString &t) { editor_.EnglishChanged(t); });
    connect(Edit4, &QLineEdit::textChanged, this, [this](const QString &t) { editor_.JapaneseChanged(t); });
    connect(Edit5, &QLineEdit::textChanged, this, [this](const QString &t) { editor_.NoteChanged(t); });
    // activated fires only on the user's choice, so the setCurrentIndex calls in the setters never
    // reach GroupChosen or KindChosen.
    connect(ComboBox1, &QComboBox::activated, this, [this](int entry) { editor_.GroupChosen(entry); });
    connect(ComboBox2, &QComboBox::activated, this, [this](int entry) { editor_.KindChosen(entry); });
    return panel;
}

QWidget *TSymDBFrm::buildPropertyPage() {
    auto *page = new QWidget(this);
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->addWidget(PlainLabel(u"※記号DBのユニコード（グリフ）の文字属性です。"_s, page), 0, 0, 1, 2);
    ComboBox3 = new QComboBox(page);
    ComboBox3->setObjectName(u"ComboBox3"_s);
    ComboBox3->setAccessibleName(u"使用文字"_s);
    ComboBox3->addItems(SymbolDbEditorScripts());
    // Both property selectors start with nothing selected until showProperties sets them.
    ComboBox3->setCurrentIndex(-1);
    ComboBox4 = new QComboBox(page);
    ComboBox4->setObjectName(u"ComboBox4"_s);
    ComboBox4->setAccessibleName(u"フォント"_s);
    ComboBox4->setMaxVisibleItems(20);
    FillFontList(ComboBox4, 0, 0, platform_);
    ComboBox4->setCurrentIndex(-1);
    grid->addWidget(PlainLabel(u"・使用文字："_s, page), 1, 0);
    grid->addWidget(ComboBox3, 1, 1);
    grid->addWidget(PlainLabel(u"・フォント："_s, page), 2, 0);
    grid->addWidget(ComboBox4, 2, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnMinimumWidth(1, 260);
    grid->setRowStretch(3, 1);
    grid->setColumnStretch(2, 1);
    // textActivated passes the chosen text, not its index, to the editor.
    connect(ComboBox3, &QComboBox::textActivated, this, [this](const QString &s) { editor_.ScriptChosen(s); });
    connect(ComboBox4, &QComboBox::textActivated, this, [this](const QString &f) { editor_.FontChosen(f); });
    return page;
}

bool TSymDBFrm::mayClose() {
    // Every way of closing asks first about changes not written yet.
    return editor_.DBExit();
}

void TSymDBFrm::setButtons(const SymbolDbButtons &b) {
    DBExit->setEnabled(b.DBExit);
    DBOpen->setEnabled(b.DBOpen);
    DBOverWrite->setEnabled(b.DBOverWrite);
    DBSave->setEnabled(b.DBSave);
    DBNew->setEnabled(b.DBNew);
    DBDelete->setEnabled(b.DBDelete);
    DBInsert->setEnabled(b.DBInsert);
    DBAdd->setEnabled(b.DBAdd);
}

// The base colour comes from the form's palette: its Base when the field is enabled, its Button
// colour when disabled. It is written for the active, inactive and disabled groups alike, so a
// disabled field shows the button face whatever the window's focus state.
void TSymDBFrm::setFieldLook(QLineEdit *field, bool enabled) {
    field->setEnabled(enabled);
    QPalette p = field->palette();
    const QColor face = palette().color(QPalette::Active, enabled ? QPalette::Base : QPalette::Button);
    p.setColor(QPalette::Active, QPalette::Base, face);
    p.setColor(QPalette::Inactive, QPalette::Base, face);
    p.setColor(QPalette::Disabled, QPalette::Base, face);
    field->setPalette(p);
}

void TSymDBFrm::setRowFieldsEnabled(bool enabled) {
    // Only the four editable row fields change; the No field keeps its own grey look.
    for (QLineEdit *field : {Edit2, Edit3, Edit4, Edit5})
        setFieldLook(field, enabled);
}

void TSymDBFrm::showPanel(const SymbolPanel &panel) {
    // Blocking all six widgets keeps the editor's change handlers from running while a row is
    // shown.
    const QSignalBlocker b1(Edit2), b2(Edit3), b3(Edit4), b4(Edit5), b5(ComboBox1), b6(ComboBox2);
    Edit1->setText(panel.no);
    Edit2->setText(panel.code);
    Edit3->setText(panel.englishName);
    Edit4->setText(panel.japaneseName);
    Edit5->setText(panel.note);
    ComboBox1->setCurrentIndex(panel.groupEntry);
    ComboBox2->setCurrentIndex(panel.kindEntry);
}

void TSymDBFrm::setGroupNames(const QStringList &names) {
    const QSignalBlocker blocker(ComboBox1);
    // The group list is rebuilt from scratch and left with no selection, with signals blocked
    // throughout.
    ComboBox1->clear();
    ComboBox1->addItems(names);
    ComboBox1->setCurrentIndex(-1);
}

void TSymDBFrm::setGroupSelector(int entry, bool enabled) {
    const QSignalBlocker blocker(ComboBox1);
    ComboBox1->setCurrentIndex(entry);
    ComboBox1->setEnabled(enabled);
}

void TSymDBFrm::setKindSelector(int entry, bool enabled) {
    const QSignalBlocker blocker(ComboBox2);
    ComboBox2->setCurrentIndex(entry);
    ComboBox2->setEnabled(enabled);
}

void TSymDBFrm::showGlyph(const QString &glyph, const FontSpec &font) {
    Image1->setGlyph(glyph, ToQFont(font));
}

void TSymDBFrm::selectListRow(int symbolIndex) {
    ListView1->selectSymbol(symbolIndex);
}

void TSymDBFrm::focusCodeField() {
    Edit2->setFocus(Qt::OtherFocusReason);
}

void TSymDBFrm::setStatus(int panel, const QString &text) {
    (panel == 0 ? StatusPanel1 : StatusPanel2)->setText(text);
}

void TSymDBFrm::showProperties(const QString &script, const QString &font) {
    const QSignalBlocker b1(ComboBox3), b2(ComboBox4);
    // A script or font the lists do not hold leaves its selector empty.
    if (!SelectComboItem(ComboBox3, script))
        ComboBox3->setCurrentIndex(-1);
    if (!SelectFontItem(ComboBox4, font))
        ComboBox4->setCurrentIndex(-1);
}

void TSymDBFrm::setModified(bool modified) {
    setWindowModified(modified);
}

void TSymDBFrm::runNewDatabaseDialog() {
    TNewDBFrm dialog(platform_, settings_, folders_, this);
    // The new database is opened only if the dialog was accepted and it asked for the file to be
    // opened; createdName supplies its name.
    if (dialog.exec() == QDialog::Accepted && dialog.openRequested())
        editor_.OpenNewDatabase(dialog.createdName());
}

void TSymDBFrm::closeEditor() {
    closeForRestart();
}

} // namespace varnix
