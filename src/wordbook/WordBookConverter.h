#pragma once
// The conversion tool's work without its window: the conversion modes, the names of the converted files and the
// conversion of a list of source files into word books. Source files are only read; a converted book never
// replaces a file that exists.

#include <QList>
#include <QString>
#include <QStringList>

namespace varnix {

class Platform;

struct ConvertMode {
    QString entry;   // the text of the mode list
    QString pattern; // the source files it lists, "*.kwd"
};

// The five modes, in the order of the mode list.
const QList<ConvertMode> &ConvertModes();
// The mode whose entry is exactly the text; -1 for the open mode (any other text).
int ConvertModeOf(const QString &text);
// The pattern of a mode; every file ("*") in the open mode.
QString ConvertModePattern(int mode);
// The folder the tool starts in: the older products' folder under the user's documents folder.
QString ConvertStartFolder(const QString &documentsFolder);
// The plain files of the folder that match the pattern, letter case ignored, ordered by name.
QStringList ListSourceFiles(const QString &folder, const QString &pattern);

// The name of the word book a source file becomes in the destination folder: "(" and ")" turn into "（" and
// "）", the extension into ".utx"; while that name is taken, the part before the first "." followed by "(1)",
// "(2)", … and ".utx".
QString ConvertedFileName(const QString &sourceName, const QString &destinationFolder);

// What the tool's window shows while converting.
class ConvertProgress {
public:
    virtual ~ConvertProgress() = default;
    // The list of generated files is emptied.
    virtual void conversionStarted() = 0;
    // A file is about to be converted into `outputName`: it joins the generated list, the progress box empties.
    virtual void fileStarted(const QString &outputName) = 0;
    // The lines written for the file (the progress box).
    virtual void fileWritten(const QStringList &lines) = 0;
};

struct ConvertOutcome {
    QString destinationFolder;
    QStringList written;  // the names of the word books written, in order
    bool stopped = false; // the destination was refused or a file stopped the conversion
};

// Converts the files (bare names in the source folder) into the destination folder. A missing destination is
// offered to be created; each ".pwd" file asks how its foreign words are written; a file that cannot be read or
// written, or that ends before its last word, stops the conversion with a message (the words of a short file
// built so far are written). Questions and messages go through the platform.
ConvertOutcome ConvertWordBooks(const QString &sourceFolder, const QString &destinationFolder, const QStringList &files,
                                Platform &platform, ConvertProgress &progress);

} // namespace varnix
