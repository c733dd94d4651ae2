// The font table: desktop font names resolved to installed families once, the program's fonts shared, the
// built-in pictures that replaced the ones painted at start-up, and the field hint drawn in the window's family.

#include "ui/FontTable.h"
#include "ui/HintLineEdit.h"
#include "ui/Pictures.h"

#include <QFontDatabase>
#include <QtTest>

using namespace varnix;
using namespace Qt::StringLiterals;

class TestFontTable : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void namesResolveToInstalledFamilies();
    void newSubstitutionsAreSeen();
    void fontsKeepSizeAndWeight();
    void builtInPictures();
    void hintWhileEmpty();

private:
    QString installed_; // an installed family, as the font database spells it
    QString second_;    // another one
};

void TestFontTable::initTestCase() {
    const QStringList families = QFontDatabase::families();
    if (families.isEmpty())
        QSKIP("no fonts installed");
    if (families.size() < 2)
        QSKIP("fewer than two font families installed");
    installed_ = families.at(0);
    second_ = families.at(1);
}

void TestFontTable::namesResolveToInstalledFamilies() {
    // An installed family stands for itself, in the database's spelling whatever the case asked for.
    QCOMPARE(InstalledFamily(installed_), installed_);
    QCOMPARE(InstalledFamily(installed_.toUpper()), installed_);
    // A desktop name stands for its first installed substitution, skipping substitutions that are not installed.
    QFont::insertSubstitutions(u"Varnix Test Desktop Font"_s, {u"No Such Family 1"_s, installed_, second_});
    QCOMPARE(InstalledFamily(u"Varnix Test Desktop Font"_s), installed_);
    // Its fonts ask for that family alone: a second family would make Qt look up the fallback fonts of every
    // script and size at once.
    QCOMPARE(PixelFont(u"Varnix Test Desktop Font"_s, 16).families(), QStringList{installed_});
    // A name with nothing installed behind it is left to Qt unchanged.
    QCOMPARE(InstalledFamily(u"No Such Family 2"_s), u"No Such Family 2"_s);
    QCOMPARE(InstalledFamily(QString()), QString());
}

void TestFontTable::newSubstitutionsAreSeen() {
    // A name looked up before its substitutions were installed is not stuck with the first answer.
    const QString name = u"Varnix Test Late Font"_s;
    QCOMPARE(InstalledFamily(name), name);
    QCOMPARE(PixelFont(name, 16).family(), name);
    QFont::insertSubstitution(name, installed_);
    QCOMPARE(InstalledFamily(name), installed_);
    QCOMPARE(PixelFont(name, 16).family(), installed_);
}

void TestFontTable::fontsKeepSizeAndWeight() {
    QFont::insertSubstitution(u"Varnix Test Window Font"_s, installed_);
    const QFont pixels = PixelFont(u"Varnix Test Window Font"_s, 13);
    QCOMPARE(pixels.family(), installed_);
    QCOMPARE(pixels.pixelSize(), 13);
    QVERIFY(!pixels.bold());
    const QFont bold = PointFont(u"Varnix Test Window Font"_s, 15, true);
    QCOMPARE(bold.pointSize(), 15);
    QVERIFY(bold.bold());
    // The same request gives the same font again; another size or weight does not.
    QCOMPARE(PixelFont(u"Varnix Test Window Font"_s, 13), pixels);
    QVERIFY(PointFont(u"Varnix Test Window Font"_s, 15) != bold);
    QVERIFY(PixelFont(u"Varnix Test Window Font"_s, 14) != pixels);
    // A settings font keeps its size, weight and slant.
    const QFont spec = ResolvedFont(FontSpec{u"Varnix Test Window Font"_s, 18, 129, false, true});
    QCOMPARE(spec.family(), installed_);
    QCOMPARE(spec.pointSize(), 18);
    QVERIFY(spec.italic());
    QVERIFY(!spec.bold());
}

void TestFontTable::builtInPictures() {
    for (int i = 0; i < ToolbarImageCount; ++i) {
        const QPixmap picture = ToolbarImage(i);
        QCOMPARE(picture.size(), QSize(26, 26));
        // Painted, not blank: some pixel is opaque.
        const QImage image = picture.toImage();
        bool painted = false;
        for (int y = 0; y < image.height() && !painted; ++y)
            for (int x = 0; x < image.width() && !painted; ++x)
                painted = qAlpha(image.pixel(x, y)) == 255;
        QVERIFY2(painted, qPrintable(u"tool bar image %1"_s.arg(i)));
    }
    QVERIFY(ToolbarImage(-1).isNull());
    QVERIFY(ToolbarImage(ToolbarImageCount).isNull());
    QCOMPARE(PanelPicture().size(), QSize(88, 61));
    QCOMPARE(ProgramIcon(64).size(), QSize(64, 64));
    QCOMPARE(ProgramIcon(40).size(), QSize(40, 40));
}

// The pixels of the field's text area that are not its background.
static int inkedPixels(QLineEdit &field) {
    const QImage image = field.grab().toImage();
    const QRgb background = field.palette().color(QPalette::Base).rgb();
    int inked = 0;
    for (int y = 4; y < image.height() - 4; ++y)
        for (int x = 4; x < image.width() - 4; ++x)
            inked += image.pixel(x, y) != background ? 1 : 0;
    return inked;
}

void TestFontTable::hintWhileEmpty() {
    HintLineEdit field;
    field.setFont(PointFont(u"DejaVu Sans"_s, 16));
    field.resize(240, 40);
    const int blank = inkedPixels(field);
    field.setHint(u"< 発音記号 >"_s);
    QCOMPARE(field.hint(), u"< 発音記号 >"_s);
    QCOMPARE(field.accessibleName(), u"< 発音記号 >"_s);
    QVERIFY(field.placeholderText().isEmpty()); // Qt's own placeholder would draw it in the field's font
    // Drawn while the field is empty, in the window's family at the field's size.
    QVERIFY(inkedPixels(field) > blank + 50);
    QCOMPARE(field.hintFont().family(), InstalledFamily(u"ＭＳ Ｐゴシック"_s));
    QCOMPARE(field.hintFont().pixelSize(), QFontInfo(field.font()).pixelSize());
    // Gone as soon as there is text: the field looks as it would without a hint.
    field.setText(u"a"_s);
    const QImage withHint = field.grab().toImage();
    HintLineEdit plain;
    plain.setFont(field.font());
    plain.resize(field.size());
    plain.setText(u"a"_s);
    QCOMPARE(withHint, plain.grab().toImage());
}

QTEST_MAIN(TestFontTable)
#include "tst_fonttable.moc"
