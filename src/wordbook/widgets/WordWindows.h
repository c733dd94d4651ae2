#pragma once
// What the word entry dialogs and the search window are given by the main window, and the look of their fields.

#include "wordbook/WordEditing.h"

class QFont;
class QWidget;

namespace varnix {

class PhoneticEngine;
class Platform;
class SorelEngine;
class TwoSetKeyboard;
class WordSearchHost;
struct DataFolders;
struct Settings;

struct WordWindowServices {
    Settings &settings;
    Platform &platform;
    const DataFolders &folders;
    SorelEngine &sorel;
    PhoneticEngine &phonetic;
    WordWindowPlaces &places;
    WordBookEditor &editor;
    MainInputAreas &areas;
    WordSearchHost &searchHost;
    // The main window's on-screen two-set keyboard, whose labels follow Shift and Caps Lock in the Hangul fields.
    TwoSetKeyboard *keyboard = nullptr;
};

// Gives a field the font, background and input method of a style. The style's size is counted from the window's
// own font; a field without a family of its own keeps the window's font.
void ApplyFieldStyle(QWidget *field, const FieldStyle &style, const QFont &windowFont, const Settings &settings,
                     Platform &platform);

// A label of the field captions: bold.
QFont BoldFont(const QFont &font);

} // namespace varnix
