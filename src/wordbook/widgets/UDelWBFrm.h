#pragma once
// "単語帳の削除": deletes the open book's file for good, after showing its title and file name. Accepted when the
// file was deleted.

#include "wordbook/BookManagement.h"
#include "wordbook/widgets/UModalDialog.h"

class QLineEdit;
class QPushButton;

namespace varnix {

class BookMenuCommands;
struct DataFolders;

class TDelWBFrm : public TModalDialog {
    Q_OBJECT
public:
    TDelWBFrm(Platform &platform, const Settings &settings, const DataFolders &folders, BookMenuCommands &menu,
              QWidget *parent);

    QLineEdit *Edit1 = nullptr; // title, read-only
    QLineEdit *Edit2 = nullptr; // file name, read-only
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

    void OKBtnClick();

private:
    DeleteWordBookForm form_;
};

} // namespace varnix
