// The main window's part in the PAD mode: F7 (and the "PAD" tool bar button) closes the open word book, hides this
// window, runs the PAD window modally and brings this window back afterwards.

#include "ui/MainFrm.h"

#include "platform/Platform.h"
#include "ui/AppContext.h"
#include "ui/Commands.h"
#include "ui/UPadFrm.h"
#include "wordbook/widgets/UWordBookPane.h"

#include <QCheckBox>
#include <QTabWidget>

namespace varnix {

void TMainFrm::connectPadMode() {
    commands_->connect(Command::PadMode, this, &TMainFrm::PadModeExecute);
}

void TMainFrm::PadModeExecute() {
    // The PAD mode starts with no word book open.
    OpenBookController &books = wordBookPane_->bookController();
    if (books.isBookOpen())
        books.ForgetWordBook();
    // Nothing half-composed in the Hangul area is left behind.
    ctx_.platform.commitComposition();

    {
        const PadServices services{ctx_.settings, ctx_.folders, ctx_.platform, ctx_.sorel,
                                   ctx_.phonetic, *transfer_,   *autoPaste_};
        TPadFrm pad(services, PageControl2->tabText(TwoSetTab), padPlace_);
        hide();
        pad.exec();
    }

    // The PAD may have switched auto-paste; the box shows the setting without acting again.
    {
        const QSignalBlocker block(CheckBox3);
        CheckBox3->setChecked(ctx_.settings.AutoPasteFlg);
    }
    show();
    raise();
    activateWindow();
}

} // namespace varnix
