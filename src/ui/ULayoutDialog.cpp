/*
 * Applies the layout rule for modal dialogs: the first non-spontaneous show calls DialogShown
 * once, and each done() call then calls DialogClosed, both with the settings given at
 * construction.
 */
#include "ui/ULayoutDialog.h"

#include "core/KeyboardLayout.h"

#include <QShowEvent>

namespace varnix {

TLayoutDialog::TLayoutDialog(Platform &platform, const Settings &settings, QWidget *parent)
    : QDialog(parent ? parent->window() : nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      platform_(platform), layoutSettings_(settings) {
    setModal(true);
}

void TLayoutDialog::showEvent(QShowEvent *event) {
    // A spontaneous show, from the window system restoring the window, and any later show leave
    // the layout alone.
    if (!event->spontaneous() && !layoutRestored_) {
        layoutRestored_ = true;
        DialogShown(platform_, layoutSettings_);
    }
    QDialog::showEvent(event);
}

void TLayoutDialog::done(int result) {
    QDialog::done(result);
    DialogClosed(platform_, layoutSettings_);
}

} // namespace varnix
