// The main window's pages and commands that open windows of their own: the kanji page and the symbol library, the
// settings dialog and what its "OK" changes in the running window, the text files of the Hangul area, the code
// value checker, the about box, the editors and tools of the ツール menu, the word book management dialogs, the
// flash-card exchange and the spoken Hangul area.

#include "ui/MainFrm.h"

#include "core/CodeValueChecker.h"
#include "core/UserTextFile.h"
#include "hangul/widgets/Sorel.h"
#include "hangul/widgets/SorelField.h"
#include "hangul/widgets/TwoSetKeyboard.h"
#include "hangul/widgets/UKanjiPage.h"
#include "hangul/widgets/USymbolLibrary.h"
#include "phonetic/widgets/UCEditorFrm.h"
#include "phonetic/widgets/UHTMLFrm.h"
#include "phonetic/widgets/UPhoneticKeyboard.h"
#include "phonetic/widgets/USymDBFrm.h"
#include "platform/Platform.h"
#include "platform/QtConversions.h"
#include "ui/AppContext.h"
#include "ui/Commands.h"
#include "ui/QtULib.h"
#include "ui/TextAreaAdapter.h"
#include "ui/USetteiFrm.h"
#include "ui/UVerFrm.h"
#include "wordbook/DictionaryGenerator.h"
#include "wordbook/FlashCardCommands.h"
#include "wordbook/widgets/UChPropFrm.h"
#include "wordbook/widgets/UConvWBFrm.h"
#include "wordbook/widgets/UDelWBFrm.h"
#include "wordbook/widgets/UGroupFrm.h"
#include "wordbook/widgets/UImportMapFrm.h"
#include "wordbook/widgets/UNewWBFrm.h"
#include "wordbook/widgets/UWordBookPane.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace varnix {

// ------------------------------------------------------------------------------------------------------------
// The phonetic keyboard, the kanji page and the symbol library: built when their tab is first chosen, so that
// start-up does not pay for pages most sessions never open.

namespace {

// Makes a page's one widget fill its tab.
template <typename Page> Page *fillTab(QWidget *tab, Page *page) {
    auto *layout = new QVBoxLayout(tab);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(page);
    page->show();
    return page;
}

} // namespace

TPhoneticKeyboard *TMainFrm::phoneticKeyboard() {
    if (!phoneticKeyboard_)
        phoneticKeyboard_ =
            fillTab(PageControl2->widget(PhoneticTab), new TPhoneticKeyboard(ctx_.phonetic, ctx_.folders));
    return phoneticKeyboard_;
}

TKanjiPage *TMainFrm::kanjiPage() {
    if (!kanjiPage_)
        kanjiPage_ = fillTab(PageControl2->widget(KanjiTab),
                             new TKanjiPage(ctx_.settings, ctx_.folders, ctx_.platform, *memoField_));
    return kanjiPage_;
}

TSymbolLibrary *TMainFrm::symbolLibrary() {
    if (!symbolLibrary_) {
        symbolLibrary_ =
            fillTab(PageControl1->widget(SymbolLibraryTab),
                    new TSymbolLibrary(ctx_.settings, ctx_.folders, ctx_.platform, ctx_.sorel, *memoField_));
        connect(this, &TMainFrm::hangulFontChanged, symbolLibrary_, &TSymbolLibrary::HangulFontChanged);
    }
    return symbolLibrary_;
}

void TMainFrm::buildToolPages() {
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == SymbolLibraryTab)
            symbolLibrary();
    });
    // A tab already chosen when the window is built (the settings may say so) has its page at once.
    if (PageControl1->currentIndex() == SymbolLibraryTab)
        symbolLibrary();
    if (PageControl2->currentIndex() == PhoneticTab)
        phoneticKeyboard();
    if (PageControl2->currentIndex() == KanjiTab)
        kanjiPage();
}

// ------------------------------------------------------------------------------------------------------------
// Commands

void TMainFrm::connectToolCommands() {
    using C = Command;
    Commands &c = *commands_;
    textFiles_ = std::make_unique<TextFileCommands>(ctx_.platform, ctx_.folders.UserTextFolder);
    c.connect(C::FileOpen, this, [this] {
        PlainTextArea area(Memo1, ctx_.platform);
        (void)textFiles_->Open(area); // a failure has been told to the user
        Memo1->setFocus();
    });
    c.connect(C::FileSave, this, [this] {
        PlainTextArea area(Memo1, ctx_.platform);
        (void)textFiles_->Save(area);
    });
    c.connect(C::FileSaveAs, this, [this] {
        PlainTextArea area(Memo1, ctx_.platform);
        (void)textFiles_->SaveAs(area);
    });
    c.connect(C::Option, this, &TMainFrm::OptionExecute);
    c.connect(C::CodeChecker, this, [this] {
        ctx_.platform.commitComposition();
        if (const std::optional<QString> values = RunCodeValueChecker(ctx_.platform, AreaTextCrLf(Memo1)))
            Edit1->setText(*values);
    });
    c.connect(C::About, this, [this] { TVerFrm(ctx_.platform, ctx_.settings, this).exec(); });
    c.connect(C::SpeakHangulArea, this, [this] {
        ctx_.platform.commitComposition();
        const QString text = AreaTextCrLf(Memo1).trimmed();
        if (!text.isEmpty())
            ctx_.platform.speak(text);
    });

    // The editors change the tables the running program has loaded: after a save the program ends, and the next
    // start reads them anew.
    c.connect(C::OpenSymDB, this, [this] {
        if (TSymDBFrm::run(ctx_.platform, ctx_.settings, ctx_.folders, this))
            close();
    });
    c.connect(C::OpenCEditor, this, [this] {
        if (TCEditorFrm::run(ctx_.platform, ctx_.settings, ctx_.folders, this))
            close();
    });
    c.connect(C::MakeHTML, this, [this] { THTMLFrm::run(ctx_.platform, ctx_.settings, ctx_.folders, this); });

    // The word book management dialogs work on the menu of the word book pane.
    BookMenuCommands &menu = wordBookPane_->menuController();
    c.connect(C::NewWB, this,
              [this, &menu] { TNewWBFrm(ctx_.platform, ctx_.settings, ctx_.folders, menu, this).exec(); });
    c.connect(C::ChWBProp, this,
              [this, &menu] { TChPropFrm(ctx_.platform, ctx_.settings, ctx_.folders, menu, this).exec(); });
    c.connect(C::DeleteWB, this,
              [this, &menu] { TDelWBFrm(ctx_.platform, ctx_.settings, ctx_.folders, menu, this).exec(); });
    c.connect(C::EditGroupName, this, [this] { TGroupFrm(ctx_.platform, ctx_.settings, ctx_.folders, this).exec(); });
    c.connect(C::ConvWBTool, this, [this, &menu] {
        // Books converted into the current folder show in the menu at once.
        if (TConvWBFrm(ctx_.platform, ctx_.settings, ctx_.folders, this).exec() == QDialog::Accepted)
            menu.RebuildBookMenu();
    });
    c.connect(C::MakeDictionaries, this,
              [this, &menu] { (void)RunDictionaryGeneration(ctx_.platform, ctx_.folders, menu); });
    c.connect(C::ExportFlashCards, this,
              [this, &menu] { (void)ExportOpenBook(ctx_.platform, ctx_.folders, menu.OpenBook()); });
    c.connect(C::ImportFlashCards, this, [this, &menu] {
        (void)ImportFlashCardBook(ctx_.platform, ctx_.folders, menu, [this](const ImportProposal &proposal) {
            TImportMapFrm dialog(proposal.table, proposal.mapping, proposal.title, proposal.group, this);
            if (dialog.exec() != QDialog::Accepted)
                return std::optional<ImportChoice>();
            return std::optional<ImportChoice>(
                ImportChoice{dialog.table(), dialog.mapping(), dialog.title(), dialog.group()});
        });
    });
    updateToolCommandStates();
}

void TMainFrm::updateToolCommandStates() {
    using C = Command;
    // The dictionaries are generated into the dictionary folder only; the export needs an open book; "上書き保存"
    // needs a file opened or saved in this run.
    commands_->setState(C::MakeDictionaries, ctx_.settings.DicFlg);
    commands_->setState(C::ExportFlashCards, ctx_.wordbook.isBookOpen());
    commands_->setState(C::FileSave, textFiles_ && textFiles_->CanSave());
}

void TMainFrm::OptionExecute() {
    TSetteiFrm dialog(ctx_.settings, ctx_.folders, ctx_.platform, *this, this);
    dialog.exec();
    if (dialog.closeProgram())
        close(); // after a reset of the data the program starts afresh
}

// ------------------------------------------------------------------------------------------------------------
// What the settings dialog's "OK" changes in the running window

void TMainFrm::applyWordListAppearance() {
    wordBookPane_->ApplyListSettings();
}

void TMainFrm::refillMainFontList() {
    const QSignalBlocker block(ComboBox1);
    FillFontList(ComboBox1, ctx_.settings.FontMode, ctx_.settings.HangulCharset, ctx_.platform);
    if (!SelectComboItem(ComboBox1, ctx_.settings.UsrMainFont))
        ComboBox1->setEditText(u"GulimChe"_s);
}

void TMainFrm::applyPhoneticFont() {
    applyPhoneticAreaFont();
}

void TMainFrm::applyInputAreaSizes() {
    applyHangulAreaFont();
    applyPhoneticAreaFont();
}

void TMainFrm::applyPaletteColors() {
    // Every palette: the main window's and those of the other windows open now.
    for (QWidget *window : QApplication::topLevelWidgets())
        for (TSorel *palette : window->findChildren<TSorel *>())
            palette->applyColors();
}

void TMainFrm::applyTwoSetKeyboardColor() {
    for (QWidget *window : QApplication::topLevelWidgets())
        for (TwoSetKeyboard *keyboard : window->findChildren<TwoSetKeyboard *>())
            keyboard->setKeyBackground(ctx_.settings.MsImeBg);
}

void TMainFrm::applyPhoneticKeyboardColor() {
    if (phoneticKeyboard_)
        phoneticKeyboard_->update();
}

void TMainFrm::applyCandidateColor() {
    QPalette phoneticPalette = Edit1->palette();
    phoneticPalette.setColor(QPalette::Base, ToQColor(ctx_.settings.CandBg));
    Edit1->setPalette(phoneticPalette);
}

void TMainFrm::repaintWordList() {
    wordBookPane_->repaintWordList();
}

void TMainFrm::applyTimerIntervals() {
    autoPaste_->applyIntervals();
}

} // namespace varnix
