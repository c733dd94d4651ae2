#pragma once
// "GroupName.txt" in the system folder: the group names a word book can be given, one per line. The group of a
// book only keeps the books of one group together in the word book menu.
//
// The file is an 8-bit text file: created without a mark, rewritten in the encoding it was read in, replaced
// atomically. The group editor keeps the list between two and thirty names; a hand-edited file may hold any
// number, and blank lines in it are not names.

#include "core/TextCodec.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace varnix {

class Platform;
struct DataFolders;

inline constexpr int MinGroupNames = 2;
inline constexpr int MaxGroupNames = 30;

struct GroupNameFile {
    QStringList names;
    TextEncoding encoding = TextEncoding::Utf8; // what a rewrite keeps
};

QString GroupNamePath(const DataFolders &folders);
// nullopt when the file does not exist or cannot be read.
std::optional<GroupNameFile> ReadGroupNames(const DataFolders &folders);
// The names the group lists offer: those of the file, or "あいさつ" and "その他" when there is no file.
QStringList GroupListEntries(const DataFolders &folders);
// Replaces the file; `encoding` may turn into UTF-8 with a mark when a name does not fit the old encoding.
bool WriteGroupNames(const DataFolders &folders, const QStringList &names, TextEncoding &encoding,
                     QString *error = nullptr);

// The group editor ("グループ名編集") without its window. The editing buttons change their state only when the
// name is typed or an entry is clicked (and "↑"/"↓" after a move); a button whose condition no longer holds
// does nothing.
class GroupNameEditor {
public:
    struct Buttons {
        bool add = false;
        bool insert = false;
        bool remove = false;
        bool up = false;
        bool down = false;
        bool operator==(const Buttons &) const = default;
    };

    GroupNameEditor(Platform &platform, const DataFolders &folders);

    const QStringList &names() const { return names_; }
    int selectedRow() const { return selected_; }
    const Buttons &buttons() const { return buttons_; }
    // "個数： " + the number of names + "個"
    QString countText() const;

    void nameEdited(const QString &name);
    void rowClicked(int row);
    // Each returns true when the list changed.
    bool add(const QString &name);
    bool insert(const QString &name);
    bool remove();
    bool moveUp();
    bool moveDown();
    // "更新": writes the file and says so; false (with a message) when the write failed.
    bool save();

private:
    Platform &platform_;
    const DataFolders &folders_;
    QStringList names_;
    TextEncoding encoding_ = TextEncoding::Utf8;
    int selected_ = -1;
    Buttons buttons_;
};

} // namespace varnix
