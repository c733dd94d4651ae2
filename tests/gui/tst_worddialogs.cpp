// The word list's dialogs (jump, move, delete, colour) and the painting of its cells.

#include "platform/QtConversions.h"
#include "tests/gui/PaneFixture.h"
#include "wordbook/widgets/ListCellPaint.h"
#include "wordbook/widgets/UColorFrm.h"
#include "wordbook/widgets/UDelWordFrm.h"
#include "wordbook/widgets/UJumpFrm.h"
#include "wordbook/widgets/UMoveFrm.h"
#include "wordbook/widgets/WordListDelegate.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {

// A pane with "b.utx" of five words open.
void openFive(PaneFixture &f, const QList<QStringList> &words = fiveWords()) {
    // The book is written to the fixture's book folder before the pane is built, and is then
    // opened through the menu. QVERIFY inside this void helper returns only from the helper, so a
    // failed step records the failure while the calling test goes on.
    QVERIFY(writeBook(f.books(), u"b.utx"_s, u"b"_s, QString(), words));
    f.build();
    QVERIFY(f.openByMenu(u"b.utx"_s));
}

int rowOf(const TColorFrm &dialog, const QString &name) {
    // findItems gives an empty list for an unknown name, value(0) then yields a null item, and
    // row() of a null item gives -1, so a misspelt entry name shows up as row -1 rather than a
    // crash.
    return int(dialog.ColorList->row(dialog.ColorList->findItems(name, Qt::MatchExactly).value(0)));
}

} // namespace

// Qt Test runs each private slot as one test; a slot ending in _data fills the table of rows that
// the slot of the same name without it reads through QFETCH.
class TestWordDialogs : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void jump();
    void move_data();
    void move();
    void moveRefusesNumbersOutsideTheList();
    void deleteWord();
    void colour_data();
    void colour();
    void colourDialogShowsTheCurrentColour();
    void actionsOpenTheDialogs();
    void keyboardLayoutsInTwoSetMode();
    void cellLooks();
    void fitCellText_data();
    void fitCellText();
};

void TestWordDialogs::jump() {
    PaneFixture f;
    openFive(f);
    TJumpFrm dialog(f.platform(), f.ctx().settings, f.openBook(), f.pane.get());
    // The dialog is built directly on the open book and the pane, so each check runs without a
    // modal event loop.
    QCOMPARE(dialog.windowTitle(), u"ジャンプ"_s);
    QCOMPARE(dialog.size(), QSize(480, 200));
    QCOMPARE(dialog.ComboBox1->count(), 5);
    QCOMPARE(dialog.ComboBox1->itemText(4), u"5"_s);
    QCOMPARE(dialog.ComboBox1->currentText(), QString());
    QVERIFY(!dialog.OKBtn->isEnabled());
    // Each text must leave OK disabled: 0 and 6 fall outside the numbers 1 to 5 of the five words,
    // abc is no number, and 03 is refused although it reads as 3.
    for (const QString &text : {u"0"_s, u"6"_s, u"abc"_s, u"03"_s}) {
        dialog.ComboBox1->setEditText(text);
        QVERIFY2(!dialog.OKBtn->isEnabled(), qPrintable(text));
    }
    // Enter with a number outside the list keeps the dialog open.
    dialog.ComboBox1->setEditText(u"9"_s);
    QTest::keyClick(dialog.ComboBox1->lineEdit(), Qt::Key_Return);
    // Rejected here means the dialog was never accepted: Return with a number outside the list
    // neither closes it nor selects a word.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(f.pane->selectedWordRow(), -1);

    dialog.ComboBox1->setEditText(u"3"_s);
    QVERIFY(dialog.OKBtn->isEnabled());
    QTest::keyClick(dialog.ComboBox1->lineEdit(), Qt::Key_Return);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The typed number counts from 1 while the pane's row counts from 0, so 3 selects row 2.
    QCOMPARE(f.pane->selectedWordRow(), 2);
    QCOMPARE(f.openBook().actionStates(), WordActionStates::wordClicked());
    // The platform fake records the input-method mode set on each widget, and the number field is
    // the one switched off.
    QCOMPARE(f.platform().imeModes.value(dialog.ComboBox1->lineEdit()), ImeMode::Disabled);
}

void TestWordDialogs::move_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<int>("selected");
    // Worked moves on w1..w5: taking w2 out leaves w1 w3 w4 w5, and putting it before the word
    // numbered 5 gives w1 w3 w4 w2 w5, with the moved word at row 3. Taking w5 out and putting it
    // at number 2 gives w1 w5 w2 w3 w4, with the word at row 1.
    QTest::newRow("2 to 5") << 2 << u"5"_s << QStringList{u"w1"_s, u"w3"_s, u"w4"_s, u"w2"_s, u"w5"_s} << 3;
    QTest::newRow("5 to 2") << 5 << u"2"_s << QStringList{u"w1"_s, u"w5"_s, u"w2"_s, u"w3"_s, u"w4"_s} << 1;
}

void TestWordDialogs::move() {
    QFETCH(int, from);
    QFETCH(QString, target);
    QFETCH(QStringList, order);
    QFETCH(int, selected);
    PaneFixture f;
    openFive(f);
    // selectWordRow counts from 0, while the dialog below is given the word's number counting from
    // 1.
    f.pane->selectWordRow(from - 1);
    TMoveFrm dialog(f.platform(), f.ctx().settings, f.openBook(), from, f.pane.get());
    QCOMPARE(dialog.windowTitle(), u"単語移動"_s);
    QCOMPARE(dialog.size(), QSize(480, 240));
    QCOMPARE(dialog.Edit1->text(), QString::number(from));
    QVERIFY(dialog.Edit1->isReadOnly());
    // The four entries are the numbers 1 to 5 without from, and typing from itself leaves Move
    // disabled.
    QCOMPARE(dialog.ComboBox1->count(), 4); // every number but its own
    dialog.ComboBox1->setEditText(QString::number(from));
    QVERIFY(!dialog.MoveBtn->isEnabled());
    dialog.ComboBox1->setEditText(target);
    QVERIFY(dialog.MoveBtn->isEnabled());
    QTest::mouseClick(dialog.MoveBtn, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(f.listColumn(4), order);
    // Column 4 holds the foreign words in their new order, while column 1 is renumbered 1 to 5
    // whatever moved.
    QCOMPARE(f.listColumn(1), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s}));
    // The move is also saved, so the file on disk lists the foreign words in the same order.
    QCOMPARE(f.foreignWordsOnDisk(u"b.utx"_s), order);
    QCOMPARE(f.pane->selectedWordRow(), selected);
}

void TestWordDialogs::moveRefusesNumbersOutsideTheList() {
    PaneFixture f;
    openFive(f);
    f.pane->selectWordRow(1);
    // The file's bytes are kept so the end of the test can show that no refused number wrote to
    // it.
    const QByteArray before = readBytes(f.books() + u"/b.utx"_s);
    TMoveFrm dialog(f.platform(), f.ctx().settings, f.openBook(), 2, f.pane.get());
    for (const QString &text : {u"abc"_s, u"6"_s, u"0"_s}) {
        dialog.ComboBox1->setEditText(text);
        // Calling the slot directly gets past the disabled button, so this checks the dialog's own
        // validation and not just the button state.
        dialog.MoveBtnClick(); // even when forced, nothing happens
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    QCOMPARE(readBytes(f.books() + u"/b.utx"_s), before);
}

void TestWordDialogs::deleteWord() {
    PaneFixture f;
    QList<QStringList> words = fiveWords();
    // The third word gets Korean and Japanese text, which the dialog must show as stored.
    words[2] = simpleWord(u"안녕"_s, u"こんにちは"_s);
    openFive(f, words);
    QVERIFY(f.show());
    // The click is on row 2, counting from 0, and the dialog is given its number 3.
    f.clickRow(f.pane->ListView1, 2);
    QCOMPARE(f.openBook().actionStates(), WordActionStates::wordClicked());
    TDelWordFrm dialog(f.platform(), f.ctx().settings, f.openBook(), 3, f.ctx().wordbook.OpenBook.words.at(2),
                       f.pane.get());
    QCOMPARE(dialog.windowTitle(), u"単語削除"_s);
    QCOMPARE(dialog.NoEdit->text(), u"3"_s);
    QCOMPARE(dialog.ForeignEdit->text(), u"안녕"_s);
    QCOMPARE(dialog.JapaneseEdit->text(), u"こんにちは"_s);
    QCOMPARE(dialog.NoEdit->palette().color(QPalette::Base), QColor(0x80, 0x80, 0x80));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // On showing, focus goes to Cancel and not to Delete.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(dialog.CancelBtn));
    QTest::mouseClick(dialog.DeleteBtn, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(f.listColumn(4), (QStringList{u"w1"_s, u"w2"_s, u"w4"_s, u"w5"_s}));
    QCOMPARE(f.listColumn(1), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s}));
    QCOMPARE(f.foreignWordsOnDisk(u"b.utx"_s), (QStringList{u"w1"_s, u"w2"_s, u"w4"_s, u"w5"_s}));
    // After the delete, the book menu's column 3 and the end of the second status field both show
    // the new count of 4.
    QCOMPARE(f.menuColumn(3), QStringList{u"4"_s});
    QVERIFY(f.host.status[1].endsWith(u"[4]"_s));
    // The word that took the deleted one's place was not chosen by the user: nothing is selected and the word
    // commands wait for the next click.
    QCOMPARE(f.pane->selectedWordRow(), -1);
    QVERIFY(!f.pane->ListView1->currentIndex().isValid());
    QCOMPARE(f.openBook().actionStates(), WordActionStates::bookOpened());
    for (Command which : {Command::DeleteWord, Command::MoveWord, Command::ChColor})
        QVERIFY(!f.command(which)->isEnabled());
    // With nothing selected, DeleteSelectedWord refuses and the list keeps four words.
    QVERIFY(!f.openBook().DeleteSelectedWord());
    QCOMPARE(f.listColumn(4).size(), 4);
}

void TestWordDialogs::colour_data() {
    QTest::addColumn<QString>("initial");
    QTest::addColumn<QString>("typed");    // typed into the lower box (when no pick)
    QTest::addColumn<QString>("pick");     // a colour list entry, or "custom"
    QTest::addColumn<QString>("expected"); // the word's colour afterwards
    // With no pick, the else branch in colour() types the typed column, so an empty string clears
    // the box and removes the colour.
    QTest::newRow("empty box removes the colour") << u"#FF0000"_s << QString() << QString() << QString();
    // A colour is taken only as # followed by upper-case hex digits; any other text leaves the
    // word's colour as it was.
    QTest::newRow("lower-case digits change nothing") << u"#FF0000"_s << u"#00ff00"_s << QString() << u"#FF0000"_s;
    QTest::newRow("anything invalid changes nothing") << u"#FF0000"_s << u"green"_s << QString() << u"#FF0000"_s;
    QTest::newRow("typed colour") << QString() << u"#00FF00"_s << QString() << u"#00FF00"_s;
    // Black from the list stores no colour at all, not #000000.
    QTest::newRow("black from the list removes the colour") << u"#FF0000"_s << QString() << u"Black"_s << QString();
    QTest::newRow("a colour from the list") << QString() << QString() << u"Navy"_s << u"#000080"_s;
    QTest::newRow("an extended colour") << QString() << QString() << u"SkyBlue"_s << u"#A6CAF0"_s;
    // custom goes through the platform's colour chooser, which answers from the value the test
    // queues first.
    QTest::newRow("the colour chooser") << u"#FF0000"_s << QString() << u"custom"_s << u"#FF8000"_s;
}

void TestWordDialogs::colour() {
    QFETCH(QString, initial);
    QFETCH(QString, typed);
    QFETCH(QString, pick);
    QFETCH(QString, expected);
    PaneFixture f;
    QList<QStringList> words = fiveWords();
    words[1] = simpleWord(u"w2"_s, u"x"_s, initial);
    openFive(f, words);
    f.pane->selectWordRow(1);
    TColorFrm dialog(f.platform(), f.ctx().settings, f.openBook(), initial, f.pane.get());
    QCOMPARE(dialog.windowTitle(), u"文字色変更"_s);
    QCOMPARE(dialog.size(), QSize(480, 320));
    QCOMPARE(dialog.NewEdit->text(), QString());
    if (pick == u"custom"_s) {
        // The answer's low byte is red, which is why 0x0080FF becomes #FF8000.
        f.platform().colorAnswers.push_back(0x0080FFu); // red FF, green 80, blue 00
        dialog.CustomBtnClick();
    } else if (!pick.isEmpty()) {
        dialog.ColorListClick(rowOf(dialog, pick));
    } else {
        dialog.NewEdit->setText(typed);
    }
    // The preview label is checked only after a pick; an empty expected colour previews as black.
    if (!pick.isEmpty())
        QCOMPARE(dialog.NewLabel->palette().color(QPalette::WindowText),
                 QColor(expected.isEmpty() ? u"#000000"_s : expected));
    QTest::mouseClick(dialog.OKBtn, Qt::LeftButton);
    // OK accepts even when the typed text was refused; only the stored colour shows whether
    // anything changed.
    QCOMPARE(dialog.result(), int(QDialog::Accepted)); // closes in every case
    QCOMPARE(f.ctx().wordbook.OpenBook.words.at(1).textColor, expected);
    // The word book is read back from disk, so the colour must have been both set in memory and
    // saved.
    QCOMPARE(ReadWordBook(f.books(), u"b.utx"_s)->words.at(1).textColor, expected);
}

void TestWordDialogs::colourDialogShowsTheCurrentColour() {
    PaneFixture f;
    openFive(f);
    f.pane->selectWordRow(0);
    TColorFrm valid(f.platform(), f.ctx().settings, f.openBook(), u"#FF0000"_s, f.pane.get());
    QCOMPARE(valid.CurrentEdit->text(), u"#FF0000"_s);
    QCOMPARE(valid.CurrentLabel->palette().color(QPalette::WindowText), QColor(Qt::red));
    // A valid upper-case colour is shown as text and in the label, and it also selects the list
    // entry of the same value.
    QCOMPARE(valid.ColorList->currentItem()->text(), u"Red"_s);
    // The dialog opens ready for the new colour to be typed.
    valid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&valid));
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(valid.NewEdit));
    QTest::keyClicks(QApplication::focusWidget(), u"#0000FF"_s);
    QCOMPARE(valid.NewEdit->text(), u"#0000FF"_s);
    valid.reject();
    // The lower-case form counts as invalid, so the current field stays empty and no list row is
    // chosen.
    TColorFrm invalid(f.platform(), f.ctx().settings, f.openBook(), u"#ff0000"_s, f.pane.get());
    QCOMPARE(invalid.CurrentEdit->text(), QString());
    QCOMPARE(invalid.ColorList->currentRow(), -1);
    // A system colour is taken at its present value.
    const int window = rowOf(invalid, u"Window"_s);
    invalid.ColorListClick(window);
    // A system entry such as Window is turned into a string from the dialog's palette at click
    // time, and the result passes IsColorString.
    QCOMPARE(invalid.NewEdit->text(), ColorToString(FromQColor(invalid.palette().color(QPalette::Base))));
    QVERIFY(IsColorString(invalid.NewEdit->text()));
    // Cancelling the chooser changes nothing.
    invalid.NewEdit->clear();
    invalid.CustomBtnClick();
    QCOMPARE(invalid.NewEdit->text(), QString());
}

void TestWordDialogs::actionsOpenTheDialogs() {
    // The actions run their dialogs modally; the dialog that comes up is driven like a user would.
    PaneFixture f;
    openFive(f);
    QVERIFY(f.show());
    f.clickRow(f.pane->ListView1, 1);
    QString title;
    // The single-shot timer is queued before trigger() and fires inside the modal dialog's own
    // event loop, so the lambda finds that dialog as the active modal widget.
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<TMoveFrm *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        title = dialog->windowTitle();
        dialog->ComboBox1->setEditText(u"5"_s);
        QTest::mouseClick(dialog->MoveBtn, Qt::LeftButton);
    });
    // trigger() returns only once the dialog has closed, so the checks below see the result of the
    // move.
    f.command(Command::MoveWord)->trigger();
    QCOMPARE(title, u"単語移動"_s);
    // Row 1 (w2) moved to 5 gives the same order as the "2 to 5" row of move_data.
    QCOMPARE(f.listColumn(4), (QStringList{u"w1"_s, u"w3"_s, u"w4"_s, u"w2"_s, u"w5"_s}));

    QTimer::singleShot(0, [] {
        auto *dialog = qobject_cast<TDelWordFrm *>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QTest::mouseClick(dialog->CancelBtn, Qt::LeftButton);
    });
    f.command(Command::DeleteWord)->trigger();
    // Cancel in the delete dialog leaves all five words.
    QCOMPARE(f.listColumn(4).size(), 5);

    // With no word selected the word commands do nothing.
    f.pane->selectWordRow(-1);
    f.command(Command::ChColor)->trigger();
    f.command(Command::MoveWord)->trigger();
    // Neither command opened a dialog; if one had, trigger() would have waited for it with no
    // timer queued to close it.
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
}

void TestWordDialogs::keyboardLayoutsInTwoSetMode() {
    PaneFixture f;
    openFive(f);
    // Modes 1 and 2 are cast to InputMode, and mode 2 is the two-set mode whose layout switching
    // is checked.
    for (int mode : {1, 2}) {
        f.ctx().settings.InputMode = InputMode(mode);
        f.ctx().settings.StartupKeyboardLayout = u"00000411"_s;
        f.platform().layout = u"00000412"_s;
        // The record is cleared in each pass, so each mode's list holds only the switches made by
        // its own dialog.
        f.platform().layoutActivations.clear();
        TJumpFrm dialog(f.platform(), f.ctx().settings, f.openBook(), f.pane.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // In two-set mode the dialog works with the start-up layout and gives Korean back when it closes.
        QCOMPARE(f.platform().layoutActivations, mode == 2 ? QStringList{u"00000411"_s} : QStringList{});
        dialog.reject();
        QCOMPARE(f.platform().layoutActivations,
                 mode == 2 ? (QStringList{u"00000411"_s, u"00000412"_s}) : QStringList{});
    }
}

void TestWordDialogs::cellLooks() {
    PaneFixture f;
    QList<QStringList> words = fiveWords();
    // Row 0 has a valid upper-case red and a phonetic text; row 1 has the same red in lower case,
    // which counts as invalid.
    words[0] = simpleWord(u"가"_s, u"か"_s, u"#FF0000"_s, u"ka"_s);
    words[1] = simpleWord(u"나"_s, u"な"_s, u"#ff0000"_s);
    openFive(f, words);
    const WordListDelegate *delegate = f.pane->delegate();
    QAbstractItemModel *model = f.pane->ListView1->model();
    const Settings &s = f.ctx().settings;
    // cellLook gives the colours, fonts and margins of a cell without painting, so a bare option
    // with the list's palette is enough.
    QStyleOptionViewItem option;
    option.palette = f.pane->ListView1->palette();

    // A red word is red in every drawn column; "発音記号" has the CandBg tint.
    for (int c = 0; c < 7; ++c) {
        const auto look = delegate->cellLook(option, model->index(0, c));
        QVERIFY(look.drawn);
        QCOMPARE(look.text, QColor(Qt::red));
        QCOMPARE(look.background, c == 2 ? QColor(0xF8, 0xFF, 0xC0) : option.palette.color(QPalette::Base));
        QCOMPARE(look.margin, c == 0 ? 4 : 6);
        QCOMPARE(look.centred, c == 1);
    }
    // An invalid colour draws in the window-text colour.
    QCOMPARE(delegate->cellLook(option, model->index(1, 0)).text, option.palette.color(QPalette::Text));
    // Selected: the highlight colours everywhere.
    option.state |= QStyle::State_Selected;
    // When the cell is selected, the highlight colours replace the word's red and the column tint.
    for (int c : {0, 2, 4}) {
        const auto look = delegate->cellLook(option, model->index(0, c));
        QCOMPARE(look.background, option.palette.color(QPalette::Highlight));
        QCOMPARE(look.text, option.palette.color(QPalette::HighlightedText));
    }
    // Fonts: the foreign word (column 4 in "日韓"), the phonetic column, the rest Japanese.
    auto font = [&](int c) {
        const auto look = delegate->cellLook(option, model->index(0, c));
        return std::make_tuple(look.fontName, look.fontSize, look.charset);
    };
    QCOMPARE(font(4), std::make_tuple(s.UsrMainFont, s.TnMainFontSize, 129));
    QCOMPARE(font(2), std::make_tuple(s.UsrSubFont, s.TnSubFontSize, 0));
    QCOMPARE(font(0), std::make_tuple(u"ＭＳ Ｐゴシック"_s, s.TnJpFontSize, 128));
    // s refers to the same settings, so after EiwaFlg is set, the main font moves to column 0 and
    // the Japanese font to column 4.
    f.ctx().settings.EiwaFlg = true;
    QCOMPARE(std::get<0>(font(0)), s.UsrMainFont);
    QCOMPARE(std::get<0>(font(4)), u"ＭＳ Ｐゴシック"_s);
    // The colour column is never drawn; the note column not while the menu slides.
    QVERIFY(!delegate->cellLook(option, model->index(0, 7)).drawn);
    QVERIFY(delegate->cellLook(option, model->index(0, 5)).drawn);
    // While MenuSliding is set, column 5 is not drawn, but the other columns still are.
    f.ctx().wordbook.MenuSliding = true;
    QVERIFY(!delegate->cellLook(option, model->index(0, 5)).drawn);
    QVERIFY(delegate->cellLook(option, model->index(0, 4)).drawn);
    f.ctx().wordbook.MenuSliding = false;

    // And on screen: the pixels of a red word's cell are red where its text is.
    f.ctx().settings.EiwaFlg = false;
    // Row 4 is selected rather than row 0, because a selected row would be drawn in highlight
    // colours and hide the red.
    f.pane->resize(900, 300);
    QVERIFY(f.show());
    f.pane->selectWordRow(4);
    const QRect cell = f.pane->ListView1->visualRect(model->index(0, 0));
    const QImage image = f.pane->ListView1->viewport()->grab(cell).toImage();
    bool redSeen = false;
    for (int y = 0; y < image.height() && !redSeen; ++y)
        for (int x = 0; x < image.width() && !redSeen; ++x) {
            const QColor c = image.pixelColor(x, y);
            // The loose thresholds let anti-aliased edge pixels of the glyphs count as red.
            redSeen = c.red() > 180 && c.green() < 80 && c.blue() < 80;
        }
    QVERIFY(redSeen);
}

void TestWordDialogs::fitCellText_data() {
    QTest::addColumn<QString>("text");
    // The width passed is the text's own advance plus extra, so 0 is an exact fit and a negative
    // value is narrower than the text.
    QTest::addColumn<int>("extra"); // width relative to the text's own width
    QTest::addColumn<QString>("expected");
    QTest::newRow("fits") << u"abcdef"_s << 0 << u"abcdef"_s;
    QTest::newRow("empty") << QString() << -5 << QString();
    // When not even a single character fits, the result is "..." alone, even though it is wider
    // than the width.
    QTest::newRow("nothing fits") << u"abcdef"_s << -10000 << u"..."_s;
}

void TestWordDialogs::fitCellText() {
    QFETCH(QString, text);
    QFETCH(int, extra);
    QFETCH(QString, expected);
    const QFontMetrics metrics(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    QCOMPARE(FitCellText(metrics, text, metrics.horizontalAdvance(text) + extra), expected);

    // Too narrow by a little: the longest beginning with "..." that fits, as the one-by-one rule finds it.
    const QString longText = u"안녕하세요 abcdefghijklmnopqrstuvwxyz 丁寧な挨拶"_s;
    // Widths go up in steps of 7 and stay below the full advance, so the text never fits whole.
    for (int width = 0; width < metrics.horizontalAdvance(longText); width += 7) {
        QString oneByOne = u"..."_s;
        // The reference keeps the longest beginning, from size()-1 characters down, whose advance
        // with "..." fits; when none fits it stays "...".
        for (qsizetype n = longText.size() - 1; n >= 0; --n) {
            if (metrics.horizontalAdvance(longText.left(n) + u"..."_s) <= width) {
                oneByOne = longText.left(n) + u"..."_s;
                break;
            }
        }
        QCOMPARE(FitCellText(metrics, longText, width), oneByOne);
    }
}

// QTEST_MAIN supplies main, which creates the application and runs the slots. The moc include is
// needed because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestWordDialogs)
#include "tst_worddialogs.moc"
