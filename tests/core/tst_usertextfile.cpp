// The Hangul area's text files ("開く", "上書き保存", "名前を付けて保存") and the code value checker.

#include "core/CodeValueChecker.h"
#include "core/TextCodec.h"
#include "core/UserTextFile.h"
#include "tests/support/FakePlatform.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {

// Stands in for the text area: the commands read and replace the area's whole text through the two
// overrides, so a test sets `text` before a save and reads it after an open.
class FakeArea : public TextAreaView {
public:
    QString text;
    QString areaText() const override { return text; }
    void setAreaText(const QString &t) override { text = t; }
};

// A missing or unreadable file gives an empty array, the same as an empty file, so the QCOMPARE
// calls that use this helper fail instead of the test stopping.
QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Succeeds only when the file opened and every byte was written.
bool writeBytes(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Builds UTF-16 bytes without a BOM, independently of the codec under test, one QChar (code unit)
// at a time. For example, 가 (U+AC00) gives 00 AC little-endian and AC 00 big-endian, and a
// surrogate pair gives two units, four bytes.
QByteArray utf16(const QString &text, bool littleEndian) {
    QByteArray out;
    for (QChar c : text) {
        const char lo = char(c.unicode() & 0xFF);
        const char hi = char(c.unicode() >> 8);
        out.append(littleEndian ? lo : hi);
        out.append(littleEndian ? hi : lo);
    }
    return out;
}

// Hangul, kanji, IPA, and two characters outside the Basic Multilingual Plane (an emoji and a CJK extension B
// kanji), each a surrogate pair.
const QString Mixed = u"한국어 漢字\nˈhaŋɡuk ʃ ɯ\n😀 𠮷野家"_s;

} // namespace

// QtTest runs each private slot as a test case, and each `_data` slot supplies the rows for the
// slot of the same name.
class TestUserTextFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void encoding();
    void roundTripThroughTheCommands();
    void decode_data();
    void decode();
    void openDialogAndFolders();
    void openFailures();
    void saveAsksBeforeReplacing();
    void saveAfterTheFileWentAway();
    void saveAsAddsTheExtension();
    void codeValues_data();
    void codeValues();
    void codeValueCheckerCommand();
};

// Worked size for "가\nb": BOM 2 bytes, 가 2, CR LF 4, b 2, CR LF 4, which makes 14 bytes.
void TestUserTextFile::encoding() {
    // BOM FF FE, UTF-16LE, every line ended by CR LF, no empty line added by a final line break.
    QCOMPARE(EncodeUserText(u"가\nb"_s), QByteArray("\xFF\xFE\x00\xAC\r\0\n\0b\0\r\0\n\0", 14));
    // A final line break is not doubled, so text with and without it encodes to the same bytes.
    QCOMPARE(EncodeUserText(u"가\nb\n"_s), EncodeUserText(u"가\nb"_s));
    // An existing CR LF counts as one line break, and the empty line between the two breaks stays:
    // 2 + 2 + 4 + 4 + 2 + 4 = 18 bytes.
    QCOMPARE(EncodeUserText(u"a\r\n\r\nb"_s), QByteArray("\xFF\xFE"
                                                         "a\0\r\0\n\0\r\0\n\0b\0\r\0\n\0",
                                                         18));
    // Empty text still gets the BOM, but no line break.
    QCOMPARE(EncodeUserText(QString()), QByteArray("\xFF\xFE"));
}

void TestUserTextFile::roundTripThroughTheCommands() {
    QTemporaryDir dir;
    FakePlatform platform;
    TextFileCommands files(platform, dir.path());
    FakeArea area;
    area.text = Mixed;
    const QString path = dir.filePath(u"mixed.txt"_s);
    // The fake platform answers the next save dialog with this queued path, and each answer is
    // used once.
    platform.saveFileAnswers.push_back(path);
    QVERIFY(files.SaveAs(area));
    QCOMPARE(readAll(path), EncodeUserText(Mixed));
    // Mixed has no final line break, yet the file still ends with CR LF in UTF-16LE.
    QVERIFY(readAll(path).endsWith(QByteArray("\r\0\n\0", 4)));

    FakeArea reopened;
    platform.openFileAnswers.push_back(path);
    QVERIFY(files.Open(reopened));
    QCOMPARE(reopened.text, Mixed);
    QCOMPARE(reopened.text.size(), Mixed.size()); // the surrogate pairs stay two code units each
    QVERIFY(platform.messages.isEmpty());
}

// Each row pairs raw file bytes with the text that DecodeUserText must return, with and without a
// BOM, in both byte orders.
void TestUserTextFile::decode_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    const QString text = u"안녕 ˈa\r\n日本"_s;
    QTest::newRow("UTF-8") << text.toUtf8() << text;
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF") + text.toUtf8() << text;
    QTest::newRow("UTF-16LE with BOM") << QByteArray("\xFF\xFE") + utf16(text, true) << text;
    QTest::newRow("UTF-16BE with BOM") << QByteArray("\xFE\xFF") + utf16(text, false) << text;
    // With no BOM, the decoder has to find the byte order from the bytes themselves.
    QTest::newRow("UTF-16LE without BOM") << utf16(text, true) << text;
    QTest::newRow("UTF-16BE without BOM") << utf16(text, false) << text;
    // 가 is 00 AC in little-endian order: the zero byte stands where big-endian ASCII would have it.
    QTest::newRow("UTF-16LE Hangul and a line break") << utf16(u"가가\r\n"_s, true) << u"가가\r\n"_s;
    // Even a three-letter ASCII word with no BOM must decode in either byte order.
    QTest::newRow("UTF-16BE one ASCII word") << utf16(u"abc"_s, false) << u"abc"_s;
    QTest::newRow("UTF-16LE one ASCII word") << utf16(u"abc"_s, true) << u"abc"_s;
    QTest::newRow("UTF-16LE outside the BMP") << utf16(u"😀\r\n"_s, true) << u"😀\r\n"_s;
    const QString japanese = u"日本語のテキスト\r\nカナ"_s;
    // Bytes in code page 932 that are neither UTF-8 nor UTF-16 must still decode to the same
    // Japanese text.
    QTest::newRow("code page 932") << *CodePage::encode(932, japanese) << japanese;
    // No bytes give an empty string.
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestUserTextFile::decode() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    // The expected text keeps CR LF as it stands in the bytes; only Open drops the final line
    // break, as openDialogAndFolders shows.
    QCOMPARE(DecodeUserText(bytes), text);
}

// The start folder ("start") is never created, yet TextFolder reports it until a file is opened.
void TestUserTextFile::openDialogAndFolders() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(u"texts"_s));
    const QString path = dir.filePath(u"texts/utf8.txt"_s);
    QVERIFY(writeBytes(path, u"첫째 줄\n둘째 줄\n"_s.toUtf8()));
    FakePlatform platform;
    TextFileCommands files(platform, dir.filePath(u"start"_s));
    QVERIFY(!files.CanSave());
    QCOMPARE(files.TextFolder(), dir.filePath(u"start"_s));

    FakeArea area;
    area.text = u"unchanged"_s;
    // No open answer is queued, so the fake dialog cancels: Open returns false and the area's text
    // is left untouched.
    QVERIFY(!files.Open(area)); // cancelled
    QCOMPARE(area.text, u"unchanged"_s);
    QVERIFY(!files.CanSave());

    platform.openFileAnswers.push_back(path);
    QVERIFY(files.Open(area));
    // The UTF-8 file's final line break is dropped, so the area gets two lines joined by "\n".
    QCOMPARE(area.text, u"첫째 줄\n둘째 줄"_s);
    QCOMPARE(files.CurrentTextFile(), path);
    // After a successful open, the text folder follows the opened file's folder.
    QCOMPARE(files.TextFolder(), dir.filePath(u"texts"_s));
    QVERIFY(files.CanSave());
}

// A missing file and a folder each make Open fail with one message, and neither changes the area
// or enables Save.
void TestUserTextFile::openFailures() {
    QTemporaryDir dir;
    FakePlatform platform;
    TextFileCommands files(platform, dir.path());
    FakeArea area;
    area.text = u"kept"_s;
    platform.openFileAnswers.push_back(dir.filePath(u"missing.txt"_s));
    platform.openFileAnswers.push_back(dir.path()); // a folder
    QVERIFY(!files.Open(area));
    QVERIFY(!files.Open(area));
    QCOMPARE(area.text, u"kept"_s);
    QVERIFY(!files.CanSave());
    // One message for each failed open, and the first names the missing file.
    QCOMPARE(platform.messages.size(), 2);
    QCOMPARE(platform.messages[0].text, u"\"missing.txt\"を開けませんでした。"_s);
}

void TestUserTextFile::saveAsksBeforeReplacing() {
    QTemporaryDir dir;
    const QString path = dir.filePath(u"note.txt"_s);
    FakePlatform platform;
    TextFileCommands files(platform, dir.path());
    FakeArea area;
    // Save fails while there is no current file.
    QVERIFY(!files.Save(area)); // nothing opened or saved yet
    area.text = u"첫 번째"_s;
    platform.saveFileAnswers.push_back(path);
    QVERIFY(files.SaveAs(area));
    // SaveAs leaves the question about replacing to the save dialog.
    QVERIFY(platform.questions.isEmpty()); // the save dialog asked already

    area.text = u"두 번째"_s;
    // Save asks before writing over its own existing file, and a "no" answer returns false with
    // the file unchanged.
    platform.yesNoAnswers.push_back(false);
    QVERIFY(!files.Save(area));
    QCOMPARE(platform.questions,
             QStringList{u"すでに\"note.txt\"と名前が同じファイルが存在しますが、上書きしますか？"_s});
    QCOMPARE(readAll(path), EncodeUserText(u"첫 번째"_s));

    platform.yesNoAnswers.push_back(true);
    QVERIFY(files.Save(area));
    QCOMPARE(readAll(path), EncodeUserText(u"두 번째"_s));
}

void TestUserTextFile::saveAfterTheFileWentAway() {
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkpath(u"sub"_s));
    const QString path = dir.filePath(u"sub/note.txt"_s);
    FakePlatform platform;
    TextFileCommands files(platform, dir.path());
    FakeArea area;
    area.text = u"v1"_s;
    platform.saveFileAnswers.push_back(path);
    QVERIFY(files.SaveAs(area));

    // Deleted behind the program's back: written again, without a question about replacing.
    QVERIFY(QFile::remove(path));
    area.text = u"v2"_s;
    // The file no longer exists, so Save writes it again without asking about replacing it.
    QVERIFY(files.Save(area));
    QCOMPARE(readAll(path), EncodeUserText(u"v2"_s));
    QVERIFY(platform.questions.isEmpty());

    // Its folder gone too: the user is told that nothing was saved.
    QVERIFY(QDir(dir.filePath(u"sub"_s)).removeRecursively());
    area.text = u"v3"_s;
    // With the folder gone, Save does not create it again: it returns false and shows a single
    // warning that starts with the file name.
    QVERIFY(!files.Save(area));
    QCOMPARE(platform.messages.size(), 1);
    QCOMPARE(platform.messages[0].kind, MessageKind::Warning);
    QVERIFY(platform.messages[0].text.startsWith(u"\"note.txt\"を保存できませんでした。"_s));
}

// SaveAs adds ".txt" to a chosen name that has no extension, and writes only the file with that
// name.
void TestUserTextFile::saveAsAddsTheExtension() {
    QTemporaryDir dir;
    FakePlatform platform;
    TextFileCommands files(platform, dir.path());
    FakeArea area;
    area.text = u"가"_s;
    platform.saveFileAnswers.push_back(dir.filePath(u"plain"_s));
    QVERIFY(files.SaveAs(area));
    QCOMPARE(files.CurrentTextFile(), dir.filePath(u"plain.txt"_s));
    QVERIFY(QFile::exists(dir.filePath(u"plain.txt"_s)));
    QVERIFY(!QFile::exists(dir.filePath(u"plain"_s)));

    // The dialog confirmed "plain", not "plain.txt", which is there now: asked, and kept on いいえ.
    area.text = u"나"_s;
    platform.saveFileAnswers.push_back(dir.filePath(u"plain"_s));
    platform.yesNoAnswers.push_back(false);
    QVERIFY(!files.SaveAs(area));
    // Exactly one question is asked, and after "no" the file keeps the first save's content.
    QCOMPARE(platform.questions.size(), 1);
    QCOMPARE(readAll(dir.filePath(u"plain.txt"_s)), EncodeUserText(u"가"_s));

    // Cancelled: nothing changes.
    QVERIFY(!files.SaveAs(area));
    // A cancelled SaveAs keeps the current file.
    QCOMPARE(files.CurrentTextFile(), dir.filePath(u"plain.txt"_s));
}

// Each UTF-16 code unit becomes "/#$" followed by four uppercase hex digits, so 가나 gives AC00 and
// B098, and the emoji gives its two surrogate units instead of one code point.
void TestUserTextFile::codeValues_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("values");
    QTest::newRow("two syllables") << u"가나"_s << u"/#$AC00/#$B098"_s;
    QTest::newRow("two lines") << u"a\r\nb"_s << u"/#$0061/#$000D/#$000A/#$0062"_s;
    QTest::newRow("surrogate pair") << u"😀"_s << u"/#$D83D/#$DE00"_s;
    QTest::newRow("IPA") << u"ɯ"_s << u"/#$026F"_s;
}

void TestUserTextFile::codeValues() {
    QFETCH(QString, text);
    QFETCH(QString, values);
    QCOMPARE(CodeValueText(text), values);
}

// Empty text gives std::nullopt and no message, while non-empty text gives the values and exactly
// one information message.
void TestUserTextFile::codeValueCheckerCommand() {
    FakePlatform platform;
    QCOMPARE(RunCodeValueChecker(platform, QString()), std::nullopt);
    QVERIFY(platform.messages.isEmpty());
    QCOMPARE(RunCodeValueChecker(platform, u"가나"_s), std::optional<QString>(u"/#$AC00/#$B098"_s));
    QCOMPARE(platform.messages.size(), 1);
    QCOMPARE(platform.messages[0].kind, MessageKind::Information);
    QCOMPARE(platform.messages[0].text, u"結果は発音記号入力エリアに表示します。"_s);
}

QTEST_GUILESS_MAIN(TestUserTextFile)
#include "tst_usertextfile.moc"
