#pragma once
// A one-line field with a grey hint while it is empty, drawn in a font of the hint's own: the window's family at
// the field's size. The field's font may be one that lacks the hint's characters (a phonetic font has no kanji);
// a hint in that font is drawn by Qt's font fallback, which looks up and loads further fonts when the window is
// first painted. The hint also serves as the field's accessible name when it has none of its own.

#include <QFont>
#include <QLineEdit>
#include <QString>

namespace varnix {

class HintLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit HintLineEdit(QWidget *parent = nullptr);

    void setHint(const QString &hint);
    QString hint() const { return hint_; }
    // The font the hint is drawn in, following the field's size.
    QFont hintFont() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString hint_;
};

} // namespace varnix
