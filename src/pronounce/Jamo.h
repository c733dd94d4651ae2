#pragma once
// Indices of the initials, medials and finals inside a precomposed syllable (U+AC00 + (initial × 21 + medial) ×
// 28 + final), named after their sound, and the syllable record the pronunciation rules work on.

#include "hangul/SyllableTable.h"

#include <QChar>

namespace varnix::pron {

namespace cho {
enum : signed char { G, GG, N, D, DD, R, M, B, BB, S, SS, Zero, J, JJ, CH, K, T, P, H };
}
namespace jung {
enum : signed char { A, AE, YA, YAE, EO, E, YEO, YE, O, WA, WAE, OE, YO, U, WEO, WE, WI, YU, EU, UI, I };
}
namespace jong {
enum : signed char {
    None,
    G,
    GG,
    GS,
    N,
    NJ,
    NH,
    D,
    L,
    LG,
    LM,
    LB,
    LS,
    LT,
    LP,
    LH,
    M,
    B,
    BS,
    S,
    SS,
    NG,
    J,
    CH,
    K,
    T,
    P,
    H
};
}

// One syllable: initial 0–18, medial 0–20, final 0–27 (jong::None for an open syllable).
struct Syllable {
    signed char initial = cho::Zero;
    signed char medial = jung::A;
    signed char final = jong::None;
    friend bool operator==(const Syllable &, const Syllable &) = default;
};

inline bool isSyllable(QChar ch) {
    return ch.unicode() >= FirstSyllable && ch.unicode() <= LastSyllable;
}

// Only for a character isSyllable() accepts.
inline Syllable toSyllable(QChar ch) {
    int initial = 0, medial = 0, final = 0;
    DecomposeSyllable(ch, initial, medial, final);
    return {static_cast<signed char>(initial), static_cast<signed char>(medial), static_cast<signed char>(final)};
}

inline QChar toChar(Syllable s) {
    return QChar(char16_t(FirstSyllable + (s.initial * MedialCount + s.medial) * FinalCount + s.final));
}

} // namespace varnix::pron
