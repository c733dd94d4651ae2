// The symbols are those of the phonetic tables (the * key gives ͈ ʰ ̚, ^ the tie ͡), so a transcription can be
// edited with the trigger keys.

#include "pronounce/Transcription.h"

namespace varnix::pron {

namespace {

// Indexed by the medial 0–20 in jung order. ㅚ (OE) and ㅞ (WE) both give "we".
constexpr const char16_t *kVowels[21] = {u"a",  u"ɛ",  u"ja", u"jɛ", u"ʌ",  u"e",  u"jʌ", u"je", u"o",  u"wa", u"wɛ",
                                         u"we", u"jo", u"u",  u"wʌ", u"we", u"wi", u"ju", u"ɯ",  u"ɰi", u"i"};

// Indexed by the final 0–27. Only the finals G, N, D, L, M, B and NG give a sound; every other
// index adds nothing.
constexpr const char16_t *kFinals[28] = {u"", u"k̚", u"",  u"",  u"n", u"", u"", u"t̚", u"l", u"", u"", u"", u"", u"",
                                         u"", u"",  u"m", u"p̚", u"",  u"", u"", u"ŋ", u"",  u"", u"", u"", u"", u""};

// The medials whose entry in kVowels starts with j.
bool startsWithGlideJ(signed char medial) {
    return medial == jung::YA || medial == jung::YAE || medial == jung::YEO || medial == jung::YE ||
           medial == jung::YO || medial == jung::YU;
}

const char16_t *initialIpa(const Syllable *word, qsizetype i) {
    const Syllable &s = word[i];
    // When afterVoicedSound holds, ㄱ ㄷ ㅂ ㅈ ㅎ take their voiced symbols; the tense and aspirated
    // ones never do.
    const bool voiced = afterVoicedSound(word, i);
    const bool palatal = s.medial == jung::I || startsWithGlideJ(s.medial);
    switch (s.initial) {
    case cho::G: return voiced ? u"ɡ" : u"k";
    case cho::GG: return u"k͈";
    case cho::K: return u"kʰ";
    case cho::N: return u"n";
    case cho::D: return voiced ? u"d" : u"t";
    case cho::DD: return u"t͈";
    case cho::T: return u"tʰ";
    // ㄹ after a final ㄹ is l; everywhere else it is the flap ɾ.
    case cho::R: return i > 0 && word[i - 1].final == jong::L ? u"l" : u"ɾ";
    case cho::M: return u"m";
    case cho::B: return voiced ? u"b" : u"p";
    case cho::BB: return u"p͈";
    case cho::P: return u"pʰ";
    // ㅅ and ㅆ are ɕ before i or any j-glide.
    case cho::S: return palatal ? u"ɕ" : u"s";
    case cho::SS: return palatal ? u"ɕ͈" : u"s͈";
    case cho::J: return voiced ? u"d͡ʑ" : u"t͡ɕ";
    case cho::JJ: return u"t͡ɕ͈";
    case cho::CH: return u"t͡ɕʰ";
    case cho::H: return voiced ? u"ɦ" : u"h";
    // The silent initial (cho::Zero) and any other value add nothing.
    default: return u"";
    }
}

} // namespace

void appendIpa(QString &out, const Syllable *word, qsizetype count) {
    for (qsizetype i = 0; i < count; ++i) {
        const Syllable &s = word[i];
        // Syllables are separated by dots, for example "ha.k̚"-style runs.
        if (i > 0)
            out += u'.';
        out += QStringView(initialIpa(word, i));
        QStringView vowel(kVowels[s.medial]);
        // ㅈ ㅉ ㅊ and ㅅ ㅆ before j are already palatal: 저 and 져 sound alike, 셔 is ɕʌ.
        const bool palatalInitial = s.initial == cho::J || s.initial == cho::JJ || s.initial == cho::CH ||
                                    s.initial == cho::S || s.initial == cho::SS;
        if (palatalInitial && startsWithGlideJ(s.medial))
            vowel = vowel.mid(1);
        out += vowel;
        out += QStringView(kFinals[s.final]);
    }
}

} // namespace varnix::pron
