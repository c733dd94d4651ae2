// The katakana reading follows a convention common in Japanese textbooks of Korean: the finals as small kana
// (학교 ハㇰキョ, 밥 パㇷ゚, 물 ムㇽ, 감 カㇺ; ㄷ as ッ, ㄴ and ㅇ as ン), voiced kana where a lax consonant is voiced
// (아버지 アボジ), ッ before a tense consonant after a vowel (아빠 アッパ), ㅓ and ㅗ both as オ, ㅡ and ㅜ both as
// ウ, ㅐ and ㅔ both as エ, the w diphthongs as the u column with a small vowel (과 クァ, 뭐 ムォ, 돼 トェ).

#include "pronounce/Transcription.h"

namespace varnix::pron {

namespace {

// Kana rows: the a i u e o kana of a consonant, the kana that takes a small ャ ュ ョ, the one that takes a small
// ァ ィ ェ ォ.
struct Row {
    const char16_t *vowels[5];
    const char16_t *yBase;
    const char16_t *wBase;
};

enum Column { ColA, ColI, ColU, ColE, ColO };

constexpr Row kZero = {{u"ア", u"イ", u"ウ", u"エ", u"オ"}, nullptr, nullptr};
constexpr Row kK = {{u"カ", u"キ", u"ク", u"ケ", u"コ"}, u"キ", u"ク"};
constexpr Row kG = {{u"ガ", u"ギ", u"グ", u"ゲ", u"ゴ"}, u"ギ", u"グ"};
constexpr Row kN = {{u"ナ", u"ニ", u"ヌ", u"ネ", u"ノ"}, u"ニ", u"ヌ"};
constexpr Row kT = {{u"タ", u"ティ", u"トゥ", u"テ", u"ト"}, u"テ", u"ト"};
constexpr Row kD = {{u"ダ", u"ディ", u"ドゥ", u"デ", u"ド"}, u"デ", u"ド"};
constexpr Row kR = {{u"ラ", u"リ", u"ル", u"レ", u"ロ"}, u"リ", u"ル"};
constexpr Row kM = {{u"マ", u"ミ", u"ム", u"メ", u"モ"}, u"ミ", u"ム"};
constexpr Row kP = {{u"パ", u"ピ", u"プ", u"ペ", u"ポ"}, u"ピ", u"プ"};
constexpr Row kB = {{u"バ", u"ビ", u"ブ", u"ベ", u"ボ"}, u"ビ", u"ブ"};
constexpr Row kS = {{u"サ", u"シ", u"ス", u"セ", u"ソ"}, u"シ", u"ス"};
constexpr Row kC = {{u"チャ", u"チ", u"チュ", u"チェ", u"チョ"}, nullptr, u"チュ"};
constexpr Row kJ = {{u"ジャ", u"ジ", u"ジュ", u"ジェ", u"ジョ"}, nullptr, u"ジュ"};
constexpr Row kH = {{u"ハ", u"ヒ", u"フ", u"ヘ", u"ホ"}, u"ヒ", u"フ"};

const Row &rowOf(signed char initial, bool voiced) {
    switch (initial) {
    case cho::G: return voiced ? kG : kK;
    case cho::GG:
    case cho::K: return kK;
    case cho::N: return kN;
    case cho::D: return voiced ? kD : kT;
    case cho::DD:
    case cho::T: return kT;
    case cho::R: return kR;
    case cho::M: return kM;
    case cho::B: return voiced ? kB : kP;
    case cho::BB:
    case cho::P: return kP;
    case cho::S:
    case cho::SS: return kS;
    case cho::J: return voiced ? kJ : kC;
    case cho::JJ:
    case cho::CH: return kC;
    case cho::H: return kH;
    default: return kZero;
    }
}

void appendSyllableKana(QString &out, const Row &row, signed char initial, signed char medial) {
    const auto plain = [&](Column c) { out += QStringView(row.vowels[c]); };
    // ャ ュ ョ after the kana of the i column; ㅈ ㅉ ㅊ are palatal already (쟈 チャ), no consonant is ヤ ユ ヨ.
    const auto glideJ = [&](Column c, const char16_t *small, const char16_t *alone) {
        if (initial == cho::Zero)
            out += QStringView(alone);
        else if (!row.yBase)
            plain(c);
        else {
            out += QStringView(row.yBase);
            out += QStringView(small);
        }
    };
    const auto glideW = [&](const char16_t *small, const char16_t *alone, const char16_t *withH) {
        if (initial == cho::Zero)
            out += QStringView(alone);
        else if (initial == cho::H)
            out += QStringView(withH);
        else {
            out += QStringView(row.wBase);
            out += QStringView(small);
        }
    };
    switch (medial) {
    case jung::A: plain(ColA); break;
    case jung::AE:
    case jung::E: plain(ColE); break;
    case jung::EO:
    case jung::O: plain(ColO); break;
    case jung::U:
    case jung::EU: plain(ColU); break;
    case jung::I: plain(ColI); break;
    case jung::YA: glideJ(ColA, u"ャ", u"ヤ"); break;
    case jung::YEO:
    case jung::YO: glideJ(ColO, u"ョ", u"ヨ"); break;
    case jung::YU: glideJ(ColU, u"ュ", u"ユ"); break;
    // 예 イェ; after a consonant ㅖ is heard as ㅔ (계 ケ).
    case jung::YAE:
    case jung::YE:
        if (initial == cho::Zero)
            out += u"イェ";
        else
            plain(ColE);
        break;
    case jung::WA: glideW(u"ァ", u"ワ", u"ファ"); break;
    case jung::WEO: glideW(u"ォ", u"ウォ", u"フォ"); break;
    case jung::WAE:
    case jung::OE:
    case jung::WE:
        // The usual spellings 죄송 チェソン and 뵙다 ペㇷ゚タ: after ㅈ ㅉ ㅊ and ㅂ ㅃ ㅍ the e column.
        if (&row == &kC || &row == &kJ || &row == &kP || &row == &kB)
            plain(ColE);
        else
            glideW(u"ェ", u"ウェ", u"フェ");
        break;
    case jung::WI: glideW(u"ィ", u"ウィ", u"フィ"); break;
    // 의 ウイ; a consonant linked onto 의 (편의) takes the i column.
    case jung::UI:
        if (initial == cho::Zero)
            out += u"ウイ";
        else
            plain(ColI);
        break;
    default: break;
    }
}

constexpr const char16_t *kFinalKana[28] = {u"", u"ㇰ", u"", u"", u"ン", u"", u"",   u"ッ", u"ㇽ", u"",
                                            u"", u"",   u"", u"", u"",   u"", u"ㇺ", u"ㇷ゚", u"",   u"",
                                            u"", u"ン", u"", u"", u"",   u"", u"",   u""};

} // namespace

void appendKatakana(QString &out, const Syllable *word, qsizetype count) {
    for (qsizetype i = 0; i < count; ++i) {
        const Syllable &s = word[i];
        const bool voiced = afterVoicedSound(word, i);
        if (i > 0 && word[i - 1].final == jong::None && isTenseInitial(s.initial))
            out += u'ッ'; // 아빠 アッパ, 아저씨 アジョッシ
        appendSyllableKana(out, rowOf(s.initial, voiced), s.initial, s.medial);
        out += QStringView(kFinalKana[s.final]);
    }
}

} // namespace varnix::pron
