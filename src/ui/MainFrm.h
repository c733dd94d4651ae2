#pragma once
// The main window: the two input areas, the input panels beside them, the word list and word book menu below,
// the tool bar, the menus and the status bar.

#include <QMainWindow>

namespace varnix {

struct AppContext;

// Where the main window goes when it is shown: the saved place, or 840 × 710 centred horizontally when the saved
// left edge is negative (12 pixels from the top, or centred vertically on a screen taller than 768 pixels).
QRect MainWindowPlacement(const struct Settings &settings, const QRect &screen, const QSize &minimum);

class TMainFrm : public QMainWindow {
    Q_OBJECT
public:
    static constexpr QSize MinimumSize{680, 500};

    explicit TMainFrm(AppContext &context, QWidget *parent = nullptr);
    ~TMainFrm() override;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void applyPlacement();
    void storeGeometryInSettings();

    AppContext &ctx_;
    bool placed_ = false;
};

} // namespace varnix
