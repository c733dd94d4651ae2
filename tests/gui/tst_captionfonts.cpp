// Kanji and kana of the user interface come from the Japanese font, whatever the locale: with C.UTF-8 the
// desktop's own fallback would take the kanji from a Korean font and the kana from a Japanese one.

#include "platform/linux/LinuxPlatform.h"
#include "ui/MainFrm.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QLabel>
#include <QRawFont>
#include <QTextLayout>
#include <QtTest>

using namespace varnix;
using namespace Qt::StringLiterals;

namespace {

const QString kJapanese = u"Noto Sans CJK JP"_s;

// The families the glyphs of a text are drawn from, in this font.
QStringList drawingFamilies(const QString &text, const QFont &font) {
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun &run : layout.glyphRuns())
        families.append(run.rawFont().familyName());
    return families;
}

} // namespace

class TestCaptionFonts : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void kanjiFromTheJapaneseFont_data();
    void kanjiFromTheJapaneseFont();
    void hangulFontsKeepTheirHanja();
};

void TestCaptionFonts::initTestCase() {
    if (!QFontDatabase::families().contains(kJapanese))
        QSKIP("the Japanese font is not installed");
    LinuxPlatform::installFontSubstitutions();
}

void TestCaptionFonts::kanjiFromTheJapaneseFont_data() {
    QTest::addColumn<QFont>("font");
    QTest::newRow("the application's font (menus, tabs, dialogs)") << QApplication::font();
    QTest::newRow("a label's font") << QLabel().font();
    QTest::newRow("the window font") << WindowFont(13);
    QTest::newRow("the family name alone") << QFont(QApplication::font().family());
    QTest::newRow("Times New Roman (buttons)") << QFont(u"Times New Roman"_s);
    QTest::newRow("Tahoma (symbol fields)") << QFont(u"Tahoma"_s);
}

void TestCaptionFonts::kanjiFromTheJapaneseFont() {
    QFETCH(QFont, font);
    // Kanji alone, and kanji among kana, full-width punctuation and half-width katakana.
    for (const QString &text : {u"単語帳"_s, u"単語帳を開く：漢字ﾊﾝｸﾞﾙ"_s}) {
        const QStringList families = drawingFamilies(text, font);
        QVERIFY(!families.isEmpty());
        for (const QString &family : families)
            QVERIFY2(family.compare(kJapanese, Qt::CaseInsensitive) == 0, qPrintable(text + u": "_s + family));
    }
}

// Hanja in the Hangul fields stay with the Korean font the field names.
void TestCaptionFonts::hangulFontsKeepTheirHanja() {
    QFont korean(u"GulimChe"_s);
    const QStringList families = drawingFamilies(u"韓國"_s, korean);
    QVERIFY(!families.isEmpty());
    for (const QString &family : families)
        QVERIFY2(!family.contains(u"JP"_s), qPrintable(family));
}

int main(int argc, char *argv[]) {
    // A locale that is not Japanese, as on a server or a fresh container.
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("LANG", "C.UTF-8");
    QApplication app(argc, argv);
    TestCaptionFonts test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_captionfonts.moc"
