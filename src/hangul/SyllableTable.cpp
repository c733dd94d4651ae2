#include "hangul/SyllableTable.h"

#include "core/TextCodec.h"

#include <QByteArray>

#include <algorithm>
#include <array>

namespace varnix {

using namespace Qt::StringLiterals;

namespace {

// The initials in Unicode order, as compatibility jamo (the compatibility block interleaves the finals, so the
// initials are not contiguous there).
constexpr std::array<char16_t, InitialCount> kInitialJamo = {0x3131, 0x3132, 0x3134, 0x3137, 0x3138, 0x3139, 0x3141,
                                                             0x3142, 0x3143, 0x3145, 0x3146, 0x3147, 0x3148, 0x3149,
                                                             0x314A, 0x314B, 0x314C, 0x314D, 0x314E};
constexpr char16_t kFirstMedialJamo = 0x314F; // ㅏ … ㅣ are contiguous

// Keys in index order, as they lie on the Japanese keyboard: the Q row with "@", then the A row with ";".
constexpr char kJamoKeys[] = "qwertyuiop@asdfghjkl;";

constexpr int kPairCount = InitialCount * MedialCount;

int pairIndex(int initial, int medial) {
    return initial * MedialCount + medial;
}

bool validPair(int initial, int medial) {
    return initial >= 0 && initial < InitialCount && medial >= 0 && medial < MedialCount;
}

struct Repertoire {
    std::array<QString, kPairCount> lists;
    int size = 0;
};

// The Hangul rows 16 to 40 of KS X 1001 are the EUC-KR lead bytes B0 to C8, each with the 94 trail bytes A1 to FE,
// every one a syllable. They are decoded once through the system's code page converter, so the program never
// carries a hand-made copy of the repertoire.
Repertoire buildRepertoire() {
    Repertoire result;
    QByteArray bytes;
    bytes.reserve(25 * 94 * 2);
    for (int lead = 0xB0; lead <= 0xC8; ++lead) {
        for (int trail = 0xA1; trail <= 0xFE; ++trail) {
            bytes.append(char(lead));
            bytes.append(char(trail));
        }
    }
    const std::optional<QString> decoded = CodePage::decode(949, bytes);
    if (!decoded)
        return result;
    for (const QChar ch : *decoded) {
        int initial = 0, medial = 0, final = 0;
        if (!DecomposeSyllable(ch, initial, medial, final))
            continue;
        result.lists[pairIndex(initial, medial)].append(ch);
        ++result.size;
    }
    for (QString &list : result.lists)
        std::sort(list.begin(), list.end());
    return result;
}

const Repertoire &repertoire() {
    static const Repertoire table = buildRepertoire();
    return table;
}

// The key syllables of the Hanja corner, one string per initial; each syllable names its own pair.
constexpr std::array<const char16_t *, InitialCount> kHanjaKeyRows = {
    u"가개갸거게겨계고과괘괴교구궈궤귀규그기",
    u"끽",
    u"나내녀노뇌뇨누뉴느니",
    u"다대더도두드",
    u"",
    u"라래랴려례로뢰료루류르리",
    u"마매며몌모묘무미",
    u"바배버벼보부비",
    u"",
    u"사새서세소쇄쇠수스시",
    u"싸씨",
    u"아애야어에여예오와왜외요우워위유으의이",
    u"자재저제조좌죄주즈지",
    u"",
    u"차채처체초촤최추췌취츠치",
    u"쾌",
    u"타태터토퇴투트",
    u"파패퍄펴폐포표푸피",
    u"하해햐허혀혜호화회효후훠훼휘휴흐희히",
};

const std::array<QChar, kPairCount> &hanjaKeys() {
    static const std::array<QChar, kPairCount> keys = [] {
        std::array<QChar, kPairCount> result{};
        for (const char16_t *row : kHanjaKeyRows) {
            for (const QChar ch : QStringView(row)) {
                int initial = 0, medial = 0, final = 0;
                if (DecomposeSyllable(ch, initial, medial, final))
                    result[pairIndex(initial, medial)] = ch;
            }
        }
        return result;
    }();
    return keys;
}

QString twoDigits(int index) {
    return index < 10 ? u"0"_s + QString::number(index) : QString::number(index);
}

} // namespace

QChar InitialJamo(int initial) {
    if (initial < 0 || initial >= InitialCount)
        return {};
    return QChar(kInitialJamo[initial]);
}

QChar MedialJamo(int medial) {
    if (medial < 0 || medial >= MedialCount)
        return {};
    return QChar(char16_t(kFirstMedialJamo + medial));
}

int KeyToJamoIndex(QChar ch) {
    if (ch.unicode() > 0x7F || ch.isNull())
        return -1;
    for (int k = 0; kJamoKeys[k] != '\0'; ++k)
        if (ch.unicode() == char16_t(kJamoKeys[k]))
            return k;
    return -1;
}

const QString &SyllablesFor(int initial, int medial) {
    static const QString none;
    if (!validPair(initial, medial))
        return none;
    return repertoire().lists[pairIndex(initial, medial)];
}

int SyllableRepertoireSize() {
    return repertoire().size;
}

QString HanjaKey(int initial, int medial) {
    if (!validPair(initial, medial))
        return {};
    const QChar key = hanjaKeys()[pairIndex(initial, medial)];
    return key.isNull() ? QString() : QString(key);
}

QString HanjaListFile(int initial, int medial) {
    if (!validPair(initial, medial))
        return {};
    return u"Hkan"_s + twoDigits(initial) + twoDigits(medial) + u".txt"_s;
}

QChar ToFullWidth(QChar ch) {
    if (ch.unicode() == 0x20)
        return QChar(0x3000);
    if (ch.unicode() >= 0x21 && ch.unicode() <= 0x7E)
        return QChar(char16_t(ch.unicode() + 0xFEE0));
    return ch;
}

bool DecomposeSyllable(QChar syllable, int &initial, int &medial, int &final) {
    const char16_t code = syllable.unicode();
    if (code < FirstSyllable || code > LastSyllable)
        return false;
    const int index = code - FirstSyllable;
    initial = index / (MedialCount * FinalCount);
    medial = (index / FinalCount) % MedialCount;
    final = index % FinalCount;
    return true;
}

} // namespace varnix
