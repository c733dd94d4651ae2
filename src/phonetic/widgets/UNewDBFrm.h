#pragma once
// "記号DBの新規作成": the script and font of a new symbol database (with a sample of the script in the font),
// additional groups one per line, and the file name; "作る" writes the empty database into the table folder.

#include "phonetic/widgets/EditorWidgets.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

namespace varnix {

struct DataFolders;

class TNewDBFrm : public TNewFileDialog {
    Q_OBJECT
public:
    TNewDBFrm(Platform &platform, const Settings &settings, const DataFolders &folders, QWidget *parent = nullptr);

    QComboBox *ComboBox1 = nullptr;  // 使用文字
    QComboBox *ComboBox2 = nullptr;  // フォント
    TGlyphImage *Image1 = nullptr;   // the sample
    QListWidget *ListBox1 = nullptr; // the fixed groups
    QPlainTextEdit *Memo1 = nullptr; // additional groups
    QListWidget *ListBox2 = nullptr; // existing databases
    QLineEdit *Edit1 = nullptr;      // file name
    QPushButton *Button1 = nullptr;  // 作る
    QPushButton *Button2 = nullptr;  // ｷｬﾝｾﾙ

    void Button1Click();

private:
    void ComboBox1Change(int index);
    void drawSample();
    void updateMakeButton();

    const DataFolders &folders_;
    QChar sample_;
};

} // namespace varnix
