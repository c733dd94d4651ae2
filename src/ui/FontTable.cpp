#include "ui/FontTable.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>

namespace varnix {

namespace {

struct ResolvedName {
    QStringList substitutes; // the substitutions the name had when it was resolved
    QStringList families;    // the installed family it stands for, then the installed substitutions after it
};

// The installed families by their names in lower case (Qt matches family names without regard to case, and keeps
// the substitutions in lower case). Read once: the installed fonts do not change while the program runs.
const QHash<QString, QString> &installedFamilies() {
    static const QHash<QString, QString> families = [] {
        QHash<QString, QString> names;
        for (const QString &family : QFontDatabase::families())
            names.insert(family.toLower(), family);
        return names;
    }();
    return families;
}

// The installed family's own spelling of a name, or nothing when no family has that name.
QString installedName(const QString &family) {
    return installedFamilies().value(family.toLower());
}

QHash<QString, ResolvedName> &resolvedNames() {
    static QHash<QString, ResolvedName> names;
    return names;
}

// The families a font of that name asks for: the installed family first, so that Qt finds it at once, then the
// installed substitutions that followed it, which keep drawing the characters the first one lacks, as before.
QStringList resolvedFamilies(const QString &name) {
    const QStringList substitutes = QFont::substitutes(name);
    QHash<QString, ResolvedName> &names = resolvedNames();
    const auto found = names.constFind(name);
    if (found != names.constEnd() && found->substitutes == substitutes)
        return found->families;
    QStringList families;
    if (const QString own = installedName(name); !own.isEmpty())
        families.append(own);
    for (const QString &substitute : substitutes) {
        if (const QString family = installedName(substitute); !family.isEmpty() && !families.contains(family))
            families.append(family);
    }
    if (families.isEmpty())
        families.append(name); // nothing installed behind it: Qt finds what it can
    return names.insert(name, ResolvedName{substitutes, families}).value().families;
}

QHash<QString, QFont> &sharedFonts() {
    static QHash<QString, QFont> fonts;
    return fonts;
}

QFont sharedFont(const QString &name, int size, bool pixels, bool bold) {
    const QStringList families = resolvedFamilies(name);
    const QString key =
        families.join(u'\n') + u'\n' + QString::number(size) + (pixels ? u'p' : u't') + (bold ? u'b' : u'r');
    QHash<QString, QFont> &fonts = sharedFonts();
    const auto found = fonts.constFind(key);
    if (found != fonts.constEnd())
        return *found;
    QFont font;
    font.setFamilies(families);
    if (pixels)
        font.setPixelSize(size);
    else if (size > 0)
        font.setPointSize(size);
    font.setBold(bold);
    fonts.insert(key, font);
    return font;
}

} // namespace

QString InstalledFamily(const QString &name) {
    if (name.isEmpty())
        return name;
    return resolvedFamilies(name).constFirst();
}

QFont PixelFont(const QString &name, int pixelSize, bool bold) {
    return sharedFont(name, pixelSize, true, bold);
}

QFont PointFont(const QString &name, int pointSize, bool bold) {
    return sharedFont(name, pointSize, false, bold);
}

QFont ResolvedFont(const FontSpec &spec) {
    QFont font = PointFont(spec.family, spec.pointSize, spec.bold);
    if (spec.italic)
        font.setItalic(true);
    return font;
}

void InstallApplicationFont(const QFont &windowFont) {
    QFont font = QGuiApplication::font();
    font.setFamilies(windowFont.families());
    QGuiApplication::setFont(font);
}

} // namespace varnix
