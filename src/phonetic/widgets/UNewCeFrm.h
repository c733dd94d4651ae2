#pragma once
// "候補ファイルの新規作成": the trigger mode, the paired symbol database (picked from the table folder's list)
// and the file name of a new, empty candidate file; "作る" writes it into the table folder.

#include "phonetic/widgets/EditorWidgets.h"

#include <array>

class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

namespace varnix {

struct DataFolders;

class TNewCeFrm : public TNewFileDialog {
    Q_OBJECT
public:
    TNewCeFrm(Platform &platform, const Settings &settings, const DataFolders &folders, QWidget *parent = nullptr);

    std::array<QRadioButton *, 3> ModeButtons{}; // lower, upper, both
    QListWidget *ListBox1 = nullptr;             // the table folder's databases
    QLineEdit *Edit1 = nullptr;                  // the paired database
    QListWidget *ListBox2 = nullptr;             // existing candidate files
    QLineEdit *Edit2 = nullptr;                  // the new file's name
    QPushButton *Button1 = nullptr;              // 作る
    QPushButton *Button2 = nullptr;              // ｷｬﾝｾﾙ

    void Button1Click();

private:
    void updateMakeButton();
    int modeEntry() const;

    const DataFolders &folders_;
};

} // namespace varnix
