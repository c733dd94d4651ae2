#pragma once
// "文字色変更": a new text colour for the selected word, from the colour list, the platform's colour chooser or
// typed as "#RRGGBB"; an empty box (or black) removes the word's colour.

#include "wordbook/widgets/UWordBookDialog.h"

#include <QColor>
#include <QPalette>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace varnix {

class OpenBookController;

class TColorFrm : public TWordBookDialog {
    Q_OBJECT
public:
    // An entry of the colour list: a fixed colour, or a system colour resolved from the palette when used.
    struct NamedColor {
        QString name;
        QColor color;                                // fixed colours
        QPalette::ColorRole role = QPalette::NoRole; // system colours
        QPalette::ColorGroup group = QPalette::Active;
    };
    // The standard colours, the extended ones, then the system colours.
    static const QList<NamedColor> &colorList();

    TColorFrm(Platform &platform, const Settings &settings, OpenBookController &books, const QString &currentColor,
              QWidget *parent);

    QLabel *CurrentLabel = nullptr;
    QLineEdit *CurrentEdit = nullptr;
    QLabel *NewLabel = nullptr;
    QLineEdit *NewEdit = nullptr;
    QListWidget *ColorList = nullptr;
    QPushButton *CustomBtn = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

    // The actual colour of an entry of the list.
    QColor entryColor(int row) const;
    void ColorListClick(int row);
    void CustomBtnClick();
    void OKBtnClick();

private:
    OpenBookController &books_;
};

} // namespace varnix
