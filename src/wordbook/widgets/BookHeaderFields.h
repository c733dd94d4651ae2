#pragma once
// The title, group and sound folder rows that the new-book and properties dialogs share, and their group list.

#include <QString>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace varnix {

class Platform;
struct DataFolders;

struct BookHeaderFields {
    QLineEdit *title = nullptr;       // "Edit1"
    QComboBox *group = nullptr;       // "ComboBox1", a drop-down list 20 rows tall
    QLineEdit *soundFolder = nullptr; // "Edit2", the input method off
    QPushButton *browse = nullptr;    // "RefBtn", "参照" beside the sound folder
    QGridLayout *grid = nullptr;      // the three rows; row 1, column 2 is free for a button
};

BookHeaderFields MakeBookHeaderFields(Platform &platform, QWidget *parent);
// Puts a chosen folder into the sound folder field, caret at its end; an empty text (cancelled) changes nothing.
void ShowSoundFolder(QLineEdit *field, const QString &folder);

// Fills the list with the names of "GroupName.txt" (or "あいさつ" and "その他" without the file) and selects the
// entry equal to `name`; when none is, nothing is selected and the list's text is empty.
void FillGroupList(QComboBox *box, const DataFolders &folders, const QString &name);
// The selected group; empty when none is selected.
QString SelectedGroup(const QComboBox *box);

} // namespace varnix
