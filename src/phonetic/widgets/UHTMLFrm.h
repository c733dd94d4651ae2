#pragma once
// "一覧HTML作成ツール": turns a candidate file into the HTML table the phonetic keyboard's "一覧" button opens.
// The inputs on the upper panel, the page in an editable text area; "作る" fills it, "保存" writes it into the
// table folder, "見る" opens it. The decisions live in HtmlTool; this window shows them.
//
// The main window opens it with
//     THTMLFrm::run(platform, settings, folders, this);
// (run shows the notice about the system tables first while SysTblFlg is on).

#include "phonetic/CandidateHtml.h"
#include "phonetic/widgets/EditorWidgets.h"

class QComboBox;
class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace varnix {

struct DataFolders;

class THTMLFrm : public TToolDialog, private HtmlToolView {
    Q_OBJECT
public:
    THTMLFrm(Platform &platform, const Settings &settings, const DataFolders &folders, QWidget *parent = nullptr);

    static void run(Platform &platform, const Settings &settings, const DataFolders &folders, QWidget *parent);

    HtmlTool &tool() { return tool_; }

    // The controls, by their component names.
    QToolButton *HMExit = nullptr;
    QToolButton *HMMake = nullptr;
    QToolButton *HMSave = nullptr;
    QToolButton *HMShow = nullptr;
    QComboBox *ComboBox1 = nullptr; // 1. the candidate file
    QLineEdit *Edit1 = nullptr;     // 2. the HTML file name
    QLineEdit *Edit2 = nullptr;     // 3. the title
    QComboBox *ComboBox2 = nullptr; // 4. the title's Japanese font
    QComboBox *ComboBox3 = nullptr; // 5. the candidates' font
    QComboBox *ComboBox4 = nullptr; //    and their size in per cent
    QLineEdit *Edit3 = nullptr;     // 6. the background colour
    QFrame *Shape1 = nullptr;       //    its swatch
    QPushButton *Button1 = nullptr; //    参照
    QPlainTextEdit *Memo1 = nullptr;

private:
    void buildInputs(QWidget *panel);

    // HtmlToolView
    void setButtons(const HtmlToolButtons &buttons) override;
    HtmlPageInputs inputs() const override;
    QString htmlFileName() const override;
    void setHtmlFileName(const QString &name) override;
    void setTitle(const QString &title) override;
    void setCandidateFont(const QString &font) override;
    void setSize(const QString &size) override;
    void setColorText(const QString &text) override;
    void setSwatch(ColorValue color) override;
    ColorValue swatch() const override;
    void setPageLines(const QStringList &lines) override;
    QStringList pageLines() const override;

    HtmlTool tool_;
    ColorValue swatch_ = 0;
};

} // namespace varnix
