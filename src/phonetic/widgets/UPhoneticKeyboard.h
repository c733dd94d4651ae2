#pragma once
// The phonetic keyboard tab ("発音記号"): the Japanese keyboard as 95 buttons, of which the trigger keys of the
// loaded candidate table are enabled; clicking one does what typing its key in the phonetic area does. Beside
// them the check boxes "直" (PhOneInpFlg) and "復" (PhTriRevFlg) and the button "一覧", which opens the HTML
// table of the candidate file.
//
// Built after the engine has loaded its tables; the enabling is not refreshed while the program runs.

#include <QWidget>

#include <array>

class QCheckBox;
class QPushButton;

namespace varnix {

class PhoneticEngine;
struct DataFolders;

class TPhoneticKeyboard : public QWidget {
    Q_OBJECT
public:
    TPhoneticKeyboard(PhoneticEngine &engine, const DataFolders &folders, QWidget *parent = nullptr);

    // The buttons of key i (see PhoneticUpperLabel / PhoneticLowerLabel); LowerKeys[47] is null.
    std::array<QPushButton *, 48> UpperKeys{};
    std::array<QPushButton *, 48> LowerKeys{};
    QCheckBox *OneInpCheck = nullptr;  // "直"
    QCheckBox *TriRevCheck = nullptr;  // "復"
    QPushButton *ListButton = nullptr; // "一覧"

    // The character a key button sends (its label's first character), 0 for a button without label.
    static QChar keyCharacter(const QPushButton *button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QPushButton *makeKey(const QString &label, bool upper);
    void layOut();
    void KeyClick(QPushButton *button);
    void ListButtonClick();

    PhoneticEngine &engine_;
    const DataFolders &folders_;
};

} // namespace varnix
