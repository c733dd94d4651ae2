#pragma once
// What the word book management dialogs and the dictionary generation ask of the word book menu and the open
// book. The word book menu's controller implements it; tests use a fake.

#include "wordbook/WordBookFile.h"

#include <QString>

namespace varnix {

class BookMenuCommands {
public:
    virtual ~BookMenuCommands() = default;
    // Lists the books of the current word book folder again; no book is open afterwards.
    virtual void RebuildBookMenu() = 0;
    // Sorts the menu by its group column with that column's current direction.
    virtual void SortMenuByGroup() = 0;
    // Selects the menu row of the file name and opens its book as a click on the row does; false when no row
    // has that name or the book could not be opened.
    virtual bool SelectBookByFileName(const QString &fileName) = 0;
    // Opens a book of the current folder in the word list, with the actions of an open book enabled; false when
    // it could not be opened.
    virtual bool OpenWordBook(const QString &fileName) = 0;
    // "単語帳を閉じる".
    virtual void CloseWordBook() = 0;
    // The open book; its fileName is empty while no book is open.
    virtual const WordBook &OpenBook() const = 0;
};

} // namespace varnix
