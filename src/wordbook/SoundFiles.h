#pragma once
// Where a word's sound file lies and whether it may be handed to the desktop's default application.
//
// A word book can come from anyone, so its sound file names are untrusted: only the bare file name is used
// (any folder part, with "/" or "\", is dropped), always inside the book's sound folder, and a file is played
// only when both its extension and its content say it is audio. A shared word book cannot make the program
// open a script, a desktop entry or any other file that the default application would run.

#include <QString>

namespace varnix {

struct WordBook;

// The bare file name of a sound file text: the part after the last "/" or "\", without surrounding blanks;
// empty for "", "." and "..".
QString BareSoundFileName(const QString &soundFile);
// The full path of a word's sound file: the book's sound folder, or the current word book folder when the book
// has none, joined with the bare file name. Empty when the text names no file.
QString SoundFilePath(const WordBook &book, const QString &soundFile, const QString &currentBookFolder);
// True for a regular file whose extension is one of the audio extensions and whose content is audio.
bool IsPlayableSoundFile(const QString &path);

} // namespace varnix
