// The data of the ソレル method: the syllable lists against ICU's EUC-KR converter (the program builds them
// through iconv), the jamo tables against the Unicode character names, the key table, the Hanja keys and file
// names, the full-width map and the set buttons' characters.

#include "hangul/SorelEngine.h"
#include "hangul/SyllableTable.h"

#include <QtTest>

#include <unicode/uchar.h>
#include <unicode/ucnv.h>

#include <memory>
#include <set>

using namespace varnix;
using namespace Qt::StringLiterals;

namespace {

// Rows 16 to 40 of KS X 1001 decoded by ICU, one character per two-byte code.
QString icuHangulRows() {
    // Each of the 25 lead bytes 0xB0 to 0xC8 pairs with all 94 trail bytes 0xA1 to 0xFE, so the
    // buffer holds 25 × 94 = 2350 two-byte codes, the count repertoireMatchesIcu expects.
    QByteArray bytes;
    for (int lead = 0xB0; lead <= 0xC8; ++lead)
        for (int trail = 0xA1; trail <= 0xFE; ++trail)
            bytes.append(char(lead)).append(char(trail));
    UErrorCode error = U_ZERO_ERROR;
    // The deleter ucnv_close runs on every return path, including both early failure returns
    // below.
    std::unique_ptr<UConverter, void (*)(UConverter *)> converter(ucnv_open("EUC-KR", &error), ucnv_close);
    // A failed open or conversion yields an empty string, which then fails the size check of 2350
    // instead of building lists from a partial result.
    if (U_FAILURE(error))
        return {};
    // Every two-byte code decodes to one UTF-16 unit, so bytes.size() units are more than enough;
    // the extra unit leaves room for the terminator ICU appends when space allows.
    std::vector<UChar> target(size_t(bytes.size()) + 1);
    // The returned length counts the UTF-16 units written, without the terminator, and is what
    // fromUtf16 takes below.
    const int32_t length = ucnv_toUChars(converter.get(), target.data(), int32_t(target.size()), bytes.constData(),
                                         int32_t(bytes.size()), &error);
    if (U_FAILURE(error))
        return {};
    return QString::fromUtf16(target.data(), length);
}

// Looks up the Unicode character name through ICU. An error gives an empty string, so a failed
// lookup fails the comparisons in jamoMatchUnicodeNames instead of passing unnoticed.
QString charName(char32_t code) {
    char buffer[128];
    UErrorCode error = U_ZERO_ERROR;
    // U_UNICODE_CHAR_NAME asks for the current name, e.g. HANGUL LETTER KIYEOK for U+3131; the
    // returned length excludes the terminating NUL.
    const int32_t length = u_charName(UChar32(code), U_UNICODE_CHAR_NAME, buffer, sizeof buffer, &error);
    return U_FAILURE(error) ? QString() : QString::fromLatin1(buffer, length);
}

} // namespace

class TestSyllableTable : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void repertoireMatchesIcu();
    void repertoireShape();
    void examples_data();
    void examples();
    void jamoMatchUnicodeNames();
    void keyToJamoIndex_data();
    void keyToJamoIndex();
    void hanjaKeys_data();
    void hanjaKeys();
    void hanjaKeyTable();
    void hanjaListFile_data();
    void hanjaListFile();
    void toFullWidth_data();
    void toFullWidth();
    void setButtons_data();
    void setButtons();
};

// Builds the expected list for every initial and medial pair from ICU's decoding and compares it
// with SyllablesFor pair by pair, so a missing, extra or misplaced syllable names its pair in the
// failure message.
void TestSyllableTable::repertoireMatchesIcu() {
    const QString rows = icuHangulRows();
    QCOMPARE(rows.size(), 2350);
    std::array<QString, InitialCount * MedialCount> expected;
    for (const QChar ch : rows) {
        // Precomposed syllables run from U+AC00 in blocks of 588 per initial (21 medials × 28
        // finals) and 28 per medial, 11172 in all.
        const int index = ch.unicode() - 0xAC00;
        QVERIFY2(index >= 0 && index < 11172, qPrintable(u"not a syllable: "_s + ch));
        // The slot is initial × 21 + medial. For 다, U+B2E4, the index is 1764: 1764 / 588 = 3 and
        // 1764 / 28 % 21 = 63 % 21 = 0, so it lands in slot 63, the pair ㄷ+ㅏ.
        expected[index / 588 * 21 + index / 28 % 21].append(ch);
    }
    // Sorting makes the comparison independent of the order the converter returns, and matches the
    // ascending order repertoireShape requires of SyllablesFor.
    for (QString &list : expected)
        std::sort(list.begin(), list.end());
    for (int i = 0; i < InitialCount; ++i)
        for (int m = 0; m < MedialCount; ++m)
            QVERIFY2(SyllablesFor(i, m) == expected[i * 21 + m],
                     qPrintable(u"pair %1,%2: %3 vs %4"_s.arg(i).arg(m).arg(SyllablesFor(i, m), expected[i * 21 + m])));
}

// Checks the table from its own side. Each syllable must sit in exactly one list, under the pair
// it decomposes to, and each list must be strictly ascending, with the expected totals.
void TestSyllableTable::repertoireShape() {
    QCOMPARE(SyllableRepertoireSize(), 2350);
    std::set<char16_t> seen;
    int total = 0, empty = 0, longest = 0;
    QStringList eighteen;
    for (int i = 0; i < InitialCount; ++i) {
        for (int m = 0; m < MedialCount; ++m) {
            const QString &list = SyllablesFor(i, m);
            total += int(list.size());
            empty += list.isEmpty() ? 1 : 0;
            longest = std::max(longest, int(list.size()));
            if (list.size() == 18)
                eighteen.append(list.left(1));
            for (const QChar ch : list) {
                // std::set::insert reports false in .second for a duplicate, so a syllable filed
                // under two pairs fails here.
                QVERIFY2(seen.insert(ch.unicode()).second, "a syllable in two lists");
                int ci = 0, cm = 0, cf = 0;
                // Only the initial and medial indices are compared; the final cf may be anything,
                // since a list holds every final of its pair.
                QVERIFY(DecomposeSyllable(ch, ci, cm, cf));
                QCOMPARE(ci, i);
                QCOMPARE(cm, m);
            }
            for (qsizetype n = 1; n < list.size(); ++n)
                QVERIFY(list.at(n - 1) < list.at(n));
        }
    }
    QCOMPARE(total, 2350);
    // Of the 19 × 21 = 399 pairs, 45 have no syllable in KS X 1001.
    QCOMPARE(empty, 45);
    QCOMPARE(longest, 18);
    // Only ㄱ+ㅏ and ㄷ+ㅏ reach the longest length of 18; their first syllables identify them.
    QCOMPARE(eighteen, QStringList({u"가"_s, u"다"_s}));
    // Out-of-range indices give an empty list: initials run from 0 to 18 and medials from 0 to 20.
    QVERIFY(SyllablesFor(-1, 0).isEmpty());
    QVERIFY(SyllablesFor(0, 21).isEmpty());
    QVERIFY(SyllablesFor(19, 0).isEmpty());
}

void TestSyllableTable::examples_data() {
    QTest::addColumn<int>("initial");
    QTest::addColumn<int>("medial");
    QTest::addColumn<QString>("syllables");
    QTest::newRow("ㄱ+ㅏ") << 0 << 0 << u"가각간갇갈갉갊감갑값갓갔강갖갗같갚갛"_s;
    QTest::newRow("ㄷ+ㅏ") << 3 << 0 << u"다닥닦단닫달닭닮닯닳담답닷닸당닺닻닿"_s;
    QTest::newRow("ㄴ+ㅕ") << 2 << 6 << u"녀녁년녈념녑녔녕녘"_s;
    QTest::newRow("ㅇ+ㅓ") << 11 << 4 << u"어억언얹얻얼얽얾엄업없엇었엉엊엌엎"_s;
    QTest::newRow("ㄲ+ㅣ") << 1 << 20 << u"끼끽낀낄낌낍낏낑"_s;
    QTest::newRow("ㅎ+ㅢ") << 18 << 19 << u"희흰흴흼흽힁"_s;
    // Pairs without any KS X 1001 syllable compare equal to an empty QString.
    QTest::newRow("ㄲ+ㅒ empty") << 1 << 3 << QString();
    QTest::newRow("ㄸ+ㅑ empty") << 4 << 2 << QString();
    QTest::newRow("ㅃ+ㅘ empty") << 8 << 9 << QString();
}

void TestSyllableTable::examples() {
    QFETCH(int, initial);
    QFETCH(int, medial);
    QFETCH(QString, syllables);
    QCOMPARE(SyllablesFor(initial, medial), syllables);
}

// Compatibility jamo and conjoining jamo share their letter names: HANGUL LETTER KIYEOK and HANGUL CHOSEONG
// KIYEOK, HANGUL LETTER A and HANGUL JUNGSEONG A. The conjoining ones are in index order from U+1100 and U+1161.
void TestSyllableTable::jamoMatchUnicodeNames() {
    for (int i = 0; i < InitialCount; ++i) {
        const QString conjoining = charName(0x1100 + i);
        QVERIFY(conjoining.startsWith(u"HANGUL CHOSEONG "_s));
        // mid(16) drops the 16 characters of "HANGUL CHOSEONG ". The conjoining KIYEOK must
        // therefore match the compatibility name HANGUL LETTER KIYEOK, which pins InitialJamo(i)
        // to the i-th initial.
        QCOMPARE(charName(InitialJamo(i).unicode()), u"HANGUL LETTER "_s + conjoining.mid(16));
    }
    for (int m = 0; m < MedialCount; ++m) {
        const QString conjoining = charName(0x1161 + m);
        QVERIFY(conjoining.startsWith(u"HANGUL JUNGSEONG "_s));
        // "HANGUL JUNGSEONG " is 17 characters long, one more than the initial prefix.
        QCOMPARE(charName(MedialJamo(m).unicode()), u"HANGUL LETTER "_s + conjoining.mid(17));
    }
    // Indices past the last initial (19) or below zero give a null QChar.
    QVERIFY(InitialJamo(19).isNull());
    QVERIFY(MedialJamo(-1).isNull());
}

void TestSyllableTable::keyToJamoIndex_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("first");
    // The upper row gives indices 0 to 10 and the lower row 11 to 20, 21 keys in all. On a
    // Japanese keyboard '@' and ';' are the keys to the right of 'p' and 'l'.
    QTest::newRow("upper row") << u"qwertyuiop@"_s << 0;
    QTest::newRow("lower row") << u"asdfghjkl;"_s << 11;
}

void TestSyllableTable::keyToJamoIndex() {
    QFETCH(QString, keys);
    QFETCH(int, first);
    // The n-th key of a row maps to first + n, e.g. 'a' to 11 and ';' to 20.
    for (qsizetype n = 0; n < keys.size(); ++n)
        QCOMPARE(KeyToJamoIndex(keys.at(n)), first + int(n));
}

void TestSyllableTable::hanjaKeys_data() {
    QTest::addColumn<int>("initial");
    QTest::addColumn<int>("medial");
    QTest::addColumn<QString>("key");
    QTest::newRow("ㄱ+ㅏ") << 0 << 0 << u"가"_s;
    // 끽 carries a final consonant; hanjaKeyTable checks that no other key does.
    QTest::newRow("ㄲ+ㅣ is closed") << 1 << 20 << u"끽"_s;
    QTest::newRow("ㄲ+ㅏ none") << 1 << 0 << QString();
    QTest::newRow("ㅋ+ㅙ") << 15 << 10 << u"쾌"_s;
    QTest::newRow("ㅎ+ㅢ") << 18 << 19 << u"희"_s;
    QTest::newRow("ㅎ+ㅣ") << 18 << 20 << u"히"_s;
    QTest::newRow("ㅆ+ㅣ") << 10 << 20 << u"씨"_s;
    QTest::newRow("ㅁ+ㅖ") << 6 << 7 << u"몌"_s;
    // An initial of -1 yields no key, as do the pairs without one.
    QTest::newRow("incomplete") << -1 << 0 << QString();
}

void TestSyllableTable::hanjaKeys() {
    QFETCH(int, initial);
    QFETCH(int, medial);
    QFETCH(QString, key);
    QCOMPARE(HanjaKey(initial, medial), key);
}

// Walks all 399 pairs. Each non-empty key must decompose back to its own pair and appear in that
// pair's syllable list.
void TestSyllableTable::hanjaKeyTable() {
    int keys = 0;
    QStringList closed;
    for (int i = 0; i < InitialCount; ++i) {
        for (int m = 0; m < MedialCount; ++m) {
            const QString key = HanjaKey(i, m);
            if (key.isEmpty())
                continue;
            ++keys;
            int ki = 0, km = 0, kf = 0;
            QVERIFY(DecomposeSyllable(key.at(0), ki, km, kf));
            QCOMPARE(ki, i);
            QCOMPARE(km, m);
            // A non-zero final index marks a closed syllable.
            if (kf != 0)
                closed.append(key);
            // Every key syllable is one KS X 1001 offers for its pair.
            QVERIFY(SyllablesFor(i, m).contains(key));
        }
    }
    // 151 pairs have a key, and 끽 is the only closed one.
    QCOMPARE(keys, 151);
    QCOMPARE(closed, QStringList{u"끽"_s});
    // Initials 4, 8 and 13 lack a key for every medial.
    for (int initial : {4, 8, 13}) // ㄸ, ㅃ, ㅉ have none
        for (int m = 0; m < MedialCount; ++m)
            QVERIFY(HanjaKey(initial, m).isEmpty());
}

void TestSyllableTable::hanjaListFile_data() {
    QTest::addColumn<int>("initial");
    QTest::addColumn<int>("medial");
    QTest::addColumn<QString>("name");
    // The name is Hkan, then the initial and the medial as two zero-padded digits each, then .txt:
    // ㅅ+ㅙ is 9 and 10, so Hkan0910.txt.
    QTest::newRow("ㄱ+ㅏ") << 0 << 0 << u"Hkan0000.txt"_s;
    QTest::newRow("ㅎ+ㅣ") << 18 << 20 << u"Hkan1820.txt"_s;
    QTest::newRow("ㅅ+ㅙ") << 9 << 10 << u"Hkan0910.txt"_s;
    QTest::newRow("ㅆ+ㅑ") << 10 << 2 << u"Hkan1002.txt"_s;
    // Either index at -1 gives no file name.
    QTest::newRow("no initial") << -1 << 3 << QString();
    QTest::newRow("no medial") << 3 << -1 << QString();
}

void TestSyllableTable::hanjaListFile() {
    QFETCH(int, initial);
    QFETCH(int, medial);
    QFETCH(QString, name);
    QCOMPARE(HanjaListFile(initial, medial), name);
}

void TestSyllableTable::toFullWidth_data() {
    QTest::addColumn<QString>("in");
    QTest::addColumn<QString>("out");
    // Space maps to the ideographic space U+3000, not into the U+FF00 block.
    QTest::newRow("space") << u" "_s << u"\u3000"_s;
    // ! and ~ are the two ends of the printable ASCII range that the full-width forms U+FF01 to
    // U+FF5E mirror.
    QTest::newRow("first and last") << u"!~"_s << u"！～"_s;
    QTest::newRow("letters and digits") << u"Az09"_s << u"Ａｚ０９"_s;
    // Control characters, DEL, Hangul and half-width katakana come back unchanged.
    QTest::newRow("unchanged") << u"\r\b\x7F가ｱ"_s << u"\r\b\x7F가ｱ"_s;
}

void TestSyllableTable::toFullWidth() {
    QFETCH(QString, in);
    QFETCH(QString, out);
    QString result;
    // ToFullWidth maps one character at a time, so a string is converted by appending each result.
    for (const QChar ch : in)
        result.append(ToFullWidth(ch));
    QCOMPARE(result, out);
}

void TestSyllableTable::setButtons_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("characters");
    QTest::newRow("字母1") << 0 << u"ㄱㄴㄷㄹㅁㅂㅅㅇㅈㅊㅋㅌㅍㅎㄲㄸㅃㅆ"_s;
    // The spaces inside a set's text are cells of their own; the palette shows such a cell grey
    // but still clickable.
    QTest::newRow("字母2") << 1 << u"ㅉ ㅏㅐㅑㅒㅓㅔㅕㅖㅗㅘㅙㅚㅛㅜㅝㅞ"_s;
    QTest::newRow("字母3") << 2 << u"ㅟㅠㅡㅢㅣ ㄳㄵㄶㄺㄻㄼㄽㄾㄿㅀㅄ "_s;
    QTest::newRow("丸囲1") << 3 << u"㉠㉡㉢㉣㉤㉥㉦㉧㉨㉩㉪㉫㉬㉭㉿"_s;
    QTest::newRow("丸囲2") << 4 << u"㉮㉯㉰㉱㉲㉳㉴㉵㉶㉷㉸㉹㉺㉻"_s;
    QTest::newRow("括弧1") << 5 << u"㈀㈁㈂㈃㈄㈅㈆㈇㈈㈉㈊㈋㈌㈍㈜"_s;
    QTest::newRow("括弧2") << 6 << u"㈎㈏㈐㈑㈒㈓㈔㈕㈖㈗㈘㈙㈚㈛"_s;
    QTest::newRow("記号") << 7 << u"₩￦～｟｠｡｢｣､･“”‘’\u00AD―‥…"_s;
    // A button index past the last set returns an empty string.
    QTest::newRow("none") << 8 << QString();
}

void TestSyllableTable::setButtons() {
    QFETCH(int, button);
    QFETCH(QString, characters);
    QCOMPARE(SorelSetText(button), characters);
}

QTEST_GUILESS_MAIN(TestSyllableTable)
#include "tst_syllabletable.moc"
