/*
 * Draws the group-name editor and forwards every action to GroupNameEditor, which holds the names,
 * the selected row, the count text, the enabled state of the five edit buttons and the saving.
 * After an edit method returns true, showList rebuilds the list from editor_; showButtons copies
 * editor_.buttons into the buttons' enabled states. Typing and picking a row only update editor_
 * and the buttons. UpdateBtn accepts only when editor_.save succeeds; CancelBtn rejects without
 * saving.
 */
#include "wordbook/widgets/UGroupFrm.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace varnix {

TGroupFrm::TGroupFrm(Platform &platform, const Settings &settings, const DataFolders &folders, QWidget *parent)
    : TModalDialog(platform, settings, u"グループ名の編集"_s, QSize(480, 340), parent), editor_(platform, folders) {
    setObjectName(u"GroupFrm"_s);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(u"Edit1"_s);
    Edit1->setAccessibleName(u"グループ名"_s);
    // The lambda gives each dialog button the dialog as its parent without repeating it.
    auto button = [this](const QString &caption, const QString &name) { return MakeDialogButton(caption, name, this); };
    AddBtn = button(u"追加"_s, u"AddBtn"_s);
    InsBtn = button(u"挿入"_s, u"InsBtn"_s);
    DelBtn = button(u"削除"_s, u"DelBtn"_s);
    UpBtn = button(u"↑"_s, u"UpBtn"_s);
    UpBtn->setAccessibleName(u"上へ"_s);
    DownBtn = button(u"↓"_s, u"DownBtn"_s);
    DownBtn->setAccessibleName(u"下へ"_s);
    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName(u"ListBox1"_s);
    ListBox1->setAccessibleName(u"グループ名の一覧"_s);
    CountLabel = new QLabel(this);
    CountLabel->setObjectName(u"CountLabel"_s);
    UpdateBtn = button(u"更新"_s, u"UpdateBtn"_s);
    CancelBtn = button(u"ｷｬﾝｾﾙ"_s, u"CancelBtn"_s);

    auto *nameRow = new QHBoxLayout;
    nameRow->addWidget(new QLabel(u"■グループ名："_s, this));
    nameRow->addWidget(Edit1, 1);
    auto *editButtons = new QHBoxLayout;
    for (QPushButton *b : {AddBtn, InsBtn, DelBtn, UpBtn, DownBtn})
        editButtons->addWidget(b);
    auto *right = new QVBoxLayout;
    right->addWidget(new QLabel(u"※個数は最少2個, 最大30個です。"_s, this));
    right->addWidget(CountLabel);
    right->addStretch();
    auto *closeButtons = new QHBoxLayout;
    closeButtons->addWidget(UpdateBtn);
    closeButtons->addWidget(CancelBtn);
    right->addLayout(closeButtons);
    auto *lower = new QHBoxLayout;
    lower->addWidget(ListBox1, 1);
    lower->addLayout(right);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(u"※グループ名の追加、挿入、削除"_s, this));
    layout->addWidget(new QLabel(u"順番の変更ができます。"_s, this));
    layout->addLayout(nameRow);
    layout->addLayout(editButtons);
    layout->addLayout(lower, 1);

    connect(Edit1, &QLineEdit::textChanged, this, &TGroupFrm::Edit1Change);
    // A click and the arrow keys both pick an entry.
    connect(ListBox1, &QListWidget::currentRowChanged, this, &TGroupFrm::ListBox1Click);
    connect(AddBtn, &QPushButton::clicked, this, &TGroupFrm::AddBtnClick);
    connect(InsBtn, &QPushButton::clicked, this, &TGroupFrm::InsBtnClick);
    connect(DelBtn, &QPushButton::clicked, this, &TGroupFrm::DelBtnClick);
    connect(UpBtn, &QPushButton::clicked, this, &TGroupFrm::UpBtnClick);
    connect(DownBtn, &QPushButton::clicked, this, &TGroupFrm::DownBtnClick);
    connect(UpdateBtn, &QPushButton::clicked, this, &TGroupFrm::UpdateBtnClick);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);

    // The list is built first, then the buttons are set from editor_'s state for that list.
    showList();
    showButtons();
    Edit1->setFocus();
}

void TGroupFrm::showList() {
    // The blocker stops clear, addItems and setCurrentRow from emitting currentRowChanged, which
    // would otherwise hand editor_.rowClicked a passing row such as -1 after clear.
    const QSignalBlocker block(ListBox1);
    ListBox1->clear();
    ListBox1->addItems(editor_.names());
    // The highlighted row is taken from editor_, so the list and the editor agree on the
    // selection.
    ListBox1->setCurrentRow(editor_.selectedRow());
    CountLabel->setText(editor_.countText());
}

void TGroupFrm::showButtons() {
    const GroupNameEditor::Buttons &b = editor_.buttons();
    AddBtn->setEnabled(b.add);
    InsBtn->setEnabled(b.insert);
    DelBtn->setEnabled(b.remove);
    UpBtn->setEnabled(b.up);
    DownBtn->setEnabled(b.down);
}

void TGroupFrm::Edit1Change() {
    editor_.nameEdited(Edit1->text());
    // The buttons are refreshed on every keystroke because editor_ recomputes them from the typed
    // name.
    showButtons();
}

void TGroupFrm::ListBox1Click(int row) {
    editor_.rowClicked(row);
    showButtons();
}

void TGroupFrm::AddBtnClick() {
    // A false result leaves the list untouched.
    if (editor_.add(Edit1->text()))
        showList();
}

void TGroupFrm::InsBtnClick() {
    if (editor_.insert(Edit1->text()))
        showList();
}

void TGroupFrm::DelBtnClick() {
    if (editor_.remove())
        showList();
}

void TGroupFrm::UpBtnClick() {
    if (editor_.moveUp()) {
        // Since showList blocks the list's signals, ListBox1Click does not run, so the buttons are
        // refreshed here directly.
        showList();
        showButtons();
    }
}

void TGroupFrm::DownBtnClick() {
    if (editor_.moveDown()) {
        showList();
        showButtons();
    }
}

void TGroupFrm::UpdateBtnClick() {
    // A failed save keeps the dialog open with the edits in place.
    if (editor_.save())
        accept();
}

} // namespace varnix
