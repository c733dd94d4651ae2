#pragma once
// What the word list's dialogs share: a modal dialog 480 pixels wide (see TModalDialog).

#include "wordbook/widgets/UModalDialog.h"

namespace varnix {

class Platform;
struct Settings;

class TWordBookDialog : public TModalDialog {
    Q_OBJECT
public:
    static constexpr int DialogWidth = 480;

    TWordBookDialog(Platform &platform, const Settings &settings, const QString &caption, int height, QWidget *parent);
};

} // namespace varnix

#include <QAbstractListModel>

class QComboBox;

namespace varnix {

// The numbers 1 … n as the entries of a drop-down list, made on demand (a book may hold 100,000 words); one number
// may be left out.
class NumberListModel : public QAbstractListModel {
    Q_OBJECT
public:
    NumberListModel(int count, int excluded, QObject *parent = nullptr);
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // True when the text is exactly one of the entries.
    bool isEntry(const QString &text) const;

private:
    int count_;
    int excluded_; // 0: none
};

// An editable drop-down list of numbers, 20 rows tall, empty text, with the input method closed.
QComboBox *MakeNumberCombo(Platform &platform, NumberListModel *model, QWidget *parent);
// The text as an integer; -1 when it does not parse.
int ParseNumberText(const QString &text);

} // namespace varnix
