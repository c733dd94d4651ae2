// One transfer through the controller, with a fake window and a FakePlatform: the source area of the mode, its
// selection or its whole text, "Work.rtf", the clipboard, the paste into the target and the clearing, in order.

#include "core/ULib.h"
#include "tests/support/TestFiles.h"
#include "tests/support/TestFolders.h"
#include "transfer/TransferController.h"
#include "transfer/TransferPayload.h"
#include "transfer/TransferTarget.h"

#include <QFile>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {

// The two input areas of a window; records what the transfer does with them.
struct FakeAreas : TransferView {
    explicit FakeAreas(const FakePlatform &p) : platform(p) {}
    const FakePlatform &platform;
    QString text[2];      // Hangul, phonetic
    QString selection[2]; // empty: nothing selected
    QStringList calls;
    int commitsBeforeRead = -1;
    int clipboardWritesBeforeClear = -1;

    static QString name(TransferArea area) { return area == TransferArea::Hangul ? u"hangul"_s : u"phonetic"_s; }
    SourceText takeSourceText(TransferArea area) override {
        calls.append(u"take "_s + name(area));
        commitsBeforeRead = platform.compositionCommits;
        const QString &selected = selection[int(area)];
        return selected.isEmpty() ? SourceText{text[int(area)], false} : SourceText{selected, true};
    }
    void selectWholeText(TransferArea area) override { calls.append(u"select "_s + name(area)); }
    void clearAfterTransfer() override {
        calls.append(u"clear"_s);
        clipboardWritesBeforeClear = platform.clipboardWrites;
    }
};

struct Rig {
    TestHome home;
    Settings &settings = home.context.settings;
    AutoPaste autoPaste{home.platform, settings, home.context.target, home.context.wordbook.LastPlayedSound};
    TransferController transfer{home.platform, settings, home.context.folders, autoPaste};
    FakeAreas areas{home.platform};

    Rig() {
        home.initFolders();
        areas.text[0] = u"가나"_s;
        areas.text[1] = u"ʃə"_s;
        // A known target that can come forward.
        home.platform.titles = {{7, u"メモ帳"_s}};
        home.platform.raisable = {7};
        home.platform.foreground = 7;
        autoPaste.TransTimerTick();
        home.platform.foreground = 0;
    }
    QString workRtf() const { return home.context.folders.SysFolder + u"/Work.rtf"_s; }
};

} // namespace

class TestTransferController : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void modeChoosesAreaAndContent_data();
    void modeChoosesAreaAndContent();
    void selectionAloneGoesAndStays();
    void workRtfFailureStillFillsTheClipboard();
    void pasteAndClearing_data();
    void pasteAndClearing();
    void richTextInAGivenFont();
};

void TestTransferController::modeChoosesAreaAndContent_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("area");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<bool>("rich");
    QTest::addColumn<bool>("workRtf");
    QTest::newRow("1") << 1 << u"hangul"_s << u"가나"_s << true << false;
    QTest::newRow("2") << 2 << u"hangul"_s << u"가나"_s << true << true;
    QTest::newRow("3") << 3 << u"hangul"_s << u"&#xAC00;&#xB098;"_s << false << false;
    QTest::newRow("4") << 4 << u"hangul"_s << u"&#44032;&#45208;"_s << false << false;
    QTest::newRow("5") << 5 << u"hangul"_s << u"가나"_s << false << false;
    QTest::newRow("11") << 11 << u"phonetic"_s << u"ʃə"_s << true << true;
    QTest::newRow("12") << 12 << u"phonetic"_s << u"&#x0283;&#x0259;"_s << false << false;
    QTest::newRow("13") << 13 << u"phonetic"_s << u"&#643;&#601;"_s << false << false;
    QTest::newRow("14") << 14 << u"phonetic"_s << u"ʃə"_s << false << false;
    // A number outside the nine (a hand-edited file) goes over as text from the Hangul area.
    QTest::newRow("7") << 7 << u"hangul"_s << u"가나"_s << false << false;
}

void TestTransferController::modeChoosesAreaAndContent() {
    QFETCH(int, mode);
    QFETCH(QString, area);
    QFETCH(QString, clipboard);
    QFETCH(bool, rich);
    QFETCH(bool, workRtf);
    Rig r;
    r.settings.TransMode = TransferMode(mode);
    r.settings.AutoPasteFlg = false;
    r.transfer.TransferTxt1(r.areas);
    // The syllable being composed is finished before the area is read; then the area shows it all selected.
    QCOMPARE(r.areas.commitsBeforeRead, 1);
    QCOMPARE(r.areas.calls, (QStringList{u"take "_s + area, u"select "_s + area}));
    QCOMPARE(r.home.platform.clipboardWrites, 1);
    QCOMPARE(r.home.platform.clipboardContent.text, clipboard);
    QCOMPARE(r.home.platform.clipboardContent.formats.size(), rich ? 3 : 0);
    // Modes 2 and 11 leave their document in Work.rtf, the same the clipboard has.
    QCOMPARE(QFile::exists(r.workRtf()), workRtf);
    if (workRtf)
        QCOMPARE(readBytes(r.workRtf()), r.home.platform.clipboardContent.formats[0].second);
    QVERIFY(r.home.platform.raised.isEmpty());
}

void TestTransferController::selectionAloneGoesAndStays() {
    Rig r;
    r.settings.TransMode = TransferMode::HangulText;
    r.settings.AutoPasteFlg = false;
    r.areas.selection[0] = u"나"_s;
    r.transfer.TransferTxt1(r.areas);
    QCOMPARE(r.home.platform.clipboardContent.text, u"나"_s);
    QCOMPARE(r.areas.calls, QStringList{u"take hangul"_s}); // the user's selection is left as it was
}

void TestTransferController::workRtfFailureStillFillsTheClipboard() {
    Rig r;
    r.settings.TransMode = TransferMode::HangulRich2;
    r.settings.AutoPasteFlg = false;
    r.home.context.folders.SysFolder = r.home.path(u"gone"_s); // no such folder
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(u"Work.rtf could not be written"_s));
    r.transfer.TransferTxt1(r.areas);
    QCOMPARE(r.home.platform.clipboardWrites, 1);
    QCOMPARE(r.home.platform.clipboardContent.formats[0].second,
             BuildTransferContent(TransferMode::HangulRich2, u"가나"_s, r.settings).formats[0].second);
    QVERIFY(r.home.platform.messages.isEmpty()); // not the user's concern: the clipboard has the text
}

void TestTransferController::pasteAndClearing_data() {
    QTest::addColumn<bool>("autoPaste");
    QTest::addColumn<bool>("clear");
    QTest::newRow("paste") << true << false;
    QTest::newRow("paste and clear") << true << true;
    QTest::newRow("clipboard only") << false << false;
    QTest::newRow("clear only") << false << true;
}

void TestTransferController::pasteAndClearing() {
    QFETCH(bool, autoPaste);
    QFETCH(bool, clear);
    Rig r;
    r.settings.TransMode = TransferMode::PhoneticText;
    r.settings.AutoPasteFlg = autoPaste;
    r.settings.TransClearFlg = clear;
    r.transfer.TransferTxt1(r.areas);
    QCOMPARE(r.home.platform.raised, autoPaste ? QList<WindowHandle>{7} : QList<WindowHandle>{});
    QCOMPARE(r.autoPaste.pasteTimer().isActive(), autoPaste);
    QCOMPARE(r.areas.calls.contains(u"clear"_s), clear);
    if (clear) {
        QCOMPARE(r.areas.calls.last(), u"clear"_s);      // last of all,
        QCOMPARE(r.areas.clipboardWritesBeforeClear, 1); // after the clipboard has the text
    }
}

void TestTransferController::richTextInAGivenFont() {
    // The PAD window's transfer: rich text in its own font whatever the mode, no Work.rtf.
    Rig r;
    r.settings.TransMode = TransferMode::HangulHex;
    r.settings.AutoPasteFlg = true;
    r.areas.text[0] = u"한국"_s;
    r.transfer.TransferRichText(r.areas, TransferArea::Hangul, FontSpec{u"NanumGothic"_s, 24, 129}, true);
    const ClipboardContent &content = r.home.platform.clipboardContent;
    QCOMPARE(content.text, u"한국"_s);
    QCOMPARE(content.formats.size(), 3);
    QCOMPARE(content.formats[0].first, u"text/rtf"_s);
    const QByteArray rtf = content.formats[0].second;
    QVERIFY2(rtf.contains("\\fcharset129 NanumGothic;") && rtf.contains("\\fs48 "), rtf.constData());
    QCOMPARE(content, BuildRichTextContent(u"한국"_s, FontSpec{u"NanumGothic"_s, 24, 129}));
    QVERIFY(!QFile::exists(r.workRtf()));
    QCOMPARE(r.areas.calls, (QStringList{u"take hangul"_s, u"select hangul"_s, u"clear"_s}));
    QCOMPARE(r.home.platform.raised, QList<WindowHandle>{7});
}

QTEST_GUILESS_MAIN(TestTransferController)
#include "tst_transfercontroller.moc"
