// The HTML table tool on the offscreen platform: its inputs and which commands are enabled at each step,
// "作る" filling the editable page, "保存" writing what the text area holds, "見る", and the colour dialog.

#include "core/DataFolders.h"
#include "core/Settings.h"
#include "core/TextCodec.h"
#include "phonetic/widgets/UHTMLFrm.h"
#include "tests/phonetic/TableHome.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {

// The candidate files start with a header naming a table file. CandAll's table, DBPhonet.csv,
// exists and gives a title and a font; CandThai's table, DBThai.csv, is not written. fonts is the
// list of installed fonts that the fake platform reports.
struct Home : TableHome {
    Home() {
        QVERIFY(writeBytes(path(u"CandAll.csv"_s), "\"DBPhonet.csv\",Alphabet_Upper\r\n\"<\",0250,,,,,,,,\r\n"));
        QVERIFY(writeBytes(path(u"CandThai.csv"_s), "\"DBThai.csv\",Alphabet_Lower\r\n\"k\",0E01,,,,,,,,\r\n"));
        QVERIFY(writeBytes(path(u"DBPhonet.csv"_s), "\"発音記号\",\"Segoe UI\"\r\n"));
        platform.fonts = {u"GulimChe"_s, u"Segoe UI"_s, u"Noto Sans CJK JP"_s};
    }
};

// One digit per button, in the order Exit, Make, Save, Show; for example "1101" means only Save is
// off.
QString buttons(const THTMLFrm &f) {
    QString out;
    for (const QToolButton *b : {f.HMExit, f.HMMake, f.HMSave, f.HMShow})
        out += b->isEnabled() ? u'1' : u'0';
    return out;
}

void choose(THTMLFrm &f, const QString &file) {
    f.ComboBox1->setFocus();
    // The index is set to the entry before the file, and the Down key then moves onto it as a user
    // would, which is what applies the file's defaults. The file must be in the list.
    f.ComboBox1->setCurrentIndex(f.ComboBox1->findText(file) - 1);
    QTest::keyClick(f.ComboBox1, Qt::Key_Down); // a choice of the user's: the defaults follow it
    QCOMPARE(f.ComboBox1->currentText(), file);
}

} // namespace

class TestHTMLFrm : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void inputsAndEnabling();
    void makeSaveShow();
    void colourDialog();
    void systemTablesNotice();
};

void TestHTMLFrm::inputsAndEnabling() {
    Home h;
    THTMLFrm f(h.platform, h.settings, h.folders);
    f.show();
    QCOMPARE(f.windowTitle(), u"一覧HTML作成ツール"_s);
    // With no file chosen, only Exit is enabled.
    QCOMPARE(buttons(f), u"1000"_s);
    QCOMPARE(f.ComboBox1->count(), 2);
    QCOMPARE(f.ComboBox1->currentIndex(), -1);
    QCOMPARE(f.ComboBox2->currentText(), u"ＭＳ Ｐゴシック"_s);
    QCOMPARE(f.ComboBox3->currentText(), u"GulimChe"_s);
    QCOMPARE(f.ComboBox4->currentText(), u"160"_s);
    QCOMPARE(f.ComboBox4->count(), 14);
    QCOMPARE(f.Edit3->text(), u"#0099DD"_s);
    QCOMPARE(f.Shape1->palette().color(QPalette::Window), QColor(0x00, 0x99, 0xDD));

    choose(f, u"CandThai.csv"_s);
    QCOMPARE(f.Edit1->text(), u"CandThai.html"_s);
    QCOMPARE(f.Edit2->text(), u"候補ファイル"_s);
    // CandThai's table file does not exist, so the font keeps its default and the title has no
    // prefix.
    QCOMPARE(f.ComboBox3->currentText(), u"GulimChe"_s);
    QCOMPARE(buttons(f), u"1101"_s);

    f.ComboBox4->setCurrentText(u"200"_s);
    // The size typed beforehand goes back to 160 when a file is chosen.
    choose(f, u"CandAll.csv"_s);
    QCOMPARE(f.Edit2->text(), u"発音記号　候補ファイル"_s);
    QCOMPARE(f.ComboBox3->currentText(), u"Segoe UI"_s);
    QCOMPARE(f.ComboBox4->currentText(), u"160"_s);
}

void TestHTMLFrm::makeSaveShow() {
    Home h;
    THTMLFrm f(h.platform, h.settings, h.folders);
    f.show();
    choose(f, u"CandAll.csv"_s);
    f.Edit2->setText(u"記号 <一覧>"_s);
    // Show reports a missing file when nothing has been saved yet.
    QTest::mouseClick(f.HMShow, Qt::LeftButton); // before anything was saved
    QVERIFY(h.platform.messages.last().text.startsWith(u"ファイル \"CandAll.html\" が存在しません。\r\n"_s));

    QTest::mouseClick(f.HMMake, Qt::LeftButton);
    QCOMPARE(buttons(f), u"1111"_s);
    const QString page = f.Memo1->toPlainText();
    // The title is HTML-escaped.
    QVERIFY(page.contains(u"<title>記号 &lt;一覧&gt;</title>"_s));
    // Each code point is written as a hex character reference.
    QVERIFY(page.contains(u"<tr><td class=\"trigger\">&lt;</td><td>&#x0250;</td>"_s));

    // What the text area holds is what is saved, edits included.
    f.Memo1->appendPlainText(u"<!-- 한 -->"_s);
    QTest::mouseClick(f.HMSave, Qt::LeftButton);
    QCOMPARE(h.platform.messages.last().text, u"ファイル \"CandAll.html\" を保存しました。"_s);
    const QByteArray bytes = readBytes(h.path(u"CandAll.html"_s));
    QVERIFY(bytes.startsWith("<!DOCTYPE HTML PUBLIC"));
    // Hangul has no CP932 form, so it is saved as a numeric reference, and every line ends in
    // CRLF.
    QVERIFY(bytes.endsWith("<!-- &#xD55C; -->\r\n"));
    QVERIFY(bytes.contains(CodePage::encode(932, u"<title>記号 &lt;一覧&gt;</title>\r\n"_s).value()));

    QTest::mouseClick(f.HMShow, Qt::LeftButton);
    // Show asks the platform to open the saved path.
    QCOMPARE(h.platform.openedPaths, QStringList{h.path(u"CandAll.html"_s)});

    // Choosing again empties the page and turns "保存" off until the next "作る".
    choose(f, u"CandThai.csv"_s);
    QVERIFY(f.Memo1->toPlainText().isEmpty());
    QCOMPARE(buttons(f), u"1101"_s);
}

void TestHTMLFrm::colourDialog() {
    Home h;
    THTMLFrm f(h.platform, h.settings, h.folders);
    f.show();
    h.platform.colorAnswers = {quint32(0x3366FF)}; // R FF, G 66, B 33
    QTest::mouseClick(f.Button1, Qt::LeftButton);
    // The answer's low byte is red, so 0x3366FF becomes #FF6633.
    QCOMPARE(f.Edit3->text(), u"#FF6633"_s);
    QCOMPARE(f.Shape1->palette().color(QPalette::Window), QColor(0xFF, 0x66, 0x33));
    f.Edit3->setText(u"red"_s); // not a colour string: the swatch stays, the text goes into the page as typed
    QCOMPARE(f.Shape1->palette().color(QPalette::Window), QColor(0xFF, 0x66, 0x33));
    f.Edit3->setText(u"#00FF00"_s);
    QCOMPARE(f.Shape1->palette().color(QPalette::Window), QColor(0x00, 0xFF, 0x00));
}

void TestHTMLFrm::systemTablesNotice() {
    Home h;
    h.settings.SysTblFlg = true;
    bool nothingDisabled = false;
    // run() is modal and blocks, so this timer fires inside its event loop. It finds the window,
    // chooses a file, notes whether the buttons stayed enabled, then closes it so run() returns.
    QTimer::singleShot(0, this, [&] {
        auto *f = qobject_cast<THTMLFrm *>(QApplication::activeModalWidget());
        QVERIFY(f);
        choose(*f, u"CandAll.csv"_s);
        nothingDisabled = f->HMMake->isEnabled() && f->HMShow->isEnabled();
        f->close();
    });
    THTMLFrm::run(h.platform, h.settings, h.folders, nullptr);
    QVERIFY(nothingDisabled);
    // With SysTblFlg set, exactly one notice is shown.
    QCOMPARE(h.platform.messages.size(), 1);
    QVERIFY(h.platform.messages.first().text.contains(u"一覧HTMLツールで既存のファイルを見ることはできますが"_s));
}

QTEST_MAIN(TestHTMLFrm)
#include "tst_htmlfrm.moc"
