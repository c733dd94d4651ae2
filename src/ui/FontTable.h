#pragma once
// The program's fonts, resolved once. The desktop font names the windows and the settings use ("ＭＳ Ｐゴシック",
// "メイリオ", "GulimChe", "Segoe UI", …) are mostly not installed; the font substitutions name installed families
// for them. Asking Qt for such a name costs a failed match over every installed family and a fallback query to
// fontconfig for every script of the text, again for each new size; asking for the installed family goes straight
// to it, and names that stand for the same family share its fonts. The windows built at start-up take their fonts
// from here.

#include "platform/Platform.h"

#include <QFont>
#include <QString>

namespace varnix {

// The installed family a font name stands for: the name itself when it is installed, else the first installed
// family among its substitutions, else the name unchanged (Qt then finds what it can). Each name is looked up once
// (again only when its substitutions change). The program's fonts ask for that family alone; a character it lacks
// is drawn by the font fontconfig offers for it.
QString InstalledFamily(const QString &name);

// The program's font of a family name at a pixel or point size, its name resolved: one QFont for each, shared.
QFont PixelFont(const QString &name, int pixelSize, bool bold = false);
QFont PointFont(const QString &name, int pointSize, bool bold = false);
// A settings font (family, point size, bold, italic) with its name resolved.
QFont ResolvedFont(const FontSpec &spec);

// The application's user interface font: the window font's family at the size the desktop gives, so that menus,
// hints and message boxes use the family the windows use. Set once, before the first window.
void InstallApplicationFont(const QFont &windowFont);

} // namespace varnix
