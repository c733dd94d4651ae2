/*
 * Shows one word in three read-only fields and deletes the controller's selected word on
 * DeleteBtn. The number and word are only displayed: DeleteBtnClick does not pass them on, so it
 * acts on whatever OpenBookController has selected. The dialog then accepts unconditionally.
 * CancelBtn is the default button and has the focus, and DeleteBtn is not auto-default, so Enter
 * cancels.
 */
#include "wordbook/widgets/UDelWordFrm.h"

#include "core/Settings.h"
#include "wordbook/OpenBookController.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace varnix {

TDelWordFrm::TDelWordFrm(Platform &platform, const Settings &settings, OpenBookController &books, int number,
                         const WordEntry &word, QWidget *parent)
    : TWordBookDialog(platform, settings, u"単語削除"_s, 240, parent), books_(books) {
    setObjectName(u"DelWordFrm"_s);
    NoEdit = new QLineEdit(QString::number(number), this);
    NoEdit->setObjectName(u"NoEdit"_s);
    NoEdit->setReadOnly(true);
    NoEdit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    NoEdit->setFixedWidth(100);
    QFont bold = NoEdit->font();
    bold.setBold(true);
    NoEdit->setFont(bold);
    QPalette grey = NoEdit->palette();
    grey.setColor(QPalette::Base, QColor(0x80, 0x80, 0x80));
    grey.setColor(QPalette::Text, Qt::white);
    NoEdit->setPalette(grey);

    ForeignEdit = new QLineEdit(word.foreignWord, this);
    ForeignEdit->setObjectName(u"ForeignEdit"_s);
    ForeignEdit->setReadOnly(true);
    QFont foreign(settings.UsrMainFont);
    // The foreign word is shown in the user's main font, two points above the dialog font and
    // never below 8. A 9-point dialog font gives 11; a pixel-sized font reports -1, which gives 1
    // and so 8.
    foreign.setPointSize(qMax(8, font().pointSize() + 2));
    ForeignEdit->setFont(foreign);
    JapaneseEdit = new QLineEdit(word.japanese, this);
    JapaneseEdit->setObjectName(u"JapaneseEdit"_s);
    JapaneseEdit->setReadOnly(true);

    DeleteBtn = new QPushButton(u"削除"_s, this);
    CancelBtn = new QPushButton(u"ｷｬﾝｾﾙ"_s, this);
    DeleteBtn->setAutoDefault(false);
    CancelBtn->setDefault(true);

    auto *form = new QFormLayout;
    form->addRow(u"■No："_s, NoEdit);
    // The row label carries settings.LanguageName, so it names the book's foreign language.
    form->addRow(u"■"_s + settings.LanguageName + u"："_s, ForeignEdit);
    form->addRow(u"■日本語："_s, JapaneseEdit);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(DeleteBtn);
    buttons->addWidget(CancelBtn);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(u"※以下の単語を削除しますか？"_s, this));
    layout->addLayout(form);
    layout->addStretch();
    layout->addLayout(buttons);

    connect(DeleteBtn, &QPushButton::clicked, this, &TDelWordFrm::DeleteBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    CancelBtn->setFocus();
}

void TDelWordFrm::DeleteBtnClick() {
    // No result is checked: the dialog accepts after the call whatever happened.
    books_.DeleteSelectedWord();
    accept();
}

} // namespace varnix
