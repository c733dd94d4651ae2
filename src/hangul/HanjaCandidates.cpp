#include "hangul/HanjaCandidates.h"

#include "hangul/SyllableTable.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <limits>
#include <utility>

using namespace Qt::StringLiterals;

namespace varnix {

namespace {

struct CommonWordRank {
    QString hangul;
    int rank;
};

// The common words by their Hanja (a few Hanja words have more than one reading), with their place in the list.
const QMultiHash<QString, CommonWordRank> &commonWordRanks() {
    static const QMultiHash<QString, CommonWordRank> ranks = [] {
        QMultiHash<QString, CommonWordRank> result;
        const QList<std::pair<QString, QString>> words = CommonHanjaWords();
        for (qsizetype i = 0; i < words.size(); ++i)
            result.insert(words[i].second, {words[i].first, int(i)});
        return result;
    }();
    return ranks;
}

int commonWordRank(const QString &hangul, const QString &hanja) {
    const QMultiHash<QString, CommonWordRank> &ranks = commonWordRanks();
    for (auto it = ranks.constFind(hanja); it != ranks.cend() && it.key() == hanja; ++it)
        if (it->hangul == hangul)
            return it->rank;
    return -1;
}

// A word the dictionary does not explain is explained by its characters: 寒國 is "찰 한, 나라 국".
QString wordMeaning(const HanjaSource &source, const HanjaEntry &word) {
    if (!word.meaning.isEmpty() || word.hanja.size() != word.hangul.size())
        return word.meaning;
    QString result;
    for (qsizetype i = 0; i < word.hanja.size(); ++i) {
        const QString meaning = source.characterMeaning(word.hangul.at(i), word.hanja.at(i));
        if (meaning.isEmpty())
            return {}; // half an explanation would mislead more than none
        if (i > 0)
            result += u", "_s;
        result += meaning;
    }
    return result;
}

} // namespace

QString FirstHanjaMeaning(const QString &gloss) {
    const qsizetype comma = gloss.indexOf(u',');
    return (comma < 0 ? gloss : gloss.left(comma)).trimmed();
}

QString HanjaSource::characterMeaning(QChar syllable, QChar hanja) const {
    const QList<HanjaEntry> entries = exactMatches(QString(syllable));
    for (const HanjaEntry &entry : entries)
        if (entry.hanja.size() == 1 && entry.hanja.at(0) == hanja)
            return FirstHanjaMeaning(entry.meaning);
    return {};
}

int CommonHanjaWordRank(QStringView hangul, QStringView hanja) {
    return commonWordRank(hangul.toString(), hanja.toString());
}

QList<HanjaCandidate> HanjaCandidatesFor(const HanjaSource &source, QStringView hangul) {
    if (hangul.isEmpty() || !IsHangulSyllable(hangul.front()))
        return {};
    const QString key = hangul.left(HanjaMaxLookup).toString();
    const QList<HanjaEntry> entries = source.prefixMatches(key);

    // Longer readings first; among one reading, the common words in their list's order, then the dictionary's
    // order (which puts, for a single syllable, the common characters first, but not so for words: 寒國 before
    // 韓國). The dictionary may list an entry twice, or "Hanja" that are the reading itself; a reading that is not
    // a beginning of the text cannot replace it.
    struct Ranked {
        qsizetype length;
        int rank;
        qsizetype index;
    };
    QList<Ranked> order;
    order.reserve(entries.size());
    QSet<std::pair<qsizetype, QStringView>> seen;
    seen.reserve(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const HanjaEntry &entry = entries[i];
        if (entry.hanja.isEmpty() || entry.hangul.isEmpty() || entry.hanja == entry.hangul ||
            !key.startsWith(entry.hangul))
            continue;
        const auto id = std::pair(entry.hangul.size(), QStringView(entry.hanja));
        if (seen.contains(id))
            continue;
        seen.insert(id);
        const int common = entry.hangul.size() > 1 ? commonWordRank(entry.hangul, entry.hanja) : -1;
        order.append({entry.hangul.size(), common < 0 ? std::numeric_limits<int>::max() : common, i});
    }
    std::sort(order.begin(), order.end(), [](const Ranked &a, const Ranked &b) {
        if (a.length != b.length)
            return a.length > b.length;
        if (a.rank != b.rank)
            return a.rank < b.rank;
        return a.index < b.index;
    });

    QList<HanjaCandidate> result;
    result.reserve(order.size());
    for (const Ranked &ranked : std::as_const(order)) {
        const HanjaEntry &entry = entries[ranked.index];
        result.append({entry.hanja, entry.hangul, wordMeaning(source, entry)});
    }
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
