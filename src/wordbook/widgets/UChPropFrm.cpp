/*
 * Dialog for changing the open book's title, group and sound folder. It is filled from
 * menu.OpenBook() through the shared header fields. "参照" hands the folder choice to form_. "変更"
 * passes the three texts to form_.change and closes the dialog only when that returns true; Cancel
 * rejects it.
 */
#include "wordbook/widgets/UChPropFrm.h"

#include "wordbook/BookMenuCommands.h"
#include "wordbook/widgets/BookHeaderFields.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace varnix {

TChPropFrm::TChPropFrm(Platform &platform, const Settings &settings, const DataFolders &folders, BookMenuCommands &menu,
                       QWidget *parent)
    : TModalDialog(platform, settings, u"単語帳のプロパティ変更"_s, QSize(480, 280), parent),
      form_(platform, folders, menu) {
    setObjectName(u"ChPropFrm"_s);
    // The book is read only here, to fill in the fields.
    const WordBook &book = menu.OpenBook();
    const BookHeaderFields fields = MakeBookHeaderFields(platform, this);
    Edit1 = fields.title;
    ComboBox1 = fields.group;
    Edit2 = fields.soundFolder;
    RefBtn = fields.browse;
    Edit1->setText(book.title);
    // A group of the book that is not in the list leaves the drop-down with nothing selected.
    FillGroupList(ComboBox1, folders, book.group);
    // A book without a sound folder leaves the field empty.
    ShowSoundFolder(Edit2, book.soundFolder);
    ChangeBtn = MakeDialogButton(u"変更"_s, u"ChangeBtn"_s, this);
    CancelBtn = MakeDialogButton(u"ｷｬﾝｾﾙ"_s, u"CancelBtn"_s, this);

    auto *heading = new QLabel(u"・カレントの単語帳の属性を変更できます。"_s, this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(new QLabel(u"（タイトルを変更する場合は、重複しないように気をつけて下さい）"_s, this));
    layout->addLayout(fields.grid);
    layout->addWidget(new QLabel(u"※音声フォルダを空欄にすると単語帳フォルダが音声フォルダになります。"_s, this));
    layout->addStretch();
    layout->addLayout(MakeButtonRow({ChangeBtn, CancelBtn}));

    connect(RefBtn, &QPushButton::clicked, this, &TChPropFrm::RefBtnClick);
    connect(ChangeBtn, &QPushButton::clicked, this, &TChPropFrm::ChangeBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // The dialog opens with the focus on Cancel rather than on the title.
    CancelBtn->setFocus();
}

void TChPropFrm::RefBtnClick() {
    // An empty result from the folder choice leaves the field as it was.
    ShowSoundFolder(Edit2, form_.browseSoundFolder());
}

void TChPropFrm::ChangeBtnClick() {
    // On failure the dialog stays open with the user's entries, so they can be corrected. With no
    // group selected, an empty group is passed.
    if (form_.change(Edit1->text(), SelectedGroup(ComboBox1), Edit2->text()))
        accept();
}

} // namespace varnix
