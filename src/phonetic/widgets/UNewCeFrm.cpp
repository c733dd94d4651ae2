/*
 * Builds the dialog that makes a new candidate file from three inputs: a trigger-key mode, a
 * paired symbol database and a file name. The paired database comes from a list of the table
 * folder's DB*.csv files, and the name comes from the shared name section, which lists the
 * existing Cand*.csv files. Edits to either Edit1 or Edit2 re-run updateMakeButton, so 作る is
 * enabled only while NewCandidateFileReady accepts both texts. A click on 作る passes the folder,
 * name, paired database and mode index to CreateCandidateFile, then hands the outcome to finish.
 */
#include "phonetic/widgets/UNewCeFrm.h"

#include "core/DataFolders.h"
#include "phonetic/CandidateEditor.h"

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

TNewCeFrm::TNewCeFrm(Platform &platform, const Settings &settings, const DataFolders &folders, QWidget *parent)
    : TNewFileDialog(platform, settings, u"候補ファイルの新規作成"_s, parent), folders_(folders) {
    setObjectName(u"NewCeFrm"_s);
    setFixedSize(600, 500);
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(12, 10, 12, 0);

    // 1. The trigger mode.
    root->addWidget(PlainLabel(u"１．トリガーキーのモードを指定します。"_s, this, true));
    auto *first = new QGridLayout;
    auto *notes = new QVBoxLayout;
    for (const QString &note :
         {u"※トリガーキーには数字を除くすべてのキーボード"_s, u"入力可能文字を用いることができます。ただし、"_s,
          u"アルファベットは小文字、大文字いずれかです。"_s})
        notes->addWidget(PlainLabel(note, this));
    notes->addStretch(1);
    auto *modes = new QVBoxLayout;
    modes->addWidget(PlainLabel(u"■トリガーキーのモード："_s, this));
    const QString captions[3] = {u"アルファベット小文字を用いる"_s, u"アルファベット大文字を用いる"_s,
                                 u"アルファベット両方を用いる"_s};
    for (int i = 0; i < 3; ++i) {
        ModeButtons[size_t(i)] = new QRadioButton(captions[i], this);
        ModeButtons[size_t(i)]->setObjectName(u"RadioButton%1"_s.arg(i + 1));
        modes->addWidget(ModeButtons[size_t(i)]);
    }
    // Starting with the first mode checked means one of the three buttons is normally checked
    // whenever modeEntry reads them.
    ModeButtons[0]->setChecked(true);
    first->addLayout(notes, 0, 0);
    first->addLayout(modes, 0, 1);
    root->addLayout(first);

    // 2. The paired database.
    root->addSpacing(6);
    root->addWidget(PlainLabel(u"２．対になる記号DBファイルを指定します。"_s, this, true));
    auto *second = new QGridLayout;
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(u"ListBox1"_s);
    ListBox1->setAccessibleName(u"テーブルフォルダ内の記号DBファイル一覧"_s);
    // The list is filled once, here, from the files matching DB*.csv at construction time; it is
    // not refreshed while the dialog is open.
    ListBox1->addItems(TableFilesMatching(folders_.ActiveTableFolder, u"DB*.csv"_s));
    QPalette grey = ListBox1->palette();
    grey.setColor(QPalette::Base, QColor(0x80, 0x80, 0x80));
    grey.setColor(QPalette::Text, Qt::white);
    ListBox1->setPalette(grey);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(u"Edit1"_s);
    Edit1->setAccessibleName(u"対になる記号DBファイル"_s);
    // The paired-database field is a file name, so input-method composition is turned off for it.
    platform_.setInputMethodMode(Edit1, ImeMode::Disabled);
    auto *pick = new QVBoxLayout;
    pick->addWidget(PlainLabel(u"■左のアイテムをクリックして下さい。"_s, this));
    pick->addWidget(Edit1);
    pick->addStretch(1);
    second->addWidget(PlainLabel(u"・テーブルフォルダ内の記号DBファイル一覧："_s, this), 0, 0);
    second->addWidget(ListBox1, 1, 0);
    second->addLayout(pick, 1, 1);
    second->setColumnStretch(0, 1);
    second->setColumnStretch(1, 1);
    root->addLayout(second, 1);

    // 3. The file name.
    root->addSpacing(6);
    root->addWidget(PlainLabel(u"３．候補ファイル名を入力し、「作成」ボタンを押します。"_s, this, true));
    QGridLayout *third =
        buildNameSection(folders_.ActiveTableFolder, u"Cand*.csv"_s, u"・既存の候補ファイル　（重複注意）"_s,
                         u"■新しいファイル名を入力します。"_s, u"（語頭はCand、拡張子はcsvです）"_s);
    // The base class's list, name field and buttons are taken over right after buildNameSection,
    // under this form's own member names and object names.
    ListBox2 = existingList_;
    ListBox2->setObjectName(u"ListBox2"_s);
    Edit2 = nameField_;
    Edit2->setObjectName(u"Edit2"_s);
    Button1 = makeButton_;
    Button2 = cancelButton_;
    root->addLayout(third, 1);
    root->addWidget(buildFolderStatus(folders_.ActiveTableFolder));

    // Clicking an item only copies its text into Edit1; Edit1 stays editable, so the pair can also
    // be typed by hand.
    connect(ListBox1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { Edit1->setText(item->text()); });
    // Either field completes the pair, so both keep "作る" up to date.
    connect(Edit1, &QLineEdit::textChanged, this, &TNewCeFrm::updateMakeButton);
    connect(Edit2, &QLineEdit::textChanged, this, &TNewCeFrm::updateMakeButton);
    connect(Button1, &QPushButton::clicked, this, &TNewCeFrm::Button1Click);
    // Runs once at the end so that 作る starts in the state the initially empty fields call for,
    // before any text changes.
    updateMakeButton();
}

// Returns the index of the first checked radio button: 0 for lower case, 1 for upper case, 2 for
// both. For example, with the second button checked it returns 1.
int TNewCeFrm::modeEntry() const {
    for (int i = 0; i < 3; ++i)
        if (ModeButtons[size_t(i)]->isChecked())
            return i;
    // If no button is checked, it falls back to 0, the lower-case mode.
    return 0;
}

void TNewCeFrm::updateMakeButton() {
    Button1->setEnabled(NewCandidateFileReady(Edit1->text(), Edit2->text()));
}

void TNewCeFrm::Button1Click() {
    // The name is read once, so CreateCandidateFile and finish both receive the same text even if
    // the field changes in between.
    const QString name = Edit2->text();
    const NewFileOutcome outcome =
        CreateCandidateFile(platform_, folders_.ActiveTableFolder, name, Edit1->text(), modeEntry());
    finish(outcome, name);
}

} // namespace varnix
