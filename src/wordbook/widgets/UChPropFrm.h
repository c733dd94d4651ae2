#pragma once
// "単語帳のプロパティ変更": the open book's title, group and sound folder. Accepted when the book was rewritten.

#include "wordbook/BookManagement.h"
#include "wordbook/widgets/UModalDialog.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace varnix {

class BookMenuCommands;
struct DataFolders;

class TChPropFrm : public TModalDialog {
    Q_OBJECT
public:
    TChPropFrm(Platform &platform, const Settings &settings, const DataFolders &folders, BookMenuCommands &menu,
               QWidget *parent);

    QLineEdit *Edit1 = nullptr;     // title
    QComboBox *ComboBox1 = nullptr; // group
    QLineEdit *Edit2 = nullptr;     // sound folder
    QPushButton *RefBtn = nullptr;
    QPushButton *ChangeBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

    void RefBtnClick();
    void ChangeBtnClick();

private:
    WordBookPropertiesForm form_;
};

} // namespace varnix
