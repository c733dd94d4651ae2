// The two table models: the menu rows (title order within groups, sorting by a column) and the word list (columns
// by direction, sorting as CompareWordItems orders, moving a word).

#include "tests/support/TestFolders.h"
#include "wordbook/BookMenuModel.h"
#include "wordbook/WordListModel.h"

#include <QtTest>

#include <algorithm>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {

QStringList column(const QAbstractItemModel &model, int c) {
    QStringList out;
    for (int r = 0; r < model.rowCount(); ++r)
        out.append(model.index(r, c).data().toString());
    return out;
}

WordEntry word(const QString &foreign, const QString &japanese, const QString &phonetic = QString()) {
    return {foreign, phonetic, QString(), japanese, QString(), QString(), QString()};
}

} // namespace

class TestWordModels : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void menuGroupsAndTitles();
    void menuSortByColumn();
    void menuCounts();
    void wordColumnsFollowDirection();
    void wordSortMatchesCompareWordItems_data();
    void wordSortMatchesCompareWordItems();
    void moveWord_data();
    void moveWord();
};

// Rows are ordered by the group column (column 2) first and by title within a group, and
// totalCount() sums the fourth field of every summary: 1 + 2 + 3 = 6.
void TestWordModels::menuGroupsAndTitles() {
    BookMenuModel model;
    BookMenuDirections dirs{1, 1, 1};
    model.setSummaries({{u"b"_s, u"b.utx"_s, u"その他"_s, 1},
                        {u"a"_s, u"a.utx"_s, u"あいさつ"_s, 2},
                        {u"c"_s, u"c.utx"_s, u"その他"_s, 3}},
                       dirs);
    // Ascending groups put あいさつ before その他, so "a" comes first though it is listed second.
    QCOMPARE(column(model, 2), (QStringList{u"あいさつ"_s, u"その他"_s, u"その他"_s}));
    QCOMPARE(column(model, 0), (QStringList{u"a"_s, u"b"_s, u"c"_s}));
    QCOMPARE(model.totalCount(), 6);

    // Within a group the titles are in the user's locale's order, not in code-unit order (which puts "C" first).
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
    model.setSummaries(
        {{u"b"_s, u"1.utx"_s, u"g"_s, 0}, {u"C"_s, u"2.utx"_s, u"g"_s, 0}, {u"a"_s, u"3.utx"_s, u"g"_s, 0}}, dirs);
    // A locale-aware compare places "C" after "b"; by code units it would be C, a, b.
    QCOMPARE(column(model, 0), (QStringList{u"a"_s, u"b"_s, u"C"_s}));
    // Equal titles keep the listing order.
    model.setSummaries({{u"t"_s, u"1.utx"_s, u"g"_s, 0}, {u"t"_s, u"2.utx"_s, u"g"_s, 0}}, dirs);
    // Column 1 holds the file name, which tells apart the two rows whose title is "t".
    QCOMPARE(column(model, 1), (QStringList{u"1.utx"_s, u"2.utx"_s}));
    // The group column's direction as it stands is used by a rebuild.
    dirs[2] = -1;
    model.setSummaries({{u"a"_s, u"a.utx"_s, u"あ"_s, 0}, {u"b"_s, u"b.utx"_s, u"そ"_s, 0}}, dirs);
    QCOMPARE(column(model, 2), (QStringList{u"そ"_s, u"あ"_s}));
}

void TestWordModels::menuSortByColumn() {
    BookMenuModel model;
    BookMenuDirections dirs{1, 1, 1};
    model.setSummaries(
        {{u"b"_s, u"2.utx"_s, u"x"_s, 0}, {u"A"_s, u"3.utx"_s, u"x"_s, 0}, {u"c"_s, u"1.utx"_s, u"x"_s, 0}}, dirs);
    dirs[0] = -1; // the first click on タイトル: descending, ignoring case
    // Every row shares group "x", so only the title decides, in the direction dirs gives for
    // column 0.
    model.sortByColumn(0, dirs);
    QCOMPARE(column(model, 0), (QStringList{u"c"_s, u"b"_s, u"A"_s}));
    dirs[1] = -1;
    // Sorting by file name ignores the titles: 3, 2, 1 descending.
    model.sortByColumn(1, dirs);
    QCOMPARE(column(model, 1), (QStringList{u"3.utx"_s, u"2.utx"_s, u"1.utx"_s}));
    dirs[1] = 1;
    model.sortByColumn(1, dirs);
    QCOMPARE(column(model, 1), (QStringList{u"1.utx"_s, u"2.utx"_s, u"3.utx"_s}));
    model.sortByColumn(3, dirs); // never sorted
    // The order of the last sort stands.
    QCOMPARE(column(model, 1), (QStringList{u"1.utx"_s, u"2.utx"_s, u"3.utx"_s}));
}

// setCount() replaces the count of b.utx, 5, with 7, so the total becomes 2 + 7 = 9.
void TestWordModels::menuCounts() {
    BookMenuModel model;
    model.setSummaries({{u"a"_s, u"a.utx"_s, QString(), 2}, {u"b"_s, u"b.utx"_s, QString(), 5}}, {1, 1, 1});
    model.setCount(u"b.utx"_s, 7);
    QCOMPARE(column(model, 3), (QStringList{u"2"_s, u"7"_s}));
    QCOMPARE(model.totalCount(), 9);
    QCOMPARE(model.rowOfFileName(u"b.utx"_s), 1);
    // The file name lookup is case-sensitive: "B.utx" is not found and gives -1.
    QCOMPARE(model.rowOfFileName(u"B.utx"_s), -1);
    QCOMPARE(model.rowOfTitle(u"a"_s), 0);
    // The count column is centred.
    QCOMPARE(model.data(model.index(0, 3), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
}

// EiwaFlg is changed after setBook() with no rebuild, so the model must answer captions and data
// from the flag as it stands at each query.
void TestWordModels::wordColumnsFollowDirection() {
    TestHome home;
    WordListModel model(home.context.settings, home.context.wordbook);
    WordBook book;
    book.fileName = u"x.utx"_s;
    book.words = {{u"가"_s, u"ka"_s, u"カ"_s, u"か"_s, u"note"_s, u"s.mp3"_s, u"#FF0000"_s}};
    model.setBook(book);
    home.context.settings.EiwaFlg = false;
    QCOMPARE(model.caption(0), u"日本語"_s);
    QCOMPARE(model.caption(4), u"韓国語"_s);
    // With EiwaFlg false the Japanese is in column 0 and the foreign word in column 4.
    QCOMPARE(column(model, 0), QStringList{u"か"_s});
    QCOMPARE(column(model, 4), QStringList{u"가"_s});
    QCOMPARE(model.foreignColumn(), 4);
    home.context.settings.EiwaFlg = true;
    QCOMPARE(model.caption(0), u"韓国語"_s);
    QCOMPARE(model.caption(4), u"日本語"_s);
    QCOMPARE(column(model, 0), QStringList{u"가"_s});
    QCOMPARE(model.foreignColumn(), 0);
    // listRow() gives eight texts: the foreign word, the row's number counted from 1, then
    // phonetic, kana, Japanese, note, sound file and colour.
    QCOMPARE(model.listRow(0),
             (QStringList{u"가"_s, u"1"_s, u"ka"_s, u"カ"_s, u"か"_s, u"note"_s, u"s.mp3"_s, u"#FF0000"_s}));
}

// 2 flags × 6 columns × 2 directions make 24 rows; column 1, the number, is not among them.
void TestWordModels::wordSortMatchesCompareWordItems_data() {
    QTest::addColumn<bool>("eiwa");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("direction");
    for (bool eiwa : {false, true})
        for (int c : {0, 2, 3, 4, 5, 6})
            for (int d : {-1, 1})
                QTest::addRow("eiwa %d column %d direction %d", int(eiwa), c, d) << eiwa << c << d;
}

void TestWordModels::wordSortMatchesCompareWordItems() {
    QFETCH(bool, eiwa);
    QFETCH(int, column);
    QFETCH(int, direction);
    TestHome home;
    home.context.settings.EiwaFlg = eiwa;
    WordListModel model(home.context.settings, home.context.wordbook);
    WordBook book;
    book.fileName = u"x.utx"_s;
    // The words pair case variants of "apple", an empty foreign word, Hangul and "ß", with
    // repeated Japanese and phonetic keys, so that ties and case handling both come into play.
    book.words = {word(u"apple"_s, u"b"_s, u"Z"_s), word(u"Banana"_s, u"a"_s, u"z"_s),
                  word(u"apple"_s, u"A"_s),         word(u"APPLE"_s, u"c"_s, u"y"_s),
                  word(u"가"_s, u"가"_s),           word(QString(), u"b"_s, u"Z"_s),
                  word(u"ß"_s, u"#$0D"_s)};
    for (int i = 0; i < book.words.size(); ++i) {
        // The notes run "7" down to "1" in listing order, and the sound files differ only by case,
        // X.mp3 or x.mp3.
        book.words[i].note = QString::number(7 - i);
        book.words[i].soundFile = (i % 2) ? u"x.mp3"_s : u"X.mp3"_s;
    }
    model.setBook(book);

    QList<ListRow> rows;
    for (int r = 0; r < model.rowCount(); ++r)
        rows.append(model.listRow(r));
    WordListDirections dirs{1, 1, 1, 1, 1, 1, 1, 1};
    // Only the sorted column's direction can differ from 1.
    dirs[size_t(column)] = direction;
    QList<ListRow> expected = rows;
    // std::stable_sort keeps equal rows in listing order, so the model's sort must keep ties in
    // that order too.
    std::stable_sort(expected.begin(), expected.end(), [&](const ListRow &a, const ListRow &b) {
        return CompareWordItems(a, b, column, eiwa, dirs) < 0;
    });
    model.sortByColumn(column, dirs);
    for (int r = 0; r < model.rowCount(); ++r) {
        ListRow got = model.listRow(r);
        ListRow want = expected[r];
        got.removeAt(1); // the numbers are renumbered
        want.removeAt(1);
        QCOMPARE(got, want);
    }
}

// Numbers count from 1, and a word goes above the target number: "2 to 5" gives 1 3 4 2 5, with
// the moved word now number 4.
void TestWordModels::moveWord_data() {
    QTest::addColumn<int>("from");   // number of the word to move
    QTest::addColumn<int>("target"); // the number it goes above
    QTest::addColumn<QString>("order");
    QTest::addColumn<int>("newNumber");
    QTest::newRow("2 to 5") << 2 << 5 << u"13425"_s << 4;
    QTest::newRow("5 to 2") << 5 << 2 << u"15234"_s << 2;
    QTest::newRow("1 to 5") << 1 << 5 << u"23415"_s << 4;
    QTest::newRow("5 to 1") << 5 << 1 << u"51234"_s << 1;
    // Word 2 is already above word 3, so nothing moves.
    QTest::newRow("2 to 3 stays") << 2 << 3 << u"12345"_s << 2;
}

void TestWordModels::moveWord() {
    QFETCH(int, from);
    QFETCH(int, target);
    QFETCH(QString, order);
    QFETCH(int, newNumber);
    TestHome home;
    WordListModel model(home.context.settings, home.context.wordbook);
    WordBook book;
    book.fileName = u"x.utx"_s;
    for (int i = 1; i <= 5; ++i)
        book.words.append(word(QString::number(i), QString()));
    model.setBook(book);
    // moveWord() takes and returns 0-based rows, hence the + 1.
    QCOMPARE(model.moveWord(from - 1, target - 1) + 1, newNumber);
    QString got;
    // The order is read from the shared open book, so the move must reach it and not only the
    // model's rows.
    for (const WordEntry &w : home.context.wordbook.OpenBook.words)
        got += w.foreignWord;
    QCOMPARE(got, order);
    // A target past the last of the five rows, or a negative source row, returns -1.
    QCOMPARE(model.moveWord(0, 9), -1);
    QCOMPARE(model.moveWord(-1, 0), -1);
}

QTEST_GUILESS_MAIN(TestWordModels)
#include "tst_wordmodels.moc"
