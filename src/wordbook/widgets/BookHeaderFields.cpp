/*
 * Builds the title, group and sound-folder widgets that the book dialogs share, lays them out in a
 * three-row grid, and loads and reads the group drop-down. MakeBookHeaderFields creates the
 * widgets with the dialog as their parent and returns the grid for the caller to add to its own
 * layout. After that, FillGroupList and ShowSoundFolder load a book's values, and SelectedGroup
 * reads the choice back.
 */
#include "wordbook/widgets/BookHeaderFields.h"

#include "platform/Platform.h"
#include "wordbook/GroupNames.h"
#include "wordbook/widgets/UModalDialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace varnix {

// The widgets get `parent` at once, but the grid is created without a parent and belongs to nobody
// until the caller adds it with addLayout.
BookHeaderFields MakeBookHeaderFields(Platform &platform, QWidget *parent) {
    BookHeaderFields f;
    f.title = new QLineEdit(parent);
    f.title->setObjectName(u"Edit1"_s);
    f.title->setAccessibleName(u"タイトル"_s);
    f.group = new QComboBox(parent);
    f.group->setObjectName(u"ComboBox1"_s);
    f.group->setAccessibleName(u"グループ"_s);
    f.group->setMaxVisibleItems(20);
    f.group->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    f.group->setMinimumContentsLength(14);
    f.soundFolder = new QLineEdit(parent);
    f.soundFolder->setObjectName(u"Edit2"_s);
    f.soundFolder->setAccessibleName(u"音声フォルダ"_s);
    // The field takes a folder path, so the input method is switched off for it.
    platform.setInputMethodMode(f.soundFolder, ImeMode::Disabled);
    f.browse = MakeDialogButton(u"参照"_s, u"RefBtn"_s, parent);

    f.grid = new QGridLayout;
    f.grid->addWidget(new QLabel(u"■タイトル："_s, parent), 0, 0);
    // The title spans columns 1 and 2, so it reaches over the browse button's column that the rows
    // below leave to the button.
    f.grid->addWidget(f.title, 0, 1, 1, 2);
    f.grid->addWidget(new QLabel(u"■グループ："_s, parent), 1, 0);
    f.grid->addWidget(f.group, 1, 1);
    f.grid->addWidget(new QLabel(u"■音声ﾌｫﾙﾀﾞ："_s, parent), 2, 0);
    f.grid->addWidget(f.soundFolder, 2, 1);
    f.grid->addWidget(f.browse, 2, 2);
    // Only column 1 stretches, so the fields widen with the dialog while the labels and the browse
    // button keep their width.
    f.grid->setColumnStretch(1, 1);
    return f;
}

void ShowSoundFolder(QLineEdit *field, const QString &folder) {
    // An empty folder leaves the field untouched, so a cancelled browse does not erase a folder
    // already shown.
    if (folder.isEmpty())
        return;
    field->setText(folder);
    // The caret goes to the end so that the tail of a long path is what stays visible.
    field->setCursorPosition(int(folder.size()));
}

void FillGroupList(QComboBox *box, const DataFolders &folders, const QString &name) {
    // Clearing first keeps a refill from appending a second copy of the names.
    box->clear();
    const QStringList names = GroupListEntries(folders);
    box->addItems(names);
    // indexOf gives -1 for a name not in the list, and setCurrentIndex(-1) leaves nothing selected
    // with an empty text.
    box->setCurrentIndex(int(names.indexOf(name)));
}

QString SelectedGroup(const QComboBox *box) {
    // With no selection, any text the box still holds is ignored and a null string comes back.
    return box->currentIndex() >= 0 ? box->currentText() : QString();
}

} // namespace varnix
