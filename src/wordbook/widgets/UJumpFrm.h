#pragma once
// "ジャンプ": selects the word of a number and scrolls it into view.

#include "wordbook/widgets/UWordBookDialog.h"

class QComboBox;
class QPushButton;

namespace varnix {

class OpenBookController;

class TJumpFrm : public TWordBookDialog {
    Q_OBJECT
public:
    TJumpFrm(Platform &platform, const Settings &settings, OpenBookController &books, QWidget *parent);

    QComboBox *ComboBox1 = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

    void OKBtnClick();

private:
    void ComboBox1Change();

    OpenBookController &books_;
    NumberListModel *numbers_ = nullptr;
};

} // namespace varnix
