#include "core/Settings.h"

#include "core/DataFolders.h"
#include "platform/Platform.h"

#include <QFile>
#include <QHash>

#include <optional>
#include <variant>
#include <vector>

using namespace Qt::StringLiterals;

namespace varnix {

QString ProgramVersionText() {
    return QStringLiteral(VARNIX_VERSION_TEXT);
}

namespace {

// An integer key: its field and the value an unparsable text gives.
struct IntKey {
    int Settings::*field;
    int unparsable;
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
    int (*get)(const Settings &);
    void (*set)(Settings &, int);
    int unparsable;
};
// The special keys whose handling does not fit the other kinds.
enum class Special { MainWidth, MainHeight, ColumnWidth };
struct SpecialKey {
    Special kind;
    int column = 0;
};

using KeyKind = std::variant<IntKey, ModeKey, FlagKey, ColorKey, TextKey, SpecialKey>;

struct KeyEntry {
    QStringView name;
    KeyKind kind;
};

// Every key, in the order the file is written.
const std::vector<KeyEntry> &keyTable() {
    static const std::vector<KeyEntry> table = {
        {u"MainLeft", IntKey{&Settings::MainLeft, -100}},
        {u"MainTop", IntKey{&Settings::MainTop, -100}},
        {u"MainWidth", SpecialKey{Special::MainWidth}},
        {u"MainHeight", SpecialKey{Special::MainHeight}},
        {u"UnderHeight", IntKey{&Settings::UnderHeight, 306}},
        {u"FontPanelWidth", IntKey{&Settings::FontPanelWidth, 193}},
        {u"LVLineHeight", IntKey{&Settings::LVLineHeight, 28}},
        {u"LVCol1Width", SpecialKey{Special::ColumnWidth, 0}},
        {u"LVCol2Width", SpecialKey{Special::ColumnWidth, 1}},
        {u"LVCol3Width", SpecialKey{Special::ColumnWidth, 2}},
        {u"LVCol4Width", SpecialKey{Special::ColumnWidth, 3}},
        {u"LVCol5Width", SpecialKey{Special::ColumnWidth, 4}},
        {u"LVCol6Width", SpecialKey{Special::ColumnWidth, 5}},
        {u"LVCol7Width", SpecialKey{Special::ColumnWidth, 6}},
        {u"TrTimer", IntKey{&Settings::TrTimer, 250}},
        {u"PaTimer", IntKey{&Settings::PaTimer, 250}},
        {u"TransMode", ModeKey{[](const Settings &s) { return int(s.TransMode); },
                               [](Settings &s, int value) { s.TransMode = TransferMode(value); }, 1}},
        {u"InputMode", ModeKey{[](const Settings &s) { return int(s.InputMode); },
                               [](Settings &s, int value) { s.InputMode = InputMode(value); }, 1}},
        {u"FontMode", IntKey{&Settings::FontMode, 0}},
        {u"SearchIndex", IntKey{&Settings::SearchIndex, 3}},
        {u"UsrMainFontSize", IntKey{&Settings::UsrMainFontSize, 18}},
        {u"UsrSubFontSize", IntKey{&Settings::UsrSubFontSize, 16}},
        {u"TnMainFontSize", IntKey{&Settings::TnMainFontSize, 15}},
        {u"TnSubFontSize", IntKey{&Settings::TnSubFontSize, 14}},
        {u"TnJpFontSize", IntKey{&Settings::TnJpFontSize, 12}},
        {u"DispMainFSize", IntKey{&Settings::DispMainFSize, 18}},
        {u"DispSubFSize", IntKey{&Settings::DispSubFSize, 16}},
        {u"BandDev", IntKey{&Settings::BandDev, 0}},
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
    escaped.replace(QChar(u'"'), u"\"\""_s);
    return u'"' + escaped + u'"';
}

} // namespace

void SetDefaults(Settings &settings, const Platform &platform) {
    settings = Settings{};
    settings.StartupKeyboardLayout = platform.activeKeyboardLayout();
    settings.VersionMarker = MarkerNameFor(ProgramVersionText());
}

namespace {
// The value of every key: a line that splits into exactly two fields is a key and its value; the first line of
// a key counts, later ones are not looked at.
QHash<QString, QString> settingValues(const QStringList &lines) {
    QHash<QString, QString> values;
    for (const QString &line : lines) {
        const QStringList fields = SplitCommaText(line);
        if (fields.size() == 2 && !values.contains(fields[0]))
            values.insert(fields[0], fields[1]);
    }
    return values;
}
} // namespace

QString ReadSettingValue(const QStringList &lines, const QString &key) {
    return settingValues(lines).value(key);
}

void ApplySettingLines(Settings &s, const QStringList &lines) {
    // The file is split once, not once per key.
    const QHash<QString, QString> firstValue = settingValues(lines);
    for (const KeyEntry &entry : keyTable()) {
        const QString value = firstValue.value(entry.name.toString());
        if (value.isEmpty())
            continue;
        std::visit(
            [&](const auto &key) {
                using K = std::decay_t<decltype(key)>;
                if constexpr (std::is_same_v<K, IntKey>) {
                    s.*key.field = parseInt(value).value_or(key.unparsable);
                } else if constexpr (std::is_same_v<K, ModeKey>) {
                    key.set(s, parseInt(value).value_or(key.unparsable));
                } else if constexpr (std::is_same_v<K, FlagKey>) {
                    s.*key.field = (value == u"1"_s);
                } else if constexpr (std::is_same_v<K, ColorKey>) {
                    if (IsColorString(value))
                        s.*key.field = ColorFromString(value);
                } else if constexpr (std::is_same_v<K, TextKey>) {
                    s.*key.field = value;
                } else {
                    const auto parsed = parseInt(value);
                    switch (key.kind) {
                    case Special::MainWidth: s.MainRight = s.MainLeft + parsed.value_or(-100); break;
                    case Special::MainHeight: s.MainBottom = s.MainTop + parsed.value_or(-100); break;
                    case Special::ColumnWidth:
                        if (parsed)
                            s.LVColWidth[size_t(key.column)] = *parsed;
                        break;
                    }
                }
            },
            entry.kind);
    }
    if (s.FontPanelWidth < 193)
        s.FontPanelWidth = 193;
}

void LoadSettings(Settings &settings, DataFolders &folders) {
    const QString path = folders.SysFolder + u'/' + SettingsFileName.toString();
    if (auto file = Read8BitTextFile(path)) {
        ApplySettingLines(settings, file->lines);
        settings.FileEncoding = file->encoding;
    }
    folders.ActiveTableFolder = settings.SysTblFlg ? folders.SystemTableFolder : folders.UserTableFolder;
}

QStringList SettingLines(const Settings &s) {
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
                    return quoted(s.*key.field);
                } else {
                    switch (key.kind) {
                    case Special::MainWidth: return QString::number(s.MainRight - s.MainLeft);
                    case Special::MainHeight: return QString::number(s.MainBottom - s.MainTop);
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
    return Write8BitTextFile(path, SettingLines(settings), settings.FileEncoding, error);
}

} // namespace varnix
