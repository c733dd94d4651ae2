/*
 * Base class for the word book's modal dialogs. The constructor sets the title, modality and fixed
 * size. The first non-spontaneous show calls DialogShown once, and every done() calls DialogClosed
 * after the base class has closed the dialog.
 */
#include "wordbook/widgets/UModalDialog.h"

#include "core/KeyboardLayout.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>

namespace varnix {

TModalDialog::TModalDialog(Platform &platform, const Settings &settings, const QString &caption, QSize size,
                           QWidget *parent)
    : QDialog(parent ? parent->window() : nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      platform_(platform), settings_(settings) {
    setWindowTitle(caption);
    setModal(true);
    setFixedSize(size);
}

void TModalDialog::showEvent(QShowEvent *event) {
    // Spontaneous show events come from the window system. The flag keeps DialogShown to the first
    // show, even if the dialog is shown again.
    if (!event->spontaneous() && !layoutRestored_) {
        layoutRestored_ = true;
        DialogShown(platform_, settings_); // the start-up layout while the dialog is up
    }
    QDialog::showEvent(event);
}

void TModalDialog::done(int result) {
    // The base class sets the result and hides the dialog first. This runs for accept, reject and
    // any other result.
    QDialog::done(result);
    DialogClosed(platform_, settings_);
}

QPushButton *MakeDialogButton(const QString &caption, const QString &objectName, QWidget *parent) {
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    return button;
}

QHBoxLayout *MakeButtonRow(std::initializer_list<QPushButton *> buttons) {
    auto *row = new QHBoxLayout;
    // The stretch comes first, so the buttons sit at the right end in the order they are listed.
    // The returned layout has no parent until the caller adds it.
    row->addStretch();
    for (QPushButton *b : buttons)
        row->addWidget(b);
    return row;
}

} // namespace varnix
