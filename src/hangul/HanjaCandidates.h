#pragma once
// Hanja for Hangul text: which part of a field the Hanja key converts, the candidates offered for it and their
// order. The dictionary itself (libhangul's Hanja table) is the platform's; here it is only a HanjaSource, so the
// choices can be tested without it.

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace varnix {

// One dictionary entry: a Hangul reading, the Hanja written for it, the dictionary's gloss (often empty for
// words; for a single character its meaning and reading, "나라 이름 한, 한나라 한").
struct HanjaEntry {
    QString hangul;
    QString hanja;
    QString meaning;
    bool operator==(const HanjaEntry &) const = default;
};

class HanjaSource {
public:
    virtual ~HanjaSource() = default;
    // Every entry whose reading is the whole text or a beginning of it, in the dictionary's order.
    virtual QList<HanjaEntry> prefixMatches(const QString &hangul) const = 0;
    // The entries of exactly this reading, in the dictionary's order.
    virtual QList<HanjaEntry> exactMatches(const QString &hangul) const = 0;
    // The first meaning the gloss gives one Hanja read as one syllable: "나라 이름 한" for 韓 read 한 (its gloss is
    // "나라 이름 한, 한나라 한"); empty when the dictionary gives none.
    virtual QString characterMeaning(QChar syllable, QChar hanja) const;
};

// The first meaning of a gloss: the text before its first comma.
QString FirstHanjaMeaning(const QString &gloss);

// What a pick puts into the field: `hanja` replaces `hangul`, which is the beginning of the converted text.
struct HanjaCandidate {
    QString hanja;
    QString hangul;
    QString meaning; // the gloss; for a word without one, the glosses of its characters
    bool operator==(const HanjaCandidate &) const = default;
};

// The longest text the Hanja key looks up; a longer selection converts its beginning.
inline constexpr qsizetype HanjaMaxLookup = 16;

// The candidates for a Hangul text: words before single characters (the longest readings first, so a selected
// word offers its own Hanja first and the Hanja of its first syllable after them), and within one reading the
// common words first, then the dictionary's order. Empty when the text does not start with a Hangul syllable.
QList<HanjaCandidate> HanjaCandidatesFor(const HanjaSource &source, QStringView hangul);

// The place of a word among the common words of everyday Korean (0 the first); -1 when it is not one of them.
int CommonHanjaWordRank(QStringView hangul, QStringView hanja);
// The common words as "reading:Hanja" pairs, for the check that every one is in the dictionary.
QList<std::pair<QString, QString>> CommonHanjaWords();

// The part of a field's text the Hanja key converts: the selection when there is one (it must start with a
// Hangul syllable), otherwise the syllable right before the caret. nullopt when there is nothing to convert.
struct HanjaSpan {
    qsizetype start = 0;
    qsizetype length = 0;
    bool operator==(const HanjaSpan &) const = default;
};
std::optional<HanjaSpan> HanjaSpanAt(QStringView text, qsizetype selectionStart, qsizetype selectionEnd,
                                     qsizetype caret);

} // namespace varnix
