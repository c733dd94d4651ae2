#pragma once
// Pronunciation of Hangul text: the standard pronunciation written in Hangul (국물 → 궁물), its IPA (kuŋ.mul) and a
// katakana reading (クンムㇽ).
//
// A word is a run of Hangul syllables; spaces, punctuation and every other character end it, stop the rules and
// pass through unchanged. The regular rules of the standard pronunciation are applied; words whose pronunciation
// only the dictionary knows (ㄴ insertion, tensing in compounds and Sino-Korean words) come from a small list.

#include <QString>
#include <QStringList>

class QTextStream;

namespace varnix {

struct Pronunciation {
    QString hangul;   // as long as the text, character for character
    QString ipa;      // syllables separated by "."
    QString katakana; // finals as small kana: 학교 ハㇰキョ
    friend bool operator==(const Pronunciation &, const Pronunciation &) = default;
};

// The three readings of a text; an empty text gives three empty texts.
Pronunciation pronounce(const QString &text);

// True when the text has at least one precomposed Hangul syllable, i.e. when pronounce() has anything to do.
bool containsHangulSyllable(const QString &text);

// What the "発音" button of the word entry dialogs does with the foreign word: the IPA goes into "発音記号", the
// katakana into "発音カナ". The word is trimmed of blanks first.
struct PronounceFill {
    QString ipa;
    QString katakana;
    bool hasHangul = false;    // false: nothing to fill (no syllable in the word)
    bool replacesText = false; // a field already holds other text: ask before replacing it
};
PronounceFill pronounceFill(const QString &foreignWord, const QString &ipaField, const QString &kanaField);

// The command line's output for TEXT: the pronunciation, the IPA and the katakana, one line each, every line ending
// in "\n". Line breaks and other control characters in the text are read as spaces, so there are always three lines.
QString pronunciationLines(const QString &text);

// `varnix --pronounce TEXT…`: the arguments after the option are joined with spaces and their three lines written
// to `out`; returns the exit status, 0, or 2 with a message on `err` when no text was given.
int runPronounceCommand(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace varnix
