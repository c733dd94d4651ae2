#pragma once
// A label that shortens a text too long for it with "…" instead of cutting it off: at the end, or in the middle
// so that both ends stay readable (a folder path followed by its word count). text() and the accessible name
// keep the whole text; the tool tip shows it while it is shortened.

#include <QLabel>

namespace varnix {

class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(Qt::TextElideMode mode, QWidget *parent = nullptr);
    // The text as it is shown in the label's present width.
    QString shownText() const;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Qt::TextElideMode mode_;
};

} // namespace varnix
