#include "ui/Pictures.h"

#include <QDir>
#include <QIcon>

namespace varnix {

// The tool-bar images and the panel picture are painted once by tools/make_pictures.cpp into data/pictures/ and
// built in as resources (:/pictures/…): reading a small PNG costs far less at start-up than painting the picture
// with its texts, which needs fonts of its own.

QPixmap ToolbarImage(int index) {
    if (index < 0 || index >= ToolbarImageCount)
        return QPixmap();
    return QPixmap(QStringLiteral(":/pictures/toolbar%1.png").arg(index));
}

QPixmap PanelPicture() {
    return QPixmap(QStringLiteral(":/pictures/panel.png"));
}

QPixmap ProgramIcon(int size) {
    // The PNGs of the menu entry's icon, built in as resources (:/icons/<n>x<n>/varnix.png): the one of that size,
    // else the nearest size scaled.
    const QPixmap exact(QStringLiteral(":/icons/%1x%1/varnix.png").arg(size));
    if (exact.width() == size && exact.height() == size)
        return exact;
    QIcon icon;
    for (const QString &folder : QDir(QStringLiteral(":/icons")).entryList(QDir::Dirs))
        icon.addFile(QStringLiteral(":/icons/") + folder + QStringLiteral("/varnix.png"));
    return icon.pixmap(size);
}

} // namespace varnix
