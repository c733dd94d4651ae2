/*
 * Jumps to a word by number. The combo lists numbers from a NumberListModel sized to the open
 * book's word count, and OKBtn is enabled only while the text is an entry of that model. Enter in
 * the combo's line edit and OKBtn both reach OKBtnClick, which hands the parsed number to
 * books_.JumpToWord. The dialog accepts only when JumpToWord returns true. Neither button is
 * auto-default, so Enter is handled only through the returnPressed connection.
 */
#include "wordbook/widgets/UJumpFrm.h"

#include "core/Settings.h"
#include "wordbook/OpenBookController.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace varnix {

TJumpFrm::TJumpFrm(Platform &platform, const Settings &settings, OpenBookController &books, QWidget *parent)
    : TWordBookDialog(platform, settings, u"ジャンプ"_s, 200, parent), books_(books) {
    setObjectName(u"JumpFrm"_s);
    numbers_ = new NumberListModel(int(books.book().words.size()), 0, this);
    ComboBox1 = MakeNumberCombo(platform, numbers_, this);
    ComboBox1->setObjectName(u"ComboBox1"_s);
    OKBtn = new QPushButton(u"OK"_s, this);
    CancelBtn = new QPushButton(u"ｷｬﾝｾﾙ"_s, this);
    OKBtn->setAutoDefault(false);
    CancelBtn->setAutoDefault(false);
    // OKBtn starts disabled until the text matches an entry.
    OKBtn->setEnabled(false);

    auto *row = new QHBoxLayout;
    row->addWidget(new QLabel(u"■No"_s, this));
    row->addWidget(ComboBox1);
    row->addWidget(new QLabel(u"の単語にジャンプします。"_s, this));
    row->addStretch();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(new QLabel(u"※ジャンプするNoを指定し、OKボタンを押して下さい。"_s, this));
    layout->addWidget(new QLabel(u"（数字を入力後、エンターキーを押すとOKボタンを押せます）"_s, this));
    layout->addStretch();
    layout->addLayout(buttons);

    connect(ComboBox1, &QComboBox::editTextChanged, this, &TJumpFrm::ComboBox1Change);
    // This path does not check whether OKBtn is enabled, so Enter with any text still calls
    // OKBtnClick.
    connect(ComboBox1->lineEdit(), &QLineEdit::returnPressed, this, &TJumpFrm::OKBtnClick);
    connect(OKBtn, &QPushButton::clicked, this, &TJumpFrm::OKBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    ComboBox1->setFocus();
}

void TJumpFrm::ComboBox1Change() {
    OKBtn->setEnabled(numbers_->isEntry(ComboBox1->currentText()));
}

// Both OKBtn and Enter in the combo lead here.
void TJumpFrm::OKBtnClick() {
    // Numbers outside the list leave the dialog open.
    if (books_.JumpToWord(ParseNumberText(ComboBox1->currentText())))
        accept();
}

} // namespace varnix
