/*
 * Shows the open book's title and file name in read-only fields and leaves the deletion itself to
 * DeleteWordBookForm, which is built from the same platform, folders and menu. OKBtn runs
 * form_.deleteBook; the dialog accepts only when that returns true and otherwise stays open. The
 * fields are filled once from menu.OpenBook and do not follow later changes.
 */
#include "wordbook/widgets/UDelWBFrm.h"

#include "wordbook/BookMenuCommands.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace varnix {

TDelWBFrm::TDelWBFrm(Platform &platform, const Settings &settings, const DataFolders &folders, BookMenuCommands &menu,
                     QWidget *parent)
    : TModalDialog(platform, settings, u"単語帳の削除"_s, QSize(480, 200), parent), form_(platform, folders, menu) {
    setObjectName(u"DelWBFrm"_s);
    const WordBook &book = menu.OpenBook();
    Edit1 = new QLineEdit(book.title, this);
    Edit1->setObjectName(u"Edit1"_s);
    Edit1->setAccessibleName(u"タイトル"_s);
    Edit1->setReadOnly(true);
    Edit2 = new QLineEdit(book.fileName, this);
    Edit2->setObjectName(u"Edit2"_s);
    Edit2->setAccessibleName(u"ファイル名"_s);
    Edit2->setReadOnly(true);
    OKBtn = MakeDialogButton(u"OK"_s, u"OKBtn"_s, this);
    CancelBtn = MakeDialogButton(u"ｷｬﾝｾﾙ"_s, u"CancelBtn"_s, this);

    auto *fields = new QGridLayout;
    fields->addWidget(new QLabel(u"■タイトル："_s, this), 0, 0);
    fields->addWidget(Edit1, 0, 1);
    fields->addWidget(new QLabel(u"■ファイル名："_s, this), 1, 0);
    fields->addWidget(Edit2, 1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(u"※以下の単語帳を削除しますがよろしいですか？"_s, this));
    layout->addLayout(fields);
    layout->addStretch();
    layout->addLayout(MakeButtonRow({OKBtn, CancelBtn}));

    connect(OKBtn, &QPushButton::clicked, this, &TDelWBFrm::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    // Focus starts on CancelBtn, so a key press on the focused button cancels rather than deletes.
    CancelBtn->setFocus();
}

void TDelWBFrm::OKBtnClick() {
    // A false result keeps the dialog open with the same book shown.
    if (form_.deleteBook())
        accept();
}

} // namespace varnix
