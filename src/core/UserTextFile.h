#pragma once
// The Hangul area's text as a file of its own: "開く", "上書き保存" and "名前を付けて保存" of the file menu.
//
// Files are written as UTF-16 little-endian with the byte-order mark, one line of the area per line, every line
// (the last one too) ended by CR LF, and replaced atomically. Files are read in whatever encoding they came in: a
// byte-order mark says UTF-8 or UTF-16; UTF-16 without one shows itself by its zero bytes (every line break and
// every Latin letter has one); anything else is UTF-8 when it is valid UTF-8 and code page 932 otherwise.
//
// The commands talk to the area through TextAreaView and to the user through the platform's dialogs:
//
//   TextFileCommands files(platform, folders.UserTextFolder);
//   files.Open(area);              // file menu "開く"
//   menuSave->setEnabled(files.CanSave());

#include <QByteArray>
#include <QString>

namespace varnix {

class Platform;

// The filter of the open and save dialogs.
QString TextFileFilter();

// The text of a file the user opens, decoded by the rule above.
QString DecodeUserText(const QByteArray &bytes);
// The bytes of a saved text: the BOM FF FE and every line followed by CR LF. A line break at the very end of the
// text does not add an empty line.
QByteArray EncodeUserText(const QString &text);

// The text area the files are opened into and saved from; lines are separated by '\n'.
class TextAreaView {
public:
    virtual ~TextAreaView() = default;
    virtual QString areaText() const = 0;
    virtual void setAreaText(const QString &text) = 0;
};

class TextFileCommands {
public:
    // The dialogs start in startFolder (the user's text folder) until a file has been opened or saved.
    TextFileCommands(Platform &platform, const QString &startFolder);

    // The file last opened or saved in this run; empty before.
    const QString &CurrentTextFile() const { return currentTextFile_; }
    // The folder the open and save dialogs start in.
    const QString &TextFolder() const { return textFolder_; }
    // "上書き保存" is enabled only while a file has been opened or saved in this run.
    bool CanSave() const { return !currentTextFile_.isEmpty(); }

    // "開く": the area's text is replaced by the chosen file's. False when the user cancelled or the file could not
    // be read (the user is told).
    bool Open(TextAreaView &area);
    // "上書き保存": asks before replacing the file; a file that was deleted or moved away meanwhile is written
    // again where it was. False when nothing was written (the user answered いいえ, or was told why).
    bool Save(const TextAreaView &area);
    // "名前を付けて保存": a name without an extension gets ".txt".
    bool SaveAs(const TextAreaView &area);

private:
    bool write(const QString &path, const TextAreaView &area);
    void remember(const QString &path);

    Platform &platform_;
    QString currentTextFile_;
    QString textFolder_;
};

} // namespace varnix
