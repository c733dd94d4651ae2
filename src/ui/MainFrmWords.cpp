/*
 * Implements the main window's side of the word dialogs and the word search. The constructor ties
 * the three commands to handlers that open the registration or edit dialog modally, or one
 * modeless search window. The MainInputAreas, WordBookEditor and WordSearchHost calls are
 * forwarded to the main window's input areas and its word book pane. This one object fills all
 * three roles in the services handed to every word window, so a dialog's edits reach the pane
 * through it.
 */
#include "ui/MainFrmWords.h"

#include "platform/Platform.h"
#include "ui/AppContext.h"
#include "ui/Commands.h"
#include "ui/MainFrm.h"
#include "wordbook/widgets/USearchFrm.h"
#include "wordbook/widgets/UWordBookPane.h"
#include "wordbook/widgets/UWordEntryFrm.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace varnix {

// The main window is the QObject parent, so this object is deleted along with it.
MainWordWindows::MainWordWindows(AppContext &context, TMainFrm &window)
    : QObject(&window), ctx_(context), frm_(window) {
    Commands &c = frm_.commands();
    // The pane sets when "単語登録" and "単語編集" apply (a book open, a word chosen); the search always does.
    c.connect(Command::RegWord, this, &MainWordWindows::RegWordExecute);
    c.connect(Command::ModWord, this, &MainWordWindows::ModWordExecute);
    c.connect(Command::SearchWord, this, &MainWordWindows::SearchWordExecute);
}

MainWordWindows::~MainWordWindows() {
    // The search window refers to this object; it goes first.
    delete search_.data();
}

WordWindowServices MainWordWindows::services() {
    // The same object is passed three times, once for each interface role, next to the shared
    // window places and the two-set keyboard.
    return WordWindowServices{ctx_.settings, ctx_.platform, ctx_.folders, ctx_.sorel, ctx_.phonetic,
                              places_,       *this,         *this,        *this,      frm_.twoSetKeyboard()};
}

TSearchFrm *MainWordWindows::searchWindow() const {
    return search_.data();
}

// --- Commands ------------------------------------------------------------------------------------------------

void MainWordWindows::RegWordExecute() {
    // With no book file name there is nothing to register into, so no dialog opens.
    if (openBook().fileName.isEmpty())
        return;
    TRegFrm dialog(services(), &frm_);
    dialog.exec();
}

void MainWordWindows::ModWordExecute() {
    // Nothing chosen gives a row such as -1, and a row at or past the word count has no word to
    // edit; both return before the dialog is built.
    const int row = selectedWordRow();
    if (openBook().fileName.isEmpty() || row < 0 || row >= openBook().words.size())
        return;
    TModFrm dialog(services(), &frm_);
    dialog.exec();
}

void MainWordWindows::SearchWordExecute() {
    // One search window: while it is open the command does nothing.
    if (search_)
        return;
    // search_ is a QPointer, so once the window object is destroyed it reads null and the next F6
    // opens a new window.
    search_ = new TSearchFrm(services(), &frm_);
    search_->show();
}

// --- MainInputAreas ------------------------------------------------------------------------------------------

QString MainWordWindows::hangulText() const {
    // The pending syllable is committed first so it is part of the returned text.
    ctx_.platform.commitComposition();
    // Line ends become CR LF: "a\nb" is returned as "a\r\nb".
    return frm_.memo1()->toPlainText().replace(u'\n', u"\r\n"_s);
}

QString MainWordWindows::phoneticText() const {
    return frm_.edit1()->text();
}

void MainWordWindows::clearInputAreas() {
    // The composition is committed before clearing, so it is cleared along with the rest.
    ctx_.platform.commitComposition();
    frm_.memo1()->clear();
    frm_.edit1()->clear();
}

void MainWordWindows::insertHangulText(const QString &text) {
    QString lines = text;
    // The reverse of hangulText: CR LF pairs become the single "\n" the plain text area holds.
    lines.replace(u"\r\n"_s, u"\n"_s);
    frm_.putHangulText(lines, WordBookHost::Placement::InsertAtCaret, false);
}

void MainWordWindows::insertPhoneticText(const QString &text) {
    frm_.putPhoneticText(text, WordBookHost::Placement::InsertAtCaret, false);
}

void MainWordWindows::focusHangulArea() {
    // The main window is activated first, since the caller may be a word window that holds the
    // focus.
    frm_.activateWindow();
    frm_.focusHangulArea();
}

// --- WordBookEditor ------------------------------------------------------------------------------------------

const WordBook &MainWordWindows::openBook() const {
    return frm_.wordBookPane()->bookController().book();
}

int MainWordWindows::selectedWordRow() const {
    return frm_.wordBookPane()->selectedWordRow();
}

bool MainWordWindows::insertWord(int row, const WordEntry &word) {
    return frm_.wordBookPane()->bookController().InsertWord(row, word);
}

bool MainWordWindows::replaceWord(int row, const WordEntry &word) {
    return frm_.wordBookPane()->bookController().ReplaceWord(row, word);
}

void MainWordWindows::selectWord(int row, bool runClick) {
    TWordBookPane *pane = frm_.wordBookPane();
    pane->selectWordRow(row);
    // runClick also runs the list's click handling, as a user's click on the row would.
    if (runClick)
        pane->bookController().WordListClicked();
}

bool MainWordWindows::playWordSound(const QString &soundFile) {
    return frm_.wordBookPane()->bookController().PlayWordSound(soundFile);
}

// --- WordSearchHost ------------------------------------------------------------------------------------------

bool MainWordWindows::dictionaryButtonDown() const {
    return frm_.wordBookPane()->DicButton->isChecked();
}

void MainWordWindows::pressDictionaryButton() {
    frm_.wordBookPane()->PressDicButton();
}

bool MainWordWindows::openBookFile(const QString &fileName) {
    return frm_.wordBookPane()->menuController().SelectBookByFileName(fileName);
}

void MainWordWindows::showWordList() {
    // Index 0 is the first page of the lower tab widget, which shows the word list.
    frm_.pageControl1()->setCurrentIndex(0);
    frm_.wordBookPane()->focusWordList();
}

void MainWordWindows::editSelectedWord() {
    // After the search window's button handler has finished: the edit dialog runs its own event loop.
    QMetaObject::invokeMethod(this, &MainWordWindows::ModWordExecute, Qt::QueuedConnection);
}

} // namespace varnix
