// The clipboard content of the nine transfer modes, and the RTF of the rich-text modes read back by an
// independent RTF reader (unrtf).

#include "core/Settings.h"
#include "core/ULib.h"
#include "transfer/TransferPayload.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QtTest>

using namespace varnix;
using namespace Qt::StringLiterals;

class TestTransfer : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void modeTable();
    void plainModes_data();
    void plainModes();
    void richModesOfferThreeForms_data();
    void richModesOfferThreeForms();
    void rtfReadBackByUnrtf_data();
    void rtfReadBackByUnrtf();
    void htmlKeepsFontAndText();
};

void TestTransfer::modeTable() {
    // TransferModes gives the nine modes in menu order: the phonetic modes 11 to 14 first, then 1
    // to 5. The language name passed in shows up in the captions.
    const auto modes = TransferModes(u"韓国語"_s);
    QList<int> order;
    for (const auto &m : modes)
        order.append(int(m.mode));
    QCOMPARE(order, (QList<int>{11, 12, 13, 14, 1, 2, 3, 4, 5}));
    // modes[4] is mode 1; its caption marks it as the standard transfer.
    QCOMPARE(modes[4].menuCaption, u"韓国語　リッチテキスト1　（標準転送）"_s);
    QCOMPARE(TransferModeLabel(TransferMode::HangulRich1, u"韓国語"_s), u"韓国語 ﾘｯﾁ1"_s);
    QCOMPARE(TransferModeLabel(TransferMode::PhoneticRich, u"韓国語"_s), u"発音記号 ﾘｯﾁ"_s);
    QCOMPARE(TransferModeLabel(TransferMode::PhoneticText, u"韓国語"_s), u"発音記号 ﾃｷｽﾄ"_s);
    // A mode number outside the table gives an empty label.
    QCOMPARE(TransferModeLabel(TransferMode(7), u"韓国語"_s), QString());
    QVERIFY(IsPhoneticMode(TransferMode::PhoneticRich) && IsPhoneticMode(TransferMode::PhoneticText) &&
            !IsPhoneticMode(TransferMode::HangulRich1) && !IsPhoneticMode(TransferMode::HangulText));
}

void TestTransfer::plainModes_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("clipboard");
    // Modes 3 and 12 write hex references, and 4 and 13 write decimal ones. For example, 가 is
    // U+AC00, which is 44032. Modes 5 and 14 write the text unchanged.
    QTest::newRow("3") << 3 << u"가나"_s << u"&#xAC00;&#xB098;"_s;
    QTest::newRow("4") << 4 << u"가나"_s << u"&#44032;&#45208;"_s;
    QTest::newRow("5") << 5 << u"가나"_s << u"가나"_s;
    // CR and LF are converted like any other character, each into its own four-digit reference.
    QTest::newRow("3 two lines") << 3 << u"가\r\n나"_s << u"&#xAC00;&#x000D;&#x000A;&#xB098;"_s;
    QTest::newRow("12") << 12 << u"ə"_s << u"&#x0259;"_s;
    QTest::newRow("13") << 13 << u"ə"_s << u"&#601;"_s;
    QTest::newRow("14") << 14 << u"ʃə"_s << u"ʃə"_s;
    // Empty text gives an empty clipboard string.
    QTest::newRow("3 empty") << 3 << QString() << QString();
}

void TestTransfer::plainModes() {
    QFETCH(int, mode);
    QFETCH(QString, text);
    QFETCH(QString, clipboard);
    Settings s;
    const ClipboardContent content = BuildTransferContent(TransferMode(mode), text, s);
    QCOMPARE(content.text, clipboard);
    // The plain modes offer only the text, with no extra formats.
    QVERIFY(content.formats.isEmpty());
}

void TestTransfer::richModesOfferThreeForms_data() {
    QTest::addColumn<int>("mode");
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
    QTest::newRow("11") << 11;
}

void TestTransfer::richModesOfferThreeForms() {
    QFETCH(int, mode);
    Settings s;
    const QString text = u"가나"_s;
    // A rich mode keeps the text unchanged as plain text and adds the RTF, the same RTF bytes
    // under text/richtext, and HTML, in that order.
    const ClipboardContent content = BuildTransferContent(TransferMode(mode), text, s);
    QCOMPARE(content.text, text);
    QStringList types;
    for (const auto &[type, bytes] : content.formats)
        types.append(type);
    QCOMPARE(types, (QStringList{u"text/rtf"_s, u"text/richtext"_s, u"text/html"_s}));
    QCOMPARE(content.formats[0].second, content.formats[1].second);
    const QString rtf = QString::fromLatin1(content.formats[0].second);
    // With default Settings, mode 2 must equal BuildRtf with 129, 18 and GulimChe, and mode 11
    // with 0, 16 and Segoe UI. Mode 1 is only checked for its font entry and \fs36.
    if (mode == 2)
        QCOMPARE(rtf, BuildRtf(129, 18, u"GulimChe"_s, text));
    else if (mode == 11)
        QCOMPARE(rtf, BuildRtf(0, 16, u"Segoe UI"_s, text));
    else
        QVERIFY(rtf.contains(u"\\fcharset129 GulimChe;"_s) && rtf.contains(u"\\fs36"_s));
}

namespace {
// Reads an RTF document with unrtf and gives its text: unrtf writes characters as numeric references in its
// HTML output, which QTextDocument turns back into text.
QString readWithUnrtf(const QByteArray &rtf, QString *fontFace) {
    // The folder and the file are deleted when the function returns. The error strings it can
    // return never match a test's expected text, so any failure shows in the caller's QCOMPARE.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"t.rtf"_s);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return u"<cannot write>"_s;
    file.write(rtf);
    file.close();
    QProcess unrtf;
    unrtf.start(u"unrtf"_s, {u"--html"_s, path});
    if (!unrtf.waitForFinished(10000))
        return u"<unrtf failed>"_s;
    const QString html = QString::fromUtf8(unrtf.readAllStandardOutput());
    // Only the first font face in the HTML is captured; it is empty when there is none.
    const QRegularExpression face(u"<font face=\"([^\"]*)\""_s);
    if (fontFace)
        *fontFace = face.match(html).captured(1);
    // unrtf writes a line break as "<br>" followed by a newline of its own.
    QString body = html.section(u"<body>"_s, 1).section(u"</body>"_s, 0, 0);
    body.replace(u"<br>\n"_s, u"<br>"_s);
    QTextDocument doc;
    doc.setHtml(body);
    // No-break spaces become plain spaces so that blanks compare equal to those of the input text.
    return doc.toPlainText().replace(QChar::Nbsp, u' ');
}
} // namespace

void TestTransfer::rtfReadBackByUnrtf_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("font");
    QTest::newRow("mode 1") << 1 << u"한국어 {괄호} back\\slash"_s << u"GulimChe"_s;
    QTest::newRow("mode 1, two lines") << 1 << u"안녕하세요\r\n감사합니다"_s << u"GulimChe"_s;
    QTest::newRow("mode 2") << 2 << u"한국어 텍스트"_s << u"GulimChe"_s;
    QTest::newRow("mode 11") << 11 << u"ʃəˈtʰaː"_s << u"Segoe UI"_s;
}

void TestTransfer::rtfReadBackByUnrtf() {
    if (QStandardPaths::findExecutable(u"unrtf"_s).isEmpty())
        QSKIP("unrtf is not installed (scripts/setup.sh installs it)");
    QFETCH(int, mode);
    QFETCH(QString, text);
    QFETCH(QString, font);
    Settings s;
    const ClipboardContent content = BuildTransferContent(TransferMode(mode), text, s);
    QString face;
    QString expected = text;
    expected.replace(u"\r\n"_s, u"\n"_s);
    // The whitespace unrtf puts before and after the body is trimmed, and the first font face must
    // be the configured one.
    QCOMPARE(readWithUnrtf(content.formats[0].second, &face).trimmed(), expected);
    QCOMPARE(face, font);
}

void TestTransfer::htmlKeepsFontAndText() {
    Settings s;
    s.UsrMainFont = u"NanumGothic"_s;
    s.UsrMainFontSize = 24;
    // The text holds < and &, so mode 1's HTML must escape them for parsing to give them back. The
    // CRLF comes back as \n.
    const ClipboardContent content = BuildTransferContent(TransferMode::HangulRich1, u"<가&나>\r\n둘"_s, s);
    // formats[2] is the HTML form, read as UTF-8. It must carry the main font and size from
    // Settings.
    const QString html = QString::fromUtf8(content.formats[2].second);
    QVERIFY(html.contains(u"font-family:'NanumGothic'; font-size:24pt;"_s));
    QTextDocument doc;
    doc.setHtml(html);
    QCOMPARE(doc.toPlainText(), u"<가&나>\n둘"_s);
}

QTEST_MAIN(TestTransfer)
#include "tst_transfer.moc"
