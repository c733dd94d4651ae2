/*
 * Reads and writes the settings file through one table that gives every key its field, its kind
 * and the range its values are brought into. LoadSettings reads the file and ApplySettingLines
 * fills a Settings that already holds the values from SetDefaults, using the first line of each
 * key it knows. SettingLines turns the structure back into one line per key, in the same table
 * order, for SaveSettings. A file that gives no setting or cannot be read is first copied to the
 * backup folder; when no copy can be made, KeepUnreadFile stops the save at close so the file is
 * kept.
 */
#include "core/Settings.h"

#include "core/DataFolders.h"
#include "core/SafeFile.h"
#include "platform/Platform.h"

#include <QHash>

#include <algorithm>
#include <limits>
#include <optional>
#include <variant>
#include <vector>

using namespace Qt::StringLiterals;

namespace varnix {

QString ProgramVersionText() {
    return QStringLiteral(VARNIX_VERSION_TEXT);
}

namespace {

// Brings a value read from the file into the key's range.
using Fit = int (*)(int);

// Out-of-range values go to the nearer limit: with fontSize, a value below MinFontSize becomes
// MinFontSize.
template <int Lo, int Hi> int clampTo(int value) {
    return std::clamp(value, Lo, Hi);
}
// Keys that stand for a choice: a value that names none of them gives the default.
template <int Lo, int Hi, int Default> int choiceOr(int value) {
    // Unlike clampTo, an out-of-range value gives the default and not the nearest limit: InputMode
    // 0 or 4 reads as 1, and a SearchIndex past the last field reads as 3.
    return value >= Lo && value <= Hi ? value : Default;
}
int transMode(int value) {
    // Two separate bands are accepted, 1 to 5 and 11 to 14, so 7 or 15 reads as 1.
    return (value >= 1 && value <= 5) || (value >= 11 && value <= 14) ? value : 1;
}
int anyValue(int value) {
    return value;
}

namespace L = SettingLimits;
constexpr int MaxC = L::MaxCoordinate;
// The lower bound is one below -MaxC, so a coordinate may reach one step further to the left or
// top than to the right or bottom.
constexpr Fit coordinate = clampTo<-MaxC - 1, MaxC>;
constexpr Fit extent = clampTo<0, MaxC>;
constexpr Fit fontSize = clampTo<L::MinFontSize, L::MaxFontSize>;
constexpr Fit listFontSize = clampTo<L::MinListFontSize, L::MaxListFontSize>;
constexpr Fit timer = clampTo<L::MinTimer, L::MaxTimer>;

// An integer key: its field, the value an unparsable text gives and the range of its values.
struct IntKey {
    int Settings::*field;
    // This value is stored as it is when the text is not a decimal integer; it does not go through
    // fit.
    int unparsable;
    Fit fit;
};
struct FlagKey {
    bool Settings::*field;
};
struct ColorKey {
    ColorValue Settings::*field;
};
struct TextKey {
    QString Settings::*field;
};
// A key whose value is one of an enumeration's numbers; the number is converted only here, on reading and writing.
struct ModeKey {
    // The two functions convert between the enumeration and its number; set receives a value that
    // has already gone through fit, or unparsable.
    int (*get)(const Settings &);
    void (*set)(Settings &, int);
    int unparsable;
    Fit fit;
};
// The special keys whose handling does not fit the other kinds.
enum class Special { MainWidth, MainHeight, ColumnWidth };
struct SpecialKey {
    Special kind;
    // Index into LVColWidth, 0 to 6 for LVCol1Width to LVCol7Width.
    int column = 0;
};

using KeyKind = std::variant<IntKey, ModeKey, FlagKey, ColorKey, TextKey, SpecialKey>;

struct KeyEntry {
    QStringView name;
    KeyKind kind;
};

// Every key, in the order the file is written.
const std::vector<KeyEntry> &keyTable() {
    // Built once, on the first call. The order also decides the order of reading: MainLeft and
    // MainTop come before MainWidth and MainHeight, so the right and bottom edges are computed
    // from a left and top that have already been read.
    static const std::vector<KeyEntry> table = {
        {u"MainLeft", IntKey{&Settings::MainLeft, -100, coordinate}},
        {u"MainTop", IntKey{&Settings::MainTop, -100, coordinate}},
        {u"MainWidth", SpecialKey{Special::MainWidth}},
        {u"MainHeight", SpecialKey{Special::MainHeight}},
        {u"UnderHeight", IntKey{&Settings::UnderHeight, 306, extent}},
        {u"FontPanelWidth",
         IntKey{&Settings::FontPanelWidth, 193, clampTo<L::MinFontPanelWidth, L::MaxFontPanelWidth>}},
        {u"LVLineHeight", IntKey{&Settings::LVLineHeight, 28, clampTo<L::MinLineHeight, L::MaxLineHeight>}},
        {u"LVCol1Width", SpecialKey{Special::ColumnWidth, 0}},
        {u"LVCol2Width", SpecialKey{Special::ColumnWidth, 1}},
        {u"LVCol3Width", SpecialKey{Special::ColumnWidth, 2}},
        {u"LVCol4Width", SpecialKey{Special::ColumnWidth, 3}},
        {u"LVCol5Width", SpecialKey{Special::ColumnWidth, 4}},
        {u"LVCol6Width", SpecialKey{Special::ColumnWidth, 5}},
        {u"LVCol7Width", SpecialKey{Special::ColumnWidth, 6}},
        {u"TrTimer", IntKey{&Settings::TrTimer, 250, timer}},
        {u"PaTimer", IntKey{&Settings::PaTimer, 250, timer}},
        {u"TransMode", ModeKey{[](const Settings &s) { return int(s.TransMode); },
                               [](Settings &s, int value) { s.TransMode = TransferMode(value); }, 1, transMode}},
        {u"InputMode", ModeKey{[](const Settings &s) { return int(s.InputMode); },
                               [](Settings &s, int value) { s.InputMode = InputMode(value); }, 1, choiceOr<1, 3, 1>}},
        {u"FontMode", IntKey{&Settings::FontMode, 0, choiceOr<0, 1, 1>}},
        {u"SearchIndex", IntKey{&Settings::SearchIndex, 3, choiceOr<0, L::SearchFieldCount - 1, 3>}},
        {u"UsrMainFontSize", IntKey{&Settings::UsrMainFontSize, 18, fontSize}},
        {u"UsrSubFontSize", IntKey{&Settings::UsrSubFontSize, 16, fontSize}},
        {u"TnMainFontSize", IntKey{&Settings::TnMainFontSize, 15, listFontSize}},
        {u"TnSubFontSize", IntKey{&Settings::TnSubFontSize, 14, listFontSize}},
        {u"TnJpFontSize", IntKey{&Settings::TnJpFontSize, 12, listFontSize}},
        {u"DispMainFSize", IntKey{&Settings::DispMainFSize, 18, fontSize}},
        {u"DispSubFSize", IntKey{&Settings::DispSubFSize, 16, fontSize}},
        {u"BandDev", IntKey{&Settings::BandDev, 0, anyValue}},
        {u"UsrMainFont", TextKey{&Settings::UsrMainFont}},
        {u"UsrSubFont", TextKey{&Settings::UsrSubFont}},
        {u"LastGroup", TextKey{&Settings::LastGroup}},
        {u"LastWB", TextKey{&Settings::LastWB}},
        {u"PhUDBFile", TextKey{&Settings::PhUDBFile}},
        {u"PhCandFile", TextKey{&Settings::PhCandFile}},
        {u"HanColor", ColorKey{&Settings::HanColor}},
        {u"FstColor", ColorKey{&Settings::FstColor}},
        {u"SndColor", ColorKey{&Settings::SndColor}},
        {u"MsImeBg", ColorKey{&Settings::MsImeBg}},
        {u"IpaBg", ColorKey{&Settings::IpaBg}},
        {u"CandBg", ColorKey{&Settings::CandBg}},
        {u"BandBg", ColorKey{&Settings::BandBg}},
        {u"EiwaFlg", FlagKey{&Settings::EiwaFlg}},
        {u"AutoPasteFlg", FlagKey{&Settings::AutoPasteFlg}},
        {u"TransClearFlg", FlagKey{&Settings::TransClearFlg}},
        {u"ResetInputFlg", FlagKey{&Settings::ResetInputFlg}},
        {u"UnderStretchFlg", FlagKey{&Settings::UnderStretchFlg}},
        {u"ScroBarsFlg", FlagKey{&Settings::ScroBarsFlg}},
        {u"WordWrapFlg", FlagKey{&Settings::WordWrapFlg}},
        {u"LastVisibleFlg", FlagKey{&Settings::LastVisibleFlg}},
        {u"RegCopyFlg", FlagKey{&Settings::RegCopyFlg}},
        {u"RegClearFlg", FlagKey{&Settings::RegClearFlg}},
        {u"MediaPlayerFlg", FlagKey{&Settings::MediaPlayerFlg}},
        {u"PhTriRevFlg", FlagKey{&Settings::PhTriRevFlg}},
        {u"PhOneInpFlg", FlagKey{&Settings::PhOneInpFlg}},
        {u"SysTblFlg", FlagKey{&Settings::SysTblFlg}},
        {u"TblOWFlg", FlagKey{&Settings::TblOWFlg}},
        {u"DicFlg", FlagKey{&Settings::DicFlg}},
        {u"DicSearchFlg", FlagKey{&Settings::DicSearchFlg}},
        {u"NoSampleFlg", FlagKey{&Settings::NoSampleFlg}},
        {u"AutoDoorFlg", FlagKey{&Settings::AutoDoorFlg}},
        {u"HalfFlg", FlagKey{&Settings::HalfFlg}},
        {u"DispFSizeLockFlg", FlagKey{&Settings::DispFSizeLockFlg}},
        {u"AutoTransFlg", FlagKey{&Settings::AutoTransFlg}},
    };
    return table;
}

std::optional<int> parseInt(const QString &text) {
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// A text value is written between double quotes; a quote inside it is doubled, which the comma-text reader
// turns back into one quote, so every value reads back as written.
QString quoted(const QString &value) {
    QString escaped = value;
    // For example, the text He said "hi" is written as "He said ""hi""".
    escaped.replace(QChar(u'"'), u"\"\""_s);
    return u'"' + escaped + u'"';
}

} // namespace

void SetDefaults(Settings &settings, const Platform &platform) {
    // Every field first goes back to its default in Settings, so nothing of an earlier load
    // remains.
    settings = Settings{};
    settings.StartupKeyboardLayout = platform.activeKeyboardLayout();
    // The marker name follows the running program's version, so a new version looks for a marker
    // file of its own.
    settings.VersionMarker = MarkerNameFor(ProgramVersionText());
}

namespace {
// The value of every key: a line that splits into exactly two fields is a key and its value; the first line of
// a key counts, later ones are not looked at.
QHash<QString, QString> settingValues(const QStringList &lines) {
    QHash<QString, QString> values;
    for (const QString &line : lines) {
        const QStringList fields = SplitCommaText(line);
        // Keys are matched with case, and a line with one field or with three or more is ignored.
        if (fields.size() == 2 && !values.contains(fields[0]))
            values.insert(fields[0], fields[1]);
    }
    return values;
}
} // namespace

QString ReadSettingValue(const QStringList &lines, const QString &key) {
    // The lines are split again on every call; an unknown or valueless key gives an empty string.
    return settingValues(lines).value(key);
}

namespace {
// An edge from a position and a size, computed without overflow and kept inside int.
int edge(int position, int size) {
    // The sum is taken in 64 bits and then clamped: a left of 2147483000 with a width of 1000
    // gives INT_MAX instead of wrapping round.
    return int(
        std::clamp<qint64>(qint64(position) + size, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
int sizeBetween(int from, int to) {
    // The inverse of edge, used for writing: left 100 and right 900 give 800.
    return int(std::clamp<qint64>(qint64(to) - from, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
} // namespace

int ApplySettingLines(Settings &s, const QStringList &lines) {
    // The file is split once, not once per key.
    const QHash<QString, QString> firstValue = settingValues(lines);
    int known = 0;
    for (const KeyEntry &entry : keyTable()) {
        const auto found = firstValue.constFind(entry.name.toString());
        if (found == firstValue.cend())
            continue;
        // A key counts as known even when its value is empty or cannot be parsed; LoadSettings
        // treats zero as a file that gave nothing.
        ++known;
        const QString &value = *found;
        // An empty value leaves the field at whatever it held before, usually its default.
        if (value.isEmpty())
            continue;
        std::visit(
            [&](const auto &key) {
                using K = std::decay_t<decltype(key)>;
                if constexpr (std::is_same_v<K, IntKey>) {
                    const auto parsed = parseInt(value);
                    s.*key.field = parsed ? key.fit(*parsed) : key.unparsable;
                } else if constexpr (std::is_same_v<K, ModeKey>) {
                    const auto parsed = parseInt(value);
                    key.set(s, parsed ? key.fit(*parsed) : key.unparsable);
                } else if constexpr (std::is_same_v<K, FlagKey>) {
                    // Only the exact text "1" gives true; "0", "2" or "yes" all give false.
                    s.*key.field = (value == u"1"_s);
                } else if constexpr (std::is_same_v<K, ColorKey>) {
                    // A value that is not a colour string leaves the colour unchanged.
                    if (IsColorString(value))
                        s.*key.field = ColorFromString(value);
                } else if constexpr (std::is_same_v<K, TextKey>) {
                    s.*key.field = value;
                } else {
                    const auto parsed = parseInt(value);
                    switch (key.kind) {
                    // An unparsable width counts as -100. With MainLeft 100 and MainWidth 800,
                    // MainRight becomes 900.
                    case Special::MainWidth: s.MainRight = edge(s.MainLeft, coordinate(parsed.value_or(-100))); break;
                    case Special::MainHeight: s.MainBottom = edge(s.MainTop, coordinate(parsed.value_or(-100))); break;
                    case Special::ColumnWidth:
                        // An unparsable column width leaves that column as it was; there is no
                        // fallback value.
                        if (parsed)
                            s.LVColWidth[size_t(key.column)] = extent(*parsed);
                        break;
                    }
                }
            },
            entry.kind);
    }
    // Unparsable text stores 193 without going through the clamp, and a missing key keeps the
    // default, so the lower limit is enforced once more here.
    if (s.FontPanelWidth < SettingLimits::MinFontPanelWidth)
        s.FontPanelWidth = SettingLimits::MinFontPanelWidth;
    return known;
}

namespace {

bool hasText(const QStringList &lines) {
    // A file of blank lines only counts as empty, so it gets no backup copy and no message.
    return std::any_of(lines.cbegin(), lines.cend(), [](const QString &line) { return !TrimBlanks(line).isEmpty(); });
}

// A settings file that gave nothing is copied aside before the defaults replace it at close; when even that is
// impossible, the file stays as it is.
QString keepAside(Settings &settings, const DataFolders &folders, const QString &path, const QString &what) {
    QString error;
    if (const auto copy = MakeBackupCopy(path, BackupFolder(folders), &error))
        return what + u"初期設定で起動します。\r\n元のファイルは「"_s + *copy + u"」に保存しました。"_s;
    // Set only when the copy failed; SaveSettings then refuses to overwrite the file.
    settings.KeepUnreadFile = true;
    return what + u"初期設定で起動します。\r\n元のファイルのコピーを作れなかったため（"_s + error +
           u"）、終了時にも設定ファイルを書き換えません。"_s;
}

} // namespace

QString LoadSettings(Settings &settings, DataFolders &folders) {
    const QString path = folders.SysFolder + u'/' + SettingsFileName.toString();
    const QString named = u"設定ファイル「"_s + path + u"」"_s;
    QString problem;
    FileReadResult read;
    // Read8BitTextFile sets read when it gives no file, and the branches below look at its status.
    if (auto file = Read8BitTextFile(path, SmallTextFileLimit, read)) {
        if (ApplySettingLines(settings, file->lines) == 0 && hasText(file->lines))
            problem = keepAside(settings, folders, path, named + u"には読み取れる設定がありませんでした。"_s);
        // Recorded so that SaveSettings writes the file back in the encoding it was read in.
        settings.FileEncoding = file->encoding;
    } else if (read.status == ReadStatus::NotRegularFile) {
        // A folder, FIFO or device under this name gets a message but no backup, since
        // ReadRegularFile would refuse to read it anyway.
        problem = named + u"を読み込みませんでした（"_s + ReadFailureReason(read, SmallTextFileLimit) +
                  u"）。初期設定で起動します。"_s;
    } else if (read.status != ReadStatus::Missing) {
        // Too large or unreadable files are copied aside; a missing file passes through silently
        // and the defaults apply.
        problem =
            keepAside(settings, folders, path,
                      named + u"を読み込みませんでした（"_s + ReadFailureReason(read, SmallTextFileLimit) + u"）。"_s);
    }
    // Set on every path, including a missing or unread file, so it always reflects SysTblFlg after
    // loading.
    folders.ActiveTableFolder = settings.SysTblFlg ? folders.SystemTableFolder : folders.UserTableFolder;
    return problem;
}

QStringList SettingLines(const Settings &s) {
    // Every table key is written, whether or not the file it came from had it, so a saved file
    // always holds the full set.
    QStringList lines;
    for (const KeyEntry &entry : keyTable()) {
        const QString name = entry.name.toString();
        QString value = std::visit(
            [&](const auto &key) -> QString {
                using K = std::decay_t<decltype(key)>;
                if constexpr (std::is_same_v<K, IntKey>) {
                    return QString::number(s.*key.field);
                } else if constexpr (std::is_same_v<K, ModeKey>) {
                    return QString::number(key.get(s));
                } else if constexpr (std::is_same_v<K, FlagKey>) {
                    return (s.*key.field) ? QStringLiteral("1") : QStringLiteral("0");
                } else if constexpr (std::is_same_v<K, ColorKey>) {
                    return ColorToString(s.*key.field);
                } else if constexpr (std::is_same_v<K, TextKey>) {
                    // Only text values are quoted; numbers, flags and colours are written bare.
                    return quoted(s.*key.field);
                } else {
                    switch (key.kind) {
                    // The width is written as right minus left, so reading it back with edge gives
                    // the same right edge.
                    case Special::MainWidth: return QString::number(sizeBetween(s.MainLeft, s.MainRight));
                    case Special::MainHeight: return QString::number(sizeBetween(s.MainTop, s.MainBottom));
                    case Special::ColumnWidth: return QString::number(s.LVColWidth[size_t(key.column)]);
                    }
                    return QString();
                }
            },
            entry.kind);
        lines.append(name + u',' + value);
    }
    return lines;
}

bool SaveSettings(Settings &settings, const DataFolders &folders, QString *error) {
    const QString path = folders.SysFolder + u'/' + SettingsFileName.toString();
    // This check comes before any writing, so the unread file stays untouched for the whole
    // session.
    if (settings.KeepUnreadFile) {
        if (error)
            *error = u"読み込めなかった元の設定ファイルを残すため、書き換えていません。"_s;
        return false;
    }
    return Write8BitTextFile(path, SettingLines(settings), settings.FileEncoding, error);
}

} // namespace varnix
