#pragma once
// The phonetic keyboard tab apart from its widgets: the labels of its 95 buttons, where each goes on a page of a
// given size, the file its "一覧" button opens, and the two commands of the phonetic area's context menu that
// change the phonetic font.

#include "phonetic/CandidateFile.h"
#include "platform/Platform.h"

#include <QRect>
#include <QString>

#include <array>
#include <optional>

namespace varnix {

struct Settings;

// One key of the tab: its upper (shifted) and lower (unshifted) button. Index i of the arrays below is position
// i of the unshifted half of KeyboardKeyOrder; index 47 is the last shifted key, which has no lower partner.
inline constexpr int PhoneticKeyColumns = 48;

// The caption of a button; an empty caption is a button without label. Lower buttons show letters in upper case.
QString PhoneticUpperLabel(int key);
QString PhoneticLowerLabel(int key); // empty for key 47
// Whether a lower label is a letter A–Z (those keys are drawn taller).
bool IsLetterKeyLabel(const QString &label);

struct PhoneticKeyboardGeometry {
    int keyWidth = 0;    // a
    int rowPitch = 0;    // b
    int upperHeight = 0; // u
    int lowerHeight = 0; // l
    std::array<QRect, PhoneticKeyColumns> upper;
    std::array<QRect, PhoneticKeyColumns> lower; // lower[47] is unused
    QRect directCheck;                           // "直"
    QRect reverseCheck;                          // "復"
    QRect listButton;                            // "一覧"
    int backgroundHeight = 230;                  // the IpaBg strip along the top; the rest of the page is #404040
};

// The geometry on a page of width w and height h.
PhoneticKeyboardGeometry LayOutPhoneticKeyboard(int w, int h);

// The HTML table of the candidate file ("CandX.csv" -> "CandX.html") in the table folder, when it exists.
std::optional<QString> CandidateListHtmlPath(const QString &tableFolder, const QString &candidateFile);

// The phonetic font as the settings hold it (Western charset).
FontSpec PhoneticFont(const Settings &settings);
// "発音記号フォントを変更する": the font dialog preset to the phonetic font; on OK the settings take the chosen
// name and size (held to 8–50 points). True when the font changed, so the caller applies it to the phonetic area
// and its transfer buffer.
bool ChangePhoneticFont(Platform &platform, Settings &settings);
// "発音記号フォントを初期値に戻す": "Segoe UI" at 16 points.
void ResetPhoneticFont(Settings &settings);

} // namespace varnix
