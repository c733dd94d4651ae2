#pragma once
// The on-screen two-set keyboard: every key shows its Japanese key cap and, under it, the character the Korean
// layout types on that key, coloured by kind (consonants blue, vowels red, the rest black). Holding Shift, Caps
// Lock or the "CAPS" button shows the shifted layer. Clicking a character inserts it into the field the keyboard
// serves. The main window's two-set page and the PAD window each build one.

#include "core/ULib.h"

#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QToolButton;

namespace varnix {

class Platform;

class TwoSetKeyboard : public QWidget {
    Q_OBJECT
public:
    // The main window's page has the key colour in its top 230 pixels and dark grey below; the PAD window's page
    // has the key colour everywhere.
    enum class Background { TopBand, Whole };
    static constexpr int BandHeight = 230;

    TwoSetKeyboard(Platform &platform, Background background, QWidget *parent = nullptr);

    // Builds the buttons for a page of this client size. Only the first call builds: the keyboard keeps its
    // geometry when the page is resized later. A keyboard not built when it is first shown builds itself from
    // its own size then.
    void build(QSize clientSize);
    bool isBuilt() const { return built_; }
    // Whether the first show builds the keyboard from its own size (on by default). An embedding window whose
    // layout is not final at that moment turns it off and calls build() itself.
    void setBuildOnFirstShow(bool on) { buildOnShow_ = on; }

    // The field the character buttons insert into (a QPlainTextEdit, QTextEdit or QLineEdit).
    void setTargetField(QWidget *field) { target_ = field; }
    QWidget *targetField() const { return target_; }

    // The key colour (the MsImeBg setting), as a colour value.
    void setKeyBackground(ColorValue color);
    ColorValue keyBackground() const { return keyBackground_; }

    // The "半" box. Setting it here does not emit halfWidthClicked.
    void setHalfWidthChecked(bool checked);
    bool isHalfWidthChecked() const;

    bool showsShiftedLayer() const { return shifted_; }

    // Whether the keys type Hangul or Latin letters now ("한" or "A"), shown beside the "半" box; an empty text
    // hides it.
    void setLettersIndicator(const QString &text);
    QLabel *lettersIndicator() const { return letters_; }

    // The Hangul field's key handlers call these with the Qt key and whether Caps Lock is toggled on: Shift
    // shows the shifted layer while it is held (only with Caps Lock off), and the Caps Lock key sets the CAPS
    // button to the Caps Lock state and shows its layer.
    void hostKeyDown(int qtKey, bool capsLockOn);
    void hostKeyUp(int qtKey, bool capsLockOn);

    // The controls, for the embedding window and tests.
    QToolButton *capButton(int key) const { return caps_[size_t(key)]; }
    QToolButton *characterButton(int key) const { return characters_[size_t(key)]; }
    QToolButton *capsLockButton() const { return capsLock_; }
    QCheckBox *halfWidthBox() const { return half_; }
    QPushButton *hintButton() const { return hint_; }

    // The text of the "Hint" message.
    static QString hintText();

public Q_SLOTS:
    void ShowNormalKeyLabels();
    void ShowShiftedKeyLabels();
    // Puts the CAPS button down or up and shows the layer it stands for, as a click on it does.
    void setCapsDown(bool down);

Q_SIGNALS:
    // The user clicked the "半" box; the embedding window applies HalfFlg and the input mode.
    void halfWidthClicked(bool checked);
    // A character button put this text into the served field.
    void characterInserted(const QString &text);

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void showLayer(bool shifted);
    void characterClicked(int key);

    Platform &platform_;
    Background background_;
    ColorValue keyBackground_ = 0xD5D577; // #77D5D5 until the settings say otherwise
    bool built_ = false;
    bool buildOnShow_ = true;
    bool shifted_ = false;
    QPointer<QWidget> target_;
    std::array<QToolButton *, 47> caps_{};
    std::array<QToolButton *, 47> characters_{};
    QToolButton *capsLock_ = nullptr;
    QCheckBox *half_ = nullptr;
    QPushButton *hint_ = nullptr;
    QLabel *letters_ = nullptr;
};

} // namespace varnix
