#pragma once
// libhangul's Hanja dictionary (Debian's libhangul-data, read through libhangul's own table API). The table is
// loaded on the first lookup, once for the run; a missing or unreadable file gives no candidates and no error.
// libhangul keeps only an index in memory and reads the entries from the file at every lookup; the entries of
// single syllables (every lookup needs some: the characters offered after the words, the meanings of a word's
// characters) are kept once read, at most one list per syllable.

#include "hangul/HanjaCandidates.h"

#include <QHash>
#include <QString>

struct _HanjaTable;

namespace varnix {

class HanjaDictionary : public HanjaSource {
public:
    // An empty path means libhangul's own dictionary.
    explicit HanjaDictionary(QString path = QString());
    ~HanjaDictionary() override;
    HanjaDictionary(const HanjaDictionary &) = delete;
    HanjaDictionary &operator=(const HanjaDictionary &) = delete;

    // Loads the table now if it was not yet; false when it cannot be read.
    bool load() const;
    bool isLoaded() const { return table_ != nullptr; }
    // How many times the table was read from its file (at most once).
    int loadCount() const { return loads_; }

    QList<HanjaEntry> prefixMatches(const QString &hangul) const override;
    QList<HanjaEntry> exactMatches(const QString &hangul) const override;
    QString characterMeaning(QChar syllable, QChar hanja) const override;

    // The candidates for a Hangul text (see HanjaCandidatesFor).
    QList<HanjaCandidate> candidates(QStringView hangul) const { return HanjaCandidatesFor(*this, hangul); }

private:
    QString path_;
    mutable _HanjaTable *table_ = nullptr;
    mutable bool tried_ = false;
    mutable int loads_ = 0;
    mutable QHash<QString, QList<HanjaEntry>> syllables_;
    mutable QHash<QChar, QHash<QChar, QString>> meanings_; // by syllable, then Hanja
};

} // namespace varnix
