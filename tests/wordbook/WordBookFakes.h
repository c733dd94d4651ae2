/*
 * Builds both word book controllers over a temporary home, wired as the pane wires them, with a
 * fake word list and menu panel that only store what they are given. The fixture routes the open
 * book's word counts to the menu through UpdateBookCount. build() replays the main window's
 * start-up order, and the helpers read model columns and the words saved on disk.
 */
#pragma once
// The two word book controllers over a temporary home, wired as the pane wires them, with fake views in place of
// the word list and the menu panel: what the controllers decide can be read without a window.

#include "tests/support/TestFolders.h"
#include "tests/wordbook/WordBookTestSupport.h"
#include "wordbook/BookMenuController.h"
#include "wordbook/OpenBookController.h"

#include <QStringList>

#include <array>

namespace varnix::test {

// Focus and scroll requests are counted; shownStates keeps every action-state update in order.
// widths.at() throws on a column outside the model's count.
struct FakeWordList : WordListView {
    bool open = false;
    int selected = -1;
    int focused = 0;
    int scrolledToLast = 0;
    std::array<int, WordListModel::ColumnCount> widths{};
    QList<WordActionStates> shownStates;

    void setWordListOpen(bool on) override { open = on; }
    int selectedWordRow() const override { return selected; }
    void selectWordRow(int row) override { selected = row; }
    void focusWordList() override { ++focused; }
    void scrollToLastWord() override { ++scrolledToLast; }
    int wordColumnWidth(int column) const override { return widths.at(size_t(column)); }
    void setWordColumnWidth(int column, int width) override { widths.at(size_t(column)) = width; }
    void setWordActionStates(const WordActionStates &states) override { shownStates.append(states); }
};

// The menu panel slides at once.
struct FakeBookMenu : BookMenuView {
    // The panel starts open, and each slide flips it and is counted, with no animation to wait
    // for.
    int selected = -1;
    bool open = true;
    int slides = 0;

    int selectedMenuRow() const override { return selected; }
    void selectMenuRow(int row) override { selected = row; }
    bool menuPanelOpen() const override { return open; }
    void slideMenuPanel() override {
        ++slides;
        open = !open;
    }
};

// Members are built in declaration order: home first, since both controllers use its context, and
// bookController before menuController, which holds a reference to it.
struct ControllerFixture {
    TestHome home;
    RecordingHost host;
    FakeWordList list;
    FakeBookMenu menuView;
    OpenBookController bookController{
        home.context.settings, home.context.folders, home.platform, home.context.wordbook, host, list};
    BookMenuController menuController{home.context.settings,
                                      home.context.folders,
                                      home.platform,
                                      home.context.wordbook,
                                      bookController,
                                      host,
                                      menuView};

    // Folders are created before any test touches a book. The listener captures this, so the
    // fixture must stay where it was built.
    ControllerFixture() {
        home.initFolders();
        bookController.setWordCountListener(
            [this](const QString &fileName, int count) { menuController.UpdateBookCount(fileName, count); });
    }

    AppContext &ctx() { return home.context; }
    FakePlatform &platform() { return home.platform; }
    QString books() const { return home.context.folders.WordBookFolder; }
    OpenBookController &openBook() { return bookController; }
    BookMenuController &menu() { return menuController; }

    // What the pane does when the main window is built.
    void build() {
        menuController.RebuildBookMenu();
        bookController.ApplyColumnWidths();
        bookController.ApplyDisplayDirection(false);
        // The dictionary toggle runs last and only when DicFlg is set, after the menu and list are
        // ready.
        if (home.context.settings.DicFlg)
            menuController.DicButtonToggled(true);
    }
    // Opens a book as a menu click would, returning SelectBookByFileName's result.
    bool openByMenu(const QString &fileName) { return menuController.SelectBookByFileName(fileName); }

    QStringList menuColumn(int c) { return columnTexts(menuController.menuModel(), c); }
    QStringList listColumn(int c) { return columnTexts(bookController.wordModel(), c); }
    // Reads from CurrentBookFolder, which may differ from WordBookFolder once the dictionary
    // folder is shown.
    QStringList foreignWordsOnDisk(const QString &fileName) const {
        return foreignWordsInFile(home.context.folders.CurrentBookFolder, fileName);
    }
};

} // namespace varnix::test
