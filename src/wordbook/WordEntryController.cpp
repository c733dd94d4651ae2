/*
 * Turns the events of a word entry dialog into changes of the open word book and the main window's
 * input areas. Show fills the fields: from the Hangul and phonetic areas when registering with
 * RegCopyFlg set, or from the selected word when editing. FieldEntered records where palette picks
 * go and switches the keyboard layout. The buttons build a WordEntry from the trimmed field texts
 * and hand it to WordBookEditor. The mode, fixed at construction, picks registration or edit
 * behaviour in most methods, and Closing stores the frame in the shared DialogBounds that
 * initialGeometry reads when the dialog next opens.
 */
#include "wordbook/WordEntryController.h"

#include "core/DataFolders.h"
#include "core/KeyboardLayout.h"
#include "core/Settings.h"
#include "core/ULib.h"
#include "hangul/SorelEngine.h"
#include "phonetic/PhoneticEngine.h"
#include "platform/Platform.h"
#include "pronounce/Pronounce.h"
#include "wordbook/SoundFiles.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace varnix {

namespace {
const QString kSoundDialogCaption = u"音声ファイル"_s;
const QString kSoundFilter = u"(*.mp3)"_s;
} // namespace

QString PronounceNoHangulMessage() {
    return u"韓国語の欄にハングルがないため、発音を作れません。"_s;
}

QString PronounceReplaceQuestion() {
    return u"発音記号と発音カナの欄を、韓国語の欄から作った発音で置き換えますか？"_s;
}

// For example, 3 gives " 3"; the leading blank matches the entries that selectedInsertPosition
// indexes from 0.
QString InsertPositionText(int number) {
    return u' ' + QString::number(number);
}

WordEntryController::WordEntryController(Mode mode, Settings &settings, Platform &platform, const DataFolders &folders,
                                         DialogBounds &bounds, WordBookEditor &editor, MainInputAreas &areas,
                                         WordEntryView &view)
    : mode_(mode), settings_(settings), platform_(platform), folders_(folders), bounds_(bounds), editor_(editor),
      areas_(areas), view_(view) {}

QString WordEntryController::caption() const {
    return mode_ == Mode::Register ? u"単語登録"_s : u"単語編集"_s;
}

// Only the foreign-word label depends on settings, through LanguageName; the other labels are
// fixed.
QString WordEntryController::fieldLabel(WordField field, const Settings &settings) {
    switch (field) {
    case WordField::Foreign: return u"■"_s + settings.LanguageName + u"："_s;
    case WordField::Phonetic: return u"■発音記号："_s;
    case WordField::Kana: return u"■発音カナ："_s;
    case WordField::Japanese: return u"■日本語："_s;
    case WordField::Note: return u"■備　考："_s;
    case WordField::Sound: return u"■音声ﾌｧｲﾙ："_s;
    }
    // Reached only for a value outside the listed fields.
    return QString();
}

int WordEntryController::paletteHost() const {
    return mode_ == Mode::Register ? RegisterHost : EditHost;
}

int WordEntryController::phoneticTarget() const {
    return mode_ == Mode::Register ? RegistrationTarget : EditDialogTarget;
}

QRect WordEntryController::initialGeometry(const QRect &mainFrame) const {
    // A negative left edge means no frame has been stored by Closing yet.
    if (bounds_.left < 0)
        return CentredOn(mainFrame, MinDialogWidth, DialogHeight);
    // The width is the stored right minus left, raised to the minimum: a stored left of 100 and
    // right of 500 gives 400, so the dialog opens 640 wide; the height is always DialogHeight.
    return QRect(bounds_.left, bounds_.top, qMax(MinDialogWidth, bounds_.right - bounds_.left), DialogHeight);
}

void WordEntryController::Show() {
    DialogShown(platform_, settings_);
    // Reset on every show, so palette picks go to the foreign-word field until the note field is
    // entered.
    paletteToMemo_ = false;
    for (int f = 0; f < WordFieldEditCount; ++f)
        view_.setFieldStyle(WordField(f), WordFieldStyle(WordField(f), FieldStyleUse::EntryDialog, settings_));

    if (mode_ == Mode::Register) {
        bool haveForeign = false;
        if (settings_.RegCopyFlg) {
            // What the user has just composed: the Hangul area's lines joined by "#$0D", as a word holds them.
            const QString hangul = areas_.hangulText();
            if (!hangul.isEmpty()) {
                view_.setFieldText(WordField::Foreign, StoredLineBreaks(hangul));
                haveForeign = true;
            }
            const QString phonetic = areas_.phoneticText();
            if (!phonetic.isEmpty())
                view_.setFieldText(WordField::Phonetic, phonetic);
        }
        // With an empty book the count is 0, which disables the insert list and the insert button.
        view_.setInsertPositions(int(editor_.openBook().words.size()));
        // When the foreign word was copied in, the caret starts in the kana field, since the
        // phonetic field may also have been filled.
        view_.focusField(haveForeign ? WordField::Kana : WordField::Foreign, true);
        return;
    }

    const int row = editor_.selectedWordRow();
    const auto &words = editor_.openBook().words;
    // With no valid selected row the fields are left unfilled, but the note still gets the focus.
    if (row >= 0 && row < words.size()) {
        const WordEntry &w = words.at(row);
        for (int f = 0; f < WordFieldEditCount; ++f) {
            const QString text = WordFieldText(w, WordField(f));
            // The note is stored with escaped line breaks, so only it is unescaped before display;
            // the other fields go in as stored.
            view_.setFieldText(WordField(f), f == int(WordField::Note) ? UnescapeLineBreaks(text) : text);
        }
    }
    view_.focusField(WordField::Note, true);
}

void WordEntryController::FieldEntered(WordField field) {
    // Entering any field other than the foreign word or the note keeps the previous palette
    // target.
    if (field == WordField::Foreign)
        paletteToMemo_ = false;
    else if (field == WordField::Note)
        paletteToMemo_ = true;
    // Only the two-set mode switches layouts: Korean for the foreign-word field, the user's layout
    // for every other field.
    if (settings_.InputMode == InputMode::TwoSet) {
        if (field == WordField::Foreign)
            ActivateKoreanLayout(platform_);
        else
            RestoreKeyboardLayout(platform_, settings_);
    }
}

bool WordEntryController::keyDownGoesToPalette(bool paletteWindowOpen, bool alnumChecked) const {
    return settings_.InputMode == InputMode::Sorel && paletteWindowOpen && !alnumChecked;
}

bool WordEntryController::characterGoesToPalette(bool paletteWindowOpen) const {
    // Registration sends typed characters to the palette in any input mode; editing does so only
    // in the ソレル method.
    return paletteWindowOpen && (mode_ == Mode::Register || settings_.InputMode == InputMode::Sorel);
}

bool WordEntryController::shiftDrivesKeyboardLabels() const {
    return settings_.InputMode == InputMode::TwoSet;
}

WordEntry WordEntryController::BuildWord() const {
    WordEntry w;
    w.foreignWord = TrimBlanks(view_.fieldText(WordField::Foreign));
    w.phoneticSymbols = TrimBlanks(view_.fieldText(WordField::Phonetic));
    w.phoneticKana = TrimBlanks(view_.fieldText(WordField::Kana));
    w.japanese = TrimBlanks(view_.fieldText(WordField::Japanese));
    // The note alone is converted back to the stored line-break form after trimming.
    w.note = StoredLineBreaks(TrimBlanks(view_.fieldText(WordField::Note)));
    w.soundFile = TrimBlanks(view_.fieldText(WordField::Sound));
    // A registered word keeps the default textColor of a new WordEntry; an edited word copies the
    // colour of the row it replaces.
    if (mode_ == Mode::Edit) {
        const int row = editor_.selectedWordRow();
        const auto &words = editor_.openBook().words;
        if (row >= 0 && row < words.size())
            w.textColor = words.at(row).textColor;
    }
    return w;
}

bool WordEntryController::insertAt(int row, bool runClick) {
    // Fails without touching the dialog when not registering or when the editor rejects the row,
    // so the typed fields stay.
    if (mode_ != Mode::Register || !editor_.insertWord(row, BuildWord()))
        return false;
    // The word is selected before the input areas are cleared and the dialog is closed.
    editor_.selectWord(row, runClick);
    if (settings_.RegClearFlg)
        areas_.clearInputAreas();
    view_.closeDialog();
    return true;
}

bool WordEntryController::AddBtnClick() {
    // The row equal to the word count appends after the last word.
    return insertAt(int(editor_.openBook().words.size()), true);
}

bool WordEntryController::InsertBtnClick() {
    const int count = int(editor_.openBook().words.size());
    const int index = view_.selectedInsertPosition();
    // This rejects -1 (no entry selected) and any index past the last word, so Insert never
    // appends; that is left to Add.
    if (index < 0 || index >= count)
        return false;
    // The entry " n" puts the word before the word numbered n, which is row n - 1.
    return insertAt(index, false);
}

// Register mode returns at once without closing; in edit mode the dialog closes whether or not a
// word was replaced.
bool WordEntryController::ReflectBtnClick() {
    if (mode_ != Mode::Edit)
        return false;
    const int row = editor_.selectedWordRow();
    bool changed = false;
    if (row >= 0 && row < editor_.openBook().words.size()) {
        changed = editor_.replaceWord(row, BuildWord());
        if (changed)
            editor_.selectWord(row, false);
    }
    view_.closeDialog();
    return changed;
}

bool WordEntryController::F4Pressed() {
    return mode_ == Mode::Register ? AddBtnClick() : ReflectBtnClick();
}

void WordEntryController::CancelBtnClick() {
    view_.closeDialog();
}

void WordEntryController::BrowseBtnClick() {
    const QString soundFolder = editor_.openBook().soundFolder;
    // The file dialog starts in the book's sound folder only when it is set and is an existing
    // directory; otherwise it starts in the current book folder.
    const QString start =
        !soundFolder.isEmpty() && QFileInfo(soundFolder).isDir() ? soundFolder : folders_.CurrentBookFolder;
    const QString chosen = platform_.chooseOpenFile(kSoundDialogCaption, start, kSoundFilter);
    if (chosen.isEmpty())
        return;
    // Only the name is kept: the word plays the file of that name in the book's sound folder.
    const QString name = BareSoundFileName(chosen);
    // An empty bare name leaves the sound field as it was.
    if (!name.isEmpty())
        view_.setFieldText(WordField::Sound, name);
}

bool WordEntryController::PlayBtnClick() {
    const QString text = view_.fieldText(WordField::Sound);
    // Text of blanks only counts as no file, so the word is spoken instead.
    if (!TrimBlanks(text).isEmpty())
        return editor_.playWordSound(text);
    // A word without a sound file is read aloud.
    const QString word = UnescapeLineBreaks(TrimBlanks(view_.fieldText(WordField::Foreign)));
    if (word.isEmpty())
        return false;
    platform_.speak(word);
    return true;
}

bool WordEntryController::PronounceBtnClick() {
    const PronounceFill fill = pronounceFill(view_.fieldText(WordField::Foreign), view_.fieldText(WordField::Phonetic),
                                             view_.fieldText(WordField::Kana));
    // Without Hangul in the foreign field nothing is asked or filled.
    if (!fill.hasHangul) {
        platform_.showMessage(MessageKind::Information, PronounceNoHangulMessage());
        return false;
    }
    // The question is asked only when the fill would overwrite other text; answering no leaves
    // both fields unchanged.
    if (fill.replacesText && !platform_.askYesNo(PronounceReplaceQuestion()))
        return false;
    view_.setFieldText(WordField::Phonetic, fill.ipa);
    view_.setFieldText(WordField::Kana, fill.katakana);
    return true;
}

void WordEntryController::Closing(const QRect &frame) {
    // Right and bottom are stored as left plus width and top plus height: a frame at 100, 50 sized
    // 700 by 420 stores right 800 and bottom 470, which initialGeometry turns back into width 700.
    bounds_ = {frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()};
    DialogClosed(platform_, settings_);
    // The main window's Hangul area takes the focus back however the dialog was closed.
    areas_.focusHangulArea();
}

} // namespace varnix
