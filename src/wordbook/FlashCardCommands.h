#pragma once
// The word book menu's exchange with flash-card programs: the open book written as a tab-separated file, and such
// a file (or a comma-separated one) read into a new word book of the current folder, which then opens.
//
//   ExportOpenBook(platform, folders, menu.OpenBook());
//   ImportFlashCardBook(platform, folders, menu, [&](const ImportProposal &p) { return askTheUser(p); });

#include "wordbook/FlashCards.h"

#include <functional>
#include <optional>

namespace varnix {

class BookMenuCommands;
class Platform;
struct DataFolders;

// What the file suggests, shown to the user before anything is written.
struct ImportProposal {
    FlashCardTable table;
    FieldMapping mapping;
    QString title;
    QString group;
};
// What the user settled on: the file as it is to be read (its first line taken as names or not) and the mapping.
struct ImportChoice {
    FlashCardTable table;
    FieldMapping mapping;
    QString title;
    QString group;
};
// Shows the proposal; nullopt when the user cancelled.
using ImportMappingChooser = std::function<std::optional<ImportChoice>(const ImportProposal &)>;

// Asks for the file to write (in the text folder, named after the book) and writes the export there. False when the
// user cancelled or the file could not be written (the user is told why).
bool ExportOpenBook(Platform &platform, const DataFolders &folders, const WordBook &book);

// Asks for a file, lets `chooseMapping` settle the mapping, writes the new book under a free file name of the
// current word book folder, lists it in the menu and opens it. Returns the new book's file name, or an empty text
// when nothing was written (cancelled, or the user was told why).
QString ImportFlashCardBook(Platform &platform, const DataFolders &folders, BookMenuCommands &menu,
                            const ImportMappingChooser &chooseMapping);

} // namespace varnix
