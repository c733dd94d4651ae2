/*
 * Builds a TWordBookPane over a temporary home with a recording host and a command set, in the
 * order the main window uses. It gives the tests short paths to the pane's two controllers, the
 * texts of its two table views, the foreign words of a book file on disk, real mouse clicks on
 * headers and rows, and the door animation. The constructor only prepares the folders. build must
 * run before any accessor that reaches pane, and show before the clicks.
 */
#pragma once
// A word book pane over a temporary home, built as the main window builds it, for the widget tests.

#include "tests/support/TestFolders.h"
#include "tests/wordbook/WordBookTestSupport.h"
#include "ui/Commands.h"
#include "wordbook/widgets/UWordBookPane.h"

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <QVariantAnimation>

#include <memory>

namespace varnix::test {

struct PaneFixture {
    TestHome home;
    RecordingHost host;
    Commands commands;
    std::unique_ptr<TWordBookPane> pane;

    // The folders exist from the start, so a test can write books into books() before build lists
    // them in the menu.
    PaneFixture() { home.initFolders(); }

    AppContext &ctx() { return home.context; }
    FakePlatform &platform() { return home.platform; }
    QString books() const { return home.context.folders.WordBookFolder; }
    // Both controllers are reached through pane, so they are only valid after build.
    OpenBookController &openBook() { return pane->bookController(); }
    BookMenuController &menu() { return pane->menuController(); }
    QAction *command(Command which) const { return commands.action(which); }

    // As the main window builds it.
    void build() {
        AppContext &c = home.context;
        pane = std::make_unique<TWordBookPane>(c.settings, c.folders, home.platform, c.wordbook, host, commands);
        pane->resize(1000, 320);
        pane->BuildBookMenu();
        pane->ApplyFinalSettings();
    }
    bool show() {
        pane->show();
        return QTest::qWaitForWindowExposed(pane.get());
    }

    // menuColumn reads ListView2 and listColumn reads ListView1.
    QStringList menuColumn(int column) const { return columnTexts(*pane->ListView2->model(), column); }
    QStringList listColumn(int column) const { return columnTexts(*pane->ListView1->model(), column); }
    QStringList foreignWordsOnDisk(const QString &fileName) const {
        return foreignWordsInFile(home.context.folders.CurrentBookFolder, fileName);
    }

    void clickHeader(QTableView *view, int column) {
        QHeaderView *header = view->horizontalHeader();
        // Aims at the middle of the section in viewport coordinates, which is why the click goes
        // to the header's viewport. For example, a section at x 100 and 80 wide is clicked at x
        // 140.
        const QPoint at(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                        header->height() / 2);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    }
    void clickRow(QTableView *view, int row) {
        // Clicks the centre of the row's first cell.
        const QRect rect = view->visualRect(view->model()->index(row, 0));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    }
    // Opens a book through the menu as a click does, and lets the menu finish sliding.
    bool openByMenu(const QString &fileName) {
        // The result is the menu's own answer. Only the slide is finished before returning.
        const bool opened = menu().SelectBookByFileName(fileName);
        finishSlide();
        return opened;
    }
    // Any state other than Stopped, Paused included, counts as sliding.
    bool sliding() const { return pane->DoorAnimation->state() != QAbstractAnimation::Stopped; }
    void finishSlide() {
        // Jumps to the final frame at once instead of waiting in the event loop for the animation
        // to run out.
        if (sliding())
            pane->DoorAnimation->setCurrentTime(pane->DoorAnimation->duration());
    }
};

} // namespace varnix::test
