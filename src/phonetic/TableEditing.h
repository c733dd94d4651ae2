#pragma once
// What the symbol database editor, the candidate editor and the HTML table tool share: the notices shown
// before they open on the system tables, reading a symbol database for an editor, the check of a new table
// file's name, the question after a write, the message of a failed write and the listing of a table folder.

#include "phonetic/SymbolDatabase.h"
#include "platform/Platform.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace varnix {

struct Settings;

// Shown by the main window before the tool opens while SysTblFlg is on.
QString SymbolDbSystemTableNotice();
QString CandidateEditorSystemTableNotice();
QString HtmlToolSystemTableNotice();

// The names in a folder that match a pattern such as "DB*.csv", sorted, plain files only.
QStringList TableFilesMatching(const QString &folder, const QString &pattern);

// What is wrong with the name typed for a new table file, in the order the user is told: the extension (from
// the last ".") must be exactly ".csv", the name must begin exactly with the prefix ("DB", "Cand"), it must be a
// bare name (no folder part), and no file of that name may exist in the folder. nullopt when the name is fine.
std::optional<QString> NewTableFileNameProblem(const QString &name, const QString &prefix, const QString &folder);

// What "作る" of a new-file dialog came to.
enum class NewFileOutcome {
    Refused,     // a warning was shown; the dialog stays open
    Failed,      // the write failed and was reported; the dialog stays open
    Created,     // made; the dialog closes
    CreatedOpen, // made, and the user wants it opened; the dialog closes
};
// "作る" of a new-file dialog: checks the name as typed (NewTableFileNameProblem), writes the file into the folder
// and, when it is there, asks the question (the name goes in at %1) whether to open it.
NewFileOutcome CreateTableFile(Platform &platform, const QString &folder, const QString &name, const QString &prefix,
                               const std::function<bool(const QString &path, QString *error)> &write,
                               const QString &question);

// The question after a write (the trigger-key engine reads its tables only at start-up); on はい it records that
// the user wants to end the program and answers true.
bool AskRestartAfterWrite(Platform &platform, const QString &question, bool &restartRequested);

// The database an editor shows before one is opened: no rows, drawn in the main font for Hangul.
SymbolDatabase NoSymbolDatabase(const Settings &settings);
// A database of the table folder as an editor reads it: a missing header gives the script and font its name stands
// for, and the charset follows the script. nullopt when the file is not there.
std::optional<SymbolDatabase> ReadSymbolDatabaseForEditor(const QString &folder, const QString &bareName);
// The font of a 42 × 42 glyph image: the database's font at the size that fills 80 % of it.
FontSpec GlyphImageFont(const Platform &platform, const SymbolDatabase &database);

// The message of a write that failed (the data stays in memory).
QString WriteFailedMessage(const QString &fileName, const QString &error);

// The bare name of a path ("a/b/DBX.csv" gives "DBX.csv").
QString BareFileName(const QString &path);

} // namespace varnix
