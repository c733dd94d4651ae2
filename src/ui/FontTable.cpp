#include "ui/FontTable.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>

namespace varnix {

namespace {

struct ResolvedName {
    QStringList substitutes; // the substitutions the name had when it was resolved
    QString family;          // the installed family it stands for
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

// The installed family a font of that name asks for: the name itself when it is installed, else the first
// installed substitution. Only that one family goes into the font. A font with more families (or with
// substitutions of its own) makes Qt ask fontconfig for the fallback fonts of every script and size it meets, which
// costs more than all the rest of the font set-up; with one family the fallbacks are looked up only for a character
// the family lacks, and then in fontconfig's order for its script.
QString resolvedFamily(const QString &name) {
    const QStringList substitutes = QFont::substitutes(name);
    QHash<QString, ResolvedName> &names = resolvedNames();
    const auto found = names.constFind(name);
    if (found != names.constEnd() && found->substitutes == substitutes)
        return found->family;
    QString family = installedName(name);
    for (auto it = substitutes.cbegin(); family.isEmpty() && it != substitutes.cend(); ++it)
        family = installedName(*it);
    if (family.isEmpty())
        family = name; // nothing installed behind it: Qt finds what it can
    return names.insert(name, ResolvedName{substitutes, family}).value().family;
}

QHash<QString, QFont> &sharedFonts() {
    static QHash<QString, QFont> fonts;
    return fonts;
}

QFont sharedFont(const QString &name, int size, bool pixels, bool bold) {
    const QString family = resolvedFamily(name);
    const QString key = family + u'\n' + QString::number(size) + (pixels ? u'p' : u't') + (bold ? u'b' : u'r');
    QHash<QString, QFont> &fonts = sharedFonts();
    const auto found = fonts.constFind(key);
    if (found != fonts.constEnd())
        return *found;
    QFont font(family);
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
    return resolvedFamily(name);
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
