/*
 * Lets the user choose which column of a FlashCardTable fills each word field, with a title, a
 * group and a preview of the first records. file_ keeps the table as given, and shown_ is the
 * table as it will be read, with the first row taken as the column names or not. showTable
 * rebuilds every combo from shown_'s columns, selects the given mapping and refills the preview.
 * Toggling CheckBox1 recomputes shown_ from file_ and replaces the mapping with one guessed from
 * it. updateOK gates the import button on a title and at least one of the two key fields.
 */
#include "wordbook/widgets/UImportMapFrm.h"

#include "core/ULib.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace varnix {

namespace {

// The window's texts.
const QString kCaption = u"単語帳の取り込み"_s;
const QString kExplain = u"※各項目に取り込む列を選び、取り込みボタンを押して下さい。"_s;
const QString kNone = u"（なし）"_s;
const QString kFirstRowNames = u"1行目は列名"_s;
const QString kTitle = u"■タイトル："_s;
const QString kGroup = u"■グループ："_s;
const QString kPreview = u"■ファイルの内容（先頭%1件／全%2件）"_s;
const QString kImport = u"取り込み"_s;
const QString kCancel = u"ｷｬﾝｾﾙ"_s;

// The preview is capped at this many records; PreviewLabel gives both the shown count and the
// total.
constexpr int kPreviewRows = 20;

// The first records of the file, line breaks shown as "↵".
class PreviewModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;
    // The reset brackets make attached views drop every cached row and header. mid(0, 20) yields
    // fewer rows when the table is shorter.
    void setTable(const FlashCardTable &table) {
        beginResetModel();
        rows_ = table.rows.mid(0, kPreviewRows);
        columns_ = table.columnCount();
        captions_.clear();
        for (int column = 0; column < columns_; ++column)
            captions_.append(table.columnCaption(column));
        endResetModel();
    }
    // The model is flat: a valid parent has no children.
    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    int columnCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : columns_; }
    QVariant data(const QModelIndex &index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        const QStringList &row = rows_.at(index.row());
        // A row may have fewer cells than columns_. With 3 columns and a 2-cell row, column 2
        // shows nothing.
        if (index.column() >= row.size())
            return {};
        QString text = row.at(index.column());
        // Line breaks inside a cell are replaced so each record stays on one table line.
        text.replace(u'\n', u'↵');
        return text;
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (role != Qt::DisplayRole)
            return {};
        // value gives an empty caption for a section beyond captions_.
        if (orientation == Qt::Horizontal)
            return captions_.value(section);
        // Records are numbered from 1 in the vertical header.
        return QString::number(section + 1);
    }

private:
    QList<QStringList> rows_;
    int columns_ = 0;
    QStringList captions_;
};

} // namespace

TImportMapFrm::TImportMapFrm(const FlashCardTable &table, const FieldMapping &mapping, const QString &title,
                             const QString &group, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      file_(table), shown_(table) {
    setObjectName(u"ImportMapFrm"_s);
    setWindowTitle(kCaption);
    setModal(true);
    resize(640, 600);

    auto *fields = new QFormLayout;
    for (int field = 0; field < WordFieldCount; ++field) {
        auto *combo = new QComboBox(this);
        combo->setObjectName(u"ComboBox%1"_s.arg(field + 1));
        auto *label = new QLabel(u"■"_s + WordFieldName(field) + u"："_s, this);
        label->setBuddy(combo);
        fields->addRow(label, combo);
        // ComboBoxes is indexed by field, the same index as mapping.columns.
        ComboBoxes[size_t(field)] = combo;
    }
    CheckBox1 = new QCheckBox(kFirstRowNames, this);
    CheckBox1->setObjectName(u"CheckBox1"_s);
    // Taking the first row as names makes sense only when the file has no column names and has at
    // least one row.
    CheckBox1->setEnabled(table.columnNames.isEmpty() && !table.rows.isEmpty());

    Edit1 = new QLineEdit(title, this);
    Edit1->setObjectName(u"Edit1"_s);
    Edit2 = new QLineEdit(group, this);
    Edit2->setObjectName(u"Edit2"_s);
    auto *titleLabel = new QLabel(kTitle, this);
    titleLabel->setBuddy(Edit1);
    auto *groupLabel = new QLabel(kGroup, this);
    groupLabel->setBuddy(Edit2);
    auto *book = new QFormLayout;
    book->addRow(titleLabel, Edit1);
    book->addRow(groupLabel, Edit2);

    ListView1 = new QTableView(this);
    ListView1->setObjectName(u"ListView1"_s);
    // The model is a child of the view; showTable relies on it being a PreviewModel.
    ListView1->setModel(new PreviewModel(ListView1));
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListView1->setSelectionMode(QAbstractItemView::NoSelection);
    ListView1->horizontalHeader()->setDefaultSectionSize(110);
    ListView1->verticalHeader()->setDefaultSectionSize(22);
    PreviewLabel = new QLabel(this);
    PreviewLabel->setBuddy(ListView1);

    OKBtn = new QPushButton(kImport, this);
    CancelBtn = new QPushButton(kCancel, this);
    OKBtn->setDefault(true);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(OKBtn);
    buttons->addWidget(CancelBtn);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(kExplain, this));
    layout->addLayout(fields);
    layout->addWidget(CheckBox1);
    layout->addLayout(book);
    layout->addWidget(PreviewLabel);
    layout->addWidget(ListView1, 1);
    layout->addLayout(buttons);

    // The combos are filled before their signals are connected; updateOK runs once explicitly at
    // the end.
    showTable(mapping);
    for (QComboBox *combo : ComboBoxes)
        connect(combo, &QComboBox::currentIndexChanged, this, &TImportMapFrm::updateOK);
    connect(CheckBox1, &QCheckBox::toggled, this, &TImportMapFrm::CheckBox1Click);
    connect(Edit1, &QLineEdit::textChanged, this, &TImportMapFrm::updateOK);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    updateOK();
}

// The first line as the column names, or as a word again; the mapping follows the names.
void TImportMapFrm::CheckBox1Click() {
    // shown_ is always derived from file_, so unchecking restores the table exactly as given.
    shown_ = CheckBox1->isChecked() ? WithFirstRowAsNames(file_) : file_;
    // The mapping passed to the constructor is not used again; the guess follows shown_'s new
    // column names.
    showTable(GuessFieldMapping(shown_));
    updateOK();
}

void TImportMapFrm::showTable(const FieldMapping &mapping) {
    const int columns = shown_.columnCount();
    // No combo shows the tags column; it is kept from the mapping given here and returned
    // unchanged by mapping().
    tagsColumn_ = mapping.tagsColumn;
    for (int field = 0; field < WordFieldCount; ++field) {
        QComboBox *combo = ComboBoxes[size_t(field)];
        // The blocker keeps clear and addItem from emitting currentIndexChanged once per change.
        const QSignalBlocker blocker(combo);
        combo->clear();
        // Item data is -1 for none and the column index otherwise, which is what mapping() reads
        // back.
        combo->addItem(kNone, -1);
        for (int column = 0; column < columns; ++column)
            combo->addItem(shown_.columnCaption(column), column);
        const int chosen = mapping.columns[size_t(field)];
        // Item 0 is none, so column c sits at index c + 1. With 4 columns, column 2 selects index
        // 3, while column 5 or -1 selects none.
        combo->setCurrentIndex(chosen >= 0 && chosen < columns ? chosen + 1 : 0);
    }
    static_cast<PreviewModel *>(ListView1->model())->setTable(shown_);
    // With 35 records the label shows 20 and 35; with 7 it shows 7 and 7.
    PreviewLabel->setText(kPreview.arg(qMin<qsizetype>(kPreviewRows, shown_.rows.size())).arg(shown_.rows.size()));
    ListView1->setAccessibleName(PreviewLabel->text());
}

FieldMapping TImportMapFrm::mapping() const {
    FieldMapping result;
    for (int field = 0; field < WordFieldCount; ++field)
        result.columns[size_t(field)] = ComboBoxes[size_t(field)]->currentData().toInt();
    result.tagsColumn = tagsColumn_;
    return result;
}

QString TImportMapFrm::title() const {
    // Both texts are returned through TrimBlanks, and updateOK tests the title after that
    // trimming.
    return TrimBlanks(Edit1->text());
}

QString TImportMapFrm::group() const {
    return TrimBlanks(Edit2->text());
}

// A word book needs a title, and a word needs its Korean word or its meaning.
void TImportMapFrm::updateOK() {
    const FieldMapping chosen = mapping();
    // Only fields 0 and 3 are checked here; every other field may stay at none.
    OKBtn->setEnabled(!title().isEmpty() && (chosen.columns[0] >= 0 || chosen.columns[3] >= 0));
}

} // namespace varnix
