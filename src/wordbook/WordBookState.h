#pragma once
// The word book subsystem's process-wide state: the one open word book, the folder saved while the dictionary
// folder is shown, the sort directions of the two lists, the sound file last handed to the player and whether the
// menu panel is sliding. Lives in AppContext; nothing of it is saved (DicFlg, AutoDoorFlg, LastWB and EiwaFlg are
// settings).

#include "core/ULib.h"
#include "wordbook/WordBookFile.h"

#include <QSet>
#include <QString>

namespace varnix {

struct WordBookState {
    // No word book is open while its fileName is empty.
    WordBook OpenBook;
    QString SavedBookFolder;
    BookMenuDirections bookMenuDirections{1, 1, 1};
    WordListDirections wordListDirections{1, 1, 1, 1, 1, 1, 1, 1};
    // The sound file name last handed to the player; the target tracking skips the player's window by it.
    QString LastPlayedSound;
    bool MenuSliding = false;
    // Word book files already looked at for lines the reader skips, before their first rewrite in this run.
    QSet<QString> BackupChecked;

    bool isBookOpen() const { return !OpenBook.fileName.isEmpty(); }
};

} // namespace varnix
