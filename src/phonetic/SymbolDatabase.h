#pragma once
// Symbol databases ("DB*.csv"): for each character of one script its UTF-16 code, an English name, a Japanese
// name, a kind and a note, sorted into named groups.
//
// The file is 8-bit comma text (see TextCodec.h); its lines are told apart by their number of fields:
//   "発音記号","Segoe UI"                      header, first line only (script, font)
//   Group,0,"Aのグループ"                      a group (id, name)
//   0,"0250","turned a","","0",""             a row (group id, code, English, Japanese, kind, note)
// Anything else is skipped. Values are written in double quotes with an inner quote doubled, the form the
// comma-text rule reads back, so a name holding a quote survives the next read.

#include "core/TextCodec.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace varnix {

// Column 補助 of a row. Stored as the decimal text "0", "1" or "2"; nothing but the editors acts on it.
enum class SymbolKind { Standalone = 0, Diacritic = 1, Separator = 2 };

// The texts the editor offers for the three kinds, in order.
QStringList SymbolKindTexts();

struct SymbolGroup {
    int id = 0;
    QString name;
    bool operator==(const SymbolGroup &) const = default;
};

struct SymbolRow {
    int groupId = 0;
    QString code; // as stored; valid only when it passes IsHex4
    QString englishName;
    QString japaneseName;
    QString kind = QStringLiteral("0"); // the stored kind text
    QString note;
    int No = 0; // 1-based position among the data rows when read; never stored

    bool codeIsValid() const;
    // The character of a valid code, else the empty text.
    QString glyph() const;
    // The kind text as a SymbolKind when it is "0", "1" or "2".
    std::optional<SymbolKind> symbolKind() const;
    // A note holding "注" marks its row for highlighting in the editors' lists.
    bool isMarked() const;
    bool operator==(const SymbolRow &) const = default;
};

struct SymbolDatabase {
    QString script; // empty when the file has no header
    QString font;
    int charset = 0; // ScriptCharset(script); derived by the caller, never stored
    QList<SymbolGroup> groups;
    QList<SymbolRow> rows;
    // How the file was stored, so that it is written back the same way.
    TextEncoding encoding = TextEncoding::Utf8;
};

// The file name given to a database that has no header (compared with the bare name, case-sensitively).
std::pair<QString, QString> DefaultScriptAndFont(const QString &fileName);

// Builds the model from the lines of a database file.
SymbolDatabase ParseSymbolDatabase(const QStringList &lines);
// Reads the bare file name from the table folder; nullopt when the file does not exist.
std::optional<SymbolDatabase> ReadSymbolDatabase(const QString &tableFolder, const QString &fileName);
// The lines WriteSymbolDatabase writes: rows whose code is not valid are left out.
QStringList SymbolDatabaseLines(const SymbolDatabase &database);
// Replaces the file atomically. False when the write failed (`error` says why); the database's encoding turns
// into UTF-8 with BOM when its text does not fit the encoding it was read in.
[[nodiscard]] bool WriteSymbolDatabase(const QString &path, SymbolDatabase &database, QString *error = nullptr);

// The ids and names of the 27 groups every new database starts with: 0 "Aのグループ" … 25 "Zのグループ", 26 "その他".
QList<SymbolGroup> FixedSymbolGroups();
// A new database without rows: the fixed groups, then one group per extra name with ids 27, 28, …
[[nodiscard]] bool WriteEmptySymbolDatabase(const QString &path, const QString &script, const QString &font,
                                            const QStringList &extraGroupNames, QString *error = nullptr);

struct SymbolRowInfo {
    QString englishName; // raw: callers decode it with DecodeHexEscapes before showing it
    QString japaneseName;
    QString kind;
    QString note;
};

// The first row of a database file's lines whose valid code equals the character; nullopt when none does.
std::optional<SymbolRowInfo> FindSymbolRow(const QStringList &lines, QChar character);

// --- Writing comma text -------------------------------------------------------------------------------------------
// A value between double quotes, an inner quote doubled. CR, LF and NUL, which would end the line early, become
// blanks.
QString QuotedField(const QString &value);
// The value as it stands when the comma-text rule reads it back unchanged, else QuotedField.
QString PlainOrQuotedField(const QString &value);

} // namespace varnix
