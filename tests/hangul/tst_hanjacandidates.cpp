// What the Hanja key converts and the order of its candidates, over a small dictionary of the test's own.

#include "hangul/HanjaCandidates.h"

#include <QtTest>

using namespace varnix;
using namespace Qt::StringLiterals;

namespace {

// Entries in the order a dictionary file would list them; lookups are counted.
class FakeSource : public HanjaSource {
public:
    QList<HanjaEntry> entries;
    mutable QStringList prefixLookups;

    QList<HanjaEntry> prefixMatches(const QString &hangul) const override {
        prefixLookups.append(hangul);
        // Longest reading first, as libhangul gives them; this source also returns a reading that is not a
        // beginning of the text, which the candidates must not offer.
        QList<HanjaEntry> result;
        for (qsizetype length = hangul.size(); length >= 1; --length)
            for (const HanjaEntry &entry : entries)
                if (entry.hangul == hangul.left(length) || (length == 1 && entry.hangul == u"국"_s))
                    result.append(entry);
        return result;
    }
    QList<HanjaEntry> exactMatches(const QString &hangul) const override {
        QList<HanjaEntry> result;
        for (const HanjaEntry &entry : entries)
            if (entry.hangul == hangul)
                result.append(entry);
        return result;
    }
};

FakeSource dictionary() {
    FakeSource source;
    source.entries = {
        {u"한"_s, u"韓"_s, u"나라 이름 한, 한나라 한"_s},
        {u"한"_s, u"漢"_s, u"한수 한"_s},
        {u"한"_s, u"寒"_s, u"찰 한"_s},
        {u"한"_s, u"한"_s, QString()}, // a "Hanja" that is the reading itself
        {u"국"_s, u"國"_s, u"나라 국"_s},
        {u"국"_s, u"菊"_s, u"국화 국"_s},
        {u"한국"_s, u"寒國"_s, QString()},
        {u"한국"_s, u"寒菊"_s, QString()},
        {u"한국"_s, u"韓國"_s, u"대한민국"_s},
        {u"한국"_s, u"汗國"_s, QString()}, // 汗 has no entry: no explanation
        {u"한국"_s, u"寒菊"_s, QString()}, // listed twice
        {u"한국어"_s, u"韓國語"_s, QString()},
    };
    return source;
}

QStringList hanjaOf(const QList<HanjaCandidate> &candidates) {
    QStringList result;
    for (const HanjaCandidate &candidate : candidates)
        result.append(candidate.hanja);
    return result;
}

} // namespace

class TestHanjaCandidates : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void order_data();
    void order();
    void meanings();
    void replacedReading();
    void nothingForNonHangul();
    void longSelectionLooksUpItsBeginning();
    void span_data();
    void span();
};

void TestHanjaCandidates::order_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("hanja");
    // Words before single characters; the common word before the dictionary's order; a double entry once; the
    // reading itself and readings that are no beginning of the text not at all.
    QTest::newRow("one syllable") << u"한"_s << QStringList{u"韓"_s, u"漢"_s, u"寒"_s};
    QTest::newRow("a word") << u"한국"_s
                            << QStringList{u"韓國"_s, u"寒國"_s, u"寒菊"_s, u"汗國"_s, u"韓"_s, u"漢"_s, u"寒"_s};
    QTest::newRow("a longer word: its own Hanja, then its beginnings")
        << u"한국어"_s
        << QStringList{u"韓國語"_s, u"韓國"_s, u"寒國"_s, u"寒菊"_s, u"汗國"_s, u"韓"_s, u"漢"_s, u"寒"_s};
    QTest::newRow("no word: the first syllable's characters") << u"한다"_s << QStringList{u"韓"_s, u"漢"_s, u"寒"_s};
    QTest::newRow("nothing known") << u"없"_s << QStringList{};
}

void TestHanjaCandidates::order() {
    QFETCH(QString, text);
    QFETCH(QStringList, hanja);
    const FakeSource source = dictionary();
    QCOMPARE(hanjaOf(HanjaCandidatesFor(source, text)), hanja);
}

void TestHanjaCandidates::meanings() {
    const FakeSource source = dictionary();
    const QList<HanjaCandidate> candidates = HanjaCandidatesFor(source, u"한국"_s);
    QHash<QString, QString> meaningOf;
    for (const HanjaCandidate &candidate : candidates)
        meaningOf.insert(candidate.hanja, candidate.meaning);
    QCOMPARE(meaningOf.value(u"韓國"_s), u"대한민국"_s);       // the dictionary's own gloss
    QCOMPARE(meaningOf.value(u"寒國"_s), u"찰 한, 나라 국"_s); // made from its characters
    QCOMPARE(meaningOf.value(u"寒菊"_s), u"찰 한, 국화 국"_s);
    QCOMPARE(meaningOf.value(u"汗國"_s), QString());                  // a character without a gloss: none at all
    QCOMPARE(meaningOf.value(u"韓"_s), u"나라 이름 한, 한나라 한"_s); // a character keeps its whole gloss
}

void TestHanjaCandidates::replacedReading() {
    const FakeSource source = dictionary();
    const QList<HanjaCandidate> candidates = HanjaCandidatesFor(source, u"한국어"_s);
    for (const HanjaCandidate &candidate : candidates) {
        QVERIFY(u"한국어"_s.startsWith(candidate.hangul));
        QCOMPARE(candidate.hangul.size(), candidate.hanja.size());
    }
}

void TestHanjaCandidates::nothingForNonHangul() {
    const FakeSource source = dictionary();
    for (const QString &text : {QString(), u"a한"_s, u"ㄱ"_s, u"韓"_s, u" 한"_s})
        QVERIFY2(HanjaCandidatesFor(source, text).isEmpty(), qPrintable(text));
    QVERIFY(source.prefixLookups.isEmpty());
}

void TestHanjaCandidates::longSelectionLooksUpItsBeginning() {
    const FakeSource source = dictionary();
    const QString text = u"한국어"_s + QString(40, u'가');
    QCOMPARE(HanjaCandidatesFor(source, text).first().hanja, u"韓國語"_s);
    QCOMPARE(source.prefixLookups, QStringList{text.left(HanjaMaxLookup)});
}

void TestHanjaCandidates::span_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionEnd");
    QTest::addColumn<int>("caret");
    QTest::addColumn<int>("start"); // -1: nothing to convert
    QTest::addColumn<int>("length");
    QTest::newRow("syllable before the caret") << u"ab한"_s << 3 << 3 << 3 << 2 << 1;
    QTest::newRow("caret inside a word") << u"한국어"_s << 2 << 2 << 2 << 1 << 1;
    QTest::newRow("caret at the start") << u"한"_s << 0 << 0 << 0 << -1 << 0;
    QTest::newRow("Latin before the caret") << u"한a"_s << 2 << 2 << 2 << -1 << 0;
    QTest::newRow("a lone jamo is no syllable") << u"ㄱ"_s << 1 << 1 << 1 << -1 << 0;
    QTest::newRow("a selected word") << u"나는 한국어"_s << 3 << 5 << 5 << 3 << 2;
    QTest::newRow("selected backwards") << u"나는 한국어"_s << 5 << 3 << 3 << 3 << 2;
    QTest::newRow("selection starting with a blank") << u"나는 한국"_s << 2 << 5 << 5 << -1 << 0;
    QTest::newRow("selection ending in Latin") << u"한국abc"_s << 0 << 5 << 5 << 0 << 5;
    QTest::newRow("positions past the end") << u"한"_s << 7 << 7 << 7 << 0 << 1;
}

void TestHanjaCandidates::span() {
    QFETCH(QString, text);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionEnd);
    QFETCH(int, caret);
    QFETCH(int, start);
    QFETCH(int, length);
    const std::optional<HanjaSpan> span = HanjaSpanAt(text, selectionStart, selectionEnd, caret);
    if (start < 0) {
        QVERIFY(!span);
        return;
    }
    QVERIFY(span);
    QCOMPARE(*span, (HanjaSpan{start, length}));
}

QTEST_GUILESS_MAIN(TestHanjaCandidates)
#include "tst_hanjacandidates.moc"
