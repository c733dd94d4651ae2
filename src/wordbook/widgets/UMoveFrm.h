#pragma once
// "単語移動": puts the selected word directly above the word of another number.

#include "wordbook/widgets/UWordBookDialog.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace varnix {

class OpenBookController;

class TMoveFrm : public TWordBookDialog {
    Q_OBJECT
public:
    TMoveFrm(Platform &platform, const Settings &settings, OpenBookController &books, int selectedNumber,
             QWidget *parent);

    QLineEdit *Edit1 = nullptr; // the number of the word to move
    QComboBox *ComboBox1 = nullptr;
    QPushButton *MoveBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

    void MoveBtnClick();

private:
    void ComboBox1Change();

    OpenBookController &books_;
    NumberListModel *numbers_ = nullptr;
};

} // namespace varnix
