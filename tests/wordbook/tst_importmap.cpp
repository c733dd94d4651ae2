// "単語帳の取り込み": the mapping it starts with, what the user changes, when "取り込み" can be pressed, and a first
// line taken as the column names.

#include "wordbook/widgets/UImportMapFrm.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

using namespace varnix;
using namespace Qt::StringLiterals;

namespace {

// VARNIX_FIXTURES_DIR is a preprocessor macro that must be defined when this file is compiled.
const QString kFixtures = QStringLiteral(VARNIX_FIXTURES_DIR "/flashcards");

// A fixture that cannot be read gives an empty table. The size checks in each test then fail
// instead of the test crashing on an empty optional.
FlashCardTable fixture(const QString &name) {
    const std::optional<FlashCardTable> table = ReadFlashCardFile(kFixtures + u'/' + name);
    return table ? *table : FlashCardTable();
}

} // namespace

class TestImportMap : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startsWithTheSuggestedMapping();
    void userChangesTheMapping();
    void okNeedsTitleAndWord();
    void firstRowAsNames();
};

void TestImportMap::startsWithTheSuggestedMapping() {
    const FlashCardTable table = fixture(u"mixed.tsv"_s);
    QCOMPARE(table.rows.size(), 5);
    // The dialog starts from the guessed mapping, the suggested title and the group.
    TImportMapFrm frm(table, GuessFieldMapping(table), u"題"_s, u"group_a"_s);
    QCOMPARE(frm.ComboBoxes[0]->currentText(), u"1: 韓国語"_s);
    QCOMPARE(frm.ComboBoxes[6]->currentText(), u"7: 文字色"_s);
    QCOMPARE(frm.ComboBoxes[0]->count(), 1 + 8); // "（なし）" and the eight columns
    QCOMPARE(frm.mapping(), GuessFieldMapping(table));
    QCOMPARE(frm.Edit1->text(), u"題"_s);
    QCOMPARE(frm.Edit2->text(), u"group_a"_s);
    QCOMPARE(frm.ListView1->model()->rowCount(), 5);
    // The note's "#$0D" is shown as "↵" in the preview's fifth column, so each preview row stays
    // one line.
    QCOMPARE(frm.ListView1->model()->index(0, 4).data().toString(), u"一行目↵二行目"_s);
    QVERIFY(!frm.CheckBox1->isEnabled()); // the file names its columns
    // Accessibility tools find each drop-down list's label: the field it fills.
    QStringList labels;
    // The drop-down list for the Japanese field (index 3) must report its label through the
    // accessibility label relation.
    const auto relations = QAccessible::queryAccessibleInterface(frm.ComboBoxes[3])->relations(QAccessible::Label);
    for (const auto &[other, relation] : relations)
        labels.append(other->text(QAccessible::Name));
    QCOMPARE(labels, QStringList{u"■日本語："_s});
}

void TestImportMap::userChangesTheMapping() {
    const FlashCardTable table = fixture(u"mixed.tsv"_s);
    TImportMapFrm frm(table, GuessFieldMapping(table), u"題"_s, QString());
    // Item 0 of each list is "（なし）", which maps to -1. Item n stands for the zero-based file
    // column n-1, so item 3 gives column 2.
    frm.ComboBoxes[4]->setCurrentIndex(0); // no note
    frm.ComboBoxes[1]->setCurrentIndex(3); // the kana column as phonetic symbols
    frm.Edit1->setText(u"  新しい題  "_s);
    frm.Edit2->setText(u"グループ"_s);
    const FieldMapping mapping = frm.mapping();
    QCOMPARE(mapping.columns[4], -1);
    QCOMPARE(mapping.columns[1], 2);
    // title() returns the edited text with its surrounding blanks trimmed.
    QCOMPARE(frm.title(), u"新しい題"_s);
    QCOMPARE(frm.group(), u"グループ"_s);
    const WordBook book = ImportFlashCards(frm.table(), mapping, frm.title(), frm.group());
    QCOMPARE(book.words[1].phoneticSymbols, u"アンニョン"_s);
    QCOMPARE(book.words[0].note, QString());
}

void TestImportMap::okNeedsTitleAndWord() {
    const FlashCardTable table = fixture(u"mixed.tsv"_s);
    TImportMapFrm frm(table, GuessFieldMapping(table), u"題"_s, QString());
    QVERIFY(frm.OKBtn->isEnabled());
    frm.Edit1->setText(u" "_s);
    QVERIFY(!frm.OKBtn->isEnabled());
    frm.Edit1->setText(u"題"_s);
    // "取り込み" only needs a non-blank title and at least one of the foreign word and Japanese fields
    // mapped. With both unmapped it is disabled again.
    frm.ComboBoxes[0]->setCurrentIndex(0);
    QVERIFY(frm.OKBtn->isEnabled()); // the meaning alone still makes words
    frm.ComboBoxes[3]->setCurrentIndex(0);
    QVERIFY(!frm.OKBtn->isEnabled());
    // Escape closes the dialog as rejected.
    QTest::keyClick(&frm, Qt::Key_Escape);
    QCOMPARE(frm.result(), int(QDialog::Rejected));
}

void TestImportMap::firstRowAsNames() {
    const FlashCardTable table = fixture(u"plain.csv"_s);
    TImportMapFrm frm(table, GuessFieldMapping(table), u"plain"_s, QString());
    QVERIFY(frm.CheckBox1->isEnabled());
    // Without column names, the list items are only column numbers, and the note field stays
    // unmapped.
    QCOMPARE(frm.ComboBoxes[0]->currentText(), u"1"_s);
    QCOMPARE(frm.ComboBoxes[4]->currentIndex(), 0);
    QCOMPARE(frm.ListView1->model()->rowCount(), 3);

    // Checking the box turns the first row into column names, so the guessed mapping follows them
    // and the preview and table lose a row. Unchecking it restores the rows and the plain numbers.
    frm.CheckBox1->setChecked(true);
    QCOMPARE(frm.ComboBoxes[0]->currentText(), u"1: Front"_s);
    QCOMPARE(frm.ComboBoxes[4]->currentText(), u"3: Notes"_s);
    QCOMPARE(frm.ListView1->model()->rowCount(), 2);
    QCOMPARE(frm.table().rows.size(), 2);

    frm.CheckBox1->setChecked(false);
    QCOMPARE(frm.table().rows.size(), 3);
    QCOMPARE(frm.ComboBoxes[0]->currentText(), u"1"_s);
}

QTEST_MAIN(TestImportMap)
#include "tst_importmap.moc"
