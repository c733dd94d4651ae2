/*
 * Fills and selects entries in combo boxes, asks the platform for a folder and looks for open
 * top-level windows. Each helper is a free function that works only on what it is given and keeps
 * no state between calls.
 */
#include "ui/QtULib.h"

#include "platform/Platform.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace varnix {

void AddTrueTypeFontName(QComboBox *box, const QString &family) {
    if (family.isEmpty() || family.startsWith(u'@') || family.startsWith(u'$'))
        return;
    box->addItem(family);
}

void FillFontList(QComboBox *box, int mode, int charset, const Platform &platform) {
    // The blocker keeps clear() and every addition from emitting index-change signals, so
    // listeners see only the finished list.
    const QSignalBlocker blocker(box);
    box->clear();
    // Mode 1 filters through AddTrueTypeFontName, which drops empty, '@' and '$' names; the other
    // branch drops only '@' names.
    if (mode == 1) {
        for (const QString &family : platform.fontFamilies(charset, true))
            AddTrueTypeFontName(box, family);
    } else {
        for (const QString &family : platform.allFontFamilies())
            if (!family.startsWith(u'@'))
                box->addItem(family);
    }
}

bool SelectComboItem(QComboBox *box, const QString &text) {
    for (int i = 0; i < box->count(); ++i) {
        // The comparison is exact and case-sensitive, and the first match wins.
        if (box->itemText(i) == text) {
            box->setCurrentIndex(i);
            return true;
        }
    }
    return false;
}

QString PickFolder(Platform &platform, const QString &caption, const QString &startFolder) {
    return platform.chooseFolder(caption, startFolder);
}

} // namespace varnix

#include <QApplication>
#include <QWidget>

namespace varnix {

void FillSizeList(QComboBox *box, int from, int to) {
    for (int size = from; size <= to; ++size)
        box->addItem(QString::number(size));
}

bool IsFormOpen(const QString &name) {
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Only a visible window counts, so a hidden window with that name gives false.
    for (const QWidget *window : windows)
        if (window->objectName() == name && window->isVisible())
            return true;
    return false;
}

} // namespace varnix
