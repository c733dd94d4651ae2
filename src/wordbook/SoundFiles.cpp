/*
 * Turns a word's sound file text into a path inside one folder and decides whether that path may
 * be opened. The text is cut down to its last path component and joined to the book's sound
 * folder, or to the current book folder when the book has none. A path is accepted only for a
 * readable regular file whose lowercased extension is in a fixed audio list and whose MIME type,
 * detected from its content, is audio or an audio-capable container.
 */
#include "wordbook/SoundFiles.h"

#include "core/ULib.h"
#include "wordbook/WordBookFile.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QMimeType>

using namespace Qt::StringLiterals;

namespace varnix {

namespace {

bool hasAudioExtension(const QString &fileName) {
    static const QStringList extensions = {u"mp3"_s, u"wav"_s, u"ogg"_s, u"oga"_s,  u"opus"_s, u"flac"_s, u"m4a"_s,
                                           u"aac"_s, u"wma"_s, u"aif"_s, u"aiff"_s, u"aifc"_s, u"mid"_s,  u"midi"_s,
                                           u"amr"_s, u"au"_s,  u"snd"_s, u"ape"_s,  u"wv"_s,   u"mka"_s,  u"spx"_s};
    // The last dot counts, so "a.b.mp3" checks "mp3"; a name ending in "." gives an empty suffix,
    // which is not in the list.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (dot < 0)
        return false;
    return extensions.contains(fileName.mid(dot + 1).toLower());
}

bool isAudioType(const QMimeType &type) {
    // Containers that the content alone cannot tell from video; the audio extension settles them.
    static const QStringList containers = {u"application/ogg"_s, u"application/vnd.ms-asf"_s, u"video/x-matroska"_s,
                                           u"video/mp4"_s};
    if (!type.isValid())
        return false;
    if (type.name().startsWith(u"audio/"_s) || containers.contains(type.name()))
        return true;
    // Catches types that inherit from an audio type without carrying an "audio/" name themselves.
    for (const QString &ancestor : type.allAncestors())
        if (ancestor.startsWith(u"audio/"_s))
            return true;
    return false;
}

} // namespace

QString BareSoundFileName(const QString &soundFile) {
    QString name = TrimBlanks(soundFile);
    // The later of the two separators wins; -1 when neither occurs. For example, "snd\x/a.mp3" is
    // cut after "/", giving "a.mp3".
    const qsizetype cut = qMax(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\'));
    if (cut >= 0)
        name = name.mid(cut + 1);
    // Blanks can sit right after the separator, as in "dir/ a.mp3", so the name is trimmed again.
    name = TrimBlanks(name);
    if (name == u"."_s || name == u".."_s)
        return QString();
    return name;
}

QString SoundFilePath(const WordBook &book, const QString &soundFile, const QString &currentBookFolder) {
    const QString name = BareSoundFileName(soundFile);
    if (name.isEmpty())
        return QString();
    const QString folder = book.soundFolder.isEmpty() ? currentBookFolder : book.soundFolder;
    if (folder.isEmpty())
        return QString();
    // Avoids a doubled "/" when the folder already ends with one.
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

bool IsPlayableSoundFile(const QString &path) {
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    // The cheap checks on the file and its name run before any content is read.
    if (!info.isFile() || !info.isReadable() || !hasAudioExtension(info.fileName()))
        return false;
    static const QMimeDatabase database;
    // MatchContent makes the database look at the file's bytes, so a renamed non-audio file fails
    // even with an audio extension.
    return isAudioType(database.mimeTypeForFile(info, QMimeDatabase::MatchContent));
}

} // namespace varnix
