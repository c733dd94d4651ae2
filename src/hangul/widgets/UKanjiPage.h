#pragma once
// The page "漢字ﾊﾝｸﾞﾙ": Japanese kanji typed in Edit3 become Korean Hanja in Edit4 and their Hangul readings in
// Edit5, either of which goes into the Hangul area; the note "kanhanplus.rtf" stands below, read only.
// The kanji field takes the desktop's Japanese input method; the two result fields take no input method.

#include <QWidget>

class QLabel;
class QLineEdit;
class QTextEdit;

namespace varnix {

class PaletteField;
class Platform;
class SorelSpeedButton;
struct DataFolders;
struct Settings;

class TKanjiPage : public QWidget {
    Q_OBJECT
public:
    // hangulArea: where "韓漢字入力" and "ハングル入力" insert (the main window's Memo1).
    TKanjiPage(const Settings &settings, const DataFolders &folders, Platform &platform, PaletteField &hangulArea,
               QWidget *parent = nullptr);

    // The fields' fonts, hints and input methods, the two insert buttons disabled and the note loaded.
    void SetupKanjiPage();
    // The page was chosen: the start-up keyboard layout comes back for the Japanese input method, and the kanji
    // field takes the focus.
    void PageShown();

    void KanjiToHanja();  // the first "変換"
    void HanjaToHangul(); // the second "変換"

    QLineEdit *Edit3 = nullptr;               // 日本の漢字
    QLineEdit *Edit4 = nullptr;               // 韓漢字
    QLineEdit *Edit5 = nullptr;               // ハングル
    SorelSpeedButton *SpeedButton3 = nullptr; // 変換 (kanji → Hanja)
    SorelSpeedButton *SpeedButton5 = nullptr; // 変換 (Hanja → Hangul)
    SorelSpeedButton *SpeedButton6 = nullptr; // ｸﾘｱ
    SorelSpeedButton *SpeedButton7 = nullptr; // 韓漢字入力
    SorelSpeedButton *SpeedButton8 = nullptr; // ハングル入力
    QTextEdit *RichEdit1 = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void loadNote();
    void SpeedButton6Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void Edit3Enter();

    const Settings &settings_;
    const DataFolders &folders_;
    Platform &platform_;
    PaletteField &hangulArea_;
    bool noteShown_ = false;
};

} // namespace varnix
