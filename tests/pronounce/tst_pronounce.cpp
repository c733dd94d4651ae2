// The pronunciation of Hangul: the rules over a table of words, the IPA and katakana of a subset, word boundaries,
// the listed words, and the command line's three lines.

#include "phonetic/CandidateFile.h"
#include "pronounce/Lexicon.h"
#include "pronounce/Pronounce.h"
#include "pronounce/PronunciationRules.h"
#include "tests/pronounce/PronunciationTable.h"

#include <QSet>
#include <QTextStream>
#include <QtTest>

using namespace varnix;
using namespace Qt::StringLiterals;

class TestPronounce : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void standardPronunciation_data();
    void standardPronunciation();
    void pronouncingTwiceChangesNothing();
    void transcriptions_data();
    void transcriptions();
    void boundaries_data();
    void boundaries();
    void ipaUsesTheTypeableSymbols();
    void lexiconEntries();
    void fillForTheWordDialogs_data();
    void fillForTheWordDialogs();
    void commandLineLines();
    void commandLineExitStatus();
};

void TestPronounce::standardPronunciation_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("said");
    for (const test::SaidWord &w : test::kSaidWords)
        QTest::addRow("%s: %s", qPrintable(QString::fromUtf16(w.rule)), qPrintable(QString::fromUtf16(w.word)))
            << QString::fromUtf16(w.word) << QString::fromUtf16(w.said);
}

void TestPronounce::standardPronunciation() {
    QFETCH(QString, word);
    QFETCH(QString, said);
    QCOMPARE(pronounce(word).hangul, said);
}

// A pronunciation is itself spelled as it is said: read again, it gives the same three lines. A rule that left a
// double final, an unlinked consonant or a lax consonant after an obstruent would show here.
void TestPronounce::pronouncingTwiceChangesNothing() {
    for (const test::SaidWord &w : test::kSaidWords) {
        const Pronunciation once = pronounce(QString::fromUtf16(w.word));
        const Pronunciation twice = pronounce(once.hangul);
        QVERIFY2(twice == once, qPrintable(once.hangul + u" → "_s + twice.hangul + u" "_s + twice.ipa));
    }
}

void TestPronounce::transcriptions_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("ipa");
    QTest::addColumn<QString>("katakana");
    const auto row = [](const char16_t *word, const char16_t *ipa, const char16_t *kana) {
        QTest::newRow(qPrintable(QString::fromUtf16(word)))
            << QString::fromUtf16(word) << QString::fromUtf16(ipa) << QString::fromUtf16(kana);
    };
    // Nasal and liquid assimilation, finals as small kana.
    row(u"국물", u"kuŋ.mul", u"クンムㇽ");
    row(u"독립", u"toŋ.nip̚", u"トンニㇷ゚");
    row(u"신라", u"ɕil.la", u"シㇽラ");
    row(u"꽃잎", u"k͈on.nip̚", u"コンニㇷ゚");
    row(u"밥", u"pap̚", u"パㇷ゚");
    row(u"물", u"mul", u"ムㇽ");
    row(u"사람", u"sa.ɾam", u"サラㇺ");
    // Tense consonants: ͈, and ッ after a vowel only (학교 has ㇰ already).
    row(u"학교", u"hak̚.k͈jo", u"ハㇰキョ");
    row(u"있다", u"it̚.t͈a", u"イッタ");
    row(u"읽고", u"il.k͈o", u"イㇽコ");
    row(u"아빠", u"a.p͈a", u"アッパ");
    row(u"아저씨", u"a.d͡ʑʌ.ɕ͈i", u"アジョッシ");
    row(u"떡볶이", u"t͈ʌk̚.p͈o.k͈i", u"トㇰポッキ");
    row(u"맛있다", u"ma.ɕit̚.t͈a", u"マシッタ");
    // Voicing between voiced sounds; ㅎ as ɦ there.
    row(u"아버지", u"a.bʌ.d͡ʑi", u"アボジ");
    row(u"한국어", u"han.ɡu.ɡʌ", u"ハングゴ");
    row(u"감사합니다", u"kam.sa.ɦam.ni.da", u"カㇺサハㇺニダ");
    row(u"안녕하세요", u"an.njʌŋ.ɦa.se.jo", u"アンニョンハセヨ");
    row(u"여기", u"jʌ.ɡi", u"ヨギ");
    // Aspiration and palatalisation.
    row(u"같이", u"ka.t͡ɕʰi", u"カチ");
    row(u"밝히다", u"pal.kʰi.da", u"パㇽキダ");
    row(u"좋아요", u"t͡ɕo.a.jo", u"チョアヨ");
    row(u"괜찮아요", u"kwɛn.t͡ɕʰa.na.jo", u"クェンチャナヨ");
    // Vowels and glides; no j after ɕ and the affricates.
    row(u"희망", u"hi.maŋ", u"ヒマン");
    row(u"의사", u"ɰi.sa", u"ウイサ");
    row(u"화장실", u"hwa.d͡ʑaŋ.ɕil", u"ファジャンシㇽ");
    row(u"셔츠", u"ɕʌ.t͡ɕʰɯ", u"ショチュ");
    row(u"가져요", u"ka.d͡ʑʌ.jo", u"カジョヨ");
    row(u"계세요", u"kje.se.jo", u"ケセヨ");
    row(u"예", u"je", u"イェ");
    row(u"뭐", u"mwʌ", u"ムォ");
    row(u"돼지", u"twɛ.d͡ʑi", u"トェジ");
    row(u"죄송합니다", u"t͡ɕwe.soŋ.ɦam.ni.da", u"チェソンハㇺニダ");
    row(u"뵙겠습니다", u"pwep̚.k͈et̚.s͈ɯm.ni.da", u"ペㇷ゚ケッスㇺニダ");
    row(u"회사", u"hwe.sa", u"フェサ");
    row(u"과자", u"kwa.d͡ʑa", u"クァジャ");
    row(u"귀", u"kwi", u"クィ");
    row(u"편의", u"pʰjʌ.nɰi", u"ピョニ");
}

void TestPronounce::transcriptions() {
    QFETCH(QString, word);
    QFETCH(QString, ipa);
    QFETCH(QString, katakana);
    const Pronunciation p = pronounce(word);
    QCOMPARE(p.ipa, ipa);
    QCOMPARE(p.katakana, katakana);
}

void TestPronounce::boundaries_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("hangul");
    QTest::addColumn<QString>("ipa");
    QTest::addColumn<QString>("katakana");
    // Each word starts afresh: no assimilation across the space, a voiceless initial after it.
    QTest::newRow("space stops nasalisation") << u"국 물"_s << u"국 물"_s << u"kuk̚ mul"_s << u"クㇰ ムㇽ"_s;
    QTest::newRow("space stops linking") << u"밥을 먹어요"_s << u"바블 머거요"_s << u"pa.bɯl mʌ.ɡʌ.jo"_s
                                         << u"パブㇽ モゴヨ"_s;
    QTest::newRow("punctuation stops linking") << u"옷,이"_s << u"옫,이"_s << u"ot̚,i"_s << u"オッ,イ"_s;
    QTest::newRow("brackets pass through") << u"(국물)"_s << u"(궁물)"_s << u"(kuŋ.mul)"_s << u"(クンムㇽ)"_s;
    QTest::newRow("latin inside a word splits it")
        << u"한국ABC어"_s << u"한국ABC어"_s << u"han.ɡuk̚ABCʌ"_s << u"ハングㇰABCオ"_s;
    QTest::newRow("full-width space") << u"좋다　좋아"_s << u"조타　조아"_s << u"t͡ɕo.tʰa　t͡ɕo.a"_s
                                      << u"チョタ　チョア"_s;
    // Lone jamo, old Hangul jamo, kana and a surrogate pair are no syllables.
    QTest::newRow("jamo and others") << u"ㄱㅏ 가 か 😀"_s << u"ㄱㅏ 가 か 😀"_s << u"ㄱㅏ 가 か 😀"_s
                                     << u"ㄱㅏ 가 か 😀"_s;
    QTest::newRow("empty") << QString() << QString() << QString() << QString();
    // A listed word is found inside a longer word, and several words are each pronounced.
    QTest::newRow("listed word with a particle")
        << u"꽃잎이 좋아요"_s << u"꼰니피 조아요"_s << u"k͈on.ni.pʰi t͡ɕo.a.jo"_s << u"コンニピ チョアヨ"_s;
}

void TestPronounce::boundaries() {
    QFETCH(QString, text);
    QFETCH(QString, hangul);
    QFETCH(QString, ipa);
    QFETCH(QString, katakana);
    const Pronunciation p = pronounce(text);
    QCOMPARE(p.hangul, hangul);
    QCOMPARE(p.ipa, ipa);
    QCOMPARE(p.katakana, katakana);
}

// Every symbol of the IPA is among the candidates of the shipped Korean candidate file, so a learner can type or
// correct the transcription with the trigger keys.
void TestPronounce::ipaUsesTheTypeableSymbols() {
    const auto file = ReadCandidateLines(QStringLiteral(VARNIX_DIST_DIR "/Tbl"), u"CandPhonetKo.csv"_s);
    QVERIFY(file);
    QSet<char16_t> typeable;
    for (const CandidateRow &row : CandidateRowsWithCandidates(file->lines))
        for (const QString &field : row.candidates)
            if (const auto code = CandidateCode(field))
                typeable.insert(*code);
    QVERIFY(typeable.size() > 100);
    QString all;
    for (const test::SaidWord &w : test::kSaidWords)
        all += pronounce(QString::fromUtf16(w.word)).ipa;
    QSet<char16_t> used;
    for (QChar ch : all)
        if (ch != u'.')
            used.insert(ch.unicode());
    // The table reaches every symbol the transcription uses, ɕ͈ and ɰ included.
    for (char16_t expected :
         {u'ɕ', u'ʑ', u'ɰ', u'ɾ', u'ʌ', u'ɯ', u'ɛ', u'ɦ', u'ŋ', u'ɡ', u'ʰ', u'\u0348', u'\u031A', u'\u0361'})
        QVERIFY2(used.contains(expected), qPrintable(QString(QChar(expected))));
    for (char16_t ch : std::as_const(used))
        QVERIFY2(typeable.contains(ch), qPrintable(u"not typeable: "_s + QChar(ch)));
}

namespace {

// The regular rules alone, without the listed words.
QString rulesOnly(QString word) {
    QList<pron::Syllable> syllables;
    for (QChar ch : std::as_const(word))
        syllables.append(pron::toSyllable(ch));
    pron::applyPronunciationRules(syllables.data(), word.constData(), word.size());
    for (qsizetype i = 0; i < word.size(); ++i)
        word[i] = pron::toChar(syllables[i]);
    return word;
}

} // namespace

// A listed word is respelled to the same length with syllables only, and is listed for a reason: the rules alone
// would say it otherwise (checked before 이, where a linking final shows too).
void TestPronounce::lexiconEntries() {
    const auto entries = pron::lexiconEntries();
    QVERIFY(entries.size() > 100);
    QSet<QString> seen;
    for (const auto &[written, respelled] : entries) {
        QVERIFY2(!seen.contains(written), qPrintable(written));
        seen.insert(written);
        QCOMPARE(respelled.size(), written.size());
        QVERIFY(written.size() >= 2);
        for (QChar ch : written + respelled)
            QVERIFY2(pron::isSyllable(ch), qPrintable(written));
        QVERIFY2(rulesOnly(written + u"이"_s) != rulesOnly(respelled + u"이"_s), qPrintable(written));
    }
}

void TestPronounce::fillForTheWordDialogs_data() {
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("ipaField");
    QTest::addColumn<QString>("kanaField");
    QTest::addColumn<bool>("hasHangul");
    QTest::addColumn<bool>("replacesText");
    QTest::newRow("empty fields") << u" 국물 "_s << QString() << QString() << true << false;
    QTest::newRow("blank fields") << u"국물"_s << u"  "_s << u"\t"_s << true << false;
    QTest::newRow("same text already there") << u"국물"_s << u"kuŋ.mul"_s << u"クンムㇽ"_s << true << false;
    QTest::newRow("own IPA") << u"국물"_s << u"kuk̚.mul"_s << QString() << true << true;
    QTest::newRow("own kana") << u"국물"_s << QString() << u"クンムル"_s << true << true;
    QTest::newRow("no Hangul") << u"soup"_s << u"suːp"_s << QString() << false << false;
    QTest::newRow("empty word") << QString() << QString() << QString() << false << false;
}

void TestPronounce::fillForTheWordDialogs() {
    QFETCH(QString, word);
    QFETCH(QString, ipaField);
    QFETCH(QString, kanaField);
    QFETCH(bool, hasHangul);
    QFETCH(bool, replacesText);
    const PronounceFill fill = pronounceFill(word, ipaField, kanaField);
    QCOMPARE(fill.hasHangul, hasHangul);
    QCOMPARE(fill.replacesText, replacesText);
    QCOMPARE(fill.ipa, hasHangul ? u"kuŋ.mul"_s : QString());
    QCOMPARE(fill.katakana, hasHangul ? u"クンムㇽ"_s : QString());
}

void TestPronounce::commandLineLines() {
    QCOMPARE(pronunciationLines(u"국물"_s), u"궁물\nkuŋ.mul\nクンムㇽ\n"_s);
    QCOMPARE(pronunciationLines(u"학교 좋아요"_s), u"학꾜 조아요\nhak̚.k͈jo t͡ɕo.a.jo\nハㇰキョ チョアヨ\n"_s);
    // A line break inside the text cannot add a fourth line.
    const QString lines = pronunciationLines(u"국물\r\n먹어\t요"_s);
    QCOMPARE(lines.count(u'\n'), 3);
    QVERIFY(lines.startsWith(u"궁물  머거 요\n"_s));
    QCOMPARE(pronunciationLines(QString()), u"\n\n\n"_s);
}

void TestPronounce::commandLineExitStatus() {
    QString outText, errText;
    QTextStream out(&outText), err(&errText);
    QCOMPARE(runPronounceCommand({u"읽고"_s, u"싶어요"_s}, out, err), 0);
    QCOMPARE(outText, u"일꼬 시퍼요\nil.k͈o ɕi.pʰʌ.jo\nイㇽコ シポヨ\n"_s);
    QVERIFY(errText.isEmpty());

    outText.clear();
    QCOMPARE(runPronounceCommand({}, out, err), 2);
    QCOMPARE(runPronounceCommand({u" "_s, u"\t"_s}, out, err), 2);
    QVERIFY(outText.isEmpty());
    QVERIFY(errText.contains(u"--pronounce"_s));
}

QTEST_APPLESS_MAIN(TestPronounce)
#include "tst_pronounce.moc"
