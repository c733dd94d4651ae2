#pragma once
// What the word entry dialogs and the search window need from the rest of the program, each as a narrow interface:
// the main window's two input areas, the open word book with its list, and the places of the windows for the run.

#include "platform/Platform.h"
#include "wordbook/WordBookFile.h"

#include <QRect>
#include <QString>

#include <optional>

namespace varnix {

struct Settings;

// The six fields of a word that the dialogs edit and the search looks in, in the order of the word line; the
// values are the search's field indexes.
enum class WordField : int { Foreign = 0, Phonetic = 1, Kana = 2, Japanese = 3, Note = 4, Sound = 5 };
inline constexpr int WordFieldEditCount = 6;

// A word field's text by field.
QString WordFieldText(const WordEntry &word, WordField field);

// How a word field looks and types, in the entry dialogs and in the search box.
struct FieldStyle {
    QString fontFamily;
    int charset = 0;
    int pointDelta = 0;          // points more than the window's own font
    bool candBackground = false; // the phonetic colour CandBg instead of the window colour
    // What the field asks of the input method: the program's Hangul composer (half- or full-width) or closed; nullopt
    // leaves the field to the desktop's own input method, which is how Japanese (kana, kanji) is typed.
    std::optional<ImeMode> ime;
    bool operator==(const FieldStyle &) const = default;
};
enum class FieldStyleUse { EntryDialog, SearchBox };
inline const QString JapaneseFieldFont = QStringLiteral("ＭＳ Ｐゴシック");
inline constexpr int JapaneseFieldCharset = 128;
FieldStyle WordFieldStyle(WordField field, FieldStyleUse use, const Settings &settings);

// The main window's input areas: the Hangul area Memo1 and the phonetic area Edit1.
class MainInputAreas {
public:
    virtual ~MainInputAreas() = default;
    // The texts as they stand (a syllable still being composed is finished first); line breaks as CR LF.
    virtual QString hangulText() const = 0;
    virtual QString phoneticText() const = 0;
    // Empties both areas.
    virtual void clearInputAreas() = 0;
    // The text replaces the area's selection, or goes in at its caret; the keyboard focus stays where it is.
    virtual void insertHangulText(const QString &text) = 0;
    virtual void insertPhoneticText(const QString &text) = 0;
    virtual void focusHangulArea() = 0;
};

// The open word book and its word list, as the dialogs change them. Every change rewrites the book's file; a write
// that fails is reported by the implementation and the change stays in memory.
class WordBookEditor {
public:
    virtual ~WordBookEditor() = default;
    // The open book; its fileName is empty while none is open.
    virtual const WordBook &openBook() const = 0;
    // The word list's selected row, -1 when none.
    virtual int selectedWordRow() const = 0;
    // Puts the word before `row` (the number of words appends it), numbers the list again, rewrites the file and
    // updates the menu's count. False when nothing changed (no book open, row out of range).
    virtual bool insertWord(int row, const WordEntry &word) = 0;
    // Replaces the word at `row` and rewrites the file. False when nothing changed.
    virtual bool replaceWord(int row, const WordEntry &word) = 0;
    // Selects the row and scrolls it into view; with runClick also runs the list's click command, which enables
    // every word action.
    virtual void selectWord(int row, bool runClick) = 0;
    // Opens a word's sound file with the desktop's default application, by the word list's rule (a bare name in
    // the book's sound folder, audio files only); true when it was handed over.
    virtual bool playWordSound(const QString &soundFile) = 0;
};

// Left, top, right and bottom of a dialog when it was last closed; all -100 until then.
struct DialogBounds {
    int left = -100;
    int top = -100;
    int right = -100;
    int bottom = -100;
    bool operator==(const DialogBounds &) const = default;
};

// Left and top of a window when it was last closed; both -100 until then.
struct WindowPosition {
    int left = -100;
    int top = -100;
    bool operator==(const WindowPosition &) const = default;
};

// Where the word windows were last closed: kept for the run, never saved.
struct WordWindowPlaces {
    DialogBounds RegDialogBounds;
    DialogBounds ModDialogBounds;
    WindowPosition SearchBounds;
};

// A window of that size centred on the main window's frame.
QRect CentredOn(const QRect &mainFrame, int width, int height);

} // namespace varnix
