#include "transfer/TransferTarget.h"

#include "core/Settings.h"
#include "core/ULib.h"

#include <QDebug>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace varnix {

QString MainWindowTitle(const TransferTarget &target) {
    if (!target.known)
        return u"Varnix"_s;
    return u"Varnix    転送先：[ "_s + target.title + u" ]"_s;
}

bool IsAcceptableTarget(const QString &title, bool mediaPlayerFlg, const QString &lastPlayedSound) {
    if (title == u"Program Manager"_s)
        return false;
    if (!PrefixDiffers(title, u"Varnix"_s))
        return false; // the program's own windows
    if (mediaPlayerFlg) {
        if (title == u"Windows Media Player"_s)
            return false;
        if (!lastPlayedSound.isEmpty() && title == QFileInfo(lastPlayedSound).completeBaseName())
            return false;
    }
    if (TrimBlanks(title) == u"スタート メニュー"_s)
        return false;
    return true;
}

AutoPaste::AutoPaste(Platform &platform, Settings &settings, TransferTarget &target, const QString &lastPlayedSound,
                     QObject *parent)
    : QObject(parent), platform_(platform), settings_(settings), target_(target), lastPlayedSound_(lastPlayedSound) {
    transTimer_.setObjectName(u"TransTimer"_s);
    pasteTimer_.setObjectName(u"PasteTimer"_s);
    pasteTimer_.setSingleShot(true);
    applyIntervals();
    connect(&transTimer_, &QTimer::timeout, this, &AutoPaste::TransTimerTick);
    connect(&pasteTimer_, &QTimer::timeout, this, &AutoPaste::PasteTimerFire);
    // Target polling runs only while the program is in the background.
    connect(&platform_, &Platform::applicationDeactivated, this, [this] {
        if (platform_.targetTrackingAvailable())
            transTimer_.start();
    });
    connect(&platform_, &Platform::applicationActivated, this, [this] { transTimer_.stop(); });
}

void AutoPaste::applyIntervals() {
    // The settings dialog offers 10 to 500 milliseconds; a hand-edited file may say anything.
    transTimer_.setInterval(qBound(10, settings_.TrTimer, 500));
    pasteTimer_.setInterval(qBound(10, settings_.PaTimer, 500));
}

void AutoPaste::addView(TargetView *view) {
    if (view && !views_.contains(view)) {
        views_.append(view);
        view->showTarget(target_.known, target_.title);
    }
}

void AutoPaste::removeView(TargetView *view) {
    views_.removeAll(view);
}

void AutoPaste::showAll() {
    for (TargetView *view : std::as_const(views_))
        view->showTarget(target_.known, target_.title);
}

void AutoPaste::record(WindowHandle window, const QString &title) {
    target_.known = true;
    target_.window = window;
    target_.title = title;
    showAll();
}

void AutoPaste::TransTimerTick() {
    if (!settings_.AutoPasteFlg)
        return;
    const WindowHandle window = platform_.foregroundWindow();
    if (window == 0 || platform_.isDesktopOrDock(window))
        return;
    if (target_.known && window == target_.window)
        return; // the same window: its title is not refreshed
    const QString title = platform_.windowTitle(window);
    if (!IsAcceptableTarget(title, settings_.MediaPlayerFlg, lastPlayedSound_))
        return;
    record(window, title);
}

void AutoPaste::StartAutoPaste() {
    if (!target_.known)
        return;
    if (platform_.bringToForeground(target_.window)) {
        pasteTimer_.start();
        return;
    }
    // The target is gone or refused to come forward: the title and the indicator show that it is forgotten.
    qWarning().noquote() << "Varnix: the target window did not come forward; it is forgotten";
    ForgetTarget();
}

void AutoPaste::PasteTimerFire() {
    pasteTimer_.stop();
    // The keys go to whatever window is in front: when the target did not come forward after all (hidden,
    // minimised to a tray), they would paste into the program's own area. Then the target is forgotten instead.
    if (!target_.known || platform_.foregroundWindow() != target_.window) {
        if (target_.known)
            qWarning().noquote() << "Varnix: the target window is not in front; nothing is pasted and it is forgotten";
        ForgetTarget();
        return;
    }
    platform_.sendKey(vk::Control, true);
    platform_.sendKey(vk::V, true);
    platform_.sendKey(vk::V, false);
    platform_.sendKey(vk::Control, false);
}

void AutoPaste::ForgetTarget() {
    target_ = TransferTarget{};
    showAll();
}

void AutoPaste::setAutoPaste(bool on) {
    settings_.AutoPasteFlg = on;
    if (!on)
        ForgetTarget();
}

} // namespace varnix
