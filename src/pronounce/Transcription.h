#pragma once
// IPA and katakana of a pronounced word (the syllables applyPronunciationRules() left behind).

#include "pronounce/Jamo.h"

#include <QString>

namespace varnix::pron {

// Syllables separated by "."; lax stops and ㅈ voiced between voiced sounds (ɡ d b d͡ʑ), ㅎ as ɦ there; tense
// consonants with ͈, aspirated ones with ʰ, unreleased finals with ̚; ㄹ as ɾ before a vowel and l elsewhere; ㅅ ㅆ
// as ɕ ɕ͈ before i and j; no j after the alveolo-palatals.
void appendIpa(QString &out, const Syllable *word, qsizetype count);

// One kana (or a kana with a small vowel) per syllable; voiced kana for the voiced lax consonants, ッ before a
// tense consonant after a vowel, and the finals as small kana: ㇰ ン ッ ㇽ ㇺ ㇷ゚ ン.
void appendKatakana(QString &out, const Syllable *word, qsizetype count);

// The longest text either function appends for one syllable.
inline constexpr int MaxIpaPerSyllable = 9;
inline constexpr int MaxKanaPerSyllable = 6;

// True where the syllable's initial follows a voiced sound inside the word: a vowel, or a final ㄴ ㄹ ㅁ ㅇ.
inline bool afterVoicedSound(const Syllable *word, qsizetype i) {
    if (i == 0)
        return false;
    const signed char final = word[i - 1].final;
    return final == jong::None || final == jong::N || final == jong::L || final == jong::M || final == jong::NG;
}

inline bool isTenseInitial(signed char initial) {
    return initial == cho::GG || initial == cho::DD || initial == cho::BB || initial == cho::SS || initial == cho::JJ;
}

} // namespace varnix::pron
