/*
 * Gives the word book dialogs one fixed width, and provides numbered drop-down lists: a model that
 * produces 1…count on demand with one number optionally left out, a factory for an editable combo
 * box that shows such a model with empty text, and a parser for typed numbers. The model stores
 * only two integers and turns each row index into its number when asked, so a long list costs
 * nothing to build.
 */
#include "wordbook/widgets/UWordBookDialog.h"

namespace varnix {

TWordBookDialog::TWordBookDialog(Platform &platform, const Settings &settings, const QString &caption, int height,
                                 QWidget *parent)
    : TModalDialog(platform, settings, caption, QSize(DialogWidth, height), parent) {}

} // namespace varnix

#include "platform/Platform.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListView>

namespace varnix {

NumberListModel::NumberListModel(int count, int excluded, QObject *parent)
    : QAbstractListModel(parent), count_(qMax(0, count)), excluded_(excluded >= 1 && excluded <= count ? excluded : 0) {
}

int NumberListModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : count_ - (excluded_ ? 1 : 0);
}

QVariant NumberListModel::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    int number = index.row() + 1;
    // Rows at or past the gap shift up by one: with count 5 and excluded 3, rows 0…3 show 1, 2, 4,
    // 5.
    if (excluded_ && number >= excluded_)
        ++number;
    return QString::number(number);
}

bool NumberListModel::isEntry(const QString &text) const {
    bool ok = false;
    const int v = text.toInt(&ok);
    // Comparing with QString::number(v) rejects forms that toInt accepts but no entry shows, such
    // as "007".
    return ok && QString::number(v) == text && v >= 1 && v <= count_ && v != excluded_;
}

QComboBox *MakeNumberCombo(Platform &platform, NumberListModel *model, QWidget *parent) {
    auto *box = new QComboBox(parent);
    box->setEditable(true);
    box->setCompleter(nullptr);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMaxVisibleItems(20);
    // A long list must not be measured item by item.
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(8);
    if (auto *list = qobject_cast<QListView *>(box->view()))
        list->setUniformItemSizes(true);
    box->setModel(model);
    box->setCurrentIndex(-1);
    box->setEditText(QString());
    platform.setInputMethodMode(box->lineEdit(), ImeMode::Disabled);
    return box;
}

int ParseNumberText(const QString &text) {
    bool ok = false;
    // Unlike isEntry, spaces around the number are accepted here.
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : -1;
}

} // namespace varnix
