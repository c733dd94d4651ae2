#pragma once
// Candidate files ("Cand*.csv"): for each trigger key up to nine candidate characters, given by their UTF-16
// codes, plus the symbol database they were picked from and the letter case of their letter keys.
//
//   "DBPhonet.csv",Alphabet_Upper        header, first line only (paired database, trigger mode)
//   "A",0250,00E6,0251,,,,,,             a key and nine candidate fields (four hex digits or nothing)
//   "0022",02C8,,,,,,,,                  the double-quote key is written as its code
//
// Lines with another number of fields are skipped. The same 8-bit comma text as the symbol databases.

#include "core/TextCodec.h"

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>

namespace varnix {

// --- The keyboard ---------------------------------------------------------------------------------------------------
inline constexpr int KeyboardKeyCount = 95;
inline constexpr int ShiftedKeyCount = 48;
inline constexpr int UnshiftedKeyCount = 47;

// The 95 key positions of the Japanese keyboard: 48 shifted positions, then 47 unshifted ones. The tenth
// shifted position (Shift+0) has no character and holds 0.
const std::array<char16_t, KeyboardKeyCount> &KeyboardKeyOrder();

struct KeyPosition {
    bool shifted = false;
    int row = 0;    // keyboard row 0 to 3
    int column = 0; // position within the row
};
// Where position i (0 to 94) of KeyboardKeyOrder sits on the keyboard.
KeyPosition KeyPositionOf(int index);

// The key text of a key character in a candidate file: the character itself, "0022" for the double quote.
QString CandidateKeyText(QChar key);
// A candidate or key field of four hexadecimal digits, upper or lower case, as a code; nullopt for anything else.
std::optional<char16_t> CandidateCode(const QString &field);
// The character a key text stands for: a four-character text is a hexadecimal code (0 when it is not one), any
// other text its first character (0 for the empty text).
char16_t CandidateKeyCharacter(const QString &keyText);

// --- Trigger modes --------------------------------------------------------------------------------------------------
enum class TriggerMode { AlphabetLower, AlphabetUpper, AlphabetBoth, Other };

inline const QString AlphabetLowerText = QStringLiteral("Alphabet_Lower");
inline const QString AlphabetUpperText = QStringLiteral("Alphabet_Upper");
inline const QString AlphabetBothText = QStringLiteral("Alphabet_Both");

TriggerMode TriggerModeFromText(const QString &modeText);
// The text written in a file; empty for Other, whose own text is kept by the caller.
QString TriggerModeText(TriggerMode mode);
// "アルファベット小文字", "アルファベット大文字", "アルファベット両方" (Other is offered as both).
QString TriggerModeCaption(TriggerMode mode);
// Whether a key character is offered as a trigger in the mode: letters only in the mode's case.
bool ModeOffersKey(const QString &modeText, QChar key);

// The paired database and mode assumed when a header is missing or names no database.
std::pair<QString, QString> DefaultCandidatePairing(const QString &fileName);

// --- The editor's model ---------------------------------------------------------------------------------------------
struct CandidateRow {
    QString key; // the key text
    std::array<QString, 9> candidates;
    bool hasCandidates() const;
    bool operator==(const CandidateRow &) const = default;
};

using CandidateGrid = QList<CandidateRow>;

// What the editor keeps beside its grid.
struct CandidateFile {
    QString fileName;
    QString pairedDatabase;
    QString mode;
    TextEncoding encoding = TextEncoding::Utf8;
};

// The header of a file's lines: (paired database, mode) when the first line has exactly two fields, else both empty.
std::pair<QString, QString> CandidateHeaderFromLines(const QStringList &lines);
// The same for the bare file name in the table folder; both empty when the file does not exist.
std::pair<QString, QString> ReadCandidateHeader(const QString &tableFolder, const QString &fileName);
// The lines of a candidate file in the table folder (only a bare name is read); nullopt when it does not exist.
std::optional<TextFileLines> ReadCandidateLines(const QString &tableFolder, const QString &fileName);

// The ten-field lines of a file that have at least one candidate, in file order (what the HTML table shows).
QList<CandidateRow> CandidateRowsWithCandidates(const QStringList &lines);

// One row for every key position the mode offers, in keyboard order, each without candidates.
CandidateGrid BuildCandidateGrid(const QString &modeText);
// Copies the rows of a file (ten fields, at least one candidate) into every grid row with the same key text; a
// letter row of the other case, which a single-case grid lacks, lands on the mode's case (not in "Alphabet_Both").
// Rows whose key matches no grid row are dropped.
void MergeCandidateRows(CandidateGrid &grid, const QStringList &fileLines, const QString &modeText);

// The lines WriteCandidateFile writes: the header, then every grid row that has a candidate.
QStringList CandidateFileLines(const QString &pairedDatabase, const QString &modeText, const CandidateGrid &grid);
// Replaces the file atomically. `encoding` is the encoding the file was read in (UTF-8 for a new file when null);
// it turns into UTF-8 with BOM when the text does not fit. False when the write failed.
[[nodiscard]] bool WriteCandidateFile(const QString &path, const QString &pairedDatabase, const QString &modeText,
                                      const CandidateGrid &grid, TextEncoding *encoding = nullptr,
                                      QString *error = nullptr);
[[nodiscard]] bool WriteEmptyCandidateFile(const QString &path, const QString &pairedDatabase, const QString &modeText,
                                           QString *error = nullptr);

} // namespace varnix
