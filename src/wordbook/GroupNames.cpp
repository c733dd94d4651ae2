/*
 * Reads and writes GroupName.txt, the group-name list in the system folder, and backs a dialog
 * that edits it. GroupNameEditor loads the names and their encoding once and keeps the selected
 * row and which buttons are enabled. It changes the list only in memory through add, insert,
 * remove and the moves, and writes it, in the encoding it was read in, only on save. A row must be
 * chosen through rowClicked before insert or the moves act; remove without a selection warns and
 * changes nothing.
 */
#include "wordbook/GroupNames.h"

#include "core/DataFolders.h"
#include "core/ULib.h"
#include "platform/Platform.h"

using namespace Qt::StringLiterals;

namespace varnix {

QString GroupNamePath(const DataFolders &folders) {
    return folders.SysFolder + u"/GroupName.txt"_s;
}

std::optional<GroupNameFile> ReadGroupNames(const DataFolders &folders) {
    const std::optional<TextFileLines> file = Read8BitTextFile(GroupNamePath(folders));
    if (!file)
        return std::nullopt;
    GroupNameFile out;
    out.encoding = file->encoding;
    // Blank lines are dropped, but the lines that are kept are not trimmed.
    for (const QString &line : file->lines)
        if (!TrimBlanks(line).isEmpty())
            out.names.append(line);
    return out;
}

QStringList GroupListEntries(const DataFolders &folders) {
    if (const std::optional<GroupNameFile> file = ReadGroupNames(folders))
        return file->names;
    // These defaults are offered only when the file cannot be read; an existing file without names
    // gives an empty list.
    return {u"あいさつ"_s, u"その他"_s};
}

bool WriteGroupNames(const DataFolders &folders, const QStringList &names, TextEncoding &encoding, QString *error) {
    return Write8BitTextFile(GroupNamePath(folders), names, encoding, error);
}

GroupNameEditor::GroupNameEditor(Platform &platform, const DataFolders &folders)
    : platform_(platform), folders_(folders) {
    // When the file cannot be read, the editor starts with no names and encoding_ keeps its
    // initial value.
    if (const std::optional<GroupNameFile> file = ReadGroupNames(folders)) {
        names_ = file->names;
        encoding_ = file->encoding;
    }
}

QString GroupNameEditor::countText() const {
    return u"個数： "_s + QString::number(names_.size()) + u"個"_s;
}

void GroupNameEditor::nameEdited(const QString &name) {
    // Add is enabled only for a non-blank name while the list is below MaxGroupNames.
    buttons_.add = !TrimBlanks(name).isEmpty() && names_.size() < MaxGroupNames;
}

void GroupNameEditor::rowClicked(int row) {
    if (row < 0 || row >= names_.size())
        return;
    selected_ = row;
    // Remove is offered only with two or more names. Up and down depend on the row's position: in
    // a list of three, row 0 enables only down.
    buttons_.insert = names_.size() < MaxGroupNames;
    buttons_.remove = names_.size() > 1;
    buttons_.up = row != 0;
    buttons_.down = row != names_.size() - 1;
}

bool GroupNameEditor::add(const QString &name) {
    const QString trimmed = TrimBlanks(name);
    if (trimmed.isEmpty() || names_.size() >= MaxGroupNames)
        return false;
    names_.append(trimmed);
    return true;
}

bool GroupNameEditor::insert(const QString &name) {
    const QString trimmed = TrimBlanks(name);
    if (trimmed.isEmpty() || names_.size() >= MaxGroupNames || selected_ < 0 || selected_ >= names_.size())
        return false;
    // The new name goes before the selected row.
    names_.insert(selected_, trimmed);
    ++selected_; // the entry that was selected stays selected
    return true;
}

bool GroupNameEditor::remove() {
    if (selected_ < 0 || selected_ >= names_.size() || names_.size() <= MinGroupNames) {
        // The same warning also appears when no row is selected, not only at the minimum count.
        platform_.showMessage(MessageKind::Warning, u"グループをゼロにすることはできません。"_s);
        return false;
    }
    names_.removeAt(selected_);
    // Clearing the selection makes any later insert, move or remove fail until another row is
    // clicked.
    selected_ = -1;
    return true;
}

bool GroupNameEditor::moveUp() {
    if (selected_ < 1 || selected_ >= names_.size())
        return false;
    names_.swapItemsAt(selected_, selected_ - 1);
    --selected_;
    // After a move up, moving down is always possible, and moving up is possible again unless the
    // row reached the top.
    buttons_.up = selected_ != 0;
    buttons_.down = true;
    return true;
}

bool GroupNameEditor::moveDown() {
    if (selected_ < 0 || selected_ >= names_.size() - 1)
        return false;
    names_.swapItemsAt(selected_, selected_ + 1);
    ++selected_;
    buttons_.down = selected_ != names_.size() - 1;
    buttons_.up = true;
    return true;
}

bool GroupNameEditor::save() {
    QString error;
    // encoding_ is passed by reference, so the write may change it. A failure shows the reason on
    // a new line when one was given.
    if (!WriteGroupNames(folders_, names_, encoding_, &error)) {
        QString text = u"グループ名リスト「GroupName.txt」を保存できませんでした。"_s;
        if (!error.isEmpty())
            text += u"\r\n（"_s + error + u"）"_s;
        platform_.showMessage(MessageKind::Warning, text);
        return false;
    }
    platform_.showMessage(MessageKind::Information, u"グループ名リストを保存しました。"_s);
    return true;
}

} // namespace varnix
