#pragma once
// "単語帳の新規作成": a title, a group and a sound folder make a new, empty word book; the file name is asked for
// with the save dialog. Accepted when the book was written.

#include "wordbook/BookManagement.h"
#include "wordbook/widgets/UModalDialog.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace varnix {

class BookMenuCommands;
struct DataFolders;

class TNewWBFrm : public TModalDialog {
    Q_OBJECT
public:
    TNewWBFrm(Platform &platform, Settings &settings, const DataFolders &folders, BookMenuCommands &menu,
              QWidget *parent);

    QLineEdit *Edit1 = nullptr;     // title
    QComboBox *ComboBox1 = nullptr; // group
    QPushButton *GroupBtn = nullptr;
    QLineEdit *Edit2 = nullptr; // sound folder
    QPushButton *RefBtn = nullptr;
    QPushButton *CreateBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

    void GroupBtnClick();
    void RefBtnClick();
    void CreateBtnClick();

private:
    void Edit1Change();
    void ComboBox1Select(int index);

    const DataFolders &folders_;
    NewWordBookForm form_;
};

} // namespace varnix
