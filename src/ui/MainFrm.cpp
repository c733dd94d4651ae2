#include "ui/MainFrm.h"

#include "core/AppContext.h"
#include "core/Startup.h"
#include "platform/Platform.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>

namespace varnix {

QRect MainWindowPlacement(const Settings &s, const QRect &screen, const QSize &minimum) {
    if (s.MainLeft < 0) {
        const QSize size(840, 710);
        const int left = screen.left() + (screen.width() - size.width()) / 2;
        const int top = screen.height() > 768 ? screen.top() + (screen.height() - size.height()) / 2
                                              : screen.top() + 12;
        return QRect(QPoint(left, top), size);
    }
    const int width = qMax(minimum.width(), s.MainRight - s.MainLeft);
    const int height = qMax(minimum.height(), s.MainBottom - s.MainTop);
    return QRect(s.MainLeft, s.MainTop, width, height);
}

TMainFrm::TMainFrm(AppContext &context, QWidget *parent) : QMainWindow(parent), ctx_(context) {
    setObjectName(QStringLiteral("MainFrm"));
    // Settings defaults, the settings file and the first-run copy come before anything else is built.
    StartUp(ctx_);

    setWindowTitle(QStringLiteral("Varnix"));
    setMinimumSize(MinimumSize);
}

TMainFrm::~TMainFrm() = default;

void TMainFrm::applyPlacement() {
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const QRect place = MainWindowPlacement(ctx_.settings, available, minimumSize());
    resize(place.size());
    move(place.topLeft());
}

void TMainFrm::showEvent(QShowEvent *event) {
    if (!placed_) {
        placed_ = true;
        setWindowTitle(QStringLiteral("Varnix"));
        applyPlacement();
    }
    QMainWindow::showEvent(event);
}

void TMainFrm::storeGeometryInSettings() {
    Settings &s = ctx_.settings;
    s.MainLeft = x();
    s.MainTop = y();
    s.MainRight = x() + width();
    s.MainBottom = y() + height();
}

void TMainFrm::closeEvent(QCloseEvent *event) {
    if (!ctx_.settings.ResetRequested) {
        storeGeometryInSettings();
        QString error;
        if (!SaveSettings(ctx_.settings, ctx_.folders, &error))
            ctx_.platform.showMessage(MessageKind::Warning,
                                      QStringLiteral("設定ファイルを保存できませんでした。\r\n") + error);
    }
    event->accept();
}

} // namespace varnix
