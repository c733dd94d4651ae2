#pragma once
// The settings dialog "設定": six pages of the preferences that have no control in the main window, and the two
// resets. The main window opens it modally with F8, the tool bar button or the menu, and afterwards closes itself
// when the dialog says so:
//
//   TSetteiFrm dialog(settings, folders, platform, applier, this);
//   dialog.exec();
//   if (dialog.closeProgram())
//       close();            // the normal close: the settings are saved unless a reset was requested
//
//   USetteiFrm.cpp       the dialog, "OK", "ｷｬﾝｾﾙ" and the two resets
//   USetteiPages.cpp     the pages "単語帳", "全般", "フォント" and "ファイル"
//   USetteiColors.cpp    the pages "色" and "タイマー設定"
//
// Most changes wait for "OK" (CommitSettingsForm); the word list's row height and font sizes change at once and
// stay when the dialog is cancelled.

#include "core/SettingsForm.h"
#include "ui/ULayoutDialog.h"

#include <QFrame>

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTabWidget;
class QVBoxLayout;

namespace varnix {

struct DataFolders;
struct Settings;

// A colour swatch of the "色" page.
class TColorSwatch : public QFrame {
    Q_OBJECT
public:
    explicit TColorSwatch(QWidget *parent = nullptr);
    void setColor(ColorValue color);
    ColorValue color() const { return color_; }

private:
    ColorValue color_ = 0;
};

class TSetteiFrm : public TLayoutDialog {
    Q_OBJECT
public:
    static constexpr QSize FixedSize{580, 525};

    // What the main window does once the dialog is closed.
    enum class Outcome {
        None,    // nothing more ("ｷｬﾝｾﾙ", or "OK" without a table change)
        Restart, // the tables changed: close normally (the settings are saved), the next start reads them
        Reset,   // a reset deleted files and asked that the settings are not saved: close
    };

    TSetteiFrm(Settings &settings, const DataFolders &folders, Platform &platform, SettingsApplier &applier,
               QWidget *parent = nullptr);

    Outcome outcome() const { return outcome_; }
    bool closeProgram() const { return outcome_ != Outcome::None; }
    // The form as the controls hold it now.
    const SettingsForm &form() const { return form_; }

    // "OK", "ｷｬﾝｾﾙ".
    void OKBtnClick();

    QTabWidget *PageControl1 = nullptr;
    QPushButton *OKBtn = nullptr;
    QPushButton *CancelBtn = nullptr;

    // "単語帳": the five flags, "変更する", the row height and the three font sizes, "初期値に戻す".
    std::array<QCheckBox *, 5> BookChecks{}; // CheckBox1 … CheckBox5
    QCheckBox *CheckBox6 = nullptr;          // "変更する"
    std::array<QSlider *, 4> TrackBars{};    // TrackBar1 (row height), TrackBar2 … TrackBar4 (font sizes)
    std::array<QLabel *, 4> TrackLabels{};   // the numbers beside them
    QPushButton *Button1 = nullptr;          // "初期値に戻す"

    // "全般": the five flags, the settings reset, the deletion of every file.
    std::array<QCheckBox *, 5> GeneralChecks{}; // CheckBox7 … CheckBox11
    QPushButton *Button2 = nullptr;             // "設定ファイルを初期化する"
    QCheckBox *CheckBox12 = nullptr; // "アンインストールする前に関連ファイルを削除する"
    QPushButton *Button3 = nullptr;  // "すべてを削除する"

    // "フォント".
    QCheckBox *CheckBox13 = nullptr; // "ハングルフォントのみ"
    QComboBox *ComboBox1 = nullptr;  // the phonetic font
    QComboBox *ComboBox2 = nullptr;  // its size
    QPushButton *Button4 = nullptr;  // "初期値" of the phonetic font
    QCheckBox *CheckBox14 = nullptr; // "文字サイズを固定する"
    QComboBox *ComboBox3 = nullptr;  // "・韓国語："
    QPushButton *Button5 = nullptr;
    QComboBox *ComboBox4 = nullptr; // "・発音記号："
    QPushButton *Button6 = nullptr;

    // "ファイル".
    QLineEdit *Edit1 = nullptr;     // "記号DB"
    QPushButton *Button7 = nullptr; // "..."
    QPushButton *Button8 = nullptr; // "戻"
    QLineEdit *Edit2 = nullptr;     // "候補ファイル"
    QPushButton *Button9 = nullptr;
    QPushButton *Button10 = nullptr;

    // "色": one row per colour, in FormColor order.
    std::array<TColorSwatch *, FormColorCount> Shapes{};
    std::array<QLineEdit *, FormColorCount> ColorEdits{};
    std::array<QPushButton *, FormColorCount> ChangeButtons{};  // "変更"
    std::array<QPushButton *, FormColorCount> DefaultButtons{}; // "初期値"

    // "タイマー設定": TrTimer, PaTimer.
    std::array<QSlider *, 2> TimerBars{};
    std::array<QLabel *, 2> TimerLabels{};
    std::array<QPushButton *, 2> TimerDefaultButtons{};

private:
    // A page's column of controls.
    static QVBoxLayout *pageColumn(QWidget *page);
    QWidget *buildBookPage();
    QWidget *buildGeneralPage();
    QWidget *buildFontPage();
    QWidget *buildFilePage();
    QWidget *buildColorPage();
    QWidget *buildTimerPage();

    // "単語帳".
    void CheckBox6Click(bool checked);
    void TrackBarChange(int index, int value);
    void Button1Click();
    // "全般".
    void Button2Click();
    void Button3Click();
    // "フォント".
    void sizeBoxFinished(QComboBox *box);
    void CheckBox14Click(bool checked);
    // "ファイル".
    void chooseTableFile(QLineEdit *field, const QString &filter);
    // "色".
    void ColorEditChange(int index, const QString &text);
    void ChangeButtonClick(int index);
    void showColor(int index, ColorValue color);

    Settings &settings_;
    const DataFolders &folders_;
    SettingsApplier &applier_;
    SettingsForm form_;
    Outcome outcome_ = Outcome::None;
};

} // namespace varnix
