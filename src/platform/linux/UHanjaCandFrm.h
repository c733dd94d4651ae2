#pragma once
// The Hanja candidate window of the Korean composer: a small popup under the caret listing the Hanja for the
// selected Hangul, nine to a page, each with its meaning. A digit, Enter or a click picks; the arrows move and
// turn the pages; Esc (or a click elsewhere) keeps the Hangul. Any other key closes the window and goes on to
// the field, so typing simply continues.

#include "hangul/HanjaCandidates.h"

#include <QAbstractListModel>
#include <QFrame>
#include <QList>

class QKeyEvent;
class QLabel;
class QListView;

namespace varnix {

class HanjaDelegate;

// The candidates of the page shown; the whole row is the item's accessible name.
class HanjaPageModel : public QAbstractListModel {
    Q_OBJECT
public:
    using QAbstractListModel::QAbstractListModel;
    void setPage(const QList<HanjaCandidate> &candidates, qsizetype first, qsizetype count);
    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Roles the delegate paints from.
    enum Role { HanjaRole = Qt::UserRole + 1, MeaningRole, NumberRole };

private:
    QList<HanjaCandidate> page_;
};

class THanjaCandFrm : public QFrame {
    Q_OBJECT
public:
    static constexpr int PageSize = 9;

    explicit THanjaCandFrm(QWidget *parent = nullptr);

    // Shows the candidates under the caret rectangle (global coordinates), above it where the screen ends.
    void showCandidates(const QList<HanjaCandidate> &candidates, const QRect &caret);

    // The candidate under the highlight (an index into the whole list), the page and the number of pages.
    qsizetype currentIndex() const { return current_; }
    int page() const { return int(current_ / PageSize); }
    int pageCount() const { return int((candidates_.size() + PageSize - 1) / PageSize); }
    // The candidates of the page shown.
    QList<HanjaCandidate> pageCandidates() const;

    QListView *ListView1 = nullptr;
    QLabel *Label1 = nullptr; // "1/3": the page

Q_SIGNALS:
    // Exactly one of these ends every showing.
    void picked(const varnix::HanjaCandidate &candidate);
    void cancelled();
    // A key that is not the window's own: the window has closed (cancelled) and the key belongs to the field.
    void keyPassed(const QKeyEvent &event);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void ListView1Click(const QModelIndex &index);
    void setCurrent(qsizetype index);
    void pick(qsizetype index);
    void finish();

    QList<HanjaCandidate> candidates_;
    HanjaPageModel *model_ = nullptr;
    HanjaDelegate *delegate_ = nullptr;
    qsizetype current_ = 0;
    bool open_ = false;
};

} // namespace varnix
