#pragma once
// The search window "単語帳検索": not modal, above the other windows, one at a time. The header chooses the field
// and the folder and holds the search box; the page "検索結果" lists the found words and, after a click, all
// fields of one in the detail panel; the bottom bar puts the word into the main window's input areas or opens it
// in its book's edit dialog. The search box is palette host 4 and trigger-key target 4 (while it searches the
// phonetic symbols). The logic is WordSearchController's.

#include "hangul/SorelEngine.h"
#include "wordbook/WordSearchController.h"
#include "wordbook/widgets/ListCellPaint.h"
#include "wordbook/widgets/WordWindows.h"

#include <QStyledItemDelegate>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace varnix {

class PhoneticFieldBinding;
class TReportView;
class WidgetPaletteField;

// Paints the result list: the foreign word in the Hangul font, the phonetic symbols in the phonetic font on CandBg,
// the title, number and Japanese in the Japanese font; the words' own colours are not used.
class SearchResultDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit SearchResultDelegate(const Settings &settings, QObject *parent = nullptr);
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    using CellLook = ListCellLook;
    CellLook cellLook(const QStyleOptionViewItem &option, const QModelIndex &index) const;

private:
    const Settings &settings_;
};

class TSearchFrm : public QWidget, public WordSearchView {
    Q_OBJECT
public:
    static constexpr int WindowFontPixels = 19;

    TSearchFrm(const WordWindowServices &services, QWidget *mainWindow);
    ~TSearchFrm() override;

    WordSearchController &controller() { return *controller_; }

    // --- WordSearchView ------------------------------------------------------------------------------------
    QString searchText() const override;
    void setSearchText(const QString &text) override;
    void focusSearchBox() override;
    void showItemIndex(int index) override;
    void setSearchBoxStyle(const FieldStyle &style) override;
    void setDictionaryChecked(bool dictionary) override;
    int selectedResultRow() const override;
    void setResultButtonsEnabled(bool enabled) override;
    bool detailExpanded() const override;
    void setDetailExpanded(bool expanded) override;
    void showDetail(const SearchDetail &detail) override;
    void clearDetail() override;
    void setStatusText(const QString &text) override;
    void closeWindow() override;

    // Controls, by their names.
    QWidget *Panel1 = nullptr;      // header
    QComboBox *ComboBox1 = nullptr; // the item selector "項目指定ボックス"
    QLineEdit *Edit1 = nullptr;     // the search box
    QPushButton *SearchBtn = nullptr;
    QPushButton *ClearBtn = nullptr;
    QRadioButton *RadioButton1 = nullptr; // "ｶﾚﾝﾄ"
    QRadioButton *RadioButton2 = nullptr; // "辞書"
    QTabWidget *PageControl1 = nullptr;
    TReportView *ListView1 = nullptr;
    QLabel *StatusLabel = nullptr;
    QWidget *Panel2 = nullptr; // the detail panel
    std::array<QLabel *, 5> DetailLabels{};
    std::array<QLineEdit *, 4> DetailEdits{}; // foreign word, phonetic symbols, katakana, Japanese
    QPlainTextEdit *DetailMemo = nullptr;
    QPushButton *InputBtn = nullptr; // "この単語を入力する"
    QPushButton *EditBtn = nullptr;  // "この単語を編集する"
    QPushButton *SorelBtn = nullptr;
    QPushButton *CloseBtn = nullptr; // "閉じる"

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildHeader();
    void buildResultPage();
    void buildBottomBar();
    void SorelBtnClick();
    bool Edit1KeyDown(QKeyEvent *event);
    void setDetailBackground(bool shown);

    WordWindowServices services_;
    std::unique_ptr<WordSearchController> controller_;
    SearchResultDelegate *delegate_ = nullptr;
    PhoneticFieldBinding *phoneticBinding_ = nullptr;
    std::unique_ptr<WidgetPaletteField> paletteField_;
    std::optional<PaletteHostScope> paletteHost_;
    bool shown_ = false;
    bool closed_ = false;
};

} // namespace varnix
