#include "ui/FontTable.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>

namespace varnix {

namespace {

struct ResolvedName {
    QStringList substitutes; // the substitutions the name had when it was resolved
    QString family;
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

QHash<QString, QFont> &sharedFonts() {
    static QHash<QString, QFont> fonts;
    return fonts;
}

QFont sharedFont(const QString &name, int size, bool pixels, bool bold) {
    const QString family = InstalledFamily(name);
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
    const QStringList substitutes = QFont::substitutes(name);
    QHash<QString, ResolvedName> &names = resolvedNames();
    const auto found = names.constFind(name);
    if (found != names.constEnd() && found->substitutes == substitutes)
        return found->family;
    QString family = installedName(name);
    for (qsizetype i = 0; family.isEmpty() && i < substitutes.size(); ++i)
        family = installedName(substitutes.at(i));
    if (family.isEmpty())
        family = name;
    names.insert(name, ResolvedName{substitutes, family});
    return family;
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
    font.setFamilies({windowFont.family()});
    QGuiApplication::setFont(font);
}

} // namespace varnix
