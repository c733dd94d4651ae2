// Sound files of words: only a bare name inside the sound folder, and only audio is handed to the desktop.

#include "tests/wordbook/WordBookTestSupport.h"
#include "wordbook/SoundFiles.h"
#include "wordbook/WordBookFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

// Each private slot runs once per row that its matching _data slot adds, with the columns fetched
// by name.
class TestSoundFiles : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void soundFilePath_data();
    void soundFilePath();
    void playable_data();
    void playable();
};

// The third argument given to SoundFilePath is "/books", so an empty soundFolder column means the
// book's own folder. Only the part after the last '/' or '\\' is kept. For example,
// "../../etc/passwd" keeps "passwd" and gives "/books/passwd".
void TestSoundFiles::soundFilePath_data() {
    QTest::addColumn<QString>("soundFolder");
    QTest::addColumn<QString>("soundFile");
    QTest::addColumn<QString>("expected");
    QTest::newRow("book folder") << QString() << u"a.mp3"_s << u"/books/a.mp3"_s;
    QTest::newRow("own sound folder") << u"/snd"_s << u"a.mp3"_s << u"/snd/a.mp3"_s;
    // A trailing separator on the folder is not doubled: "/snd/" plus "a.mp3" gives "/snd/a.mp3".
    QTest::newRow("sound folder with slash") << u"/snd/"_s << u"a.mp3"_s << u"/snd/a.mp3"_s;
    QTest::newRow("blanks trimmed") << QString() << u"  a.mp3 "_s << u"/books/a.mp3"_s;
    QTest::newRow("parent folders dropped") << QString() << u"../../etc/passwd"_s << u"/books/passwd"_s;
    QTest::newRow("absolute path dropped") << u"/snd"_s << u"/usr/bin/xterm"_s << u"/snd/xterm"_s;
    QTest::newRow("Windows path dropped") << QString() << u"C:\\Users\\me\\a.mp3"_s << u"/books/a.mp3"_s;
    QTest::newRow("mixed separators") << QString() << u"x/y\\z.wav"_s << u"/books/z.wav"_s;
    // When nothing usable is left after the last separator, the result is an empty string rather
    // than the folder itself.
    QTest::newRow("dot dot names nothing") << QString() << u".."_s << QString();
    QTest::newRow("folder only names nothing") << QString() << u"sub/"_s << QString();
    QTest::newRow("empty names nothing") << u"/snd"_s << QString() << QString();
}

void TestSoundFiles::soundFilePath() {
    QFETCH(QString, soundFolder);
    QFETCH(QString, soundFile);
    QFETCH(QString, expected);
    // Only soundFolder is set on a default WordBook.
    WordBook book;
    book.soundFolder = soundFolder;
    QCOMPARE(SoundFilePath(book, soundFile, u"/books"_s), expected);
}

// "playable" is the expected result for the file under its own name. "audioContent" is the
// expected result through a link named link.mp3, where the name always looks like audio and only
// the content can decide. For example, j.exe with ID3 content is false by itself but true through
// the link.
void TestSoundFiles::playable_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("playable");
    QTest::addColumn<bool>("audioContent");
    // Explicit lengths are needed because these literals hold zero bytes, and without a length the
    // QByteArray constructor would stop at the first of them.
    const QByteArray id3("ID3\x03\x00\x00\x00\x00\x00\x00", 10);
    const QByteArray riff("RIFF\x24\x00\x00\x00WAVEfmt ", 16);
    const QByteArray script("#!/bin/sh\nxterm\n");
    QTest::newRow("mp3 with ID3") << u"a.mp3"_s << id3 << true << true;
    QTest::newRow("mp3 frame sync") << u"b.mp3"_s << QByteArray("\xff\xfb\x90\x00", 4) << true << true;
    QTest::newRow("upper-case extension") << u"c.MP3"_s << id3 << true << true;
    QTest::newRow("wav") << u"d.wav"_s << riff << true << true;
    QTest::newRow("ogg") << u"e.ogg"_s << QByteArray("OggS\x00\x02", 6) << true << true;
    QTest::newRow("script named mp3") << u"f.mp3"_s << script << false << false;
    QTest::newRow("desktop entry named mp3")
        << u"g.mp3"_s << QByteArray("[Desktop Entry]\nExec=xterm\n") << false << false;
    QTest::newRow("shell script") << u"h.sh"_s << script << false << false;
    QTest::newRow("desktop entry") << u"i.desktop"_s << QByteArray("[Desktop Entry]\nExec=xterm\n") << false << false;
    QTest::newRow("mp3 content with another extension") << u"j.exe"_s << id3 << false << true;
    QTest::newRow("no extension") << u"k"_s << id3 << false << true;
    // An audio extension on its own is not enough: this content has no audio header, so the file
    // is refused.
    QTest::newRow("html named wav") << u"l.wav"_s << QByteArray("<html><script>x</script></html>") << false << false;
}

void TestSoundFiles::playable() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(bool, playable);
    QFETCH(bool, audioContent);
    // A fresh temporary folder is used for every row, so the link.mp3 name used below does not
    // clash between rows.
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QVERIFY(writeBytes(path, content));
    QCOMPARE(IsPlayableSoundFile(path), playable);
    // A link with an audio name is judged by the content of what it points to.
    const QString link = dir.filePath(u"link.mp3"_s);
    QVERIFY(QFile::link(path, link));
    QCOMPARE(IsPlayableSoundFile(link), audioContent);
    // A name that does not exist, and a folder, both count as not playable.
    QVERIFY(!IsPlayableSoundFile(dir.filePath(u"missing.mp3"_s)));
    QVERIFY(!IsPlayableSoundFile(dir.path())); // a folder
}

QTEST_GUILESS_MAIN(TestSoundFiles)
#include "tst_soundfiles.moc"
