#pragma once
// The PAD window: a small modal window that stands in for the main window while the user types one line for
// another application. A top strip (target indicator, auto-paste box, the input field, "転送", the transfer size
// and "ｸﾘｱ") over three pages: the ソレル palette, the two-set keyboard and the phonetic keyboard, each another
// instance of the main window's own. Enter or F9 sends the line (or its selection) as rich text at the PAD's size
// and, with auto-paste on, pastes it into the target window.
//
// While the window lives it is palette host 1 and phonetic target 5; the main window's palette selection is
// parked and comes back when the window goes. The caller hides and shows the main window around it.

#include "core/Settings.h"
#include "hangul/SorelEngine.h"
#include "platform/Platform.h"
#include "transfer/TransferController.h"
#include "transfer/TransferTarget.h"

#include <QDialog>
#include <QPoint>

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTabWidget;
class QToolButton;

namespace varnix {

struct DataFolders;
class PhoneticEngine;
class PhoneticFieldBinding;
class TPhoneticKeyboard;
class TransferIndicator;
class TSorel;
class TwoSetKeyboard;
class WidgetPaletteField;

// What the PAD window works with: the records of the run and the main window's transfer.
struct PadServices {
    Settings &settings;
    const DataFolders &folders;
    Platform &platform;
    SorelEngine &sorel;
    PhoneticEngine &phonetic;
    TransferController &transfer;
    AutoPaste &autoPaste;
};

// Where the window goes: centred on a first opening (left below 0), else at the kept place. Halves are rounded
// toward zero.
QPoint PadWindowPlacement(const QPoint &kept, const QRect &screen, const QSize &window);

class TPadFrm : public QDialog, public TargetView, public TransferView {
    Q_OBJECT
public:
    static constexpr QSize WindowSize{398, 340};
    static constexpr int StripHeight = 59;
    static constexpr int FieldPointSize = 18;
    enum Page { SorelPage = 0, TwoSetPage = 1, PhoneticPage = 2 };

    // twoSetCaption: the caption of the main window's two-set page. kept: the window's place for the run
    // ((-100, -100) until it first closes); the window writes it back when it closes.
    TPadFrm(const PadServices &services, const QString &twoSetCaption, QPoint &kept, QWidget *parent = nullptr);
    ~TPadFrm() override;

    // TargetView: the indicator and the caption follow the main window's.
    void showTarget(bool known, const QString &title) override;
    // TransferView: the input field is the only area.
    SourceText takeSourceText(TransferArea area) override;
    void selectWholeText(TransferArea area) override;
    void clearAfterTransfer() override;

    // The transfer (F9, the "転送" button, Enter on a line that is not blank).
    void SpeedButton1Click();
    // The size the line is transferred at, and the font it goes in.
    int padFontSize() const { return padFontSize_; }
    const FontSpec &transferFont() const { return richBufferC_; }

    QLineEdit *Edit1 = nullptr;
    TransferIndicator *Shape1 = nullptr;
    QCheckBox *CheckBox1 = nullptr; // auto-paste
    QToolButton *SpeedButton1 = nullptr;
    QComboBox *ComboBox1 = nullptr; // transfer size
    QCheckBox *CheckBox2 = nullptr; // "ｸﾘｱ"
    QTabWidget *PageControl1 = nullptr;
    TSorel *Sorel1 = nullptr;
    TwoSetKeyboard *twoSetKeyboard = nullptr;
    TPhoneticKeyboard *phoneticKeyboard = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    void done(int result) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildStrip();
    void buildPages(const QString &twoSetCaption);
    void PageControl1Change(int index);
    void Edit1Enter();
    bool Edit1KeyDown(QKeyEvent *event);
    bool Edit1KeyPress(QKeyEvent *event);
    void Edit1KeyUp(QKeyEvent *event);
    void ComboBox1Change(const QString &text);
    void HalfBoxClick(bool checked);
    void focusFieldAtEnd();
    void centreFieldInStrip();
    void setRichBufferFont(const QString &family, int charset);
    void FormClose();

    PadServices s_;
    QPoint &kept_;
    // Host 1 for the window's life: entered before the palette exists, left when the window closes.
    std::unique_ptr<WidgetPaletteField> padField_;
    std::optional<PaletteHostScope> hostScope_;
    PhoneticFieldBinding *phoneticBinding_ = nullptr;
    int padFontSize_ = 18;
    FontSpec richBufferC_; // the font the line goes to the clipboard in
    bool shown_ = false;
    bool closed_ = false;
};

} // namespace varnix
