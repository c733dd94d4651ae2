#pragma once
// The logic of three word book management dialogs: creating a word book ("単語帳の新規作成"), changing the open
// book's title, group and sound folder ("単語帳のプロパティ変更") and deleting the open book's file
// ("単語帳の削除"). Each command returns true when its dialog closes.

#include <QString>

namespace varnix {

class BookMenuCommands;
class Platform;
struct DataFolders;
struct Settings;

// The prompt of the sound folder pickers.
inline const QString SoundFolderPrompt = QStringLiteral("希望するカレントの単語帳フォルダを指定して下さい。");

class NewWordBookForm {
public:
    NewWordBookForm(Platform &platform, const DataFolders &folders, Settings &settings, BookMenuCommands &menu);

    // "作　成" is enabled while the title is not blank.
    static bool canCreate(const QString &title);
    // The file name the save dialog proposes: the trimmed title + ".utx" ("/" cannot stand in a file name).
    static QString proposedFileName(const QString &title);
    // A group that is not blank becomes the one preselected next time (LastGroup).
    void groupChosen(const QString &group);
    // "参照": the chosen folder, or an empty text when cancelled.
    QString browseSoundFolder();
    // "作　成": asks for the file (and before replacing one), writes the three header lines, lists the new book
    // and opens it when it lies in the current word book folder. `group` is empty when none is selected.
    bool create(const QString &title, const QString &group, const QString &soundFolder);

private:
    Platform &platform_;
    const DataFolders &folders_;
    Settings &settings_;
    BookMenuCommands &menu_;
};

class WordBookPropertiesForm {
public:
    WordBookPropertiesForm(Platform &platform, const DataFolders &folders, BookMenuCommands &menu);

    QString browseSoundFolder();
    // "変更": rewrites the open book with the new header, lists the books again and opens it again.
    bool change(const QString &title, const QString &group, const QString &soundFolder);

private:
    Platform &platform_;
    const DataFolders &folders_;
    BookMenuCommands &menu_;
};

class DeleteWordBookForm {
public:
    DeleteWordBookForm(Platform &platform, const DataFolders &folders, BookMenuCommands &menu);

    // "OK": deletes the open book's file for good, lists the books again and closes the book. Nothing happens
    // (the dialog stays) when the file is not there.
    bool deleteBook();

private:
    Platform &platform_;
    const DataFolders &folders_;
    BookMenuCommands &menu_;
};

} // namespace varnix
