// Pictures for the HTML guide: starts the program's main window as the program does, with fresh data folders (the
// first run copies the sample word books), walks through a list of steps — pages, panes, dialogs — and saves a
// PNG of each into the output folder. On X11 the pictures include the window manager's frame.
//
//   varnix_help_shots <output folder> [--dist <installation data folder>]
//
// tools/help_shots.sh runs it on a virtual display and writes into tools/help_src/pictures/. A new window gets
// a picture by one more entry in steps(): what the user does to see it, and which widget to photograph. The steps
// run in order and build on each other (a word book opened in one is open in the next). Controls are found by
// their object names (Memo1, PageControl2, ListView2, the actions' names), as a user finds them by their captions.

#include "platform/linux/LinuxPlatform.h"
#include "ui/Application.h"
#include "ui/MainFrm.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <functional>

using namespace varnix;
using namespace Qt::StringLiterals;

namespace {

class Shooter {
public:
    Shooter(TMainFrm &window, QString outputFolder) : window_(window), output_(std::move(outputFolder)) {}

    TMainFrm &window() { return window_; }

    template <typename T = QWidget> T *find(const QString &objectName) { return findIn<T>(&window_, objectName); }

    // A control of another window (a dialog, a page) by its object name.
    template <typename T = QWidget> T *findIn(QWidget *window, const QString &objectName) {
        T *widget = window ? window->findChild<T *>(objectName) : nullptr;
        if (!widget)
            fail(u"no control named "_s + objectName);
        return widget;
    }

    // The button of a window that shows `caption` (the keys of a keyboard, which are told apart by their captions).
    QAbstractButton *buttonIn(QWidget *window, const QString &caption) {
        const QList<QAbstractButton *> buttons =
            window ? window->findChildren<QAbstractButton *>() : QList<QAbstractButton *>();
        for (QAbstractButton *button : buttons)
            if (button->text() == caption && button->isVisible())
                return button;
        fail(u"no button "_s + caption);
        return nullptr;
    }

    void click(QAbstractButton *button) {
        if (!button)
            return;
        if (!button->isEnabled())
            return fail(u"the button "_s + button->objectName() + u" is disabled"_s);
        button->click();
        settle();
    }

    QAction *action(const QString &objectName) {
        QAction *a = window_.findChild<QAction *>(objectName);
        if (!a || !a->isEnabled())
            fail(u"no enabled action named "_s + objectName);
        return a;
    }

    // Shows the input panel page (TabSheet3 …) as a click on its tab does.
    void showPage(const QString &tabs, const QString &page) {
        auto *pages = find<QTabWidget>(tabs);
        QWidget *sheet = find(page);
        if (pages && sheet)
            pages->setCurrentIndex(pages->indexOf(sheet));
        settle();
    }

    // Clicks the row of a list that shows `text` in one of its columns.
    void clickRow(const QString &list, const QString &text) { clickRow(find<QAbstractItemView>(list), text); }

    void clickRow(QAbstractItemView *view, const QString &text) {
        if (!view)
            return;
        const QAbstractItemModel *model = view->model();
        for (int column = 0; column < model->columnCount(); ++column) {
            const QModelIndexList hits =
                model->match(model->index(0, column), Qt::DisplayRole, text, 1, Qt::MatchFixedString);
            if (hits.isEmpty())
                continue;
            // The first column of the row: a hidden column has no place to click.
            const QModelIndex cell = model->index(hits.first().row(), 0);
            view->scrollTo(cell);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(cell).center());
            settle();
            return;
        }
        fail(view->objectName() + u" has no row "_s + text);
    }

    void typeInto(const QString &objectName, const QString &keys) {
        QWidget *field = find(objectName);
        if (!field)
            return;
        field->setFocus();
        for (QChar c : keys)
            QTest::keyClick(field, c.toLatin1());
        settle();
    }

    void settle(int milliseconds = 250) { QTest::qWait(milliseconds); }

    // A picture of a window with its frame where the window manager draws one, else of the widget alone.
    void save(QWidget *widget, const QString &file) {
        if (!widget)
            return;
        settle();
        QPixmap picture;
        if (widget->isWindow() && QGuiApplication::platformName() == u"xcb"_s) {
            // A window just shown may not have its frame yet.
            (void)QTest::qWaitFor([widget] { return widget->frameGeometry() != widget->geometry(); }, 2000);
            const QRect frame = widget->frameGeometry();
            picture = widget->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
        } else {
            picture = widget->grab();
        }
        if (picture.isNull() || !picture.save(output_ + u'/' + file, "PNG"))
            return fail(u"cannot save "_s + file);
        std::printf("help_shots: %s %dx%d\n", qPrintable(file), picture.width(), picture.height());
    }

    // Picks an entry of a drop-down list with the arrow keys, as the user does (the list acts on a user's choice
    // only, not on a change made by the program).
    void chooseEntry(QComboBox *list, const QString &entry) {
        if (!list)
            return;
        list->setFocus();
        if (list->findText(entry) < 0)
            return fail(list->objectName() + u" has no entry "_s + entry);
        for (int i = 0; i <= list->count() && list->currentText() != entry; ++i)
            QTest::keyClick(list, Qt::Key_Down);
        if (list->currentText() != entry)
            fail(list->objectName() + u" did not reach "_s + entry);
        settle();
    }

    // Answers the next file dialog as the user does: types the name of a file of the folder it shows and presses
    // its OK button. Call before what opens the dialog.
    void answerFileDialog(const QString &fileName) {
        auto *poll = new QTimer(&window_);
        poll->setInterval(100);
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, fileName, polls = 0]() mutable {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *dialog = qobject_cast<QFileDialog *>(w);
                if (!dialog || !dialog->isVisible())
                    continue;
                poll->stop();
                poll->deleteLater();
                // The name is typed into the dialog's name field and Enter pressed; a dialog that stays open is
                // cancelled, so that the run goes on and reports the failure.
                if (auto *name = dialog->findChild<QLineEdit *>(u"fileNameEdit"_s)) {
                    name->setFocus();
                    name->selectAll();
                    QTest::keyClicks(name, fileName);
                    QTest::keyClick(name, Qt::Key_Return);
                    // Enter may have gone to the name completion's popup: then the "開く" button.
                    if (dialog->isVisible())
                        QMetaObject::invokeMethod(dialog, "accept");
                }
                if (dialog->isVisible()) {
                    fail(u"the file dialog did not take "_s + fileName);
                    dialog->reject();
                }
                return;
            }
            if (++polls > 50) {
                poll->stop();
                poll->deleteLater();
                fail(u"no file dialog appeared for "_s + fileName);
            }
        });
        poll->start();
    }

    // Does what opens a window (a modal dialog runs its own loop, a popup does not), does in it what the picture
    // shows (`prepare`), photographs it and closes it with Esc, as the user would.
    void saveWindowOpenedBy(const std::function<void()> &open, const QString &file,
                            const std::function<void(QWidget *)> &prepare = {}) {
        QSet<QWidget *> before;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                before.insert(w);
        bool done = false;
        int polls = 0;
        QTimer poll;
        poll.setInterval(100);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                if (!w->isVisible() || before.contains(w) || w->windowType() == Qt::Popup ||
                    w->windowType() == Qt::ToolTip)
                    continue;
                poll.stop();
                if (prepare) {
                    settle();
                    prepare(w);
                }
                save(w, file);
                QTest::keyClick(w, Qt::Key_Escape);
                if (w->isVisible())
                    w->close();
                done = true;
                return;
            }
            if (++polls > 50) {
                poll.stop();
                fail(u"no window appeared for "_s + file);
                done = true;
            }
        });
        poll.start();
        open();
        if (!QTest::qWaitFor([&] { return done; }, 10000))
            fail(u"the window for "_s + file + u" did not close"_s);
        settle();
    }

    void fail(const QString &what) {
        std::fprintf(stderr, "help_shots: %s\n", qPrintable(what));
        failed_ = true;
    }
    bool failed() const { return failed_; }

private:
    TMainFrm &window_;
    QString output_;
    bool failed_ = false;
};

struct Step {
    QString file; // the picture's name in the guide's pictures folder
    std::function<void(Shooter &)> take;
};

// The windows and pages of the program, in the order the guide shows them.
QList<Step> steps() {
    return {
        {u"main.png"_s,
         [](Shooter &s) {
             s.find<QPlainTextEdit>(u"Memo1"_s)->setPlainText(u"안녕하세요"_s);
             s.find<QLineEdit>(u"Edit1"_s)->setText(u"an.njʌŋ.ɦa.se.jo"_s);
             s.clickRow(u"ListView2"_s, u"あいさつ"_s);
             s.showPage(u"PageControl2"_s, u"TabSheet3"_s);
             s.find(u"Memo1"_s)->setFocus();
             s.save(&s.window(), u"main.png"_s);
         }},
        {u"toolbar.png"_s, [](Shooter &s) { s.save(s.find(u"Panel6"_s), u"toolbar.png"_s); }},
        {u"sorel.png"_s,
         [](Shooter &s) {
             // ㄷ on the 初声 tab, then ㅏ: the palette offers 다 닥 닦 …
             s.showPage(u"PageControl2"_s, u"TabSheet3"_s);
             s.find<QPlainTextEdit>(u"Memo1"_s)->clear();
             s.typeInto(u"Memo1"_s, u"rq"_s);
             s.save(s.find(u"UpperPane"_s), u"sorel.png"_s);
         }},
        {u"twoset.png"_s,
         [](Shooter &s) {
             s.showPage(u"PageControl2"_s, u"TabSheet4"_s);
             s.save(s.find(u"UpperPane"_s), u"twoset.png"_s);
         }},
        {u"phonetic.png"_s,
         [](Shooter &s) {
             s.showPage(u"PageControl2"_s, u"TabSheet5"_s);
             s.save(s.find(u"UpperPane"_s), u"phonetic.png"_s);
         }},
        {u"candidates.png"_s,
         [](Shooter &s) {
             // The trigger key "e" in the phonetic area opens the candidate popup.
             s.saveWindowOpenedBy([&s] { s.typeInto(u"Edit1"_s, u"e"_s); }, u"candidates.png"_s);
         }},
        {u"wordbook.png"_s,
         [](Shooter &s) {
             s.clickRow(u"ListView2"_s, u"基本単語"_s);
             s.save(s.find(u"PageControl1"_s), u"wordbook.png"_s);
         }},
        {u"jump.png"_s,
         [](Shooter &s) { s.saveWindowOpenedBy([&s] { s.action(u"JumpWord"_s)->trigger(); }, u"jump.png"_s); }},
        {u"move.png"_s,
         [](Shooter &s) {
             s.clickRow(u"ListView1"_s, u"둘"_s);
             s.saveWindowOpenedBy([&s] { s.action(u"MoveWord"_s)->trigger(); }, u"move.png"_s);
         }},
        {u"delword.png"_s,
         [](Shooter &s) { s.saveWindowOpenedBy([&s] { s.action(u"DeleteWord"_s)->trigger(); }, u"delword.png"_s); }},
        {u"color.png"_s,
         [](Shooter &s) { s.saveWindowOpenedBy([&s] { s.action(u"ChColor"_s)->trigger(); }, u"color.png"_s); }},
        {u"regword.png"_s,
         [](Shooter &s) {
             // 도서관 composed in the Hangul area comes into the dialog; "発音" fills the symbols and the kana.
             s.find<QLineEdit>(u"Edit1"_s)->clear();
             s.find<QPlainTextEdit>(u"Memo1"_s)->setPlainText(u"도서관"_s);
             s.saveWindowOpenedBy([&s] { s.action(u"RegWord"_s)->trigger(); }, u"regword.png"_s,
                                  [&s](QWidget *dialog) {
                                      s.click(s.findIn<QAbstractButton>(dialog, u"PronounceBtn"_s));
                                      s.findIn<QLineEdit>(dialog, u"Edit4"_s)->setText(u"図書館"_s);
                                  });
             s.find<QPlainTextEdit>(u"Memo1"_s)->clear();
         }},
        {u"search.png"_s,
         [](Shooter &s) {
             // 日 in the Japanese field of the books' folder ("ｶﾚﾝﾄ"), then a click on 일본 opens the detail panel.
             s.saveWindowOpenedBy(
                 [&s] { s.action(u"SearchWord"_s)->trigger(); }, u"search.png"_s,
                 [&s](QWidget *search) {
                     s.click(s.findIn<QAbstractButton>(search, u"RadioButton1"_s));
                     s.chooseEntry(s.findIn<QComboBox>(search, u"ComboBox1"_s), u"日本語"_s);
                     s.findIn<QLineEdit>(search, u"Edit1"_s)->setText(u"日"_s);
                     s.click(s.findIn<QAbstractButton>(search, u"SearchBtn"_s));
                     QLabel *status = s.findIn<QLabel>(search, u"StatusLabel"_s);
                     if (status &&
                         !QTest::qWaitFor([status] { return status->text().startsWith(u"検索結果"_s); }, 10000))
                         s.fail(u"the search did not finish"_s);
                     s.clickRow(s.findIn<QAbstractItemView>(search, u"ListView1"_s), u"일본"_s);
                 });
         }},
        {u"newbook.png"_s,
         [](Shooter &s) {
             s.saveWindowOpenedBy([&s] { s.action(u"NewWB"_s)->trigger(); }, u"newbook.png"_s,
                                  [&s](QWidget *dialog) {
                                      s.findIn<QLineEdit>(dialog, u"Edit1"_s)->setText(u"旅行の会話"_s);
                                      s.chooseEntry(s.findIn<QComboBox>(dialog, u"ComboBox1"_s), u"旅行"_s);
                                  });
         }},
        {u"kanji.png"_s,
         [](Shooter &s) {
             // 学校 as the Japanese input method leaves it in the kanji field, then both "変換" and "ハングル入力".
             s.showPage(u"PageControl2"_s, u"TabSheet6"_s);
             QWidget *page = s.find(u"KanjiPage"_s);
             s.find<QPlainTextEdit>(u"Memo1"_s)->clear();
             s.findIn<QLineEdit>(page, u"Edit3"_s)->setText(u"学校"_s);
             s.click(s.findIn<QAbstractButton>(page, u"SpeedButton3"_s));
             s.click(s.findIn<QAbstractButton>(page, u"SpeedButton5"_s));
             s.click(s.findIn<QAbstractButton>(page, u"SpeedButton8"_s));
             s.save(s.find(u"UpperPane"_s), u"kanji.png"_s);
         }},
        {u"library.png"_s,
         [](Shooter &s) {
             // The palette still holds ㄷ and ㅏ of the ソレル step: the Hanja corner shows 다, "1" its Hanja.
             s.showPage(u"PageControl1"_s, u"TabSheet2"_s);
             s.click(s.find<QAbstractButton>(u"GroupButton7"_s));
             s.save(s.find(u"PageControl1"_s), u"library.png"_s);
             s.showPage(u"PageControl1"_s, u"TabSheet1"_s);
         }},
        {u"settings.png"_s,
         [](Shooter &s) { s.saveWindowOpenedBy([&s] { s.action(u"Option"_s)->trigger(); }, u"settings.png"_s); }},
        {u"settings_general.png"_s,
         [](Shooter &s) {
             s.saveWindowOpenedBy([&s] { s.action(u"Option"_s)->trigger(); }, u"settings_general.png"_s,
                                  [&s](QWidget *dialog) {
                                      if (auto *tabs = s.findIn<QTabWidget>(dialog, u"PageControl1"_s))
                                          tabs->setCurrentIndex(1);
                                  });
         }},
        {u"symdb.png"_s,
         [](Shooter &s) {
             // "開く", DBPhonet.csv, then the row of ɛ.
             s.saveWindowOpenedBy([&s] { s.action(u"OpenSymDB"_s)->trigger(); }, u"symdb.png"_s,
                                  [&s](QWidget *editor) {
                                      s.answerFileDialog(u"DBPhonet.csv"_s);
                                      s.click(s.findIn<QAbstractButton>(editor, u"DBOpen"_s));
                                      s.clickRow(s.findIn<QAbstractItemView>(editor, u"ListView1"_s), u"025B"_s);
                                  });
         }},
        {u"ceditor.png"_s,
         [](Shooter &s) {
             // "開く" of the candidate file, CandPhonetKo.csv (its symbol database comes with it), then the key e.
             s.saveWindowOpenedBy([&s] { s.action(u"OpenCEditor"_s)->trigger(); }, u"ceditor.png"_s,
                                  [&s](QWidget *editor) {
                                      s.answerFileDialog(u"CandPhonetKo.csv"_s);
                                      s.click(s.findIn<QAbstractButton>(editor, u"CEOpen"_s));
                                      s.click(s.buttonIn(editor, u"e"_s));
                                  });
         }},
        {u"htmltool.png"_s,
         [](Shooter &s) {
             s.saveWindowOpenedBy([&s] { s.action(u"MakeHTML"_s)->trigger(); }, u"htmltool.png"_s,
                                  [&s](QWidget *tool) {
                                      s.chooseEntry(s.findIn<QComboBox>(tool, u"ComboBox1"_s), u"CandPhonetKo.csv"_s);
                                      s.click(s.findIn<QAbstractButton>(tool, u"HMMake"_s));
                                  });
         }},
        {u"convert.png"_s,
         [](Shooter &s) { s.saveWindowOpenedBy([&s] { s.action(u"ConvWBTool"_s)->trigger(); }, u"convert.png"_s); }},
        {u"about.png"_s,
         [](Shooter &s) { s.saveWindowOpenedBy([&s] { s.action(u"About"_s)->trigger(); }, u"about.png"_s); }},
        // The PAD closes the open word book: it comes last.
        {u"pad.png"_s,
         [](Shooter &s) {
             // r (ㄷ), q (ㅏ), 2 puts 다 into the line; r and q again show the candidates on the ソレル page.
             s.saveWindowOpenedBy([&s] { s.action(u"PadMode"_s)->trigger(); }, u"pad.png"_s,
                                  [&s](QWidget *pad) {
                                      if (auto *pages = s.findIn<QTabWidget>(pad, u"PageControl1"_s))
                                          pages->setCurrentIndex(0);
                                      QLineEdit *line = s.findIn<QLineEdit>(pad, u"Edit1"_s);
                                      if (!line)
                                          return;
                                      line->setFocus();
                                      for (char key : {'r', 'q', '2', 'r', 'q'})
                                          QTest::keyClick(line, key);
                                      s.settle();
                                  });
             s.window().activateWindow();
             s.settle(500);
         }},
    };
}

// A fresh home for the run: new data folders (the first run copies the samples) in <temporary folder>/varnix-guide,
// a fixed name, so that the paths the window shows are the same at every run; the installation's data is the
// repository's.
bool prepareFolders(const QString &home, const QString &dist) {
    const QString programs = home + u"/programs"_s;
    if (!QDir(home).removeRecursively() || !QDir().mkpath(programs + u"/Quillmoor"_s) ||
        !QFile::link(QDir(dist).absolutePath(), programs + u"/Quillmoor/Varnix"_s))
        return false;
    qputenv("VARNIX_DATA_HOME", (home + u"/.local/share"_s).toLocal8Bit());
    qputenv("VARNIX_DOCUMENTS_DIR", (home + u"/ドキュメント"_s).toLocal8Bit());
    qputenv("VARNIX_PROGRAMS_DIR", programs.toLocal8Bit());
    qputenv("VARNIX_RUNTIME_DIR", (home + u"/run"_s).toLocal8Bit());
    return true;
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(u"Varnix"_s);
    QApplication::setOrganizationName(u"Quillmoor"_s);
    QApplication::setDesktopFileName(u"varnix"_s);

    QStringList arguments = QApplication::arguments().mid(1);
    QString dist = QStringLiteral(VARNIX_DIST_DIR);
    const QString home = QDir::tempPath() + u"/varnix-guide"_s;
    QString output;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == u"--dist"_s && i + 1 < arguments.size())
            dist = arguments[++i];
        else
            output = arguments[i];
    }
    if (output.isEmpty()) {
        std::fputs("usage: varnix_help_shots <output folder> [--dist <installation data>]\n", stderr);
        return 2;
    }
    QDir().mkpath(output);
    if (!prepareFolders(home, dist)) {
        std::fputs("help_shots: cannot prepare the data folders\n", stderr);
        return 1;
    }

    LinuxPlatform platform;
    LinuxPlatform::installFontSubstitutions();
    LinuxPlatform::installJapaneseTranslation();
    bool failed = false;
    {
        Application application(platform);
        (void)application.StartUp(); // a first run: the sample word books are copied
        TMainFrm &window = application.CreateMainWindow();
        window.show();
        if (!QTest::qWaitForWindowExposed(&window, 10000)) {
            std::fputs("help_shots: the main window did not appear\n", stderr);
            return 1;
        }
        window.activateWindow();
        Shooter shooter(window, output);
        shooter.settle(500);
        for (const Step &step : steps())
            step.take(shooter);
        failed = shooter.failed();
        application.context().settings.ResetRequested = true; // nothing of this run is saved
        window.close();
    }
    QDir(home).removeRecursively();
    return failed ? 1 : 0;
}
