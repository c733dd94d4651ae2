/*
 * Declares the dialog with its widgets as public members; it keeps a reference to the caller's
 * OpenBookController, which must outlive the dialog.
 */
#pragma once
// "単語削除": shows the selected word and deletes it on "削除".

#include "wordbook/widgets/UWordBookDialog.h"

class QLineEdit;
class QPushButton;

namespace varnix {

class OpenBookController;
struct WordEntry;

class TDelWordFrm : public TWordBookDialog {
    Q_OBJECT
public:
    TDelWordFrm(Platform &platform, const Settings &settings, OpenBookController &books, int number,
                const WordEntry &word, QWidget *parent);

    QLineEdit *NoEdit = nullptr;
    QLineEdit *ForeignEdit = nullptr;
    QLineEdit *JapaneseEdit = nullptr;
    QPushButton *DeleteBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

    void DeleteBtnClick();

private:
    OpenBookController &books_;
};

} // namespace varnix
