#include "phonetic/widgets/UNewDBFrm.h"

#include "core/DataFolders.h"
#include "core/TextCodec.h"
#include "core/ULib.h"
#include "phonetic/SymbolDbEditor.h"
#include "phonetic/TableEditing.h"
#include "ui/QtULib.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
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

QLabel *label(const QString &text, QWidget *parent, bool bold = false) {
    auto *l = new QLabel(text, parent);
    l->setTextFormat(Qt::PlainText);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

void greyList(QListWidget *list, const QColor &text) {
    QPalette p = list->palette();
    p.setColor(QPalette::Base, QColor(0xC0, 0xC0, 0xC0));
    p.setColor(QPalette::Text, text);
    list->setPalette(p);
}

} // namespace

TNewDBFrm::TNewDBFrm(Platform &platform, const Settings &settings, const DataFolders &folders, QWidget *parent)
    : TToolDialog(platform, settings, u"記号DBの新規作成"_s, parent), folders_(folders) {
    setObjectName(u"NewDBFrm"_s);
    setFixedSize(600, 580);
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(12, 10, 12, 0);

    // 1. Script and font.
    root->addWidget(label(u"１．使用文字とフォントを指定します。"_s, this, true));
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
    first->addWidget(label(u"・使用文字："_s, this), 0, 0);
    first->addWidget(ComboBox1, 0, 1);
    first->addWidget(label(u"・フォント："_s, this), 1, 0);
    first->addWidget(ComboBox2, 1, 1);
    first->addWidget(Image1, 0, 2, 2, 1, Qt::AlignCenter);
    first->setColumnStretch(1, 1);
    root->addLayout(first);

    // 2. Groups.
    root->addSpacing(6);
    root->addWidget(label(u"２．グループに追加があれば入力します。"_s, this, true));
    root->addWidget(label(u"※グループは、ユニコード（記号や文字）の候補指定をしやすくするためのものです。"_s, this));
    root->addWidget(label(u"※追加するグループは、グループ毎に改行します。"_s, this));
    auto *second = new QGridLayout;
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(u"ListBox1"_s);
    ListBox1->setAccessibleName(u"固定グループ"_s);
    for (const SymbolGroup &g : FixedSymbolGroups())
        ListBox1->addItem(g.name);
    greyList(ListBox1, Qt::black);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(u"Memo1"_s);
    Memo1->setAccessibleName(u"追加するグループ"_s);
    second->addWidget(label(u"・固定グループ："_s, this), 0, 0);
    second->addWidget(ListBox1, 1, 0);
    second->addWidget(label(u"■追加するグループ入力："_s, this), 0, 1);
    second->addWidget(Memo1, 1, 1);
    root->addLayout(second, 1);

    // 3. File name.
    root->addSpacing(6);
    root->addWidget(label(u"３．記号DBファイル名を入力し、「作成」ボタンを押します。"_s, this, true));
    auto *third = new QGridLayout;
    ListBox2 = new QListWidget(this);
    ListBox2->setObjectName(u"ListBox2"_s);
    ListBox2->setAccessibleName(u"既存の記号DBファイル"_s);
    ListBox2->addItems(TableFilesMatching(folders_.ActiveTableFolder, u"DB*.csv"_s));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(u"Edit1"_s);
    Edit1->setAccessibleName(u"ファイル名"_s);
    platform_.setInputMethodMode(Edit1, ImeMode::Disabled);
    Button1 = new QPushButton(u"作る"_s, this);
    Button1->setObjectName(u"Button1"_s);
    Button2 = new QPushButton(u"ｷｬﾝｾﾙ"_s, this);
    Button2->setObjectName(u"Button2"_s);
    Button2->setAutoDefault(false);
    Button1->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto *nameColumn = new QVBoxLayout;
    nameColumn->addWidget(label(u"■ファイル名入力："_s, this));
    nameColumn->addWidget(Edit1);
    nameColumn->addWidget(label(u"（語頭はDB、拡張子はcsvです）"_s, this));
    nameColumn->addStretch(1);
    nameColumn->addLayout(buttons);
    third->addWidget(label(u"・既存の記号DBファイル　（重複注意）"_s, this), 0, 0);
    third->addWidget(ListBox2, 1, 0);
    third->addLayout(nameColumn, 1, 1);
    third->setColumnStretch(0, 1);
    third->setColumnStretch(1, 1);
    root->addLayout(third, 1);

    auto *status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    status->addWidget(new QLabel(u"■ﾃｰﾌﾞﾙﾌｫﾙﾀﾞ："_s + QDir::toNativeSeparators(folders_.ActiveTableFolder), status), 1);
    root->addWidget(status);

    connect(ComboBox1, &QComboBox::activated, this, &TNewDBFrm::ComboBox1Change);
    connect(ComboBox2, &QComboBox::activated, this, [this] { drawSample(); });
    connect(Edit1, &QLineEdit::textChanged, this, &TNewDBFrm::updateMakeButton);
    connect(Edit1, &QLineEdit::returnPressed, this, [this] {
        if (Button1->isEnabled())
            Button1Click();
    });
    connect(Button1, &QPushButton::clicked, this, &TNewDBFrm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);

    ComboBox1->setCurrentIndex(0);
    ComboBox1Change(0);
    updateMakeButton();
}

void TNewDBFrm::ComboBox1Change(int index) {
    if (index < 0 || index >= NewDatabaseScripts().size())
        return;
    const NewDatabaseScript &s = NewDatabaseScripts().at(index);
    sample_ = s.sample;
    if (!SelectFontItem(ComboBox2, s.font) && !SelectFontItem(ComboBox2, u"GulimChe"_s))
        ComboBox2->setCurrentIndex(-1);
    drawSample();
    updateMakeButton();
}

void TNewDBFrm::drawSample() {
    QFont font(ComboBox2->currentText());
    font.setPointSize(24);
    Image1->setGlyph(QString(sample_), font);
}

void TNewDBFrm::updateMakeButton() {
    Button1->setEnabled(!TrimBlanks(Edit1->text()).isEmpty() && ComboBox1->currentIndex() >= 0 &&
                        ComboBox2->currentIndex() >= 0);
}

void TNewDBFrm::Button1Click() {
    const QString name = Edit1->text();
    const NewFileOutcome outcome =
        CreateSymbolDatabase(platform_, folders_.ActiveTableFolder, name, ComboBox1->currentText(),
                             ComboBox2->currentText(), SplitLines(Memo1->toPlainText()));
    if (outcome == NewFileOutcome::Refused || outcome == NewFileOutcome::Failed)
        return;
    createdName_ = name;
    openRequested_ = outcome == NewFileOutcome::CreatedOpen;
    accept();
}

} // namespace varnix
