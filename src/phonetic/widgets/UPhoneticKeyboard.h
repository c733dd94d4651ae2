#pragma once
// The phonetic keyboard tab ("発音記号"): the Japanese keyboard as 95 buttons, of which the trigger keys of the
// loaded candidate table are enabled; clicking one does what typing its key in the phonetic area does. Beside
// them the check boxes "直" (PhOneInpFlg) and "復" (PhTriRevFlg) and the button "一覧", which opens the HTML
// table of the candidate file.
//
// Built after the engine has loaded its tables; the enabling is not refreshed while the program runs. The PAD
// window builds another one for its input field: its clicks go to the PAD's phonetic target, the page has neither
// box and is IpaBg all over.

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
    // MainTab: the main window's tab (its phonetic area, the two boxes, an IpaBg strip over dark grey);
    // PadPage: the PAD window's page.
    enum class Kind { MainTab, PadPage };

    TPhoneticKeyboard(PhoneticEngine &engine, const DataFolders &folders, QWidget *parent = nullptr,
                      Kind kind = Kind::MainTab);

    // The buttons of key i (see PhoneticUpperLabel / PhoneticLowerLabel); LowerKeys[47] is null.
    std::array<QPushButton *, 48> UpperKeys{};
    std::array<QPushButton *, 48> LowerKeys{};
    QCheckBox *OneInpCheck = nullptr;  // "直" (not on the PAD page)
    QCheckBox *TriRevCheck = nullptr;  // "復" (not on the PAD page)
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
    Kind kind_;
};

} // namespace varnix
