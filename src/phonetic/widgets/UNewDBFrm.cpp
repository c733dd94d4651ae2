/*
 * Builds the dialog that creates a new symbol database. ComboBox1 offers the scripts from
 * NewDatabaseScripts, ComboBox2 the fonts, and Image1 draws the chosen script's sample character
 * in the chosen font. The fixed groups are listed beside a memo for extra groups, one per line,
 * and the shared name section lists the existing DB*.csv files. Choosing a script stores its
 * sample, selects its font and redraws the sample; choosing a font only redraws. 作る writes the
 * file through CreateSymbolDatabase and passes the outcome to finish.
 */
#include "phonetic/widgets/UNewDBFrm.h"

#include "core/DataFolders.h"
#include "core/TextCodec.h"
#include "core/ULib.h"
#include "phonetic/SymbolDbEditor.h"
#include "ui/QtULib.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace varnix {

namespace {

// Paints a list light grey with black text; here it is applied to the fixed-group list.
void greyList(QListWidget *list) {
    QPalette p = list->palette();
    p.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    p.setColor(QPalette::Text, Qt::black);
    list->setPalette(p);
}

} // namespace

TNewDBFrm::TNewDBFrm(Platform &platform, const Settings &settings, const DataFolders &folders, QWidget *parent)
    : TNewFileDialog(platform, settings, u"記号DBの新規作成"_s, parent), folders_(folders) {
    setObjectName(u"NewDBFrm"_s);
    setFixedSize(600, 580);
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(12, 10, 12, 0);

    // 1. Script and font.
    root->addWidget(PlainLabel(u"１．使用文字とフォントを指定します。"_s, this, true));
    auto *first = new QGridLayout;
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(u"ComboBox1"_s);
    ComboBox1->setAccessibleName(u"使用文字"_s);
    for (const NewDatabaseScript &s : NewDatabaseScripts())
        ComboBox1->addItem(s.script);
    ComboBox2 = new QComboBox(this);
    ComboBox2->setObjectName(u"ComboBox2"_s);
    ComboBox2->setAccessibleName(u"フォント"_s);
    ComboBox2->setMaxVisibleItems(20);
    FillFontList(ComboBox2, 0, 0, platform_);
    Image1 = new TGlyphImage(QColor(0x00, 0xFF, 0xFF), QColor(0x80, 0x80, 0x80), 2, Qt::black, this);
    Image1->setObjectName(u"Image1"_s);
    Image1->setAccessibleName(u"サンプル"_s);
    Image1->setFixedSize(50, 50);
    first->addWidget(PlainLabel(u"・使用文字："_s, this), 0, 0);
    first->addWidget(ComboBox1, 0, 1);
    first->addWidget(PlainLabel(u"・フォント："_s, this), 1, 0);
    first->addWidget(ComboBox2, 1, 1);
    first->addWidget(Image1, 0, 2, 2, 1, Qt::AlignCenter);
    first->setColumnStretch(1, 1);
    root->addLayout(first);

    // 2. Groups.
    root->addSpacing(6);
    root->addWidget(PlainLabel(u"２．グループに追加があれば入力します。"_s, this, true));
    root->addWidget(
        PlainLabel(u"※グループは、ユニコード（記号や文字）の候補指定をしやすくするためのものです。"_s, this));
    root->addWidget(PlainLabel(u"※追加するグループは、グループ毎に改行します。"_s, this));
    auto *second = new QGridLayout;
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(u"ListBox1"_s);
    ListBox1->setAccessibleName(u"固定グループ"_s);
    for (const SymbolGroup &g : FixedSymbolGroups())
        ListBox1->addItem(g.name);
    greyList(ListBox1);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(u"Memo1"_s);
    Memo1->setAccessibleName(u"追加するグループ"_s);
    second->addWidget(PlainLabel(u"・固定グループ："_s, this), 0, 0);
    second->addWidget(ListBox1, 1, 0);
    second->addWidget(PlainLabel(u"■追加するグループ入力："_s, this), 0, 1);
    second->addWidget(Memo1, 1, 1);
    root->addLayout(second, 1);

    // 3. File name.
    root->addSpacing(6);
    root->addWidget(PlainLabel(u"３．記号DBファイル名を入力し、「作成」ボタンを押します。"_s, this, true));
    QGridLayout *third =
        buildNameSection(folders_.ActiveTableFolder, u"DB*.csv"_s, u"・既存の記号DBファイル　（重複注意）"_s,
                         u"■ファイル名入力："_s, u"（語頭はDB、拡張子はcsvです）"_s);
    ListBox2 = existingList_;
    ListBox2->setObjectName(u"ListBox2"_s);
    Edit1 = nameField_;
    Edit1->setObjectName(u"Edit1"_s);
    Button1 = makeButton_;
    Button2 = cancelButton_;
    root->addLayout(third, 1);
    root->addWidget(buildFolderStatus(folders_.ActiveTableFolder));

    // activated fires only on the user's choice, not on setCurrentIndex, which is why the
    // constructor calls ComboBox1Change itself.
    connect(ComboBox1, &QComboBox::activated, this, &TNewDBFrm::ComboBox1Change);
    connect(ComboBox2, &QComboBox::activated, this, [this] { drawSample(); });
    connect(Edit1, &QLineEdit::textChanged, this, &TNewDBFrm::updateMakeButton);
    connect(Button1, &QPushButton::clicked, this, &TNewDBFrm::Button1Click);

    // Selecting entry 0 and then calling ComboBox1Change(0) directly sets sample_, the font, the
    // sample image and the button state before the dialog is first shown.
    ComboBox1->setCurrentIndex(0);
    ComboBox1Change(0);
    updateMakeButton();
}

void TNewDBFrm::ComboBox1Change(int index) {
    // Guards against -1 (no selection) and any index beyond the script table before at() is used.
    if (index < 0 || index >= NewDatabaseScripts().size())
        return;
    const NewDatabaseScript &s = NewDatabaseScripts().at(index);
    sample_ = s.sample;
    // Tries the script's own font first, then GulimChe. If neither is in the list, the selection
    // is cleared, and updateMakeButton below then disables 作る because ComboBox2's index is below
    // 0.
    if (!SelectFontItem(ComboBox2, s.font) && !SelectFontItem(ComboBox2, u"GulimChe"_s))
        ComboBox2->setCurrentIndex(-1);
    drawSample();
    updateMakeButton();
}

void TNewDBFrm::drawSample() {
    // The family comes from the font list's current text; with no selection that text is empty.
    QFont font(ComboBox2->currentText());
    font.setPointSize(24);
    // The sample is always a single character, drawn at 24 points.
    Image1->setGlyph(QString(sample_), font);
}

void TNewDBFrm::updateMakeButton() {
    // 作る needs a name that is not blank after TrimBlanks, plus a selected script and a selected
    // font. For example, a name of "   " keeps it disabled.
    Button1->setEnabled(!TrimBlanks(Edit1->text()).isEmpty() && ComboBox1->currentIndex() >= 0 &&
                        ComboBox2->currentIndex() >= 0);
}

void TNewDBFrm::Button1Click() {
    // The name is passed untrimmed; only the enabling check trims it.
    const QString name = Edit1->text();
    const NewFileOutcome outcome =
        CreateSymbolDatabase(platform_, folders_.ActiveTableFolder, name, ComboBox1->currentText(),
                             ComboBox2->currentText(), SplitLines(Memo1->toPlainText()));
    finish(outcome, name);
}

} // namespace varnix
