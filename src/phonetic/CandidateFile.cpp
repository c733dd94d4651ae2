/*
 * Reads and writes candidate files and builds the editor's grid of trigger keys.
 * BuildCandidateGrid makes one empty row per key that the mode offers, in KeyboardKeyOrder.
 * MergeCandidateRows then fills it from the file's ten-field lines, which are parsed by rowOfLine
 * and CandidateRowsWithCandidates. CandidateFileLines and WriteCandidateFile turn the grid back
 * into a header plus the rows that have candidates. The mode text decides through ModeOffersKey
 * which letter case gets rows. CandidateKeyText and CandidateKeyCharacter convert between a key
 * and its text, with '"' written as "0022".
 */
#include "phonetic/CandidateFile.h"

#include "core/SafeFile.h"
#include "core/ULib.h"
#include "phonetic/SymbolDatabase.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace varnix {

const std::array<char16_t, KeyboardKeyCount> &KeyboardKeyOrder() {
    static const std::array<char16_t, KeyboardKeyCount> order = [] {
        // The embedded \0 fills Shift+0, which has no character. Each literal's size counts its
        // terminating null, which is why the static_asserts below add 1. The four lines hold 13,
        // 12, 12 and 11 shifted keys.
        const char16_t shifted[] = u"!\"#$%&'()\0=~|"
                                   u"QWERTYUIOP`{"
                                   u"ASDFGHJKL+*}"
                                   u"ZXCVBNM<>?_";
        const char16_t unshifted[] = u"1234567890-^\\"
                                     u"qwertyuiop@["
                                     u"asdfghjkl;:]"
                                     u"zxcvbnm,./";
        static_assert(sizeof(shifted) / sizeof(char16_t) == ShiftedKeyCount + 1);
        static_assert(sizeof(unshifted) / sizeof(char16_t) == UnshiftedKeyCount + 1);
        std::array<char16_t, KeyboardKeyCount> keys{};
        // Shifted keys take indexes 0–47 and unshifted ones 48–94, the layout KeyPositionOf
        // assumes.
        for (int i = 0; i < ShiftedKeyCount; ++i)
            keys[size_t(i)] = shifted[i];
        for (int i = 0; i < UnshiftedKeyCount; ++i)
            keys[size_t(ShiftedKeyCount + i)] = unshifted[i];
        return keys;
    }();
    return order;
}

KeyPosition KeyPositionOf(int index) {
    KeyPosition p;
    p.shifted = index < ShiftedKeyCount;
    // Each half restarts at 0, so the row limits 13, 25 and 37 apply to both. Index 94 gives i =
    // 46, which is row 3, column 9 ('/'); index 30 is shifted 'H' at row 2, column 5.
    const int i = p.shifted ? index : index - ShiftedKeyCount;
    // Rows of 13, 12 and 12 keys, then the rest of the half.
    if (i < 13) {
        p.row = 0;
        p.column = i;
    } else if (i < 25) {
        p.row = 1;
        p.column = i - 13;
    } else if (i < 37) {
        p.row = 2;
        p.column = i - 25;
    } else {
        p.row = 3;
        p.column = i - 37;
    }
    return p;
}

QString CandidateKeyText(QChar key) {
    // CandidateKeyCharacter reverses this, since a four-character key text is read as a code.
    return key == u'"' ? u"0022"_s : QString(key);
}

// Only four-digit fields count. "02C8" gives U+02C8, while "2C8" and "+2C8" give nullopt. "0000"
// yields code 0, which CandidateKeyCharacter cannot tell apart from a failure.
std::optional<char16_t> CandidateCode(const QString &field) {
    if (field.size() != 4)
        return std::nullopt;
    bool ok = false;
    // Plain digits and letters only: toUShort would also take a sign or blanks.
    for (QChar c : field)
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f')))
            return std::nullopt;
    const ushort value = field.toUShort(&ok, 16);
    return ok ? std::optional<char16_t>(char16_t(value)) : std::nullopt;
}

char16_t CandidateKeyCharacter(const QString &keyText) {
    // "0022" gives '"' and "A" gives 'A'. A four-character text that is not hex, such as "abcz",
    // gives 0.
    if (keyText.size() == 4)
        return CandidateCode(keyText).value_or(char16_t(0));
    return keyText.isEmpty() ? char16_t(0) : keyText.at(0).unicode();
}

TriggerMode TriggerModeFromText(const QString &modeText) {
    if (modeText == AlphabetLowerText)
        return TriggerMode::AlphabetLower;
    if (modeText == AlphabetUpperText)
        return TriggerMode::AlphabetUpper;
    if (modeText == AlphabetBothText)
        return TriggerMode::AlphabetBoth;
    return TriggerMode::Other;
}

QString TriggerModeText(TriggerMode mode) {
    switch (mode) {
    case TriggerMode::AlphabetLower: return AlphabetLowerText;
    case TriggerMode::AlphabetUpper: return AlphabetUpperText;
    case TriggerMode::AlphabetBoth: return AlphabetBothText;
    case TriggerMode::Other: break;
    }
    return QString();
}

QString TriggerModeCaption(TriggerMode mode) {
    switch (mode) {
    case TriggerMode::AlphabetLower: return u"アルファベット小文字"_s;
    case TriggerMode::AlphabetUpper: return u"アルファベット大文字"_s;
    // Other has no caption of its own and is shown as both cases, matching ModeOffersKey, which
    // offers every key for it.
    case TriggerMode::AlphabetBoth:
    case TriggerMode::Other: break;
    }
    return u"アルファベット両方"_s;
}

namespace {
bool isAsciiUpper(QChar c) {
    return c >= u'A' && c <= u'Z';
}
bool isAsciiLower(QChar c) {
    return c >= u'a' && c <= u'z';
}

// Letter case is the case of A–Z only: other characters whose case folding meets a letter (the long s, the
// Kelvin sign) are other keys.
QChar asciiLower(QChar c) {
    // A–Z and a–z lie 32 apart, so 'A' (0x41) becomes 'a' (0x61).
    return isAsciiUpper(c) ? QChar(char16_t(c.unicode() + 32)) : c;
}

// Texts of different lengths never match.
bool equalIgnoringAsciiCase(const QString &a, const QString &b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i)
        if (asciiLower(a[i]) != asciiLower(b[i]))
            return false;
    return true;
}

// Converts every ASCII letter of the text, not just the first one.
QString withAsciiCase(const QString &text, bool upper) {
    QString out = text;
    for (QChar &c : out) {
        if (upper && isAsciiLower(c))
            c = QChar(char16_t(c.unicode() - 32));
        else if (!upper && isAsciiUpper(c))
            c = QChar(char16_t(c.unicode() + 32));
    }
    return out;
}

} // namespace

// Only letters of the wrong case are refused. Digits, punctuation and non-ASCII keys are offered
// in every mode.
bool ModeOffersKey(const QString &modeText, QChar key) {
    switch (TriggerModeFromText(modeText)) {
    case TriggerMode::AlphabetLower: return !isAsciiUpper(key);
    case TriggerMode::AlphabetUpper: return !isAsciiLower(key);
    case TriggerMode::AlphabetBoth:
    case TriggerMode::Other: break;
    }
    return true;
}

std::pair<QString, QString> DefaultCandidatePairing(const QString &fileName) {
    // File names are matched exactly and case-sensitively. Any other name gets no database and
    // lower case.
    if (fileName == u"CandThai.csv" || fileName == u"CandThai2.csv")
        return {u"DBThai.csv"_s, AlphabetLowerText};
    if (fileName == u"CandAll.csv")
        return {u"DBPhonet.csv"_s, AlphabetUpperText};
    return {QString(), AlphabetLowerText};
}

bool CandidateRow::hasCandidates() const {
    for (const QString &c : candidates)
        if (!c.isEmpty())
            return true;
    return false;
}

std::pair<QString, QString> CandidateHeaderFromLines(const QStringList &lines) {
    // An empty file, or a first line whose field count is not two, yields two empty strings, which
    // callers treat as a missing header.
    if (lines.isEmpty())
        return {};
    const QStringList fields = SplitCommaText(lines.first());
    if (fields.size() != 2)
        return {};
    return {fields.at(0), fields.at(1)};
}

std::optional<TextFileLines> ReadCandidateLines(const QString &tableFolder, const QString &fileName) {
    const std::optional<QString> path = ExistingFileInFolder(tableFolder, fileName);
    if (!path)
        return std::nullopt;
    // A missing file and an empty file differ here: only the missing one gives nullopt.
    return Read8BitTextFile(*path);
}

std::pair<QString, QString> ReadCandidateHeader(const QString &tableFolder, const QString &fileName) {
    const std::optional<TextFileLines> file = ReadCandidateLines(tableFolder, fileName);
    return file ? CandidateHeaderFromLines(file->lines) : std::pair<QString, QString>();
}

namespace {

// A ten-field line as a row; nullopt for any other line.
std::optional<CandidateRow> rowOfLine(const QString &line) {
    const QStringList fields = SplitCommaText(line);
    if (fields.size() != 10)
        return std::nullopt;
    CandidateRow row;
    row.key = fields.at(0);
    for (int j = 0; j < 9; ++j)
        row.candidates[size_t(j)] = fields.at(j + 1);
    return row;
}

} // namespace

QList<CandidateRow> CandidateRowsWithCandidates(const QStringList &lines) {
    QList<CandidateRow> rows;
    for (const QString &line : lines) {
        std::optional<CandidateRow> row = rowOfLine(line);
        // The header line is dropped unless it happens to have ten fields. So are rows whose nine
        // candidate fields are all empty.
        if (row && row->hasCandidates())
            rows.append(std::move(*row));
    }
    return rows;
}

CandidateGrid BuildCandidateGrid(const QString &modeText) {
    CandidateGrid grid;
    for (char16_t key : KeyboardKeyOrder()) {
        // Shift+0 (0) never gets a row. Out of the 94 remaining keys, a lower-case grid drops the
        // 26 capitals and keeps 68.
        if (key == 0 || !ModeOffersKey(modeText, QChar(key)))
            continue;
        CandidateRow row;
        row.key = CandidateKeyText(QChar(key));
        grid.append(row);
    }
    return grid;
}

void MergeCandidateRows(CandidateGrid &grid, const QStringList &fileLines, const QString &modeText) {
    const TriggerMode mode = TriggerModeFromText(modeText);
    for (const CandidateRow &fileRow : CandidateRowsWithCandidates(fileLines)) {
        // A key the grid holds as it is never lands on the other case: in a grid that offers both cases (an
        // unknown mode) the candidates of "a" would otherwise go onto the "A" row, and whichever of the two came
        // last in the file would overwrite the other's.
        const bool exactKeyInGrid =
            std::any_of(grid.cbegin(), grid.cend(), [&](const CandidateRow &row) { return row.key == fileRow.key; });
        // Every matching grid row takes the file's row, not only the first.
        for (CandidateRow &gridRow : grid) {
            if (gridRow.key == fileRow.key) {
                gridRow.candidates = fileRow.candidates;
            } else if (mode != TriggerMode::AlphabetBoth && !exactKeyInGrid &&
                       equalIgnoringAsciiCase(gridRow.key, fileRow.key)) {
                // A letter of the other case moves to the mode's case (after switching Upper <-> Lower).
                gridRow.candidates = fileRow.candidates;
                // Example: an upper-case grid holds "A" but not "a". A file row "a" then matches
                // "A" ignoring case, copies its candidates and is renamed withAsciiCase("a", true)
                // = "A". Any key that matches neither way is dropped.
                gridRow.key = withAsciiCase(fileRow.key, mode != TriggerMode::AlphabetLower);
            }
        }
    }
}

QStringList CandidateFileLines(const QString &pairedDatabase, const QString &modeText, const CandidateGrid &grid) {
    QStringList lines;
    // The database name is always quoted, while the mode is quoted only if PlainOrQuotedField
    // requires it.
    lines.append(QuotedField(pairedDatabase) + u',' + PlainOrQuotedField(modeText));
    for (const CandidateRow &row : grid) {
        if (!row.hasCandidates())
            continue;
        // A row is a quoted key plus nine comma-prefixed fields, empty ones included. This gives
        // the ten fields that rowOfLine requires on reading.
        QString line = QuotedField(row.key);
        for (const QString &c : row.candidates) {
            line += u',';
            line += PlainOrQuotedField(c);
        }
        lines.append(line);
    }
    return lines;
}

bool WriteCandidateFile(const QString &path, const QString &pairedDatabase, const QString &modeText,
                        const CandidateGrid &grid, TextEncoding *encoding, QString *error) {
    TextEncoding fresh = TextEncoding::Utf8;
    // With no caller encoding, a local UTF-8 value stands in. Otherwise Write8BitTextFile receives
    // the caller's variable by reference and can update it.
    TextEncoding &used = encoding ? *encoding : fresh;
    return Write8BitTextFile(path, CandidateFileLines(pairedDatabase, modeText, grid), used, error);
}

bool WriteEmptyCandidateFile(const QString &path, const QString &pairedDatabase, const QString &modeText,
                             QString *error) {
    // The empty grid writes only the header line.
    return WriteCandidateFile(path, pairedDatabase, modeText, CandidateGrid(), nullptr, error);
}

} // namespace varnix
