#pragma once
// "グループ名編集": adds, inserts, removes and orders the names of "GroupName.txt" (two to thirty of them).
// Accepted after "更新" has written the file.

#include "wordbook/GroupNames.h"
#include "wordbook/widgets/UModalDialog.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace varnix {

struct DataFolders;

class TGroupFrm : public TModalDialog {
    Q_OBJECT
public:
    TGroupFrm(Platform &platform, const Settings &settings, const DataFolders &folders, QWidget *parent);

    QLineEdit *Edit1 = nullptr;
    QPushButton *AddBtn = nullptr;
    QPushButton *InsBtn = nullptr;
    QPushButton *DelBtn = nullptr;
    QPushButton *UpBtn = nullptr;
    QPushButton *DownBtn = nullptr;
    QListWidget *ListBox1 = nullptr;
    QLabel *CountLabel = nullptr;
    QPushButton *UpdateBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

    void AddBtnClick();
    void InsBtnClick();
    void DelBtnClick();
    void UpBtnClick();
    void DownBtnClick();
    void UpdateBtnClick();

private:
    void Edit1Change();
    void ListBox1Click(int row);
    void showList();
    void showButtons();

    GroupNameEditor editor_;
};

} // namespace varnix
