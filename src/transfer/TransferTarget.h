#pragma once
// The target window: while the program is in the background, a timer remembers which window of another
// application is in front; after a transfer that window is brought forward and sent Ctrl+V.

#include "platform/Platform.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

namespace varnix {

struct Settings;

struct TransferTarget {
    bool known = false;
    WindowHandle window = 0;
    QString title; // the title when the window was recorded
};

// What the windows show of the target: the main window (and the PAD window while it is open) set their title
// and their round indicator from it.
class TargetView {
public:
    virtual ~TargetView() = default;
    // An empty title with known == false means no target.
    virtual void showTarget(bool known, const QString &title) = 0;
};

// "Varnix" without a target, "Varnix    転送先：[ <title> ]" with one.
QString MainWindowTitle(const TransferTarget &target);

// Whether a foreground window with this title may become the target (the desktop, the program's own windows,
// the start menu and the media player playing a word's sound are skipped).
bool IsAcceptableTarget(const QString &title, bool mediaPlayerFlg, const QString &lastPlayedSound);

class AutoPaste : public QObject {
    Q_OBJECT
public:
    // lastPlayedSound: the sound file name last handed to the player, whose window is never the target.
    AutoPaste(Platform &platform, Settings &settings, TransferTarget &target, const QString &lastPlayedSound,
              QObject *parent = nullptr);

    void addView(TargetView *view);
    void removeView(TargetView *view);

    // The timer intervals from TrTimer and PaTimer (after the settings dialog changed them).
    void applyIntervals();

    // One tick of TransTimer.
    void TransTimerTick();
    // After a transfer with AutoPasteFlg on: bring the target forward, then paste.
    void StartAutoPaste();
    // PasteTimer fired: Ctrl down, V down, V up, Ctrl up.
    void PasteTimerFire();
    void ForgetTarget();
    // The "転送モード" check box.
    void setAutoPaste(bool on);

    QTimer &transTimer() { return transTimer_; }
    QTimer &pasteTimer() { return pasteTimer_; }

private:
    void record(WindowHandle window, const QString &title);
    void showAll();

    Platform &platform_;
    Settings &settings_;
    TransferTarget &target_;
    const QString &lastPlayedSound_;
    QTimer transTimer_;
    QTimer pasteTimer_;
    QList<TargetView *> views_;
};

} // namespace varnix
