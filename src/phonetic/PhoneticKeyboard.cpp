/*
 * Turns the phonetic keyboard's key order into button captions and lays those buttons out for a
 * page size. It also finds a candidate file's HTML list and reads or changes the phonetic font
 * held in Settings. The labels feed the layout: a key whose lower caption is a letter A–Z gets a
 * taller lower button and a shorter upper one. The font functions only read or write the two
 * Settings fields, and applying the font is left to the caller.
 */
#include "phonetic/PhoneticKeyboard.h"

#include "core/Settings.h"

#include <QDir>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace varnix {

namespace {
bool isAsciiLetter(QChar c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}
} // namespace

// Reads the shifted part at the start of KeyboardKeyOrder; an out-of-range key, a zero entry or an
// ASCII letter gives an empty caption.
QString PhoneticUpperLabel(int key) {
    if (key < 0 || key >= ShiftedKeyCount)
        return QString();
    // Shifted letters carry no label of their own: the lower button shows the letter.
    const char16_t c = KeyboardKeyOrder()[size_t(key)];
    if (c == 0 || isAsciiLetter(QChar(c)))
        return QString();
    return QString(QChar(c));
}

QString PhoneticLowerLabel(int key) {
    if (key < 0 || key >= UnshiftedKeyCount)
        return QString();
    // The unshifted part follows the shifted one, so the key is offset by ShiftedKeyCount;
    // upper-casing makes a stored 'q' show as 'Q'.
    return QString(QChar(KeyboardKeyOrder()[size_t(ShiftedKeyCount + key)])).toUpper();
}

bool IsLetterKeyLabel(const QString &label) {
    return label.size() == 1 && label[0] >= u'A' && label[0] <= u'Z';
}

PhoneticKeyboardGeometry LayOutPhoneticKeyboard(int w, int h) {
    PhoneticKeyboardGeometry g;
    // Thirteen key widths and four row pitches fit inside an 8-pixel margin on each side; for
    // example 800 × 300 gives a = 60, b = 71, u = 28 and l = 42.
    const int a = (w - 16) / 13;
    const int b = (h - 16) / 4;
    const int u = b * 4 / 10;
    const int l = b * 6 / 10;
    g.keyWidth = a;
    g.rowPitch = b;
    g.upperHeight = u;
    g.lowerHeight = l;
    // Each row starts further right; with a = 60 the rows begin 0, 30, 42 and 72 pixels in, before
    // the fixed 12.
    const int indent[4] = {0, int(0.5 * a), int(0.7 * a), int(1.2 * a)};
    for (int key = 0; key < PhoneticKeyColumns; ++key) {
        const KeyPosition p = KeyPositionOf(key); // the same rows in both halves
        const int left = 12 + indent[p.row] + p.column * a;
        g.upper[size_t(key)] = QRect(left, 8 + p.row * b, a, u);
        if (key >= UnshiftedKeyCount)
            continue;
        g.lower[size_t(key)] = QRect(left, 8 + u + p.row * b, a, l);
        // With b = 71 and l = 42, tall is 49 and up is 6, so the lower button starts 6 pixels
        // higher and the upper one shrinks to 21, leaving a 1-pixel gap between them.
        if (IsLetterKeyLabel(PhoneticLowerLabel(key))) {
            // Letter keys: a taller lower button, its upper partner shorter.
            const int tall = b * 7 / 10;
            const int up = tall - l - 1;
            g.lower[size_t(key)] = QRect(left, 8 + u + p.row * b - up, a, tall);
            g.upper[size_t(key)].setHeight(b * 3 / 10);
        }
    }
    g.directCheck = QRect(3, 3 * b + 10, 33, 17);
    g.reverseCheck = QRect(int(3 * 1.5), 3 * b + 10 + 28, 33, 17);
    // Placed like a key in column 10 of the bottom row's indent, on its lower line; with a = 60 it
    // starts at x = 688 and is 90 wide.
    g.listButton = QRect(int(1.2 * a) + 12 + 10 * a + 4, 8 + u + 3 * b + 3, int(1.5 * a), l - 2);
    return g;
}

std::optional<QString> CandidateListHtmlPath(const QString &tableFolder, const QString &candidateFile) {
    const QString bare = QFileInfo(candidateFile).fileName();
    // A name with any directory part differs from its bare file name and is refused, so only files
    // directly in the table folder are found.
    if (bare.isEmpty() || bare != candidateFile)
        return std::nullopt;
    const qsizetype dot = bare.lastIndexOf(u'.');
    // Only the last extension is replaced: 'CandX.csv' gives 'CandX.html', and a name without a
    // dot just gets '.html' appended.
    const QString html = (dot < 0 ? bare : bare.left(dot)) + u".html"_s;
    const QString path = QDir(tableFolder).filePath(html);
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    return path;
}

FontSpec PhoneticFont(const Settings &settings) {
    return FontSpec{settings.UsrSubFont, settings.UsrSubFontSize, 0};
}

bool ChangePhoneticFont(Platform &platform, Settings &settings) {
    const std::optional<FontSpec> chosen = platform.chooseFont(PhoneticFont(settings));
    // A cancelled dialog or an empty family leaves the settings untouched.
    if (!chosen || chosen->family.isEmpty())
        return false;
    settings.UsrSubFont = chosen->family;
    // A size of 0 or less from the dialog keeps the old size; the result is held to 8–50, so 72
    // becomes 50.
    settings.UsrSubFontSize = std::clamp(chosen->pointSize > 0 ? chosen->pointSize : settings.UsrSubFontSize, 8, 50);
    return true;
}

void ResetPhoneticFont(Settings &settings) {
    settings.UsrSubFont = u"Segoe UI"_s;
    settings.UsrSubFontSize = 16;
}

} // namespace varnix
