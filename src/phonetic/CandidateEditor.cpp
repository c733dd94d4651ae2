/*
 * CandidateEditor holds the candidate editor's state and drives a CandidateEditorView: the open
 * file, a grid of candidate rows keyed by trigger key, the paired symbol database in model_, each
 * key's look, the slot texts and the modified flag. Opening reads the file and loads its paired
 * database. It builds the grid for the file's mode and merges the file's rows into it. Choosing a
 * key fills the slots with database numbers, Register turns those numbers back into codes in that
 * key's row, and the write paths save the grid. Start prepares everything once; Reset drops the
 * file but keeps the database. Writing and new files are offered only while settings_.SysTblFlg is
 * off, and a modified grid is not dropped without a question.
 */
#include "phonetic/CandidateEditor.h"

#include "core/DataFolders.h"
#include "core/SafeFile.h"
#include "core/Settings.h"
#include "core/ULib.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace varnix {

namespace {

// ASCII ranges only; the keyboard's other characters match none of these.
bool isUpperLetter(char16_t c) {
    return c >= u'A' && c <= u'Z';
}
bool isLowerLetter(char16_t c) {
    return c >= u'a' && c <= u'z';
}
bool isDigitKey(char16_t c) {
    return c >= u'0' && c <= u'9';
}

const QString kDatabasePanel = u"記号DB："_s;
const QString kFilePanel = u"候補File："_s;

QString quoted(const QString &text) {
    return u'"' + text + u'"';
}

} // namespace

TriggerKeyLayout TriggerKeyLayoutFor(const QString &modeText) {
    switch (TriggerModeFromText(modeText)) {
    case TriggerMode::AlphabetUpper: return TriggerKeyLayout::Upper;
    case TriggerMode::AlphabetLower: return TriggerKeyLayout::Lower;
    case TriggerMode::AlphabetBoth:
    case TriggerMode::Other: break;
    }
    return TriggerKeyLayout::Normal;
}

// Keys are 13 columns wide after a 28-pixel margin, and rows share the height left after int(36 ×
// 1.6) = 57 pixels. For w 600 and h 300, c = 572 / 13 = 44 and pitch = 243 / 4 = 60. Shifted keys
// take the top 40% of a row (24 pixels) and unshifted ones 50% below them (30 pixels from 24). In
// an upper or lower layout that case's letters grow to 90% and the other case gets an empty QRect.
// Row 2, column 3 starts at 16 + 30 + 132 = 178.
std::array<QRect, KeyboardKeyCount> LayOutTriggerKeys(int w, int h, TriggerKeyLayout layout) {
    const int c = (w - 28) / 13;
    const int pitch = (h - int(36 * 1.6)) / 4;
    const int indent[4] = {0, int(0.5 * c), int(0.7 * c), int(1.2 * c)};
    std::array<QRect, KeyboardKeyCount> rects{};
    for (int i = 0; i < KeyboardKeyCount; ++i) {
        const KeyPosition p = KeyPositionOf(i);
        const char16_t key = KeyboardKeyOrder()[size_t(i)];
        const int left = 16 + indent[p.row] + p.column * c;
        const int rowTop = 36 + p.row * pitch;
        QRect r = p.shifted ? QRect(left, rowTop, c, pitch * 4 / 10)
                            : QRect(left, rowTop + pitch * 4 / 10, c, pitch * 5 / 10);
        const bool tall = (layout == TriggerKeyLayout::Upper && isUpperLetter(key)) ||
                          (layout == TriggerKeyLayout::Lower && isLowerLetter(key));
        const bool hidden = (layout == TriggerKeyLayout::Upper && isLowerLetter(key)) ||
                            (layout == TriggerKeyLayout::Lower && isUpperLetter(key));
        if (tall)
            r = QRect(left, rowTop, c, pitch * 9 / 10);
        if (hidden)
            r = QRect();
        rects[size_t(i)] = r;
    }
    return rects;
}

// Lower is entry 0, upper 1, and both or any other text 2. ModeTextOfEntry reverses it, sending
// every entry but 0 and 1, including −1, to AlphabetBothText.
int ModeEntryOf(const QString &modeText) {
    switch (TriggerModeFromText(modeText)) {
    case TriggerMode::AlphabetLower: return 0;
    case TriggerMode::AlphabetUpper: return 1;
    case TriggerMode::AlphabetBoth:
    case TriggerMode::Other: break;
    }
    return 2;
}

QString ModeTextOfEntry(int entry) {
    return entry == 0 ? AlphabetLowerText : entry == 1 ? AlphabetUpperText : AlphabetBothText;
}

// Only references are kept: the platform, settings, folders and view must outlive the editor.
CandidateEditor::CandidateEditor(Platform &platform, const Settings &settings, const DataFolders &folders,
                                 CandidateEditorView &view)
    : platform_(platform), settings_(settings), folders_(folders), view_(view) {}

bool CandidateEditor::writesAllowed() const {
    return !settings_.SysTblFlg;
}

// Both setters keep the copy here and the view in step; later code copies buttons_ and changes
// only some flags.
void CandidateEditor::setButtons(const CandidateEditorButtons &buttons) {
    buttons_ = buttons;
    view_.setButtons(buttons_);
}

void CandidateEditor::setModified(bool modified) {
    modified_ = modified;
    view_.setModified(modified);
}

// The key must be a valid keyboard index; callers pass only selectedKey_ after KeyClicked has
// checked it.
QString CandidateEditor::keyTextOf(int key) const {
    return CandidateKeyText(QChar(KeyboardKeyOrder()[size_t(key)]));
}

// Returns the first row with that key or nullptr. The pointer stays valid only until grid_ is
// replaced.
CandidateRow *CandidateEditor::gridRow(const QString &keyText) {
    for (CandidateRow &row : grid_)
        if (row.key == keyText)
            return &row;
    return nullptr;
}

// Digits and the position without a character start disabled, and every key is visible. Only CENew
// and Reload follow the write permission; the database status panel starts without a name.
void CandidateEditor::Start() {
    model_.setDatabase(NoSymbolDatabase(settings_));
    databaseName_.clear();
    file_ = CandidateFile();
    grid_.clear();
    selectedKey_ = -1;
    // Every key can be chosen, but digits never take candidates and the position without a character is no key.
    for (int i = 0; i < KeyboardKeyCount; ++i) {
        const char16_t c = KeyboardKeyOrder()[size_t(i)];
        keys_[size_t(i)] = TriggerKeyLook{c != 0 && !isDigitKey(c), true, false, false};
    }
    view_.setKeys(keys_);
    view_.setKeyLayout(TriggerKeyLayout::Normal);
    CandidateEditorButtons buttons;
    buttons.CENew = buttons.Reload = writesAllowed();
    setButtons(buttons);
    view_.setPairing(QString());
    view_.setModeEntry(0);
    slots_ = {};
    for (int k = 0; k < CandidateSlotCount; ++k)
        setSlot(k, QString());
    view_.setSlotsEnabled(true);
    view_.setStatus(0, kDatabasePanel);
    view_.setStatus(1, kFilePanel);
    view_.setStatus(2, QDir::toNativeSeparators(folders_.ActiveTableFolder));
    setModified(false);
}

// The database and its name are kept, so reopening a file with the same pairing asks nothing. Keys
// go back to a default look, the mode list to no entry, and the buttons that need a file or a key
// are switched off.
void CandidateEditor::Reset() {
    file_ = CandidateFile();
    grid_.clear();
    selectedKey_ = -1;
    for (int k = 0; k < CandidateSlotCount; ++k)
        setSlot(k, QString());
    view_.setSlotsEnabled(true);
    CandidateEditorButtons buttons = buttons_;
    buttons.Jump = buttons.CEOverWrite = buttons.CESave = buttons.CEClose = false;
    buttons.Register = false; // no key is chosen any more
    setButtons(buttons);
    view_.setPairing(QString());
    view_.setModeEntry(-1);
    keys_.fill(TriggerKeyLook{});
    view_.setKeys(keys_);
    view_.setKeyLayout(TriggerKeyLayout::Normal);
    view_.setStatus(1, kFilePanel);
}

bool CandidateEditor::confirmClose(const QString &question) {
    return !modified_ || platform_.askYesNo(question);
}

namespace {
const QString kCloseFileQuestion =
    u"　候補が変更されましたが、まだ保存されていません。ファイルを保存せずに候補ファイルを閉じてもよろしいですか？\r\n\r\n"
    u"　保存する場合は「いいえ」の後、「上書」ボタンを押して下さい。"_s;
const QString kCloseEditorQuestion =
    u"　候補が変更されましたが、まだ保存されていません。ファイルを保存せずに候補エディタを終了してもよろしいですか？\r\n\r\n"
    u"　保存する場合は「いいえ」の後、「上書」ボタンを押して下さい。"_s;
} // namespace

void CandidateEditor::CEOpen() {
    // Opening another file closes this one: its unsaved candidates are not dropped without a question.
    if (fileOpen() && !confirmClose(kCloseFileQuestion))
        return;
    const QString chosen = platform_.chooseOpenFile(u"開く"_s, folders_.ActiveTableFolder, CandidateFilter);
    if (chosen.isEmpty())
        return;
    // Reset comes only after a file was chosen, so cancelling the dialog keeps the open file.
    Reset();
    OpenByName(BareFileName(chosen));
}

bool CandidateEditor::OpenByName(const QString &bareName) {
    // Only a file of the table folder is opened: a file that is not there would leave an editor whose "保存"
    // writes an empty grid.
    const std::optional<TextFileLines> file = ReadCandidateLines(folders_.ActiveTableFolder, bareName);
    if (!file)
        return false;
    // A file without a pairing in its header takes a default pairing and mode derived from its
    // name.
    auto [pairing, mode] = CandidateHeaderFromLines(file->lines);
    if (pairing.isEmpty())
        std::tie(pairing, mode) = DefaultCandidatePairing(bareName);
    loadPairedDatabase(pairing);
    // The grid is always built for the mode. With an empty file no rows are merged, and the keys
    // stay as Reset left them.
    grid_ = BuildCandidateGrid(mode);
    if (!file->lines.isEmpty()) {
        MergeCandidateRows(grid_, file->lines, mode);
        setUpKeys(mode);
        view_.setKeyLayout(TriggerKeyLayoutFor(mode));
    }
    file_ = CandidateFile{bareName, pairing, mode, file->encoding};
    view_.setPairing(pairing);
    view_.setModeEntry(ModeEntryOf(mode));
    for (int k = 0; k < CandidateSlotCount; ++k)
        setSlot(k, QString());
    view_.setSlotsEnabled(true);
    CandidateEditorButtons buttons = buttons_;
    buttons.CEOverWrite = buttons.CESave = writesAllowed();
    buttons.CEClose = true;
    buttons.Jump = true;
    setButtons(buttons);
    view_.setStatus(1, kFilePanel + quoted(bareName));
    return true;
}

// The same name already loaded, or a file missing from the table folder, gives nothing to do. With
// no database loaded yet the pairing loads without a question; replacing a different one asks
// first.
void CandidateEditor::loadPairedDatabase(const QString &name) {
    if (!databaseName_.isEmpty() && databaseName_ == name)
        return;
    // Nothing is asked about a database that is not there to load.
    if (!ExistingFileInFolder(folders_.ActiveTableFolder, name))
        return;
    if (!databaseName_.isEmpty() &&
        !platform_.askYesNo(
            u"すでに\"%1\"が記号DBにロードされていますが、この候補ファイルに設定されれている記号DBファイルは\"%2\"です。ロードしますか？"_s
                .arg(databaseName_, name)))
        return;
    loadDatabase(name);
}

// A failed read returns false and leaves the previous database and its name in place.
bool CandidateEditor::loadDatabase(const QString &bareName) {
    std::optional<SymbolDatabase> db = ReadSymbolDatabaseForEditor(folders_.ActiveTableFolder, bareName);
    if (!db)
        return false;
    databaseName_ = bareName;
    view_.showDatabaseProperties(db->script, db->font);
    // The properties are read from db before it is moved into the model.
    model_.setDatabase(std::move(*db));
    view_.setStatus(0, kDatabasePanel + quoted(bareName));
    // The slots keep their numbers; their glyphs now come from this database.
    for (int k = 0; k < CandidateSlotCount; ++k)
        SlotChanged(k, slots_[size_t(k)]);
    return true;
}

// A key is enabled only when it has a character, is no digit and is offered by the mode. It is
// bold when its grid row holds candidates, and the previous selection is dropped.
void CandidateEditor::setUpKeys(const QString &modeText) {
    const TriggerKeyLayout layout = TriggerKeyLayoutFor(modeText);
    selectedKey_ = -1;
    for (int i = 0; i < KeyboardKeyCount; ++i) {
        const char16_t c = KeyboardKeyOrder()[size_t(i)];
        TriggerKeyLook look;
        look.enabled = c != 0 && !isDigitKey(c) && ModeOffersKey(modeText, QChar(c));
        look.visible = !((layout == TriggerKeyLayout::Upper && isLowerLetter(c)) ||
                         (layout == TriggerKeyLayout::Lower && isUpperLetter(c)));
        const CandidateRow *row = look.enabled ? gridRow(keyTextOf(i)) : nullptr;
        look.bold = row && row->hasCandidates();
        keys_[size_t(i)] = look;
    }
    view_.setKeys(keys_);
}

// Disabled or out-of-range keys are ignored. A chosen key enables Register, and the slots are
// refilled only while a file is open.
void CandidateEditor::KeyClicked(int key) {
    if (key < 0 || key >= KeyboardKeyCount || !keys_[size_t(key)].enabled)
        return;
    selectedKey_ = key;
    for (int i = 0; i < KeyboardKeyCount; ++i)
        keys_[size_t(i)].selected = i == key;
    view_.setKeys(keys_);
    CandidateEditorButtons buttons = buttons_;
    buttons.Register = true;
    setButtons(buttons);
    if (fileOpen())
        fillSlots();
}

// Each stored code is looked up in the database and shown as that symbol's number No. An empty
// code, or one the database lacks, leaves the slot empty.
void CandidateEditor::fillSlots() {
    const CandidateRow *row = gridRow(keyTextOf(selectedKey_));
    for (int k = 0; k < CandidateSlotCount; ++k) {
        QString text;
        if (row && row->hasCandidates()) {
            const QString &code = row->candidates[size_t(k)];
            const int index = code.isEmpty() ? -1 : model_.indexOfCode(code);
            if (index >= 0)
                text = QString::number(model_.symbol(index).No);
        }
        setSlot(k, text);
    }
}

void CandidateEditor::setSlot(int slot, const QString &text) {
    view_.setSlotText(slot, text);
    SlotChanged(slot, text);
}

// Slots are matched by number text. A number the database lacks, or a symbol without a glyph,
// clears the slot's image.
void CandidateEditor::SlotChanged(int slot, const QString &text) {
    if (slot < 0 || slot >= CandidateSlotCount)
        return;
    slots_[size_t(slot)] = text;
    const int index = model_.indexOfNoText(text);
    const QString glyph = index >= 0 ? model_.symbol(index).glyph() : QString();
    if (glyph.isEmpty()) {
        view_.showSlotGlyph(slot, QString(), FontSpec());
        return;
    }
    view_.showSlotGlyph(slot, glyph, GlyphImageFont(platform_, model_.database()));
}

// Turns the slot numbers back into codes for the selected key. A slot whose number the database
// lacks stays empty. The file is marked modified even when the grid has no row for the key.
void CandidateEditor::Register() {
    if (selectedKey_ < 0)
        return;
    CandidateRow built;
    built.key = keyTextOf(selectedKey_);
    for (int k = 0; k < CandidateSlotCount; ++k) {
        const int index = model_.indexOfNoText(slots_[size_t(k)]);
        // Only a valid code goes into the file; a row whose code is not four hexadecimal digits gives nothing.
        if (index >= 0 && model_.symbol(index).codeIsValid())
            built.candidates[size_t(k)] = model_.symbol(index).code;
    }
    if (CandidateRow *row = gridRow(built.key)) {
        row->candidates = built.candidates;
        keys_[size_t(selectedKey_)].bold = built.hasCandidates();
        view_.setKeys(keys_);
    }
    setModified(true);
}

void CandidateEditor::Jump() {
    const int slot = view_.focusedSlot();
    if (slot < 0 || slot >= CandidateSlotCount)
        return;
    bool ok = false;
    // Slot numbers start at 1 and database rows at 0: a slot holding 12 focuses row 11. Text that
    // is no number, or one past the database's end, does nothing.
    const int n = slots_[size_t(slot)].toInt(&ok);
    if (ok && n >= 1 && n <= model_.symbolCount())
        view_.focusDatabaseRow(n - 1);
}

// file_.encoding goes by pointer to WriteCandidateFile. The modified flag is cleared only after a
// successful write; a failure shows a warning with the file name.
bool CandidateEditor::write(const QString &path, const QString &pairing, const QString &mode) {
    QString error;
    if (!WriteCandidateFile(path, pairing, mode, grid_, &file_.encoding, &error)) {
        platform_.showMessage(MessageKind::Warning, WriteFailedMessage(BareFileName(path), error));
        return false;
    }
    setModified(false);
    return true;
}

namespace {
const QString kRestartQuestion =
    u"候補ファイルを保存しました。結果を本体に反映させるには再起動する必要があります。\r\n今一旦終了しますか？"_s;
}

void CandidateEditor::CEOverWrite() {
    if (!writesAllowed() || !fileOpen())
        return;
    // The file must still exist in the table folder. After a successful write the restart question
    // may close the editor.
    const std::optional<QString> path = ExistingFileInFolder(folders_.ActiveTableFolder, file_.fileName);
    if (!path || !write(*path, file_.pairedDatabase, file_.mode))
        return;
    if (AskRestartAfterWrite(platform_, kRestartQuestion, restart_))
        view_.closeEditor();
}

void CandidateEditor::CESave() {
    if (!writesAllowed() || !fileOpen())
        return;
    QString chosen = platform_.chooseSaveFile(u"保存"_s, folders_.ActiveTableFolder, CandidateFilter);
    if (chosen.isEmpty())
        return;
    // A name without a suffix gets ".csv": "cand" becomes "cand.csv". The editor takes the new
    // name only after the write succeeds.
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += u".csv"_s;
    if (!write(chosen, file_.pairedDatabase, file_.mode))
        return;
    file_.fileName = BareFileName(chosen);
    view_.setStatus(1, kFilePanel + quoted(file_.fileName));
    if (AskRestartAfterWrite(platform_, kRestartQuestion, restart_))
        view_.closeEditor();
}

void CandidateEditor::CEClose() {
    if (confirmClose(kCloseFileQuestion))
        Reset();
}

// Tells the caller whether the editor may close.
bool CandidateEditor::DB2Exit() {
    return confirmClose(kCloseEditorQuestion);
}

void CandidateEditor::CENew() {
    if (writesAllowed())
        view_.runNewFileDialog();
}

// A failed load is silent and keeps the current database.
void CandidateEditor::DB2Open() {
    const QString chosen = platform_.chooseOpenFile(u"開く"_s, folders_.ActiveTableFolder, DatabaseFilter);
    if (!chosen.isEmpty())
        loadDatabase(BareFileName(chosen));
}

QString CandidateEditor::ChoosePairing() {
    const QString chosen = platform_.chooseOpenFile(u"参照"_s, folders_.ActiveTableFolder, PairingFilter);
    return chosen.isEmpty() ? QString() : BareFileName(chosen);
}

void CandidateEditor::Reload(const QString &pairingText, int modeEntry) {
    if (!writesAllowed())
        return;
    // The grid is written to the current file with the new pairing and mode, then the file is
    // reopened so that the grid and keys follow the new header. If the file is gone from the
    // folder, nothing is written: the editor is still reset, but nothing is reopened.
    const QString pairing = TrimBlanks(pairingText);
    const QString mode = ModeTextOfEntry(modeEntry);
    const QString name = file_.fileName;
    const std::optional<QString> path = ExistingFileInFolder(folders_.ActiveTableFolder, name);
    // A failed write stops here, so that the grid is not thrown away.
    if (path && !write(*path, pairing, mode))
        return;
    Reset();
    if (path && OpenByName(name))
        platform_.showMessage(MessageKind::Information, u"候補ファイルのプロパティを変更し再読み込みしました。"_s);
}

void CandidateEditor::OpenNewFile(const QString &bareName) {
    if (fileOpen() && !confirmClose(kCloseFileQuestion))
        return;
    Reset();
    OpenByName(bareName);
}

// Names made only of blanks count as empty.
bool NewCandidateFileReady(const QString &databaseName, const QString &fileName) {
    return !TrimBlanks(databaseName).isEmpty() && !TrimBlanks(fileName).isEmpty();
}

NewFileOutcome CreateCandidateFile(Platform &platform, const QString &folder, const QString &name,
                                   const QString &databaseName, int modeEntry) {
    return CreateTableFile(
        platform, folder, name, u"Cand"_s,
        [&](const QString &path, QString *error) {
            // The empty file records the trimmed database name and the text of the chosen mode
            // entry.
            return WriteEmptyCandidateFile(path, TrimBlanks(databaseName), ModeTextOfEntry(modeEntry), error);
        },
        u"空の候補ファイル\"%1\"を生成しました。候補エディタで読み込みますか？"_s);
}

} // namespace varnix
