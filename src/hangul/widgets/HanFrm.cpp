/*
 * Hosts one ソレル palette in a small always-on-top window and keeps at most one such window visible,
 * finding it by scanning the application's top-level widgets. Opening the window shows it. Each
 * show that the program itself requests places the window next to the host dialog named by the
 * engine's PaletteHost, which is found by its window object name. Closing relies on
 * WA_DeleteOnClose to destroy the window.
 */
#include "hangul/widgets/HanFrm.h"

#include "hangul/SorelEngine.h"
#include "hangul/widgets/Sorel.h"
#include "ui/FontTable.h"

#include <QApplication>
#include <QCheckBox>
#include <QShowEvent>

namespace varnix {

using namespace Qt::StringLiterals;

namespace {

const QString kName = u"HanFrm"_s;

// The dialogs by their window names; a dialog counts as open while it is shown.
std::optional<QRect> openDialogFrame(const QString &name) {
    // Returns the frame of the first visible top-level widget with that name; a hidden dialog
    // counts as closed and yields no frame.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == name && widget->isVisible())
            return widget->frameGeometry();
    return std::nullopt;
}

} // namespace

QPoint PaletteWindowPlacement(int host, const std::optional<QRect> &hostFrame, const QSize &paletteSize) {
    if (!hostFrame)
        return {0, 0};
    // With a dialog at (100, 100), 401 by 300, and a palette 300 by 250, registration or edit
    // gives (100 + 200 - 300, 100 + 150 + 50) = (0, 300), and search gives (10, 410).
    const QRect &dialog = *hostFrame;
    // Halves are rounded toward zero, as integer division does.
    if (host == RegisterHost || host == EditHost)
        return {dialog.left() + dialog.width() / 2 - paletteSize.width(), dialog.top() + dialog.height() / 2 + 50};
    if (host == SearchHost)
        return {dialog.left() + dialog.width() / 2 - paletteSize.width() + 10, dialog.top() + dialog.height() + 10};
    return {0, 0};
}

THanFrm::THanFrm(SorelEngine &engine, const Settings &settings, Platform &platform, QWidget *hostDialog)
    : QWidget(hostDialog, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint),
      engine_(engine) {
    setObjectName(kName);
    setWindowTitle(kName);
    // Closing deletes the window, so a later OpenPaletteWindow builds a fresh one.
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(PixelFont(u"メイリオ"_s, 15));
    Sorel1 = new TSorel(engine, settings, platform, PaletteWindowSlot, this);
    Sorel1->move(0, 0);
    // The window takes the palette's size, and the user cannot resize it.
    setFixedSize(Sorel1->size());
    // The boxes give the keyboard focus back to the host's Hangul field.
    connect(Sorel1, &TSorel::checkBox1Clicked, this, [this] { engine_.focusCurrentField(); });
    connect(Sorel1, &TSorel::checkBox2Clicked, this, [this] { engine_.focusCurrentField(); });
}

THanFrm::~THanFrm() = default;

void THanFrm::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, such as a restore from minimised, and leave
    // the window where it is; only shows the program asks for place it again.
    if (!event->spontaneous())
        placeByHost();
}

void THanFrm::placeByHost() {
    const int host = engine_.selection().PaletteHost;
    std::optional<QRect> frame;
    if (host == RegisterHost)
        frame = openDialogFrame(u"RegFrm"_s);
    else if (host == EditHost)
        frame = openDialogFrame(u"ModFrm"_s);
    else if (host == SearchHost)
        frame = openDialogFrame(u"SearchFrm"_s);
    move(PaletteWindowPlacement(host, frame, frameGeometry().size()));
}

THanFrm *FindPaletteWindow() {
    // A hidden palette window is not found, so OpenPaletteWindow would then create a second one.
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (auto *window = qobject_cast<THanFrm *>(widget); window && window->isVisible())
            return window;
    return nullptr;
}

THanFrm *OpenPaletteWindow(SorelEngine &engine, const Settings &settings, Platform &platform, QWidget *hostDialog) {
    if (THanFrm *open = FindPaletteWindow())
        return open;
    auto *window = new THanFrm(engine, settings, platform, hostDialog);
    window->show();
    return window;
}

void ClosePaletteWindow() {
    if (THanFrm *open = FindPaletteWindow())
        open->close();
}

} // namespace varnix
