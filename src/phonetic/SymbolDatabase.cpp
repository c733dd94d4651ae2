/*
 * Reads, builds and writes the symbol database model. Lines are split by the comma-text rule and
 * sorted by field count into header, groups and rows, and SymbolDatabaseLines turns the model back
 * into lines in the same order: header, all groups, then rows. The encoding found on read travels
 * in the model so that WriteSymbolDatabase stores the file the same way. FindSymbolRow looks a
 * character up in raw lines without building a model, and the quoting helpers produce fields that
 * the split reads back unchanged.
 */
#include "phonetic/SymbolDatabase.h"

#include "core/SafeFile.h"
#include "core/ULib.h"

using namespace Qt::StringLiterals;

namespace varnix {

QStringList SymbolKindTexts() {
    return {u"0: 単独で用いられる記号"_s, u"1: 親文字に対する補助記号"_s, u"2: 記号の間に置かれる記号"_s};
}

bool SymbolRow::codeIsValid() const {
    return IsHex4(code);
}

QString SymbolRow::glyph() const {
    // A valid code becomes a single UTF-16 unit, shown as a one-character string.
    return codeIsValid() ? QString(QChar(char16_t(HexToCode(code)))) : QString();
}

std::optional<SymbolKind> SymbolRow::symbolKind() const {
    // Only the exact texts match; ' 0' or '00' give nullopt, and the row then has no kind.
    if (kind == u"0")
        return SymbolKind::Standalone;
    if (kind == u"1")
        return SymbolKind::Diacritic;
    if (kind == u"2")
        return SymbolKind::Separator;
    return std::nullopt;
}

bool SymbolRow::isMarked() const {
    return note.contains(u'注');
}

// The whole bare name must match exactly; any other name, including 'dbphonet.csv' in lower case,
// falls back to その他 with GulimChe.
std::pair<QString, QString> DefaultScriptAndFont(const QString &fileName) {
    if (fileName == u"DBPhonet.csv")
        return {u"発音記号"_s, u"Segoe UI"_s};
    if (fileName == u"DBThai.csv")
        return {u"タイ文字"_s, u"GulimChe"_s};
    if (fileName == u"DBMyanmar.csv")
        return {u"ミャンマー文字"_s, u"Padauk Book"_s};
    if (fileName == u"DBLao.csv")
        return {u"ラオス文字"_s, u"DokChampa"_s};
    if (fileName == u"DBKhmer.csv")
        return {u"クメール文字"_s, u"Khmer OS Battambang"_s};
    if (fileName == u"DBRuss.csv")
        return {u"キリル文字"_s, u"Times New Roman"_s};
    return {u"その他"_s, u"GulimChe"_s};
}

namespace {

// A group id or a row's group id: a decimal integer, optionally signed. Anything else (which has no meaning in
// a database) reads as 0 so that the row or group is kept and can be corrected in the editor.
int decimalOrZero(const QString &text) {
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? value : 0;
}

} // namespace

SymbolDatabase ParseSymbolDatabase(const QStringList &lines) {
    SymbolDatabase db;
    QList<QStringList> split;
    split.reserve(lines.size());
    // Each line is split once, and the passes below reuse the result.
    for (const QString &line : lines)
        split.append(SplitCommaText(line));
    // Only the first line can be the header, and only when it has exactly two fields; otherwise
    // script and font stay empty.
    if (!split.isEmpty() && split.first().size() == 2) {
        db.script = split.first().at(0);
        db.font = split.first().at(1);
    }
    for (const QStringList &fields : split) {
        // Group lines are recognised anywhere in the file and kept in file order, before any row
        // is read.
        if (fields.size() == 3 && fields.at(0) == u"Group")
            db.groups.append({decimalOrZero(fields.at(1)), fields.at(2)});
    }
    int no = 0;
    for (const QStringList &fields : split) {
        // Rows are the six-field lines. No counts only these, so the third data row gets No 3
        // however many header or group lines come before it.
        if (fields.size() != 6)
            continue;
        SymbolRow row;
        row.groupId = decimalOrZero(fields.at(0));
        row.code = fields.at(1);
        row.englishName = fields.at(2);
        row.japaneseName = fields.at(3);
        row.kind = fields.at(4);
        row.note = fields.at(5);
        row.No = ++no;
        db.rows.append(row);
    }
    // The charset follows the script, so it is computed only after the header is read.
    db.charset = ScriptCharset(db.script);
    return db;
}

std::optional<SymbolDatabase> ReadSymbolDatabase(const QString &tableFolder, const QString &fileName) {
    // Only a bare name inside the table folder is ever read.
    const std::optional<QString> path = ExistingFileInFolder(tableFolder, fileName);
    if (!path)
        return std::nullopt;
    const std::optional<TextFileLines> file = Read8BitTextFile(*path);
    if (!file)
        return std::nullopt;
    SymbolDatabase db = ParseSymbolDatabase(file->lines);
    // Kept so that a later write stores the file in the encoding it came in.
    db.encoding = file->encoding;
    return db;
}

QString QuotedField(const QString &value) {
    QString out;
    out.reserve(value.size() + 2);
    out += u'"';
    // For example a"b becomes "a""b" once the outer quotes are added. Line breaks and NUL turn
    // into blanks so the value stays on one line.
    for (QChar c : value) {
        if (c == u'"')
            out += u"\"\""_s;
        else if (c == u'\r' || c == u'\n' || c == QChar(u'\0'))
            out += u' ';
        else
            out += c;
    }
    out += u'"';
    return out;
}

QString PlainOrQuotedField(const QString &value) {
    for (QChar c : value) {
        // Any control character, blank, comma or quote forces quoting; an empty value has none of
        // these and is returned as it is.
        if (c.unicode() <= 32 || c == u',' || c == u'"')
            return QuotedField(value);
    }
    return value;
}

namespace {

QString headerLine(const QString &script, const QString &font) {
    return QuotedField(script) + u',' + QuotedField(font);
}

QString groupLine(const SymbolGroup &group) {
    return u"Group,"_s + QString::number(group.id) + u',' + QuotedField(group.name);
}

} // namespace

QStringList SymbolDatabaseLines(const SymbolDatabase &database) {
    QStringList lines;
    lines.reserve(1 + database.groups.size() + database.rows.size());
    // The header is written even when script and font are empty, as two quoted empty fields.
    lines.append(headerLine(database.script, database.font));
    for (const SymbolGroup &group : database.groups)
        lines.append(groupLine(group));
    for (const SymbolRow &row : database.rows) {
        // A row whose code is not four hex digits is dropped, so a newly added row with an empty
        // code is lost on the next write; No is never written.
        if (!row.codeIsValid())
            continue;
        lines.append(QString::number(row.groupId) + u',' + QuotedField(row.code) + u',' + QuotedField(row.englishName) +
                     u',' + QuotedField(row.japaneseName) + u',' + QuotedField(row.kind) + u',' +
                     QuotedField(row.note));
    }
    return lines;
}

bool WriteSymbolDatabase(const QString &path, SymbolDatabase &database, QString *error) {
    // The database is taken non-const so that an encoding change made by the writer reaches the
    // caller.
    return Write8BitTextFile(path, SymbolDatabaseLines(database), database.encoding, error);
}

QList<SymbolGroup> FixedSymbolGroups() {
    QList<SymbolGroup> groups;
    // Ids 0–25 name the letters A–Z in order; for example id 2 is 'Cのグループ'.
    for (int i = 0; i < 26; ++i)
        groups.append({i, QString(QChar(u'A' + i)) + u"のグループ"_s});
    groups.append({26, u"その他"_s});
    return groups;
}

bool WriteEmptySymbolDatabase(const QString &path, const QString &script, const QString &font,
                              const QStringList &extraGroupNames, QString *error) {
    SymbolDatabase db;
    db.script = script;
    db.font = font;
    db.groups = FixedSymbolGroups();
    // Extra groups continue after the fixed 27 ids in the order given, with no check for repeated
    // names.
    int id = 27;
    for (const QString &name : extraGroupNames)
        db.groups.append({id++, name});
    return WriteSymbolDatabase(path, db, error);
}

std::optional<SymbolRowInfo> FindSymbolRow(const QStringList &lines, QChar character) {
    for (const QString &line : lines) {
        const QStringList fields = SplitCommaText(line);
        // Works on raw lines: header and group lines are skipped by their field count, and a row
        // whose code is not four hex digits can never match.
        if (fields.size() != 6 || !IsHex4(fields.at(1)))
            continue;
        // The first matching row wins; a later row with the same code is never reached.
        if (char16_t(HexToCode(fields.at(1))) == character.unicode())
            return SymbolRowInfo{fields.at(2), fields.at(3), fields.at(4), fields.at(5)};
    }
    return std::nullopt;
}

} // namespace varnix
