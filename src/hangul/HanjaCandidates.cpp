#include "hangul/HanjaCandidates.h"

#include "hangul/SyllableTable.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <limits>
#include <utility>

using namespace Qt::StringLiterals;

namespace varnix {

bool IsHangulSyllable(QChar ch) {
    return ch.unicode() >= FirstSyllable && ch.unicode() <= LastSyllable;
}

namespace {

// The common words by "reading:Hanja", with their place in the list.
const QHash<QString, int> &commonWordRanks() {
    static const QHash<QString, int> ranks = [] {
        QHash<QString, int> result;
        const QList<std::pair<QString, QString>> words = CommonHanjaWords();
        for (qsizetype i = 0; i < words.size(); ++i)
            result.insert(words[i].first + u':' + words[i].second, int(i));
        return result;
    }();
    return ranks;
}

// The first meaning of a character's gloss: "나라 이름 한, 한나라 한" gives "나라 이름 한".
QString firstMeaning(const QString &gloss) {
    const qsizetype comma = gloss.indexOf(u',');
    return (comma < 0 ? gloss : gloss.left(comma)).trimmed();
}

// A word the dictionary does not explain is explained by its characters: 寒國 is "찰 한, 나라 국".
QString wordMeaning(const HanjaSource &source, const HanjaEntry &word, QHash<QString, QList<HanjaEntry>> &glosses) {
    if (!word.meaning.isEmpty() || word.hanja.size() != word.hangul.size())
        return word.meaning;
    QStringList parts;
    for (qsizetype i = 0; i < word.hanja.size(); ++i) {
        const QString syllable = word.hangul.mid(i, 1);
        auto found = glosses.find(syllable);
        if (found == glosses.end())
            found = glosses.insert(syllable, source.exactMatches(syllable));
        QString meaning;
        for (const HanjaEntry &character : std::as_const(*found)) {
            if (character.hanja.size() == 1 && character.hanja.at(0) == word.hanja.at(i)) {
                meaning = firstMeaning(character.meaning);
                break;
            }
        }
        if (meaning.isEmpty())
            return {}; // half an explanation would mislead more than none
        parts.append(meaning);
    }
    return parts.join(u", "_s);
}

} // namespace

int CommonHanjaWordRank(QStringView hangul, QStringView hanja) {
    QString key;
    key.reserve(hangul.size() + 1 + hanja.size());
    key.append(hangul).append(u':').append(hanja);
    return commonWordRanks().value(key, -1);
}

QList<HanjaCandidate> HanjaCandidatesFor(const HanjaSource &source, QStringView hangul) {
    if (hangul.isEmpty() || !IsHangulSyllable(hangul.front()))
        return {};
    const QString key = hangul.left(HanjaMaxLookup).toString();
    QList<HanjaEntry> entries = source.prefixMatches(key);

    // The dictionary may list an entry twice, or "Hanja" that are the reading itself; a reading that is not a
    // beginning of the text cannot replace it.
    QSet<QString> seen;
    entries.removeIf([&](const HanjaEntry &entry) {
        if (entry.hanja.isEmpty() || entry.hangul.isEmpty() || entry.hanja == entry.hangul ||
            !key.startsWith(entry.hangul))
            return true;
        const QString id = entry.hangul + u':' + entry.hanja;
        if (seen.contains(id))
            return true;
        seen.insert(id);
        return false;
    });

    // Longer readings first; among one reading, the common words in their list's order, then the dictionary's
    // order (which puts, for a single syllable, the common characters first, but not so for words: 寒國 before
    // 韓國). The sort is stable, so everything else keeps the dictionary's order.
    auto rank = [](const HanjaEntry &entry) {
        const int common = entry.hangul.size() > 1 ? CommonHanjaWordRank(entry.hangul, entry.hanja) : -1;
        return common < 0 ? std::numeric_limits<int>::max() : common;
    };
    std::stable_sort(entries.begin(), entries.end(), [&](const HanjaEntry &a, const HanjaEntry &b) {
        if (a.hangul.size() != b.hangul.size())
            return a.hangul.size() > b.hangul.size();
        return rank(a) < rank(b);
    });

    QHash<QString, QList<HanjaEntry>> glosses;
    QList<HanjaCandidate> result;
    result.reserve(entries.size());
    for (const HanjaEntry &entry : std::as_const(entries))
        result.append({entry.hanja, entry.hangul, wordMeaning(source, entry, glosses)});
    return result;
}

std::optional<HanjaSpan> HanjaSpanAt(QStringView text, qsizetype selectionStart, qsizetype selectionEnd,
                                     qsizetype caret) {
    const qsizetype size = text.size();
    qsizetype start = qBound<qsizetype>(0, qMin(selectionStart, selectionEnd), size);
    const qsizetype end = qBound<qsizetype>(0, qMax(selectionStart, selectionEnd), size);
    if (end > start) {
        if (!IsHangulSyllable(text.at(start)))
            return std::nullopt;
        return HanjaSpan{start, end - start};
    }
    start = qBound<qsizetype>(0, caret, size);
    if (start == 0 || !IsHangulSyllable(text.at(start - 1)))
        return std::nullopt;
    return HanjaSpan{start - 1, 1};
}

} // namespace varnix
