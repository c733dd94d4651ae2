// The word entry dialogs and the search window inside the real main window: F4 registers what was composed, F5
// edits it, F6 finds it again and puts it back into the input areas or opens it in its book's edit dialog.

#include "hangul/SorelEngine.h"
#include "hangul/widgets/HanFrm.h"
#include "hangul/widgets/Sorel.h"
#include "hangul/widgets/TwoSetKeyboard.h"
#include "tests/support/TestFolders.h"
#include "tests/wordbook/WordBookTestSupport.h"
#include "ui/Application.h"
#include "ui/Commands.h"
#include "ui/MainFrm.h"
#include "ui/MainFrmWords.h"
#include "wordbook/widgets/USearchFrm.h"
#include "wordbook/widgets/UWordBookPane.h"
#include "wordbook/widgets/UWordEntryFrm.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>

using namespace varnix;
using namespace varnix::test;
using namespace Qt::StringLiterals;

namespace {

// The program over a temporary home with its main window shown and "b.utx" (five words) open.
struct Program {
    TestHome home;
    std::unique_ptr<Application> app;
    TMainFrm *frm = nullptr;

    explicit Program(const QList<QStringList> &words = fiveWords()) {
        app = std::make_unique<Application>(home.platform);
        (void)app->StartUp();
        writeBook(ctx().folders.WordBookFolder, u"b.utx"_s, u"b"_s, QString(), words);
        frm = &app->CreateMainWindow();
        frm->show();
        QVERIFY(QTest::qWaitForWindowExposed(frm));
        QApplication::setActiveWindow(frm);
        QVERIFY(pane()->menuController().SelectBookByFileName(u"b.utx"_s));
    }
    AppContext &ctx() { return app->context(); }
    TWordBookPane *pane() { return frm->wordBookPane(); }
    MainWordWindows *words() { return frm->findChild<MainWordWindows *>(); }
    QString folder() { return ctx().folders.CurrentBookFolder; }
    QStringList listColumn(int column) { return columnTexts(*pane()->ListView1->model(), column); }
    QStringList listForeign() { return listColumn(pane()->bookController().wordModel().foreignColumn()); }
    WordBook onDisk(const QString &fileName = u"b.utx"_s) {
        return ReadWordBook(folder(), fileName).value_or(WordBook{});
    }
    QAction *command(Command which) { return frm->commands().action(which); }
};

// Runs `work` on the modal dialog the next action opens, then runs the action (which returns when the dialog has
// closed). Returns whether a dialog of that type came up.
template <typename Dialog>
bool withDialog(const std::function<void()> &open, const std::function<void(Dialog &)> &work) {
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<Dialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen = true;
        work(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    open();
    return seen;
}

} // namespace

class TestWordWindows : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void registerEditAndSearchWithTheKeys();
    void insertAboveTheFirstWord();
    void commandsFollowTheBookAndTheWord();
    void paletteGoesToTheFieldLastEntered();
    void pronounceAndSpeak();
    void shiftAndCapsLockDriveTheKeyboardLabels();
    void boundsKeptForTheRun();
    void searchEditOpensTheBookOfTheFoundWord();
    void searchShowsNothingFoundAndClears();
    void searchEditSwitchesToTheDictionaryFolder();
};

void TestWordWindows::registerEditAndSearchWithTheKeys() {
    Program p;
    p.frm->memo1()->setPlainText(u"안녕\n하세요"_s);
    p.frm->edit1()->setText(u"an.njʌŋ"_s);
    p.frm->memo1()->setFocus();

    // F4: the dialog starts with the composed text, the lines joined by "#$0D", and the focus on the katakana.
    const bool registered = withDialog<TRegFrm>([&] { QTest::keyClick(p.frm->memo1(), Qt::Key_F4); },
                                                [&](TRegFrm &d) {
                                                    QCOMPARE(d.windowTitle(), u"単語登録"_s);
                                                    QCOMPARE(d.Edit1->text(), u"안녕#$0D하세요"_s);
                                                    QCOMPARE(d.Edit2->text(), u"an.njʌŋ"_s);
                                                    QCOMPARE(d.focusWidget(), d.Edit3);
                                                    QApplication::setActiveWindow(&d);
                                                    QCOMPARE(d.ComboBox1->count(), 5);
                                                    QCOMPARE(d.ComboBox1->currentText(), u" 1"_s);
                                                    d.Edit4->setText(u"  こんにちは "_s);
                                                    QTest::keyClick(d.Edit4, Qt::Key_F4);
                                                    QVERIFY(!d.isVisible());
                                                });
    QVERIFY(registered);
    // The list shows it last and selected, the file holds it (trimmed), the input areas are empty again.
    QCOMPARE(p.listForeign().last(), u"안녕#$0D하세요"_s);
    QCOMPARE(p.pane()->selectedWordRow(), 5);
    const WordBook disk = p.onDisk();
    QCOMPARE(disk.words.size(), 6);
    QCOMPARE(disk.words.last().japanese, u"こんにちは"_s);
    QCOMPARE(disk.words.last().phoneticSymbols, u"an.njʌŋ"_s);
    QVERIFY(p.frm->memo1()->toPlainText().isEmpty());
    QVERIFY(p.frm->edit1()->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), p.frm->memo1());

    // F5 edits the selected word: the note with its lines, the caret at the note's end.
    QVERIFY(p.command(Command::ModWord)->isEnabled());
    const bool edited = withDialog<TModFrm>([&] { QTest::keyClick(p.frm->memo1(), Qt::Key_F5); },
                                            [&](TModFrm &d) {
                                                QCOMPARE(d.windowTitle(), u"単語編集"_s);
                                                QCOMPARE(d.Edit4->text(), u"こんにちは"_s);
                                                QCOMPARE(d.focusWidget(), d.Memo1);
                                                d.Memo1->setPlainText(u"あいさつ\n丁寧"_s);
                                                d.ReflectBtn->click();
                                            });
    QVERIFY(edited);
    QCOMPARE(p.onDisk().words.at(5).note, u"あいさつ#$0D丁寧"_s);
    QCOMPARE(p.onDisk().words.size(), 6);

    // F6 finds it by its meaning; "この単語を入力する" puts it back into the input areas.
    QTest::keyClick(p.frm->memo1(), Qt::Key_F6);
    TSearchFrm *search = p.words()->searchWindow();
    QVERIFY(search);
    QVERIFY(search->isVisible());
    QCOMPARE(search->windowTitle(), u"単語帳検索"_s);
    QVERIFY(search->windowFlags() & Qt::WindowStaysOnTopHint);
    QVERIFY(!search->isModal());
    QTest::keyClick(p.frm->memo1(), Qt::Key_F6); // a second F6 opens no second window
    QCOMPARE(p.words()->searchWindow(), search);
    search->RadioButton1->click(); // "ｶﾚﾝﾄ"
    QCOMPARE(search->ComboBox1->currentText(), u"日本語"_s);
    QVERIFY(!search->InputBtn->isEnabled());
    search->Edit1->setText(u"こんにちは"_s);
    QTest::keyClick(search->Edit1, Qt::Key_Return);
    QTRY_COMPARE(search->ListView1->model()->rowCount(), 1);
    QCOMPARE(search->ListView1->model()->index(0, 3).data().toString(), u"*6"_s);
    QTRY_COMPARE(search->StatusLabel->text(), u"検索結果：1 語"_s);
    const int before = search->height();
    const QRect cell = search->ListView1->visualRect(search->ListView1->model()->index(0, 0));
    QTest::mouseClick(search->ListView1->viewport(), Qt::LeftButton, {}, cell.center());
    QVERIFY(search->InputBtn->isEnabled());
    QCOMPARE(search->height(), before + 269);
    QCOMPARE(search->DetailEdits[3]->text(), u"こんにちは"_s);
    QCOMPARE(search->DetailMemo->toPlainText(), u"あいさつ\n丁寧"_s);
    QPointer<TSearchFrm> guard(search);
    search->InputBtn->click();
    QTRY_VERIFY(!guard);
    QCOMPARE(p.frm->memo1()->toPlainText(), u"안녕\n하세요"_s);
    QCOMPARE(p.frm->edit1()->text(), u"an.njʌŋ"_s);
}

void TestWordWindows::insertAboveTheFirstWord() {
    Program p;
    p.ctx().settings.RegClearFlg = false;
    p.frm->memo1()->setPlainText(u"첫"_s);
    // A word chosen before: "挿入" keeps the word actions as they were.
    p.pane()->selectWordRow(2);
    p.pane()->bookController().WordListClicked();
    const bool seen = withDialog<TRegFrm>([&] { p.command(Command::RegWord)->trigger(); },
                                          [&](TRegFrm &d) {
                                              QCOMPARE(d.Edit1->text(), u"첫"_s);
                                              QCOMPARE(d.ComboBox1->currentIndex(), 0);
                                              d.Edit5->setText(u"  first.mp3  "_s);
                                              d.InsertBtn->click();
                                          });
    QVERIFY(seen);
    QCOMPARE(p.listForeign(), (QStringList{u"첫"_s, u"w1"_s, u"w2"_s, u"w3"_s, u"w4"_s, u"w5"_s}));
    QCOMPARE(p.listColumn(WordListModel::NumberColumn), (QStringList{u"1"_s, u"2"_s, u"3"_s, u"4"_s, u"5"_s, u"6"_s}));
    QCOMPARE(p.pane()->selectedWordRow(), 0);
    QCOMPARE(p.onDisk().words.first().soundFile, u"first.mp3"_s);
    QVERIFY(p.command(Command::ModWord)->isEnabled());
    // With RegClearFlg off the input area keeps its text.
    QCOMPARE(p.frm->memo1()->toPlainText(), u"첫"_s);
}

void TestWordWindows::commandsFollowTheBookAndTheWord() {
    Program p;
    // A book open, no word chosen: F4 and F6 apply, F5 does not; the tool bar buttons follow.
    QVERIFY(p.command(Command::RegWord)->isEnabled());
    QVERIFY(!p.command(Command::ModWord)->isEnabled());
    QVERIFY(p.command(Command::SearchWord)->isEnabled());
    auto *regButton = p.frm->findChild<QToolButton *>(u"ToolButton_RegWord"_s);
    QVERIFY(regButton && regButton->isEnabled());
    auto *modButton = p.frm->findChild<QToolButton *>(u"ToolButton_ModWord"_s);
    QVERIFY(modButton && !modButton->isEnabled());
    p.pane()->menuController().CloseWordBook();
    QVERIFY(!p.command(Command::RegWord)->isEnabled());
    QVERIFY(p.command(Command::SearchWord)->isEnabled());
    // No dialog comes up without a book.
    bool opened = withDialog<QDialog>([&] { p.words()->RegWordExecute(); }, [](QDialog &) {});
    QVERIFY(!opened);
}

void TestWordWindows::paletteGoesToTheFieldLastEntered() {
    Program p;
    TRegFrm dialog(p.words()->services(), p.frm);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QApplication::setActiveWindow(&dialog);
    dialog.SorelBtn->click();
    THanFrm *palette = FindPaletteWindow();
    QVERIFY(palette);
    SorelEngine &sorel = p.ctx().sorel;
    QCOMPARE(sorel.selection().PaletteHost, int(RegisterHost));
    const auto pickGa = [&] {
        sorel.SelectInitial(0, palette->Sorel1);
        sorel.SelectMedial(0, palette->Sorel1);
        sorel.PickCandidate(0, palette->Sorel1);
    };
    dialog.Edit1->setFocus();
    pickGa();
    QCOMPARE(dialog.Edit1->text(), u"가"_s);
    dialog.Memo1->setFocus();
    dialog.Edit3->setFocus(); // another field leaves the choice to the note
    pickGa();
    QCOMPARE(dialog.Memo1->toPlainText(), u"가"_s);
    QCOMPARE(dialog.Edit1->text(), u"가"_s);
    // Closing takes the palette window with it and gives the palette back to the main window.
    dialog.CancelBtn->click();
    QTRY_VERIFY(!FindPaletteWindow());
    QCOMPARE(sorel.selection().PaletteHost, int(MainHost));
}

void TestWordWindows::pronounceAndSpeak() {
    Program p;
    TRegFrm dialog(p.words()->services(), p.frm);
    dialog.show();
    dialog.Edit1->setText(u"국물"_s);
    dialog.PronounceBtn->click();
    QCOMPARE(dialog.Edit2->text(), u"kuŋ.mul"_s);
    QVERIFY(!dialog.Edit3->text().isEmpty());
    // Text of the user's own is replaced only after a yes.
    dialog.Edit2->setText(u"mine"_s);
    dialog.PronounceBtn->click(); // the fake answers いいえ
    QCOMPARE(dialog.Edit2->text(), u"mine"_s);
    QCOMPARE(p.home.platform.questions.size(), 1);
    p.home.platform.yesNoAnswers.push_back(true);
    dialog.PronounceBtn->click();
    QCOMPARE(dialog.Edit2->text(), u"kuŋ.mul"_s);
    // "再生" without a sound file reads the word aloud; with one it opens the file, never speaking.
    dialog.PlayBtn->click();
    QCOMPARE(p.home.platform.spokenTexts, QStringList{u"국물"_s});
    dialog.Edit5->setText(u"none.mp3"_s);
    dialog.PlayBtn->click();
    QCOMPARE(p.home.platform.spokenTexts.size(), 1);
    QVERIFY(p.home.platform.openedPaths.isEmpty()); // no such file in the sound folder
    dialog.reject();
}

void TestWordWindows::shiftAndCapsLockDriveTheKeyboardLabels() {
    Program p;
    p.ctx().settings.InputMode = InputMode::TwoSet;
    TwoSetKeyboard *keyboard = p.frm->twoSetKeyboard();
    TRegFrm dialog(p.words()->services(), p.frm);
    dialog.show();
    // In the foreign-word field Shift shows the shifted layer while held; in the others it does nothing.
    QTest::keyPress(dialog.Edit1, Qt::Key_Shift);
    QVERIFY(keyboard->showsShiftedLayer());
    QTest::keyRelease(dialog.Edit1, Qt::Key_Shift);
    QVERIFY(!keyboard->showsShiftedLayer());
    QTest::keyPress(dialog.Edit4, Qt::Key_Shift);
    QVERIFY(!keyboard->showsShiftedLayer());
    QTest::keyRelease(dialog.Edit4, Qt::Key_Shift);
    // Caps Lock puts the CAPS button down as the keyboard says it is toggled.
    p.home.platform.toggledKeys.insert(vk::CapsLock);
    QTest::keyClick(dialog.Edit1, Qt::Key_CapsLock);
    QVERIFY(keyboard->capsLockButton()->isChecked());
    QVERIFY(keyboard->showsShiftedLayer());
    p.home.platform.toggledKeys.remove(vk::CapsLock);
    QTest::keyClick(dialog.Edit1, Qt::Key_CapsLock);
    QVERIFY(!keyboard->capsLockButton()->isChecked());
    dialog.reject();
}

void TestWordWindows::boundsKeptForTheRun() {
    Program p;
    const QRect mainFrame = p.frm->frameGeometry();
    QPoint firstPlace;
    withDialog<TRegFrm>([&] { p.command(Command::RegWord)->trigger(); },
                        [&](TRegFrm &d) {
                            QCOMPARE(d.width(), 640);
                            QCOMPARE(d.height(), 420);
                            firstPlace = d.frameGeometry().topLeft();
                            d.resize(700, 420);
                            d.move(firstPlace + QPoint(30, 20));
                        });
    QVERIFY(qAbs(firstPlace.x() + 320 - mainFrame.center().x()) < 20);
    const DialogBounds kept = p.words()->places().RegDialogBounds;
    QCOMPARE(kept.right - kept.left, 700);
    withDialog<TRegFrm>([&] { p.command(Command::RegWord)->trigger(); },
                        [&](TRegFrm &d) {
                            QCOMPARE(d.width(), 700);
                            QCOMPARE(d.frameGeometry().left(), kept.left);
                        });
    // The edit dialog keeps its own.
    QCOMPARE(p.words()->places().ModDialogBounds, DialogBounds{});
}

void TestWordWindows::searchEditOpensTheBookOfTheFoundWord() {
    // Two books of the same title; the found word is in the second one, after a malformed line.
    Program p;
    writeBook(p.folder(), u"c.utx"_s, u"b"_s, QString(),
              {simpleWord(u"x1"_s, u"意味"_s), {u"broken"_s}, simpleWord(u"target"_s, u"探す"_s)});
    p.pane()->menuController().RebuildBookMenu();
    p.ctx().settings.DicSearchFlg = false;
    p.words()->SearchWordExecute();
    TSearchFrm *search = p.words()->searchWindow();
    QVERIFY(search);
    QVERIFY(search->RadioButton1->isChecked());
    search->ComboBox1->setCurrentIndex(0);
    Q_EMIT search->ComboBox1->activated(0); // "韓国語"
    QCOMPARE(p.ctx().settings.SearchIndex, 0);
    search->Edit1->setText(u"target"_s);
    search->SearchBtn->click();
    QTRY_COMPARE(search->ListView1->model()->rowCount(), 1);
    QCOMPARE(search->ListView1->model()->index(0, 3).data().toString(), u"*2"_s);
    search->ListView1->selectRow(0);
    search->controller().ResultClicked();
    bool seen = false;
    QString shown;
    QTimer::singleShot(0, [&] {
        // The edit dialog opens after the search window's button has returned.
        QTimer::singleShot(50, [&] {
            if (auto *d = qobject_cast<TModFrm *>(QApplication::activeModalWidget())) {
                seen = true;
                shown = d->Edit1->text();
                d->reject();
            }
        });
    });
    search->EditBtn->click();
    QTRY_VERIFY(seen);
    QCOMPARE(shown, u"target"_s);
    QCOMPARE(p.pane()->bookController().book().fileName, u"c.utx"_s);
    QCOMPARE(p.pane()->selectedWordRow(), 1);
    QCOMPARE(p.frm->pageControl1()->currentIndex(), 0);
}

void TestWordWindows::searchShowsNothingFoundAndClears() {
    Program p;
    p.ctx().settings.DicSearchFlg = false;
    p.words()->SearchWordExecute();
    TSearchFrm *search = p.words()->searchWindow();
    search->Edit1->setText(u"意味"_s);
    search->SearchBtn->click();
    QTRY_COMPARE(search->ListView1->model()->rowCount(), 5);
    search->ListView1->selectRow(0);
    search->controller().ResultClicked();
    QVERIFY(search->controller().searchFound());
    QVERIFY(search->detailExpanded());
    const int expanded = search->height();
    search->ClearBtn->click();
    QVERIFY(!search->detailExpanded());
    QCOMPARE(search->height(), expanded - 269);
    QCOMPARE(search->ListView1->model()->rowCount(), 0);
    QVERIFY(search->DetailEdits[0]->text().isEmpty());
    QCOMPARE(QApplication::focusWidget(), search->Edit1);

    search->Edit1->setText(u"Apple"_s);
    search->SearchBtn->click();
    QTRY_COMPARE(search->ListView1->model()->index(0, 0).data().toString(), u"- なし -"_s);
    QVERIFY(!search->controller().searchFound());
    // Clicking the row does nothing; the result buttons stay off.
    search->ListView1->selectRow(0);
    search->controller().ResultClicked();
    QVERIFY(!search->InputBtn->isEnabled());
    QVERIFY(!search->detailExpanded());
    // Closing keeps the place for the run.
    search->move(40, 50);
    const QPoint place = search->frameGeometry().topLeft();
    search->close();
    QCOMPARE(p.words()->places().SearchBounds.left, place.x());
    QCOMPARE(p.words()->places().SearchBounds.top, place.y());
}

void TestWordWindows::searchEditSwitchesToTheDictionaryFolder() {
    Program p;
    const QString dictionary = p.ctx().folders.CurrentDictionaryFolder;
    QVERIFY(QDir().mkpath(dictionary));
    QVERIFY(writeBook(dictionary, u"d.utx"_s, u"辞書"_s, QString(), {simpleWord(u"사전"_s, u"辞書"_s)}));
    p.ctx().settings.DicSearchFlg = true;
    p.words()->SearchWordExecute();
    TSearchFrm *search = p.words()->searchWindow();
    QVERIFY(search->RadioButton2->isChecked());
    search->Edit1->setText(u"辞書"_s);
    search->SearchBtn->click();
    QTRY_COMPARE(search->ListView1->model()->rowCount(), 1);
    QVERIFY(!p.pane()->DicButton->isChecked());
    search->ListView1->selectRow(0);
    search->controller().ResultClicked();
    bool seen = false;
    QTimer::singleShot(50, [&] {
        if (auto *d = qobject_cast<TModFrm *>(QApplication::activeModalWidget())) {
            seen = d->Edit1->text() == u"사전"_s;
            d->reject();
        }
    });
    search->EditBtn->click();
    QTRY_VERIFY(seen);
    // The main window's "辞書" button went down and the menu shows the dictionary folder's book.
    QVERIFY(p.pane()->DicButton->isChecked());
    QCOMPARE(p.pane()->bookController().book().fileName, u"d.utx"_s);
    QCOMPARE(QDir::cleanPath(p.ctx().folders.CurrentBookFolder), QDir::cleanPath(dictionary));
}

QTEST_MAIN(TestWordWindows)
#include "tst_wordwindows.moc"
