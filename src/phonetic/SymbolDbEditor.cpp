/*
 * Drives the symbol database editor. SymbolDbEditor holds the SymbolRowsModel, the selected row,
 * the chosen group entry and a modified flag, and pushes every change out through SymbolDbView,
 * whose events come back as the command and change methods. A database is loaded only by bare name
 * from the active table folder, which also sets path_ for 上書; 保存 writes elsewhere and moves path_
 * there. Edits go through editSelected, which marks the database modified only when a row really
 * changes, and commands that would drop changes ask through confirmDiscard first.
 */
#include "phonetic/SymbolDbEditor.h"

#include "core/DataFolders.h"
#include "core/Settings.h"
#include "core/ULib.h"
#include "phonetic/TableEditing.h"

#include <QDir>
#include <QFileInfo>

#include <climits>

using namespace Qt::StringLiterals;

namespace varnix {

QStringList SymbolDbEditorScripts() {
    return {u"発音記号"_s,       u"タイ文字"_s,   u"キリル文字"_s,   u"ラテン文字"_s, u"ハングル"_s, u"ベトナム文字"_s,
            u"ミャンマー文字"_s, u"ラオス文字"_s, u"クメール文字"_s, u"トルコ語"_s,   u"その他"_s};
}

// With rows in groups [0, 0, 1, 1, 0, 2] and row 1 selected, the last group-0 row at or after it
// is 4, so the new row goes to 5. The groupId argument is used only when no row is selected.
int AddRowPosition(const QList<SymbolRow> &rows, int selected, int groupId) {
    const int n = int(rows.size());
    if (selected >= 0 && selected < n) {
        const int group = rows.at(selected).groupId;
        int last = selected;
        for (int i = selected; i < n; ++i)
            if (rows.at(i).groupId == group)
                last = i;
        return last + 1;
    }
    // With no selection and groupId 1, the same rows give position 4.
    int last = -1;
    for (int i = 0; i < n; ++i)
        if (rows.at(i).groupId == groupId)
            last = i;
    if (last >= 0)
        return last + 1;
    // The group has no rows: take the smallest greater id that has rows. For example groups [0, 2,
    // 5, 5] and groupId 3 give id 5 and position 2; with no such id the row goes at the end.
    int following = INT_MAX;
    for (const SymbolRow &row : rows)
        if (row.groupId > groupId && row.groupId < following)
            following = row.groupId;
    if (following == INT_MAX)
        return n;
    for (int i = 0; i < n; ++i)
        if (rows.at(i).groupId == following)
            return i;
    return n;
}

CodeCheckResult CheckSymbolCode(const SymbolRowsModel &model, int selected, const QString &text) {
    // Blanks around the typed text are ignored, so ' 0250 ' is checked as '0250'.
    const QString code = TrimBlanks(text);
    if (!IsHex4(code))
        return {CodeCheck::Invalid, -1};
    const int other = model.indexOfCode(code);
    // The selected row's own code is accepted, so showing a row again does not warn about itself.
    if (other >= 0 && other != selected)
        return {CodeCheck::Duplicate, other};
    return {CodeCheck::Accepted, -1};
}

QString DuplicateCodeWarning(const QString &code, int no) {
    // no is the row's 1-based number from the list, not its index in the model.
    return u"すでに\" %1 \"は、No:%2に登録されています。"_s.arg(code).arg(no);
}

QString DeleteRowQuestion(const SymbolRow &row) {
    // The two names are filled in by one arg call, so a name that contains '%3' is not substituted
    // a second time.
    return u"■番　号：　%1\r\n■日本語名：　「%2」　　\r\n■英語名：　\"%3\" \r\nを削除しますがよろしいですか？"_s
        .arg(row.No)
        .arg(row.japaneseName, row.englishName);
}

SymbolDbEditor::SymbolDbEditor(Platform &platform, const Settings &settings, const DataFolders &folders,
                               SymbolDbView &view)
    : platform_(platform), settings_(settings), folders_(folders), view_(view) {}

bool SymbolDbEditor::writesAllowed() const {
    // With SysTblFlg set the editor is read-only: 上書, 保存 and 新規 stay disabled and their commands
    // return early.
    return !settings_.SysTblFlg;
}

void SymbolDbEditor::setButtons(const SymbolDbButtons &buttons) {
    buttons_ = buttons;
    view_.setButtons(buttons_);
}

void SymbolDbEditor::setModified(bool modified) {
    modified_ = modified;
    view_.setModified(modified);
}

int SymbolDbEditor::entryOfGroup(int groupId) const {
    // A group is found by its id, so databases whose ids are not 0, 1, 2, … in file order still show and assign
    // the right group.
    const QList<SymbolGroup> &groups = model_.database().groups;
    for (int i = 0; i < groups.size(); ++i)
        if (groups.at(i).id == groupId)
            return i;
    return -1;
}

int SymbolDbEditor::groupIdOfEntry(int entry) const {
    const QList<SymbolGroup> &groups = model_.database().groups;
    return entry >= 0 && entry < groups.size() ? groups.at(entry).id : entry;
}

// Runs before every load. It clears the path and selection, leaves only 開く, 閉る and, when writes
// are allowed, 新規 enabled, and puts NoSymbolDatabase into the model.
void SymbolDbEditor::Reset() {
    path_.clear();
    selected_ = -1;
    groupEntry_ = -1;
    SymbolDbButtons buttons;
    buttons.DBNew = writesAllowed();
    setButtons(buttons);
    view_.selectListRow(-1);
    view_.showPanel(SymbolPanel());
    view_.setRowFieldsEnabled(false);
    view_.setGroupNames({});
    view_.setGroupSelector(-1, false);
    view_.setKindSelector(-1, false);
    model_.setDatabase(NoSymbolDatabase(settings_));
    view_.showGlyph(QString(), FontSpec());
    view_.setStatus(0, QString());
    view_.setStatus(1, QString());
    setModified(false);
}

bool SymbolDbEditor::confirmDiscard(const QString &action) {
    // An unmodified database is left without asking.
    if (!modified_)
        return true;
    QString question =
        u"　記号DBが変更されましたが、まだ保存されていません。保存せずに%1してもよろしいですか？"_s.arg(action);
    // The hint about saving is added only when 上書 and 保存 can be used.
    if (writesAllowed())
        question += u"\r\n\r\n　保存する場合は「いいえ」の後、「上書」か「保存」ボタンを押して下さい。"_s;
    return platform_.askYesNo(question);
}

void SymbolDbEditor::DBOpen() {
    if (!confirmDiscard(u"別の記号DBを開くことに"_s))
        return;
    // The model is cleared before the dialog opens, so cancelling it leaves the editor empty
    // rather than on the old database.
    Reset();
    const QString chosen = platform_.chooseOpenFile(u"開く"_s, folders_.ActiveTableFolder, FileFilter);
    if (chosen.isEmpty())
        return;
    // Only the bare name is passed on, and loadByName reads that name from the table folder.
    loadByName(BareFileName(chosen));
}

bool SymbolDbEditor::loadByName(const QString &bareName) {
    // The file of that name in the table folder is read, wherever the dialog pointed.
    std::optional<SymbolDatabase> db = ReadSymbolDatabaseForEditor(folders_.ActiveTableFolder, bareName);
    // On a failed read the editor stays in the state Reset left it.
    if (!db)
        return false;
    // Writes go back to the file that was read.
    path_ = QDir(folders_.ActiveTableFolder).filePath(bareName);
    QStringList names;
    for (const SymbolGroup &g : db->groups)
        names.append(g.name);
    // Script and font are copied before *db is moved into the model; after the move they cannot be
    // read from it.
    const QString script = db->script;
    const QString font = db->font;
    model_.setDatabase(std::move(*db));
    view_.setGroupNames(names);
    // No group is chosen yet, so 追加 stays disabled until a row or a group is picked.
    view_.setGroupSelector(-1, true);
    SymbolDbButtons buttons;
    buttons.DBOverWrite = buttons.DBSave = buttons.DBNew = writesAllowed();
    setButtons(buttons);
    view_.setStatus(0, u'"' + bareName + u'"');
    view_.showProperties(script, font);
    setModified(false);
    return true;
}

void SymbolDbEditor::showGlyphOf(const QString &code) {
    const QString trimmed = TrimBlanks(code);
    // Anything other than four hex digits greys the preview.
    if (!IsHex4(trimmed)) {
        view_.showGlyph(QString(), FontSpec());
        return;
    }
    // The preview font is derived from the current database, which is why ScriptChosen and
    // FontChosen redraw it.
    view_.showGlyph(QString(QChar(char16_t(HexToCode(trimmed)))), GlyphImageFont(platform_, model_.database()));
}

void SymbolDbEditor::fillPanel(int index) {
    const SymbolRow &row = model_.symbol(index);
    SymbolPanel panel;
    panel.no = QString::number(row.No);
    panel.code = row.code;
    panel.englishName = row.englishName;
    panel.japaneseName = row.japaneseName;
    panel.note = row.note;
    panel.groupEntry = entryOfGroup(row.groupId);
    // An unknown kind text leaves kindEntry at -1, so the kind selector shows nothing.
    if (const std::optional<SymbolKind> kind = row.symbolKind())
        panel.kindEntry = int(*kind);
    // Remembered so that a later clearPanelForGroup keeps this row's group for the next 追加.
    groupEntry_ = panel.groupEntry;
    view_.showPanel(panel);
    view_.setRowFieldsEnabled(true);
    view_.setGroupSelector(panel.groupEntry, true);
    view_.setKindSelector(panel.kindEntry, true);
    // Filling the code field runs its check: the preview, and the warning for a code an earlier row has.
    CodeChanged(row.code);
}

void SymbolDbEditor::RowClicked(int symbolIndex) {
    // Indexes outside the model are ignored.
    if (symbolIndex < 0 || symbolIndex >= model_.symbolCount())
        return;
    selected_ = symbolIndex;
    SymbolDbButtons buttons = buttons_;
    // Keeps the file commands as they were and enables the three row commands.
    buttons.DBDelete = buttons.DBInsert = buttons.DBAdd = true;
    setButtons(buttons);
    fillPanel(symbolIndex);
}

void SymbolDbEditor::CodeChanged(const QString &text) {
    // With no row selected, code edits change nothing.
    if (selected_ < 0)
        return;
    showGlyphOf(text);
    const CodeCheckResult check = CheckSymbolCode(model_, selected_, text);
    // A partly typed code such as '025' is not stored, so the row keeps its last valid code until
    // all four hex digits are there.
    if (check.result == CodeCheck::Invalid)
        return;
    const QString code = TrimBlanks(text);
    // A code that another row already has is not stored either; the warning names that row's No.
    if (check.result == CodeCheck::Duplicate) {
        platform_.showMessage(MessageKind::Warning, DuplicateCodeWarning(code, model_.symbol(check.duplicateIndex).No));
        return;
    }
    editSelected([&](SymbolRow &row) { row.code = code; });
}

template <typename Edit> void SymbolDbEditor::editSelected(Edit edit) {
    if (selected_ < 0 || selected_ >= model_.symbolCount())
        return;
    // Works on a copy and compares it with the stored row, so CodeChanged called from fillPanel
    // with the row's own code does not mark the database modified.
    SymbolRow row = model_.symbol(selected_);
    edit(row);
    if (row == model_.symbol(selected_))
        return;
    model_.updateSymbol(selected_, row);
    setModified(true);
}

void SymbolDbEditor::EnglishChanged(const QString &text) {
    editSelected([&](SymbolRow &row) { row.englishName = text; });
}

void SymbolDbEditor::JapaneseChanged(const QString &text) {
    editSelected([&](SymbolRow &row) { row.japaneseName = text; });
}

void SymbolDbEditor::NoteChanged(const QString &text) {
    editSelected([&](SymbolRow &row) { row.note = text; });
}

void SymbolDbEditor::KindChosen(int entry) {
    // -1 comes from a cleared selector and is ignored.
    if (entry < 0)
        return;
    // Entry 0, 1 or 2 is stored as the text '0', '1' or '2', in the order of SymbolKindTexts.
    editSelected([&](SymbolRow &row) { row.kind = QString::number(entry); });
}

void SymbolDbEditor::clearPanelForGroup() {
    // Keeps the group shown but selects no row; 追加 remains possible only when a group is known.
    selected_ = -1;
    view_.selectListRow(-1);
    SymbolPanel panel;
    panel.groupEntry = groupEntry_;
    view_.showPanel(panel);
    view_.setRowFieldsEnabled(false);
    view_.setKindSelector(-1, false);
    view_.showGlyph(QString(), FontSpec());
    SymbolDbButtons buttons = buttons_;
    buttons.DBDelete = buttons.DBInsert = false;
    buttons.DBAdd = groupEntry_ >= 0;
    setButtons(buttons);
}

void SymbolDbEditor::GroupChosen(int entry) {
    // The selector picks the group of the next "追加"; it never moves an existing row.
    if (entry < 0)
        return;
    groupEntry_ = entry;
    clearPanelForGroup();
}

void SymbolDbEditor::newRowAt(int position, int groupId) {
    // The new row has an empty code, so it is not written until a valid code is typed in.
    SymbolRow row;
    row.groupId = groupId;
    row.kind = u"0"_s;
    model_.insertSymbol(position, row);
    setModified(true);
    // The selection moves to the new row so that the next edits go into it.
    selected_ = position;
    view_.selectListRow(position);
    SymbolDbButtons buttons = buttons_;
    buttons.DBDelete = buttons.DBInsert = buttons.DBAdd = true;
    setButtons(buttons);
    fillPanel(position);
    view_.focusCodeField();
}

void SymbolDbEditor::DBAdd() {
    int groupId = 0;
    // The group comes from the selected row first, then from the group selector; with neither,
    // nothing is added.
    if (selected_ >= 0)
        groupId = model_.symbol(selected_).groupId;
    else if (groupEntry_ >= 0)
        groupId = groupIdOfEntry(groupEntry_);
    else
        return; // no group to add to
    view_.setKindSelector(-1, true);
    newRowAt(AddRowPosition(model_.database().rows, selected_, groupId), groupId);
}

void SymbolDbEditor::DBInsert() {
    if (selected_ < 0)
        return;
    view_.setKindSelector(-1, true);
    // The new row takes the selected row's index, so it goes before that row, in the same group.
    newRowAt(selected_, model_.symbol(selected_).groupId);
}

void SymbolDbEditor::DBDelete() {
    if (selected_ < 0)
        return;
    if (!platform_.askYesNo(DeleteRowQuestion(model_.symbol(selected_))))
        return;
    // The group is read before removal, while the row still exists, so a following 追加 adds to the
    // same group.
    groupEntry_ = entryOfGroup(model_.symbol(selected_).groupId);
    model_.removeSymbol(selected_);
    setModified(true);
    clearPanelForGroup();
}

bool SymbolDbEditor::write(const QString &path) {
    // The write gets a copy because WriteSymbolDatabase may change the encoding; that encoding is
    // copied back to the model only after success.
    SymbolDatabase db = model_.database();
    QString error;
    if (!WriteSymbolDatabase(path, db, &error)) {
        platform_.showMessage(MessageKind::Warning, WriteFailedMessage(BareFileName(path), error));
        // On failure the modified flag stays set, so the changes are still guarded by
        // confirmDiscard.
        return false;
    }
    model_.setEncoding(db.encoding);
    setModified(false);
    return true;
}

void SymbolDbEditor::askRestart() {
    // restart_ is handed to AskRestartAfterWrite, and the window closes when it returns true.
    if (AskRestartAfterWrite(
            platform_,
            u"記号DBファイルを保存しました。結果を本体に反映させるには再起動する必要があります。\r\n今、一旦終了しますか？"_s,
            restart_))
        view_.closeEditor();
}

void SymbolDbEditor::DBOverWrite() {
    if (!writesAllowed())
        return;
    // Overwriting needs a loaded file that still exists; otherwise the warning shows the path,
    // which is empty when nothing was loaded.
    if (path_.isEmpty() || !QFileInfo(path_).isFile()) {
        platform_.showMessage(MessageKind::Warning, u"\"%1\"が見つかりません。"_s.arg(path_));
        return;
    }
    if (write(path_))
        askRestart();
}

void SymbolDbEditor::DBSave() {
    if (!writesAllowed())
        return;
    QString chosen = platform_.chooseSaveFile(u"保存"_s, folders_.ActiveTableFolder, FileFilter);
    if (chosen.isEmpty())
        return;
    // A name typed without an extension gets '.csv', so 'DBGreek' becomes 'DBGreek.csv';
    // 'DBGreek.txt' is kept as typed.
    if (QFileInfo(chosen).suffix().isEmpty())
        chosen += u".csv"_s;
    if (!write(chosen))
        return;
    // path_ moves to the new file only after a successful write, so a later 上書 writes there.
    path_ = chosen;
    const QFileInfo info(path_);
    view_.setStatus(0, u'"' + info.fileName() + u'"');
    view_.setStatus(1, QDir::toNativeSeparators(info.absolutePath()));
    askRestart();
}

void SymbolDbEditor::DBNew() {
    // Only the dialog is opened here; the file itself is made by CreateSymbolDatabase.
    if (writesAllowed())
        view_.runNewDatabaseDialog();
}

bool SymbolDbEditor::DBExit() {
    return confirmDiscard(u"記号データベースを終了"_s);
}

void SymbolDbEditor::OpenNewDatabase(const QString &bareName) {
    if (!confirmDiscard(u"新しい記号DBを開くことに"_s))
        return;
    // If the new file cannot be read, the editor stays empty after Reset.
    Reset();
    loadByName(bareName);
}

void SymbolDbEditor::ScriptChosen(const QString &script) {
    if (script == model_.database().script)
        return;
    model_.setScript(script);
    // A script change while no file is loaded does not count as a change.
    if (!path_.isEmpty())
        setModified(true);
    // The preview depends on the database, so the selected row's glyph is redrawn.
    if (selected_ >= 0)
        showGlyphOf(model_.symbol(selected_).code);
}

void SymbolDbEditor::FontChosen(const QString &font) {
    if (font == model_.database().font)
        return;
    model_.setFont(font);
    // As with the script, a font change counts as a change only once a file is loaded.
    if (!path_.isEmpty())
        setModified(true);
    if (selected_ >= 0)
        showGlyphOf(model_.symbol(selected_).code);
}

// --- The new-database dialog ----------------------------------------------------------------------------------

const QList<NewDatabaseScript> &NewDatabaseScripts() {
    // Built once on the first call and shared by every caller; each entry gives the charset, font
    // and sample character that choosing its script sets.
    static const QList<NewDatabaseScript> scripts = {
        {u"発音記号"_s, 0, u"Segoe UI"_s, QChar(0x0254)},
        {u"タイ文字"_s, 222, u"GulimChe"_s, QChar(0x0E01)},
        {u"キリル文字"_s, 204, u"Times New Roman"_s, QChar(0x042F)},
        {u"ラテン文字（欧文）"_s, 0, u"Times New Roman"_s, QChar(u'A')},
        {u"ハングル"_s, 129, u"GulimChe"_s, QChar(0x3132)},
        {u"ベトナム文字"_s, 163, u"Times New Roman"_s, QChar(u'V')},
        {u"ミャンマー文字"_s, 0, u"Padauk Book"_s, QChar(0x1000)},
        {u"ラオス文字"_s, 0, u"DokChampa"_s, QChar(0x0E81)},
        {u"クメール文字"_s, 0, u"Khmer OS Battambang"_s, QChar(0x1798)},
        {u"トルコ文字"_s, 162, u"Times New Roman"_s, QChar(0x015E)},
        {u"ギリシア文字"_s, 161, u"Times New Roman"_s, QChar(0x03A9)},
        {u"その他"_s, 0, u"Times New Roman"_s, QChar(u'A')},
    };
    return scripts;
}

NewFileOutcome CreateSymbolDatabase(Platform &platform, const QString &folder, const QString &name,
                                    const QString &script, const QString &font, const QStringList &extraGroups) {
    // CreateTableFile is handed the 'DB' text, a writer that stores the fixed groups followed by
    // the extra ones, and the question whether to load the new file.
    return CreateTableFile(
        platform, folder, name, u"DB"_s,
        [&](const QString &path, QString *error) {
            return WriteEmptySymbolDatabase(path, script, font, extraGroups, error);
        },
        u"空の記号DBファイル\"%1\"を生成しました。記号DBで読み込みますか？"_s);
}

} // namespace varnix
