#pragma once
// What the word book dialogs share: modal, of a fixed size, centred on the main window, only the system menu in
// the title bar; in the two-set keyboard mode the start-up keyboard layout while shown and the Korean layout
// again when closed.

#include <QDialog>

#include <initializer_list>

class QHBoxLayout;
class QPushButton;

namespace varnix {

class Platform;
struct Settings;

class TModalDialog : public QDialog {
    Q_OBJECT
public:
    TModalDialog(Platform &platform, const Settings &settings, const QString &caption, QSize size, QWidget *parent);

    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

    Platform &platform_;
    const Settings &settings_;

private:
    bool layoutRestored_ = false;
};

// A push button that Enter does not press unless it has the focus.
QPushButton *MakeDialogButton(const QString &caption, const QString &objectName, QWidget *parent);
// The buttons at the right end of a row.
QHBoxLayout *MakeButtonRow(std::initializer_list<QPushButton *> buttons);

} // namespace varnix
