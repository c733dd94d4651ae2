#pragma once
// The word book menu without the window system: the current word book folder and its menu rows, the "辞書"
// switch between the word book and the dictionary folder, the folder list of "変更", opening a book from the menu
// and closing it, and when the menu panel slides open or closed. The pane that shows the menu implements
// BookMenuView; the books are opened through the open book controller. The word book management dialogs and the
// dictionary generation reach the menu through BookMenuCommands.

#include "wordbook/BookMenuCommands.h"
#include "wordbook/BookMenuModel.h"

#include <QString>
#include <QStringList>

namespace varnix {

class OpenBookController;
class Platform;
class WordBookHost;
struct DataFolders;
struct Settings;
struct WordBookState;

// What the controller asks of the widget that shows the menu.
class BookMenuView {
public:
    virtual ~BookMenuView() = default;
    virtual int selectedMenuRow() const = 0;
    virtual void selectMenuRow(int row) = 0; // -1 clears; scrolls the row into view
    // The menu panel beside the word list: whether it stands open, and a slide to the other side (nothing while a
    // slide is running).
    virtual bool menuPanelOpen() const = 0;
    virtual void slideMenuPanel() = 0;
};

class BookMenuController : public BookMenuCommands {
public:
    BookMenuController(Settings &settings, DataFolders &folders, Platform &platform, WordBookState &state,
                       OpenBookController &books, WordBookHost &host, BookMenuView &view);

    BookMenuModel &menuModel() { return menu_; }

    // --- Folders and menu ----------------------------------------------------------------------------------
    void SwitchBookFolder(const QString &folder);
    // Lists the word books of the current folder again; the open book is closed.
    void RebuildBookMenu() override;
    // The menu sorted by its group column with that column's direction as it stands (after creating books).
    void SortMenuByGroup() override;
    bool SelectBookByFileName(const QString &fileName) override;
    // Opens a book of the current folder with the word actions of an open book, without touching the menu.
    bool OpenWordBook(const QString &fileName) override;
    const WordBook &OpenBook() const override;
    bool SelectBookByTitle(const QString &title);
    void UpdateBookCount(const QString &fileName, int count);
    QString folderStatusText() const;

    void MenuRowClicked(int row);
    void MenuColumnClicked(int column);
    // The "辞書" toggle: pressed switches to the dictionary folder, released back to the saved folder.
    void DicButtonToggled(bool pressed);
    // The folder menu of "変更": ensures "FolList.txt" and gives its folders.
    QStringList FolderMenuEntries();
    void FolderMenuChosen(const QString &folder);
    void BrowseBookFolder(); // "参照"
    void EditFolderList();   // "このメニューを編集する"

    // "単語帳を閉じる": the book forgotten, no menu row chosen, the menu panel open again, the Hangul area focused.
    void CloseWordBook() override;
    // The slide button: slides the panel when AutoDoorFlg is on, and only then.
    void DoorButtonClick();

private:
    void refreshFolderStatus();

    Settings &settings_;
    DataFolders &folders_;
    Platform &platform_;
    WordBookState &state_;
    OpenBookController &books_;
    WordBookHost &host_;
    BookMenuView &view_;
    BookMenuModel menu_;
};

QString FolderMissingMessage(const QString &folder);
QString FolderListUnreadMessage(const QString &reason);

} // namespace varnix
