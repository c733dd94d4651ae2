/*
 * Converts word book files of older formats in a source folder into .utx files in a destination
 * folder. ConvertModes gives the choices shown to the user, each with its file pattern;
 * ListSourceFiles lists the matching files. ConvertWordBooks checks or creates the destination
 * first. Then, for each file, it picks a free output name, reads the file with the rule
 * LegacyRuleFor gives, encodes and writes it atomically, and reports progress. The first failure
 * stops the whole run: an unreadable source, a failed write or a source that ends before its
 * announced word count. Files written before it stay and are listed in the outcome.
 */
#include "wordbook/WordBookConverter.h"

#include "core/SafeFile.h"
#include "core/TextCodec.h"
#include "platform/Platform.h"
#include "wordbook/LegacyWordBooks.h"
#include "wordbook/WordBookFile.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace varnix {

const QList<ConvertMode> &ConvertModes() {
    // The blanks between the parts are ideographic spaces, those before "(*.utx)" ordinary ones.
    static const QList<ConvertMode> modes = {
        {u"Orvella　(*.kwd)　　→　Varnix  (*.utx)"_s, u"*.kwd"_s},
        {u"Tamsel　(*.twd)　　→　　Zentha  (*.utx)"_s, u"*.twd"_s},
        {u"Dremo　(*.rwd)　　→　　Fyrla  (*.utx)"_s, u"*.rwd"_s},
        {u"Pellisa　(*.ewd)　　→　　Mivento  (*.utx)"_s, u"*.ewd"_s},
        {u"Corvio　(*.tud)　　→　　Zentha  (*.utx)"_s, u"*.tud"_s},
    };
    return modes;
}

int ConvertModeOf(const QString &text) {
    const QList<ConvertMode> &modes = ConvertModes();
    // Only an exact match of the whole text counts; -1 when none matches.
    for (qsizetype i = 0; i < modes.size(); ++i)
        if (modes[i].entry == text)
            return int(i);
    return -1;
}

QString ConvertModePattern(int mode) {
    const QList<ConvertMode> &modes = ConvertModes();
    // A mode out of range gives "*", which lists every file.
    return mode >= 0 && mode < modes.size() ? modes[mode].pattern : u"*"_s;
}

QString ConvertStartFolder(const QString &documentsFolder) {
    return documentsFolder + u"/Quillmoor"_s;
}

QStringList ListSourceFiles(const QString &folder, const QString &pattern) {
    if (folder.isEmpty())
        return {};
    // Links are left out: nothing outside the folder is read. Sorted by name, as a user looks for a file.
    return QDir(folder).entryList({pattern}, QDir::Files | QDir::NoSymLinks, QDir::Name | QDir::IgnoreCase);
}

QString ConvertedFileName(const QString &sourceName, const QString &destinationFolder) {
    QString name = sourceName;
    // ASCII parentheses become full-width ones, so "word(1).kwd" is named "word（1）.utx".
    name.replace(u'(', u'（');
    name.replace(u')', u'）');
    const qsizetype lastDot = name.lastIndexOf(u'.');
    const QString stem = lastDot >= 0 ? name.left(lastDot) : name;
    QString candidate = stem + u".utx"_s;
    const QDir dir(destinationFolder);
    const qsizetype firstDot = name.indexOf(u'.');
    const QString base = firstDot >= 0 ? name.left(firstDot) : name;
    // The extension is replaced at the last dot, but numbered names keep only the part before the
    // first dot. "a.b.kwd" gives "a.b.utx"; if that exists, "a(1).utx", then "a(2).utx", and so
    // on. A name without a dot is used whole. Existence is checked on each pass, so the first free
    // number wins.
    for (int i = 1; QFileInfo::exists(dir.filePath(candidate)); ++i)
        candidate = base + u'(' + QString::number(i) + u").utx"_s;
    return candidate;
}

namespace {

QString shortFileMessage(const QString &source, const QString &output, int announced, int built) {
    // built + 1 is the word that was being read when the file ended: announced 50, built 12
    // reports word 13.
    return u"変換元ファイル「"_s + source + u"」は単語数を "_s + QString::number(announced) + u" 語としていますが、"_s +
           QString::number(built + 1) + u" 語目の途中でファイルが終わっています。\r\n"_s + u"それまでの "_s +
           QString::number(built) + u" 語を「"_s + output + u"」に書き出し、変換を中止しました。"_s +
           u"残りのファイルは変換していません。"_s;
}

bool destinationReady(const QString &folder, Platform &platform) {
    // An existing directory is accepted at once. An empty or relative path is refused with a hint,
    // without asking to create it.
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return true;
    if (folder.isEmpty() || QDir::isRelativePath(folder)) {
        platform.showMessage(MessageKind::Information, u"参照ボタンを用いて別の保存先フォルダを指定して下さい。"_s);
        return false;
    }
    if (!platform.askYesNo(u"保存先フォルダが存在しません。新たに生成しますか？"_s)) {
        platform.showMessage(MessageKind::Information, u"参照ボタンを用いて別の保存先フォルダを指定して下さい。"_s);
        return false;
    }
    // After a yes, the folder is created with its parents. The second check refuses a path that
    // still is not a directory.
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir()) {
        platform.showMessage(
            MessageKind::Information,
            u"保存先フォルダの生成に失敗しました。参照ボタンを用いて別のフォルダを指定することをお勧めします。"_s);
        return false;
    }
    return true;
}

} // namespace

ConvertOutcome ConvertWordBooks(const QString &sourceFolder, const QString &destinationFolder, const QStringList &files,
                                Platform &platform, ConvertProgress &progress) {
    ConvertOutcome outcome;
    outcome.destinationFolder = destinationFolder;
    // A refused destination stops the run before any progress call.
    if (!destinationReady(destinationFolder, platform)) {
        outcome.stopped = true;
        return outcome;
    }
    progress.conversionStarted();
    const QDir destination(destinationFolder);
    for (const QString &file : files) {
        // The name is chosen against the destination as it stands, so outputs already written in
        // this run are avoided too.
        const QString name = ConvertedFileName(file, destinationFolder);
        progress.fileStarted(name);
        const LegacyRule rule = LegacyRuleFor(file);
        QByteArray bytes;
        const std::optional<QString> path = ExistingFileInFolder(sourceFolder, file);
        if (!path || !ReadWholeFile(*path, bytes)) {
            platform.showMessage(MessageKind::Warning,
                                 u"変換元ファイル「"_s + file + u"」を読み込めませんでした。変換を中止しました。"_s);
            outcome.stopped = true;
            return outcome;
        }
        // The question is asked only for the Phonetic layout; short-circuiting skips askYesNo
        // otherwise.
        const bool western =
            rule.layout == LegacyLayout::Phonetic && platform.askYesNo(file + u"の、外国語は英語か欧文ですか？"_s);
        const LegacyBook legacy = ReadLegacyWordBook(rule, bytes, western);

        // A quote inside a field is stored as "#$22" by the word book writer, so every word reads back whole.
        const QByteArray encoded = EncodeWordBook(legacy.book);
        const QString outputPath = destination.filePath(name);
        QString error;
        if (!WriteFileAtomically(outputPath, encoded, &error)) {
            QString text = u"単語帳ファイル「"_s + outputPath + u"」に書き込めませんでした。"_s;
            if (!error.isEmpty())
                text += u"\r\n（"_s + error + u"）"_s;
            platform.showMessage(MessageKind::Warning, text + u"\r\n変換を中止しました。"_s);
            outcome.stopped = true;
            return outcome;
        }
        // Listed before the completeness check, so a short source's partial output is still in the
        // outcome.
        outcome.written.append(name);
        // Progress gets the lines of the encoded bytes decoded again, that is, what the written
        // file holds.
        progress.fileWritten(SplitLines(DecodeWordBookText(encoded)));
        if (!legacy.complete) {
            platform.showMessage(MessageKind::Warning,
                                 shortFileMessage(file, name, legacy.announced, int(legacy.book.words.size())));
            outcome.stopped = true;
            return outcome;
        }
    }
    return outcome;
}

} // namespace varnix
