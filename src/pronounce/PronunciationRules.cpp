// Linking, final neutralisation and double finals, nasalisation, liquidisation, the ㅎ rules, palatalisation,
// tensing after obstruents and after the stems of ㄵ ㄻ ㄼ ㄾ, ㅢ after a consonant, and 져 쪄 쳐 read as 저 쩌 처.
//
// Every rule works on a junction: the final of one syllable and the initial of the next. A junction changes only
// those two, so the junctions of a word can be taken one after the other, left to right.

#include "pronounce/PronunciationRules.h"

namespace varnix::pron {

namespace {

// What a single final becomes as the initial of the next syllable; -1 for none, ㅇ, ㅎ and the double finals.
constexpr signed char kLinked[28] = {-1,      cho::G, cho::GG, -1,      cho::N, -1,     -1,     cho::D, cho::R, -1,
                                     -1,      -1,     -1,      -1,      -1,     -1,     cho::M, cho::B, -1,     cho::S,
                                     cho::SS, -1,     cho::J,  cho::CH, cho::K, cho::T, cho::P, -1};

// The seven finals that are pronounced: what each written final is said as before a consonant or at the end.
constexpr signed char kNeutral[28] = {jong::None, jong::G, jong::G, jong::G, jong::N, jong::N, jong::N,
                                      jong::D,    jong::L, jong::G, jong::M, jong::L, jong::L, jong::L,
                                      jong::B,    jong::L, jong::M, jong::B, jong::B, jong::D, jong::D,
                                      jong::NG,   jong::D, jong::D, jong::G, jong::D, jong::B, jong::D};

struct Split {
    signed char stays; // the first consonant, kept as the final
    signed char moves; // the second, as the next syllable's initial
};

// A double final before a vowel keeps its first consonant and moves the second; a moving ㅅ is said ㅆ.
Split splitDouble(signed char final) {
    switch (final) {
    case jong::GS: return {jong::G, cho::SS};
    case jong::NJ: return {jong::N, cho::J};
    case jong::LG: return {jong::L, cho::G};
    case jong::LM: return {jong::L, cho::M};
    case jong::LB: return {jong::L, cho::B};
    case jong::LS: return {jong::L, cho::SS};
    case jong::LT: return {jong::L, cho::T};
    case jong::LP: return {jong::L, cho::P};
    case jong::BS: return {jong::B, cho::SS};
    default: return {-1, -1};
    }
}

signed char tense(signed char initial) {
    switch (initial) {
    case cho::G: return cho::GG;
    case cho::D: return cho::DD;
    case cho::B: return cho::BB;
    case cho::S: return cho::SS;
    case cho::J: return cho::JJ;
    default: return initial;
    }
}

signed char aspirated(signed char initial) {
    switch (initial) {
    case cho::G: return cho::K;
    case cho::D: return cho::T;
    case cho::J: return cho::CH;
    default: return initial;
    }
}

bool isObstruentFinal(signed char final) {
    return final == jong::G || final == jong::D || final == jong::B;
}

// Nouns whose ㄺ stays ㄱ before ㄱ (닭고기 [닥꼬기]); in the stems of verbs and adjectives it is ㄹ there
// (읽고 [일꼬], 맑게 [말께]).
bool isNounWithLG(QChar ch) {
    return ch == u'닭' || ch == u'흙' || ch == u'칡' || ch == u'삵';
}

// 삶 and 앎 are nouns before these particles and words (삶과 [삼과]); elsewhere they are stems (삶다 [삼따]).
bool isParticleAfterNoun(QChar ch) {
    return ch == u'과' || ch == u'도' || ch == u'조' || ch == u'속' || ch == u'자';
}

struct Final {
    signed char said; // one of the seven pronounced finals
    bool stemTensing; // a following ㄱ ㄷ ㅅ ㅈ is tense (stems ending in ㄵ ㄻ ㄼ ㄾ, and ㄺ said ㄹ)
};

// How a written final is said before the consonant `next`.
Final finalBeforeConsonant(signed char written, QChar syllable, QChar nextSyllable, signed char next) {
    switch (written) {
    case jong::LG:
        if (isNounWithLG(syllable) || next != cho::G)
            return {jong::G, false};
        return {jong::L, true};
    case jong::LB:
        if (syllable == u'밟')
            return {jong::B, false};         // 밟다 [밥따], 밟는 [밤는]
        return {jong::L, syllable != u'덟'}; // 여덟도 [여덜도]: a numeral, no stem
    case jong::LM: return {jong::M, !((syllable == u'삶' || syllable == u'앎') && isParticleAfterNoun(nextSyllable))};
    case jong::NJ: return {jong::N, true};
    case jong::LT: return {jong::L, true};
    default: return {kNeutral[written], false};
    }
}

// The 이 or 히 that palatalises a ㄷ ㅌ before it: ㅣ, or ㅕ contracted from 이어 / 히어 (붙여, 갇혀, 닫혔다) —
// which ends the syllable or takes the ㅆ of the past; 형 in 맏형 is a word of its own.
bool isSuffixI(const Syllable &s) {
    return s.medial == jung::I || (s.medial == jung::YEO && (s.final == jong::None || s.final == jong::SS));
}

void joinBeforeVowel(Syllable &left, Syllable &right) {
    const signed char written = left.final;
    if (written == jong::NG)
        return;
    if (written == jong::H) {
        left.final = jong::None; // 좋아 [조아]
        return;
    }
    if (written == jong::NH || written == jong::LH) {
        left.final = jong::None; // 많아 [마나], 싫어 [시러]
        right.initial = written == jong::NH ? cho::N : cho::R;
        return;
    }
    const Split split = splitDouble(written);
    if (split.stays >= 0) {
        left.final = split.stays; // 앉아 [안자], 읽어 [일거], 값을 [갑쓸]
        right.initial = split.moves;
    } else {
        left.final = jong::None;
        right.initial = kLinked[written];
    }
    // ㄷ ㅌ meeting 이 become ㅈ ㅊ: 굳이 [구지], 같이 [가치], 훑이다 [훌치다], 붙여 [부처].
    if (isSuffixI(right)) {
        if (right.initial == cho::D)
            right.initial = cho::J;
        else if (right.initial == cho::T)
            right.initial = cho::CH;
    }
}

void joinBeforeH(Syllable &left, Syllable &right) {
    switch (left.final) {
    case jong::G:
    case jong::GG:
    case jong::K:
    case jong::GS: left.final = jong::None, right.initial = cho::K; break; // 축하 [추카]
    case jong::LG: left.final = jong::L, right.initial = cho::K; break;    // 밝히다 [발키다]
    case jong::D:
    case jong::T:
        left.final = jong::None; // 맏형 [마텽]; with the suffix 히, 닫히다 [다치다], 갇혀 [가처]
        right.initial = isSuffixI(right) ? cho::CH : cho::T;
        break;
    case jong::S:
    case jong::SS:
    case jong::CH: left.final = jong::None, right.initial = cho::T; break; // 깨끗하다 [깨끄타다], 꽃향기 [꼬턍기]
    case jong::J: left.final = jong::None, right.initial = cho::CH; break; // 꽂히다 [꼬치다]
    case jong::B:
    case jong::P:
    case jong::BS: left.final = jong::None, right.initial = cho::P; break; // 좁히다 [조피다]
    case jong::LB:
    case jong::LP: left.final = jong::L, right.initial = cho::P; break;  // 넓히다 [널피다]
    case jong::NJ: left.final = jong::N, right.initial = cho::CH; break; // 앉히다 [안치다]
    case jong::LT:
    case jong::LS: left.final = jong::L, right.initial = cho::T; break;
    case jong::H: left.final = jong::None; break;
    case jong::NH: left.final = jong::N; break;
    case jong::LH: left.final = jong::L; break;
    case jong::LM: left.final = jong::M; break;
    default: break; // ㄴ ㄹ ㅁ ㅇ: the ㅎ is said (결혼, 전화)
    }
}

void joinBeforeConsonant(Syllable &left, Syllable &right, QChar leftChar, QChar rightChar) {
    const signed char written = left.final;
    signed char next = right.initial;
    Final said{jong::None, false};
    if (written == jong::H || written == jong::NH || written == jong::LH) {
        const signed char rest = written == jong::H ? jong::None : written == jong::NH ? jong::N : jong::L;
        if (next == cho::G || next == cho::D || next == cho::J) {
            left.final = rest; // 좋다 [조타], 많고 [만코], 싫지 [실치]
            right.initial = aspirated(next);
            return;
        }
        if (next == cho::S) {
            left.final = rest; // 좋소 [조쏘], 싫소 [실쏘]
            right.initial = cho::SS;
            return;
        }
        // 놓는 [논는], 않네 [안네], 뚫는 [뚤른]; before other consonants ㅎ is said as ㄷ.
        said.said = written != jong::H ? rest : static_cast<signed char>(next == cho::N ? jong::N : jong::D);
    } else {
        said = finalBeforeConsonant(written, leftChar, rightChar, next);
    }
    signed char final = said.said;
    if (next == cho::R) {
        if (final == jong::M || final == jong::NG || isObstruentFinal(final))
            next = cho::N; // 종로 [종노], 독립 → 동닙
        else if (final == jong::N)
            final = jong::L; // 신라 [실라]
    }
    if (final == jong::L && next == cho::N)
        next = cho::R; // 칼날 [칼랄]
    if (next == cho::N || next == cho::M) {
        if (final == jong::G)
            final = jong::NG; // 국물 [궁물]
        else if (final == jong::D)
            final = jong::N; // 닫는 [단는]
        else if (final == jong::B)
            final = jong::M; // 입니다 [임니다]
    }
    if (isObstruentFinal(final))
        next = tense(next); // 학교 [학꾜]
    else if (said.stemTensing && next != cho::B)
        next = tense(next); // 앉고 [안꼬], 넓다 [널따]
    left.final = final;
    right.initial = next;
}

} // namespace

void applyPronunciationRules(Syllable *word, const QChar *written, qsizetype count) {
    // ㅢ after a consonant is ㅣ: 희망 [히망], 무늬 [무니]. Only the spelling counts; a final linked onto 의
    // later keeps it (편의 [펴늬]).
    for (qsizetype i = 0; i < count; ++i)
        if (word[i].medial == jung::UI && word[i].initial != cho::Zero)
            word[i].medial = jung::I;
    for (qsizetype i = 0; i + 1 < count; ++i) {
        Syllable &left = word[i];
        Syllable &right = word[i + 1];
        if (left.final == jong::None)
            continue;
        if (right.initial == cho::Zero)
            joinBeforeVowel(left, right);
        else if (right.initial == cho::H)
            joinBeforeH(left, right);
        else
            joinBeforeConsonant(left, right, written[i], written[i + 1]);
    }
    if (count > 0) {
        Syllable &last = word[count - 1];
        last.final = last.final == jong::LB && written[count - 1] == u'밟' ? static_cast<signed char>(jong::B)
                                                                           : kNeutral[last.final];
    }
    for (qsizetype i = 0; i < count; ++i) {
        Syllable &s = word[i];
        // 가져 [가저], 다쳐 [다처]: after ㅈ ㅉ ㅊ the glide of ㅕ is not heard.
        if (s.medial == jung::YEO && (s.initial == cho::J || s.initial == cho::JJ || s.initial == cho::CH))
            s.medial = jung::EO;
    }
}

} // namespace varnix::pron
