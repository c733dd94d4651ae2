#pragma once
// The logic of the two word entry dialogs: "単語登録" adds a new word at the end of the open book or above a chosen
// number, "単語編集" changes the selected word. Both have the same six fields. The dialog widget implements
// WordEntryView and hands its events to the controller; the book changes through WordBookEditor and the main
// window's input areas through MainInputAreas.

#include "wordbook/WordEditing.h"

#include <QRect>
#include <QString>

namespace varnix {

class Platform;
struct DataFolders;
struct Settings;

// A word entry dialog as its logic sees it.
class WordEntryView {
public:
    virtual ~WordEntryView() = default;
    // A field's text; the note with its line breaks as typed.
    virtual QString fieldText(WordField field) const = 0;
    // Sets a field's text; line breaks in the note come as CR LF.
    virtual void setFieldText(WordField field, const QString &text) = 0;
    virtual void setFieldStyle(WordField field, const FieldStyle &style) = 0;
    // Gives the field the focus; with caretAtEnd the caret goes to the end of its text.
    virtual void focusField(WordField field, bool caretAtEnd) = 0;
    // Registration only: the insert-position list holds InsertPositionText(1) … InsertPositionText(count). With
    // count 0 the list and "挿入" are disabled; otherwise both are enabled and the first entry is selected.
    virtual void setInsertPositions(int count) = 0;
    // The index of the selected entry (0 for " 1"), -1 when none.
    virtual int selectedInsertPosition() const = 0;
    virtual void closeDialog() = 0;
};

// The messages of the "発音" button.
QString PronounceNoHangulMessage();
QString PronounceReplaceQuestion();

// The entries of the insert-position list: a blank before each number.
QString InsertPositionText(int number);

class WordEntryController {
public:
    enum class Mode { Register, Edit };
    static constexpr int DialogHeight = 420;
    static constexpr int MinDialogWidth = 640;

    WordEntryController(Mode mode, Settings &settings, Platform &platform, const DataFolders &folders,
                        DialogBounds &bounds, WordBookEditor &editor, MainInputAreas &areas, WordEntryView &view);

    Mode mode() const { return mode_; }
    // The fixed texts of the dialog.
    QString caption() const; // "単語登録" or "単語編集"
    static QString fieldLabel(WordField field, const Settings &settings);
    // The palette host (2 or 3) and the trigger-key target (2 or 3) of this dialog.
    int paletteHost() const;
    int phoneticTarget() const;

    // Where the dialog opens: 420 high; centred on the main window and 640 wide the first time in the run, then
    // where and as wide as it was last closed.
    QRect initialGeometry(const QRect &mainFrame) const;

    // Showing: fonts and input methods of the fields, their first texts, the insert positions and the focus.
    void Show();
    // The user moved into a field: the palette's text goes to the note after the note was entered and to the
    // foreign-word field after that one was; in the two-set keyboard mode the Korean layout follows the
    // foreign-word field.
    void FieldEntered(WordField field);
    bool paletteToMemo() const { return paletteToMemo_; }
    // The field the palette window's picks go into.
    WordField paletteField() const { return paletteToMemo_ ? WordField::Note : WordField::Foreign; }
    // Keys in the foreign-word field: whether a key-down goes to the palette's key procedure (the ソレル method,
    // palette window open, 英数 off) and whether a typed character does (registration: whenever the palette window
    // is open; edit: only in the ソレル method); whether Shift and Caps Lock drive the on-screen keyboard's labels.
    bool keyDownGoesToPalette(bool paletteWindowOpen, bool alnumChecked) const;
    bool characterGoesToPalette(bool paletteWindowOpen) const;
    bool shiftDrivesKeyboardLabels() const;

    // The word the fields describe: each text trimmed of code units up to U+0020 at both ends, the note's line
    // breaks as "#$0D". A new word has no colour; an edited word keeps its own.
    WordEntry BuildWord() const;

    // "追加 (F4)": the new word at the end, selected with the list's click command. False when nothing changed
    // (no book open); the dialog then stays open with what was typed.
    bool AddBtnClick();
    // "挿入": the new word before the word of the selected number; selected without the click command.
    bool InsertBtnClick();
    // "反映 (F4)": the selected word takes the fields, keeping its colour. Closes in every case.
    bool ReflectBtnClick();
    // F4 anywhere in the dialog.
    bool F4Pressed();
    void CancelBtnClick();
    // "参照": the bare name of a chosen sound file goes into the sound field.
    void BrowseBtnClick();
    // "再生": plays the sound field's file; with no file named, the foreign word is read aloud. False when nothing
    // was played.
    bool PlayBtnClick();
    // "発音": the foreign word's pronunciation goes into "発音記号" (IPA) and "発音カナ", after asking when either
    // field holds other text. False when nothing was filled.
    bool PronounceBtnClick();
    // The dialog closes in any way: its bounds are kept for the run, the Korean layout comes back in the two-set
    // keyboard mode and the main window's Hangul area gets the focus.
    void Closing(const QRect &frame);

private:
    bool insertAt(int row, bool runClick);

    Mode mode_;
    Settings &settings_;
    Platform &platform_;
    const DataFolders &folders_;
    DialogBounds &bounds_;
    WordBookEditor &editor_;
    MainInputAreas &areas_;
    WordEntryView &view_;
    bool paletteToMemo_ = false;
};

} // namespace varnix
