/*
 * Dialog that moves the open book's selected word above another word. A read-only box shows the
 * selected number, and a combo box over a NumberListModel of the book's word count picks the
 * target. The move button is enabled only while the combo text is an entry of that model. Clicking
 * it parses the number and calls OpenBookController::MoveSelectedWord, which closes the dialog
 * with accept on success.
 */
#include "wordbook/widgets/UMoveFrm.h"

#include "core/Settings.h"
#include "wordbook/OpenBookController.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace varnix {

TMoveFrm::TMoveFrm(Platform &platform, const Settings &settings, OpenBookController &books, int selectedNumber,
                   QWidget *parent)
    : TWordBookDialog(platform, settings, u"単語移動"_s, 240, parent), books_(books) {
    setObjectName(u"MoveFrm"_s);
    // The word count is read once here. The number list is built from it and does not follow later
    // changes to the book.
    const int count = int(books.book().words.size());
    Edit1 = new QLineEdit(QString::number(selectedNumber), this);
    Edit1->setObjectName(u"Edit1"_s);
    Edit1->setReadOnly(true);
    Edit1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Edit1->setFixedWidth(100);
    numbers_ = new NumberListModel(count, selectedNumber, this);
    ComboBox1 = MakeNumberCombo(platform, numbers_, this);
    ComboBox1->setObjectName(u"ComboBox1"_s);
    ComboBox1->setFixedWidth(100);
    MoveBtn = new QPushButton(u"移動"_s, this);
    CancelBtn = new QPushButton(u"ｷｬﾝｾﾙ"_s, this);
    MoveBtn->setAutoDefault(false);
    CancelBtn->setAutoDefault(false);
    // Starts disabled and is enabled only from ComboBox1Change, once the text names an existing
    // number.
    MoveBtn->setEnabled(false);

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(u"■移動元：　No"_s, this), 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(new QLabel(u"の単語を"_s, this), 0, 2);
    auto *arrow = new QLabel(u"↑"_s, this);
    arrow->setAlignment(Qt::AlignCenter);
    grid->addWidget(arrow, 1, 1);
    grid->addWidget(new QLabel(u"■移動先：  No"_s, this), 2, 0);
    grid->addWidget(ComboBox1, 2, 1);
    grid->addWidget(new QLabel(u"の単語の上に挿入します。"_s, this), 2, 2);
    grid->setColumnStretch(3, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(MoveBtn);
    buttons->addWidget(CancelBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(new QLabel(u"※移動先単語のNoを指定し、移動ボタンを押して下さい。"_s, this));
    layout->addStretch();
    layout->addLayout(buttons);

    connect(ComboBox1, &QComboBox::editTextChanged, this, &TMoveFrm::ComboBox1Change);
    connect(MoveBtn, &QPushButton::clicked, this, &TMoveFrm::MoveBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    ComboBox1->setFocus();
}

void TMoveFrm::ComboBox1Change() {
    // Text that is not an entry of the number list, such as an empty box or a number past the
    // count, leaves the button disabled.
    MoveBtn->setEnabled(numbers_->isEntry(ComboBox1->currentText()));
}

void TMoveFrm::MoveBtnClick() {
    const int target = ParseNumberText(ComboBox1->currentText());
    // A negative result is taken as no number, and the click does nothing.
    if (target < 0)
        return;
    // If the move fails, the dialog stays open so another number can be chosen.
    if (books_.MoveSelectedWord(target))
        accept();
}

} // namespace varnix
