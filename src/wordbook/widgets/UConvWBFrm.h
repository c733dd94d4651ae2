#pragma once
// "単語帳変換ツール": converts every file of the chosen kind in a source folder into word books in a destination
// folder. The tool only writes new files. The dialog is accepted by "反映させ閉じる": the caller then lists the
// books of the current word book folder again (the converted books appear there when it was the destination).

#include "wordbook/WordBookConverter.h"
#include "wordbook/widgets/UModalDialog.h"

class QComboBox;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QStringListModel;

namespace varnix {

struct DataFolders;

class TConvWBFrm : public TModalDialog, private ConvertProgress {
    Q_OBJECT
public:
    TConvWBFrm(Platform &platform, const Settings &settings, const DataFolders &folders, QWidget *parent);

    QComboBox *ComboBox1 = nullptr; // the conversion mode
    QLineEdit *Edit1 = nullptr;     // source folder, read-only
    QPushButton *RefBtn1 = nullptr;
    QLineEdit *Edit2 = nullptr; // destination folder
    QPushButton *RefBtn2 = nullptr;
    QListView *ListBox1 = nullptr; // source files
    QPushButton *ConvBtn = nullptr;
    QListView *ListBox2 = nullptr;   // generated files
    QPlainTextEdit *Memo1 = nullptr; // the lines of the last converted file
    QPushButton *ApplyBtn = nullptr;
    QPushButton *CloseBtn = nullptr;

    // The mode of the list's text; -1 in the open mode.
    int mode() const { return mode_; }
    QStringList sourceFiles() const;
    QStringList generatedFiles() const;

    void RefBtn1Click();
    void RefBtn2Click();
    void ConvBtnClick();

private:
    void ComboBox1Change(const QString &text);
    void fillSourceList();

    void conversionStarted() override;
    void fileStarted(const QString &outputName) override;
    void fileWritten(const QStringList &lines) override;

    QStringListModel *sources_ = nullptr;
    QStringListModel *generated_ = nullptr;
    int mode_ = 0;
};

} // namespace varnix
