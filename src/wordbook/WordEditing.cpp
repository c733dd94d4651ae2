#include "wordbook/WordEditing.h"

#include "core/Settings.h"

namespace varnix {

QString WordFieldText(const WordEntry &word, WordField field) {
    switch (field) {
    case WordField::Foreign: return word.foreignWord;
    case WordField::Phonetic: return word.phoneticSymbols;
    case WordField::Kana: return word.phoneticKana;
    case WordField::Japanese: return word.japanese;
    case WordField::Note: return word.note;
    case WordField::Sound: return word.soundFile;
    }
    return QString();
}

FieldStyle WordFieldStyle(WordField field, FieldStyleUse use, const Settings &settings) {
    const bool search = use == FieldStyleUse::SearchBox;
    FieldStyle style;
    switch (field) {
    case WordField::Foreign:
        style.fontFamily = settings.UsrMainFont;
        style.charset = settings.HangulCharset;
        style.pointDelta = search ? 1 : 2;
        // Hangul through the program's composer in the two-set keyboard mode; the ソレル method types through the
        // palette, so the input method stays closed there.
        if (settings.InputMode == InputMode::TwoSet)
            style.ime = settings.HalfFlg ? ImeMode::HangulHalfWidth : ImeMode::HangulFullWidth;
        else
            style.ime = ImeMode::Disabled;
        break;
    case WordField::Phonetic:
        style.fontFamily = settings.UsrSubFont;
        style.charset = 0;
        style.pointDelta = search ? 1 : 0;
        style.candBackground = true;
        style.ime = ImeMode::Disabled; // symbols come from the trigger keys
        break;
    case WordField::Kana:
    case WordField::Japanese:
    case WordField::Note:
    case WordField::Sound:
        style.fontFamily = JapaneseFieldFont;
        style.charset = JapaneseFieldCharset;
        // A sound file name is typed as it is; the search box takes Japanese for every one of these fields.
        if (field == WordField::Sound && !search)
            style.ime = ImeMode::Disabled;
        break;
    }
    return style;
}

QRect CentredOn(const QRect &mainFrame, int width, int height) {
    return QRect(mainFrame.x() + (mainFrame.width() - width) / 2, mainFrame.y() + (mainFrame.height() - height) / 2,
                 width, height);
}

} // namespace varnix
