#include "transfer/TransferTarget.h"

#include "core/AppContext.h"
#include "core/ULib.h"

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

AutoPaste::AutoPaste(AppContext &context, QObject *parent) : QObject(parent), ctx_(context) {
    transTimer_.setObjectName(u"TransTimer"_s);
    pasteTimer_.setObjectName(u"PasteTimer"_s);
    pasteTimer_.setSingleShot(true);
    applyIntervals();
    connect(&transTimer_, &QTimer::timeout, this, &AutoPaste::TransTimerTick);
    connect(&pasteTimer_, &QTimer::timeout, this, &AutoPaste::PasteTimerFire);
    // Target polling runs only while the program is in the background.
    connect(&ctx_.platform, &Platform::applicationDeactivated, this, [this] {
        if (ctx_.platform.targetTrackingAvailable())
            transTimer_.start();
    });
    connect(&ctx_.platform, &Platform::applicationActivated, this, [this] { transTimer_.stop(); });
}

void AutoPaste::applyIntervals() {
    // The settings dialog offers 10 to 500 milliseconds; a hand-edited file may say anything.
    transTimer_.setInterval(qBound(10, ctx_.settings.TrTimer, 500));
    pasteTimer_.setInterval(qBound(10, ctx_.settings.PaTimer, 500));
}

void AutoPaste::addView(TargetView *view) {
    if (view && !views_.contains(view)) {
        views_.append(view);
        view->showTarget(ctx_.target.known, ctx_.target.title);
    }
}

void AutoPaste::removeView(TargetView *view) {
    views_.removeAll(view);
}

void AutoPaste::showAll() {
    for (TargetView *view : std::as_const(views_))
        view->showTarget(ctx_.target.known, ctx_.target.title);
}

void AutoPaste::record(WindowHandle window, const QString &title) {
    ctx_.target.known = true;
    ctx_.target.window = window;
    ctx_.target.title = title;
    showAll();
}

void AutoPaste::TransTimerTick() {
    if (!ctx_.settings.AutoPasteFlg)
        return;
    Platform &platform = ctx_.platform;
    const WindowHandle window = platform.foregroundWindow();
    if (window == 0 || platform.isDesktopOrDock(window))
        return;
    if (ctx_.target.known && window == ctx_.target.window)
        return; // the same window: its title is not refreshed
    const QString title = platform.windowTitle(window);
    if (!IsAcceptableTarget(title, ctx_.settings.MediaPlayerFlg, ctx_.wordbook.LastPlayedSound))
        return;
    record(window, title);
}

void AutoPaste::StartAutoPaste() {
    if (!ctx_.target.known)
        return;
    if (ctx_.platform.bringToForeground(ctx_.target.window))
        pasteTimer_.start();
    else
        ForgetTarget(); // the target is gone or refused
}

void AutoPaste::PasteTimerFire() {
    pasteTimer_.stop();
    Platform &platform = ctx_.platform;
    // The keys go to whatever window is in front: when the target did not come forward after all (hidden,
    // minimised to a tray), they would paste into the program's own area. Then the target is forgotten instead.
    if (!ctx_.target.known || platform.foregroundWindow() != ctx_.target.window) {
        ForgetTarget();
        return;
    }
    platform.sendKey(vk::Control, true);
    platform.sendKey(vk::V, true);
    platform.sendKey(vk::V, false);
    platform.sendKey(vk::Control, false);
}

void AutoPaste::ForgetTarget() {
    ctx_.target = TransferTarget{};
    showAll();
}

void AutoPaste::setAutoPaste(bool on) {
    ctx_.settings.AutoPasteFlg = on;
    if (!on)
        ForgetTarget();
}

} // namespace varnix
