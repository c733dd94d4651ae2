#include "phonetic/widgets/UNewCeFrm.h"

#include "core/DataFolders.h"
#include "phonetic/CandidateEditor.h"
#include "phonetic/TableEditing.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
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

} // namespace

TNewCeFrm::TNewCeFrm(Platform &platform, const Settings &settings, const DataFolders &folders, QWidget *parent)
    : TToolDialog(platform, settings, u"候補ファイルの新規作成"_s, parent), folders_(folders) {
    setObjectName(u"NewCeFrm"_s);
    setFixedSize(600, 500);
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(12, 10, 12, 0);

    // 1. The trigger mode.
    root->addWidget(label(u"１．トリガーキーのモードを指定します。"_s, this, true));
    auto *first = new QGridLayout;
    auto *notes = new QVBoxLayout;
    for (const QString &note :
         {u"※トリガーキーには数字を除くすべてのキーボード"_s, u"入力可能文字を用いることができます。ただし、"_s,
          u"アルファベットは小文字、大文字いずれかです。"_s})
        notes->addWidget(label(note, this));
    notes->addStretch(1);
    auto *modes = new QVBoxLayout;
    modes->addWidget(label(u"■トリガーキーのモード："_s, this));
    const QString captions[3] = {u"アルファベット小文字を用いる"_s, u"アルファベット大文字を用いる"_s,
                                 u"アルファベット両方を用いる"_s};
    for (int i = 0; i < 3; ++i) {
        ModeButtons[size_t(i)] = new QRadioButton(captions[i], this);
        ModeButtons[size_t(i)]->setObjectName(u"RadioButton%1"_s.arg(i + 1));
        modes->addWidget(ModeButtons[size_t(i)]);
    }
    ModeButtons[0]->setChecked(true);
    first->addLayout(notes, 0, 0);
    first->addLayout(modes, 0, 1);
    root->addLayout(first);

    // 2. The paired database.
    root->addSpacing(6);
    root->addWidget(label(u"２．対になる記号DBファイルを指定します。"_s, this, true));
    auto *second = new QGridLayout;
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(u"ListBox1"_s);
    ListBox1->setAccessibleName(u"テーブルフォルダ内の記号DBファイル一覧"_s);
    ListBox1->addItems(TableFilesMatching(folders_.ActiveTableFolder, u"DB*.csv"_s));
    QPalette grey = ListBox1->palette();
    grey.setColor(QPalette::Base, QColor(0x80, 0x80, 0x80));
    grey.setColor(QPalette::Text, Qt::white);
    ListBox1->setPalette(grey);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(u"Edit1"_s);
    Edit1->setAccessibleName(u"対になる記号DBファイル"_s);
    platform_.setInputMethodMode(Edit1, ImeMode::Disabled);
    auto *pick = new QVBoxLayout;
    pick->addWidget(label(u"■左のアイテムをクリックして下さい。"_s, this));
    pick->addWidget(Edit1);
    pick->addStretch(1);
    second->addWidget(label(u"・テーブルフォルダ内の記号DBファイル一覧："_s, this), 0, 0);
    second->addWidget(ListBox1, 1, 0);
    second->addLayout(pick, 1, 1);
    second->setColumnStretch(0, 1);
    second->setColumnStretch(1, 1);
    root->addLayout(second, 1);

    // 3. The file name.
    root->addSpacing(6);
    root->addWidget(label(u"３．候補ファイル名を入力し、「作成」ボタンを押します。"_s, this, true));
    auto *third = new QGridLayout;
    ListBox2 = new QListWidget(this);
    ListBox2->setObjectName(u"ListBox2"_s);
    ListBox2->setAccessibleName(u"既存の候補ファイル"_s);
    ListBox2->addItems(TableFilesMatching(folders_.ActiveTableFolder, u"Cand*.csv"_s));
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(u"Edit2"_s);
    Edit2->setAccessibleName(u"新しいファイル名"_s);
    platform_.setInputMethodMode(Edit2, ImeMode::Disabled);
    Button1 = new QPushButton(u"作る"_s, this);
    Button1->setObjectName(u"Button1"_s);
    Button1->setAutoDefault(false);
    Button2 = new QPushButton(u"ｷｬﾝｾﾙ"_s, this);
    Button2->setObjectName(u"Button2"_s);
    Button2->setAutoDefault(false);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(Button1);
    buttons->addWidget(Button2);
    auto *name = new QVBoxLayout;
    name->addWidget(label(u"■新しいファイル名を入力します。"_s, this));
    name->addWidget(Edit2);
    name->addWidget(label(u"（語頭はCand、拡張子はcsvです）"_s, this));
    name->addStretch(1);
    name->addLayout(buttons);
    third->addWidget(label(u"・既存の候補ファイル　（重複注意）"_s, this), 0, 0);
    third->addWidget(ListBox2, 1, 0);
    third->addLayout(name, 1, 1);
    third->setColumnStretch(0, 1);
    third->setColumnStretch(1, 1);
    root->addLayout(third, 1);

    auto *status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    status->addWidget(new QLabel(u"■ﾃｰﾌﾞﾙﾌｫﾙﾀﾞ："_s + QDir::toNativeSeparators(folders_.ActiveTableFolder), status), 1);
    root->addWidget(status);

    connect(ListBox1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { Edit1->setText(item->text()); });
    // Either field completes the pair, so both keep "作る" up to date.
    connect(Edit1, &QLineEdit::textChanged, this, &TNewCeFrm::updateMakeButton);
    connect(Edit2, &QLineEdit::textChanged, this, &TNewCeFrm::updateMakeButton);
    connect(Edit2, &QLineEdit::returnPressed, this, [this] {
        if (Button1->isEnabled())
            Button1Click();
    });
    connect(Button1, &QPushButton::clicked, this, &TNewCeFrm::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    updateMakeButton();
}

int TNewCeFrm::modeEntry() const {
    for (int i = 0; i < 3; ++i)
        if (ModeButtons[size_t(i)]->isChecked())
            return i;
    return 0;
}

void TNewCeFrm::updateMakeButton() {
    Button1->setEnabled(NewCandidateFileReady(Edit1->text(), Edit2->text()));
}

void TNewCeFrm::Button1Click() {
    const QString name = Edit2->text();
    const NewFileOutcome outcome =
        CreateCandidateFile(platform_, folders_.ActiveTableFolder, name, Edit1->text(), modeEntry());
    if (outcome == NewFileOutcome::Refused || outcome == NewFileOutcome::Failed)
        return;
    createdName_ = name;
    openRequested_ = outcome == NewFileOutcome::CreatedOpen;
    accept();
}

} // namespace varnix
