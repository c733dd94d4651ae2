/*
 * Shared steps of the table editors: fixed notices for system-table mode, listing and naming table
 * files in a folder, creating one through a writer the caller supplies, and reading a symbol
 * database in the form the editors expect. CreateTableFile checks the name with
 * NewTableFileNameProblem before calling the writer, so a refused name never touches the disk, and
 * a failed write is reported with WriteFailedMessage. Messages and questions go through the
 * Platform object.
 */
#include "phonetic/TableEditing.h"

#include "core/Settings.h"
#include "core/ULib.h"
#include "phonetic/PhoneticEngine.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace varnix {

QString SymbolDbSystemTableNotice() {
    return u"　テーブル選択が、システムテーブルになっています。記号DBを開くことはできますが、「保存」「上書」「新規」はできません。\r\n"
           u"　記号DBの変更や作成をするには「設定」「全般」で「システムテーブルを用いる」のチェックを外します。"_s;
}

QString CandidateEditorSystemTableNotice() {
    return u"　テーブル選択が、システムテーブルになっています。候補ファイルを開くことはできますが、「保存」「上書」「新規」はできません。\r\n"
           u"　候補ファイルの変更や作成をするには「設定」「全般」で「システムテーブルを用いる」のチェックを外します。"_s;
}

QString HtmlToolSystemTableNotice() {
    return u"　テーブル選択が、システムテーブルになっています。一覧HTMLツールで既存のファイルを見ることはできますが、「作成」「保存」はできません。\r\n"
           u"　このツールを使うには「設定」「全般」で「システムテーブルを用いる」のチェックを外します。"_s;
}

QStringList TableFilesMatching(const QString &folder, const QString &pattern) {
    // An empty QDir path means the current directory, so an empty folder yields no names instead.
    if (folder.isEmpty())
        return {};
    return QDir(folder).entryList({pattern}, QDir::Files, QDir::Name);
}

std::optional<QString> NewTableFileNameProblem(const QString &name, const QString &prefix, const QString &folder) {
    const qsizetype dot = name.lastIndexOf(u'.');
    // The extension runs from the last dot and is compared case-sensitively, so "DBx.CSV" and
    // "DBx.csv.bak" are both refused.
    if (dot < 0 || name.mid(dot) != u".csv")
        return u"拡張子は\"csv\"でなくてはなりません。"_s;
    if (!name.startsWith(prefix))
        return u"ﾌｧｲﾙ名の最初の%1文字は\"%2\"でなくてはなりません。"_s.arg(prefix.size()).arg(prefix);
    // A name with a folder part would put the file outside the table folder.
    if (name.contains(u'/') || name.contains(u'\\'))
        return u"ﾌｧｲﾙ名に「/」や「\\」は使えません。"_s;
    if (QFileInfo::exists(QDir(folder).filePath(name)))
        return u"同名のﾌｧｲﾙが存在します。別の名前をつけて下さい。"_s;
    return std::nullopt;
}

NewFileOutcome CreateTableFile(Platform &platform, const QString &folder, const QString &name, const QString &prefix,
                               const std::function<bool(const QString &path, QString *error)> &write,
                               const QString &question) {
    if (const std::optional<QString> problem = NewTableFileNameProblem(name, prefix, folder)) {
        platform.showMessage(MessageKind::Warning, *problem);
        return NewFileOutcome::Refused;
    }
    const QString path = QDir(folder).filePath(name);
    QString error;
    if (!write(path, &error)) {
        platform.showMessage(MessageKind::Warning, WriteFailedMessage(name, error));
        return NewFileOutcome::Failed;
    }
    // A writer that reports success without a plain file at the path still closes the dialog as
    // Created, but no offer to open is made.
    if (!QFileInfo(path).isFile())
        return NewFileOutcome::Created;
    return platform.askYesNo(question.arg(name)) ? NewFileOutcome::CreatedOpen : NewFileOutcome::Created;
}

bool AskRestartAfterWrite(Platform &platform, const QString &question, bool &restartRequested) {
    // On いいえ restartRequested is left untouched, so a request from an earlier write survives.
    if (!platform.askYesNo(question))
        return false;
    restartRequested = true;
    return true;
}

SymbolDatabase NoSymbolDatabase(const Settings &settings) {
    SymbolDatabase none;
    none.font = settings.UsrMainFont;
    // No script is set here, so the charset is fixed directly instead of derived with
    // ScriptCharset.
    none.charset = 129;
    return none;
}

std::optional<SymbolDatabase> ReadSymbolDatabaseForEditor(const QString &folder, const QString &bareName) {
    std::optional<SymbolDatabase> db = ReadSymbolDatabase(folder, bareName);
    if (!db)
        return std::nullopt;
    // Only a file without a script takes defaults from its bare name; the charset is recomputed
    // every time, so it always follows the script.
    if (db->script.isEmpty())
        std::tie(db->script, db->font) = DefaultScriptAndFont(bareName);
    db->charset = ScriptCharset(db->script);
    return db;
}

FontSpec GlyphImageFont(const Platform &platform, const SymbolDatabase &database) {
    // The size is fitted to a 33 by 33 box in the database's font and charset.
    return FontSpec{database.font, FitFontSize(platform, database.font, database.charset, 33, 33), database.charset};
}

QString WriteFailedMessage(const QString &fileName, const QString &error) {
    QString text = u"ファイル \"%1\" を保存できませんでした。"_s.arg(fileName);
    // An empty error adds nothing; otherwise it follows on its own line after CR LF.
    if (!error.isEmpty())
        text += u"\r\n"_s + error;
    return text;
}

QString BareFileName(const QString &path) {
    return QFileInfo(path).fileName();
}

} // namespace varnix
