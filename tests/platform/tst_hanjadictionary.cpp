// libhangul's Hanja dictionary as the composer's Hanja key reads it: loaded on the first lookup and only once,
// words before single characters, the common word first, and nothing (no crash) without the file.

#include "platform/linux/HanjaDictionary.h"

#include <QtTest>

using namespace varnix;
using namespace Qt::StringLiterals;

class TestHanjaDictionary : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loadsOnceOnFirstLookup();
    void firstCandidates_data();
    void firstCandidates();
    void wordsBeforeCharacters();
    void commonWordsAreInTheDictionary();
    void missingFileGivesNothing();
};

void TestHanjaDictionary::loadsOnceOnFirstLookup() {
    HanjaDictionary dictionary;
    QVERIFY(!dictionary.isLoaded()); // nothing is read before it is needed
    QCOMPARE(dictionary.loadCount(), 0);
    for (const QString &text : {u"한"_s, u"한국"_s, u"학교"_s, u"없는말"_s, u"가"_s})
        dictionary.candidates(text);
    QVERIFY(dictionary.isLoaded());
    QCOMPARE(dictionary.loadCount(), 1);
}

void TestHanjaDictionary::firstCandidates_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("replaces");
    QTest::newRow("한: the country's character") << u"한"_s << u"韓"_s << u"한"_s;
    QTest::newRow("한국: Korea, not 寒國") << u"한국"_s << u"韓國"_s << u"한국"_s;
    QTest::newRow("미국: America") << u"미국"_s << u"美國"_s << u"미국"_s;
    QTest::newRow("주의: attention") << u"주의"_s << u"注意"_s << u"주의"_s;
    QTest::newRow("한국어: the whole word") << u"한국어"_s << u"韓國語"_s << u"한국어"_s;
    QTest::newRow("한국사람: the longest known beginning") << u"한국사람"_s << u"韓國"_s << u"한국"_s;
}

void TestHanjaDictionary::firstCandidates() {
    QFETCH(QString, text);
    QFETCH(QString, first);
    QFETCH(QString, replaces);
    HanjaDictionary dictionary;
    const QList<HanjaCandidate> candidates = dictionary.candidates(text);
    QVERIFY(!candidates.isEmpty());
    QCOMPARE(candidates.first().hanja, first);
    QCOMPARE(candidates.first().hangul, replaces);
}

void TestHanjaDictionary::wordsBeforeCharacters() {
    HanjaDictionary dictionary;
    const QList<HanjaCandidate> candidates = dictionary.candidates(u"한국"_s);
    qsizetype words = 0;
    while (words < candidates.size() && candidates[words].hangul == u"한국"_s)
        ++words;
    QVERIFY(words >= 2);
    QVERIFY(candidates.size() > words + 9); // the characters of 한 follow, many of them
    for (qsizetype i = words; i < candidates.size(); ++i)
        QCOMPARE(candidates[i].hangul, u"한"_s);
    // 寒國 is still offered, after the common word, with the meanings of its characters.
    const auto cold = std::find_if(candidates.begin(), candidates.end(),
                                   [](const HanjaCandidate &c) { return c.hanja == u"寒國"_s; });
    QVERIFY(cold != candidates.end());
    QCOMPARE(cold->meaning, u"찰 한, 나라 국"_s);
}

// The list of common words is typed by hand: every one must be a word the dictionary has, under that reading.
void TestHanjaDictionary::commonWordsAreInTheDictionary() {
    HanjaDictionary dictionary;
    QStringList missing;
    for (const auto &[hangul, hanja] : CommonHanjaWords()) {
        const QList<HanjaEntry> entries = dictionary.exactMatches(hangul);
        const bool found =
            std::any_of(entries.begin(), entries.end(), [&](const HanjaEntry &entry) { return entry.hanja == hanja; });
        if (!found)
            missing.append(hangul + u':' + hanja);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(u' ')));
}

void TestHanjaDictionary::missingFileGivesNothing() {
    HanjaDictionary dictionary(u"/nonexistent/hanja.txt"_s);
    QVERIFY(dictionary.candidates(u"한"_s).isEmpty());
    QVERIFY(!dictionary.isLoaded());
    QVERIFY(dictionary.exactMatches(u"한"_s).isEmpty());
}

QTEST_GUILESS_MAIN(TestHanjaDictionary)
#include "tst_hanjadictionary.moc"
