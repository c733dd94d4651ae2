#pragma once
// The helpers of ULib that need the window system: font lists, combo box selection and the folder picker.

#include <QString>

class QComboBox;

namespace varnix {

class Platform;

// Empties the box and lists fonts: mode 1 the scalable families of the charset's script, any other mode every
// installed family. Names starting with '@' (vertical fonts) or '$' are left out.
void FillFontList(QComboBox *box, int mode, int charset, const Platform &platform);
// Appends one enumerated family when it may be listed (mode 1 of FillFontList).
void AddTrueTypeFontName(QComboBox *box, const QString &family);
// Selects the first entry equal to the text; false (selection unchanged) when there is none.
bool SelectComboItem(QComboBox *box, const QString &text);
// The folder picker: the chosen folder, or an empty text when the user cancels.
QString PickFolder(Platform &platform, const QString &caption, const QString &startFolder);

} // namespace varnix

namespace varnix {
// Appends the decimal texts from `from` to `to`, both included; nothing when `to` is smaller.
void FillSizeList(QComboBox *box, int from, int to);
// Whether a top-level window with the given object name ("PadFrm", "HanFrm", …) is open.
bool IsFormOpen(const QString &name);
} // namespace varnix
