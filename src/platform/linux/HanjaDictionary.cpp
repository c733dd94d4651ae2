#include "platform/linux/HanjaDictionary.h"

#include <hangul.h>

#include <QFile>

namespace varnix {

namespace {

QList<HanjaEntry> toEntries(HanjaList *list) {
    QList<HanjaEntry> result;
    if (!list)
        return result;
    const int size = hanja_list_get_size(list);
    result.reserve(size);
    for (int i = 0; i < size; ++i) {
        const Hanja *hanja = hanja_list_get_nth(list, unsigned(i));
        result.append({QString::fromUtf8(hanja_get_key(hanja)), QString::fromUtf8(hanja_get_value(hanja)),
                       QString::fromUtf8(hanja_get_comment(hanja))});
    }
    hanja_list_delete(list);
    return result;
}

} // namespace

HanjaDictionary::HanjaDictionary(QString path) : path_(std::move(path)) {}

HanjaDictionary::~HanjaDictionary() {
    if (table_)
        hanja_table_delete(table_);
}

bool HanjaDictionary::load() const {
    if (!tried_) {
        tried_ = true;
        // libhangul reads a missing path as "no table"; the default path is the one it was built with.
        const QByteArray file = QFile::encodeName(path_);
        table_ = hanja_table_load(path_.isEmpty() ? nullptr : file.constData());
        if (table_)
            ++loads_;
    }
    return table_ != nullptr;
}

// What libhangul's own prefix match gives (the entries of every beginning of the text, the longest first), made
// of exact matches so that the single syllable's come from memory.
QList<HanjaEntry> HanjaDictionary::prefixMatches(const QString &hangul) const {
    QList<HanjaEntry> result;
    for (qsizetype length = hangul.size(); length >= 1; --length)
        result.append(exactMatches(hangul.left(length)));
    return result;
}

QList<HanjaEntry> HanjaDictionary::exactMatches(const QString &hangul) const {
    if (hangul.isEmpty() || !load())
        return {};
    if (hangul.size() == 1) {
        auto known = syllables_.constFind(hangul);
        if (known != syllables_.cend())
            return *known;
    }
    QList<HanjaEntry> result = toEntries(hanja_table_match_exact(table_, hangul.toUtf8().constData()));
    if (hangul.size() == 1)
        syllables_.insert(hangul, result);
    return result;
}

QString HanjaDictionary::characterMeaning(QChar syllable, QChar hanja) const {
    auto known = meanings_.constFind(syllable);
    if (known == meanings_.cend()) {
        QHash<QChar, QString> meanings;
        for (const HanjaEntry &entry : exactMatches(QString(syllable)))
            if (entry.hanja.size() == 1 && !meanings.contains(entry.hanja.at(0)))
                meanings.insert(entry.hanja.at(0), FirstHanjaMeaning(entry.meaning));
        known = meanings_.insert(syllable, meanings);
    }
    return known->value(hanja);
}

} // namespace varnix
