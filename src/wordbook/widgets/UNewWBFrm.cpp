/*
 * Dialog that creates a new word book. The title, group and sound folder fields come from
 * MakeBookHeaderFields, and NewWordBookForm does the work: it judges whether a title can be
 * created, records the chosen group, browses for the sound folder and creates the book. The create
 * button follows canCreate on each title change, and Enter in the title box creates only while
 * that button is enabled. The group editor can be opened from here, and its acceptance refills the
 * group list.
 */
#include "wordbook/widgets/UNewWBFrm.h"

#include "core/Settings.h"
#include "wordbook/widgets/BookHeaderFields.h"
#include "wordbook/widgets/UGroupFrm.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace varnix {

TNewWBFrm::TNewWBFrm(Platform &platform, Settings &settings, const DataFolders &folders, BookMenuCommands &menu,
                     QWidget *parent)
    : TModalDialog(platform, settings, u"単語帳の新規作成"_s, QSize(480, 320), parent), folders_(folders),
      form_(platform, folders, settings, menu) {
    setObjectName(u"NewWBFrm"_s);
    const BookHeaderFields fields = MakeBookHeaderFields(platform, this);
    Edit1 = fields.title;
    ComboBox1 = fields.group;
    Edit2 = fields.soundFolder;
    RefBtn = fields.browse;
    GroupBtn = MakeDialogButton(u"グループ名編集"_s, u"GroupBtn"_s, this);
    // The group editor button goes into row 1, column 2 of the shared header grid.
    fields.grid->addWidget(GroupBtn, 1, 2);
    CreateBtn = MakeDialogButton(u"作　成"_s, u"CreateBtn"_s, this);
    CancelBtn = MakeDialogButton(u"ｷｬﾝｾﾙ"_s, u"CancelBtn"_s, this);
    // textChanged is not emitted for the initially empty title, so the button stays disabled until
    // a title passes canCreate.
    CreateBtn->setEnabled(false);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields.grid);
    for (const QString &note : {u"・タイトルとグループを指定し、「作成」ボタンを押して下さい。"_s,
                                u"※1 「作成」ボタンを押すとファイル名を指定する画面が出ます。"_s,
                                u"※2 グループは単語帳メニュー内で、隣接表示するためのものです。"_s,
                                u"※3 音声フォルダは、特定フォルダに音声ファイルを置く場合に用います。"_s,
                                u"　　指定しない場合カレントの単語帳フォルダが音声フォルダになります。"_s})
        layout->addWidget(new QLabel(note, this));
    layout->addStretch();
    layout->addLayout(MakeButtonRow({CreateBtn, CancelBtn}));

    // The group list is filled from the data folders, with the last used group from the settings
    // passed along.
    FillGroupList(ComboBox1, folders_, settings.LastGroup);

    connect(Edit1, &QLineEdit::textChanged, this, &TNewWBFrm::Edit1Change);
    // Enter is checked against the button's state, so it creates under the same rule as a click.
    connect(Edit1, &QLineEdit::returnPressed, this, [this] {
        if (CreateBtn->isEnabled())
            CreateBtnClick();
    });
    // activated is emitted only for the user's choice, not when FillGroupList changes the list, so
    // groupChosen sees only picks made in the combo box.
    connect(ComboBox1, &QComboBox::activated, this, &TNewWBFrm::ComboBox1Select);
    connect(GroupBtn, &QPushButton::clicked, this, &TNewWBFrm::GroupBtnClick);
    connect(RefBtn, &QPushButton::clicked, this, &TNewWBFrm::RefBtnClick);
    connect(CreateBtn, &QPushButton::clicked, this, &TNewWBFrm::CreateBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    Edit1->setFocus();
}

void TNewWBFrm::Edit1Change() {
    CreateBtn->setEnabled(NewWordBookForm::canCreate(Edit1->text()));
}

void TNewWBFrm::ComboBox1Select(int index) {
    // An index of -1 (no item) is ignored.
    if (index >= 0)
        form_.groupChosen(ComboBox1->itemText(index));
}

void TNewWBFrm::GroupBtnClick() {
    TGroupFrm editor(platform_, settings_, folders_, this);
    // The list is refilled only when the group editor was accepted; cancelling it leaves the
    // current list and choice alone.
    if (editor.exec() == QDialog::Accepted)
        FillGroupList(ComboBox1, folders_, settings_.LastGroup);
}

void TNewWBFrm::RefBtnClick() {
    ShowSoundFolder(Edit2, form_.browseSoundFolder());
}

void TNewWBFrm::CreateBtnClick() {
    // If creation fails or the save dialog is cancelled, the dialog stays open with its fields
    // intact.
    if (form_.create(Edit1->text(), SelectedGroup(ComboBox1), Edit2->text()))
        accept();
}

} // namespace varnix
