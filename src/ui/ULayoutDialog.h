#pragma once
// A modal dialog of the program that follows the keyboard-layout rule of every dialog: in the two-set keyboard
// mode the start-up layout while it is shown, and the Korean layout again when it closes.

#include <QDialog>

namespace varnix {

class Platform;
struct Settings;

class TLayoutDialog : public QDialog {
    Q_OBJECT
public:
    TLayoutDialog(Platform &platform, const Settings &settings, QWidget *parent);

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

    Platform &platform_;

private:
    const Settings &layoutSettings_;
    bool layoutRestored_ = false;
};

} // namespace varnix
