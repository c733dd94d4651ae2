#pragma once
// The regular rules of the standard pronunciation, applied to one word: a run of syllables with no space or
// punctuation inside (a boundary stops every rule).

#include "pronounce/Jamo.h"

#include <QChar>

namespace varnix::pron {

// Rewrites word[0 … count) from its spelling into its pronunciation. written[i] is the spelling of word[i] (after
// the lexical respellings); a few double finals behave by the word they belong to, which only the spelling shows.
// After the call every final is one of ㄱ ㄴ ㄷ ㄹ ㅁ ㅂ ㅇ or none.
void applyPronunciationRules(Syllable *word, const QChar *written, qsizetype count);

} // namespace varnix::pron
