// Every character the symbol library can show has a glyph in the font its cell paints with, after the program's
// font substitutions and Qt's font fallback: each character is laid out in the cell's font and every glyph of the
// result must be a real one (glyph 0 is the "missing" box), and painted as the cell paints it, it must leave ink
// inside the cell's frame (a lone combining mark or an invisible character would not).

#include "core/DataFolders.h"
#include "core/Settings.h"
#include "core/TextCodec.h"
#include "hangul/KanjiHanja.h"
#include "hangul/SorelEngine.h"
#include "hangul/SyllableTable.h"
#include "hangul/SymbolSets.h"
#include "hangul/widgets/SorelField.h"
#include "hangul/widgets/USymbolLibrary.h"
#include "platform/linux/LinuxPlatform.h"
#include "tests/hangul/SorelFakes.h"
#include "tests/support/FakePlatform.h"

#include <QDir>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {

struct Coverage {
    QStringList missing;          // "U+XXXX (set)"
    QMap<QString, int> familyUse; // family → characters it drew
    QStringList hangulElsewhere;  // jamo drawn by a font outside the Hangul font's mapping
};

// Lays the character out in the font; false when any glyph is the missing glyph or nothing is drawn.
bool hasGlyph(QChar ch, const QFont &font, QString *family) {
    QTextLayout layout(QString(ch), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.isEmpty())
        return false;
    for (const QGlyphRun &run : runs) {
        if (run.glyphIndexes().isEmpty())
            return false;
        for (const quint32 index : run.glyphIndexes())
            if (index == 0)
                return false;
    }
    *family = runs.first().rawFont().familyName();
    return true;
}

// hangulFamilies: when not empty, the families that must draw the characters (the Hangul font's mapping).
// Paints the character as a cell does; false when nothing of it lands inside the cell's frame.
bool leavesInk(QChar ch, const QFont &font, int cellSize) {
    QImage image(cellSize, cellSize, QImage::Format_RGB32);
    QPainter painter(&image);
    const LibraryCellLook look{QString(ch), Qt::white, Qt::black, Qt::white, font, QString()};
    PaintLibraryCell(painter, image.rect(), look);
    painter.end();
    for (int y = 2; y < cellSize - 2; ++y)
        for (int x = 2; x < cellSize - 2; ++x)
            if (qGray(image.pixel(x, y)) < 0x80) // the text's black, not the grey circle under a mark
                return true;
    return false;
}

void check(Coverage &coverage, const QString &setName, const QString &characters, const QFont &font,
           const QStringList &hangulFamilies = {}) {
    constexpr int cellSize = 39;
    for (const QChar ch : characters) {
        QString family;
        if (hasGlyph(ch, font, &family) && leavesInk(ch, font, cellSize)) {
            ++coverage.familyUse[family];
            if (!hangulFamilies.isEmpty() && !hangulFamilies.contains(family, Qt::CaseInsensitive))
                coverage.hangulElsewhere.append(u"U+%1 %2"_s.arg(int(ch.unicode()), 4, 16, QChar(u'0')).arg(family));
        } else
            coverage.missing.append(u"U+%1 (%2)"_s.arg(int(ch.unicode()), 4, 16, QChar(u'0')).toUpper().arg(setName));
    }
}

QString characters(const LibraryCells &cells) {
    QString text;
    for (const LibraryCell &cell : cells)
        text += cell.character;
    return text;
}

} // namespace

class TestLibraryGlyphs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { LinuxPlatform::installFontSubstitutions(); }
    void everyCharacterHasAGlyph();
};

void TestLibraryGlyphs::everyCharacterHasAGlyph() {
    // The page as the program builds it, with the settings' default Hangul font.
    FakePlatform platform;
    Settings settings;
    DataFolders folders;
    folders.ActiveTableFolder = QStringLiteral(VARNIX_DIST_DIR "/Tbl");
    SorelEngine engine(platform);
    FakeField area;
    TSymbolLibrary page(settings, folders, platform, engine, area);
    // At the size the real fonts fit into a 39-pixel cell.
    QFont font = page.cellFont();
    font.setPointSize(FitLibraryFontSize(39, [&](int points) {
        QFont sized(font);
        sized.setPointSize(points);
        const QFontMetrics metrics(sized);
        return QSize(metrics.horizontalAdvance(u"M"_s), metrics.height());
    }));

    // Modern, old and conjoining jamo come from the Korean fonts the Hangul font is mapped to, so that they match
    // the syllables beside them; the other symbols may come from any installed font.
    const QStringList hangulFamilies = QStringList{font.family()} + QFont::substitutes(font.family());
    QVERIFY(hangulFamilies.size() > 1);
    Coverage coverage;
    for (int group : {0, 1, 2, 3, 5, 6}) {
        const bool jamo = group == CompatibilityJamoGroup || group == JamoNameGroup;
        check(coverage, SymbolGroupInfo(group).hint, characters(SymbolGroupSet(group)), font,
              jamo ? hangulFamilies : QStringList());
    }
    const QStringList blocks = SymbolBlockNames();
    for (int entry = 1; entry < LibraryBlockCount; ++entry)
        check(coverage, blocks[entry], characters(SymbolBlockSet(entry)), font,
              entry <= 3 ? hangulFamilies : QStringList());
    // 全 can show any of the 11,172 syllables.
    QString syllables;
    for (char32_t code = FirstSyllable; code <= LastSyllable; ++code)
        syllables += QChar(char16_t(code));
    check(coverage, u"全"_s, syllables, font, hangulFamilies);
    // The Hanja pages show the shipped Hanja lists.
    const QDir tables(folders.ActiveTableFolder);
    int listFiles = 0;
    for (const QString &file : tables.entryList({u"Hkan*.txt"_s}, QDir::Files)) {
        check(coverage, file, ReadHanjaListSequence(tables.path(), file), font);
        ++listFiles;
    }
    QVERIFY(listFiles > 100);

    QStringList families;
    for (auto it = coverage.familyUse.cbegin(); it != coverage.familyUse.cend(); ++it)
        families.append(u"%1: %2"_s.arg(it.key()).arg(it.value()));
    qInfo().noquote() << "cell font" << font.family() << font.pointSize() << "pt; drawn by" << families.join(u", "_s);
    QVERIFY2(coverage.missing.isEmpty(), qPrintable(u"no glyph for "_s + coverage.missing.join(u", "_s)));
    QVERIFY2(coverage.hangulElsewhere.isEmpty(),
             qPrintable(u"jamo outside the Hangul fonts: "_s + coverage.hangulElsewhere.join(u", "_s)));
}

QTEST_MAIN(TestLibraryGlyphs)
#include "tst_libraryglyphs.moc"
