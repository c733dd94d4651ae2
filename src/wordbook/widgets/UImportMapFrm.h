#pragma once
// "単語帳の取り込み": which column of a flash-card file fills which field of a word, and the new word book's
// title and group, with the first records shown as they will be read.

#include "wordbook/FlashCards.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace varnix {

class TImportMapFrm : public QDialog {
    Q_OBJECT
public:
    // The file as read, the mapping to start with and the suggested title and group.
    TImportMapFrm(const FlashCardTable &table, const FieldMapping &mapping, const QString &title, const QString &group,
                  QWidget *parent = nullptr);

    // What the user chose (meaningful after "取り込み"): the file as it is to be read (its first line taken as
    // the column names or not) and the mapping.
    const FlashCardTable &table() const { return shown_; }
    FieldMapping mapping() const;
    QString title() const;
    QString group() const;

    // One drop-down list per field of a word, in the fields' order: "（なし）" and the file's columns.
    std::array<QComboBox *, WordFieldCount> ComboBoxes{};
    QCheckBox *CheckBox1 = nullptr;  // "1行目は列名"
    QLineEdit *Edit1 = nullptr;      // the title
    QLineEdit *Edit2 = nullptr;      // the group
    QTableView *ListView1 = nullptr; // the first records
    QLabel *PreviewLabel = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

private:
    void CheckBox1Click();
    void showTable(const FieldMapping &mapping);
    void updateOK();

    FlashCardTable file_;
    FlashCardTable shown_;
    int tagsColumn_ = -1;
};

} // namespace varnix
