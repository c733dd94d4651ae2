/*
 * Builds the main window's menu bar and tool bar from the shared command table, connects the
 * commands the window carries out itself, and reads, selects and clears the two text areas for a
 * transfer. Each menu item and tool button uses the command's own QAction, so a command's enabled
 * and checked state shows in every place it appears. Check marks and enabled states are refreshed
 * from the settings in each menu's aboutToShow rather than kept up to date all the time. The
 * editing commands act on editTarget_ when it is set, otherwise on the focused widget.
 * TransferTxt1Execute hands the window itself to the transfer object.
 */
#include "ui/MainFrm.h"

#include "phonetic/PhoneticKeyboard.h"
#include "phonetic/widgets/PhoneticFields.h"
#include "platform/Platform.h"
#include "transfer/TransferPayload.h"
#include "ui/AppContext.h"
#include "ui/Commands.h"
#include "ui/PasteGuard.h"
#include "ui/Pictures.h"
#include "wordbook/widgets/UWordBookPane.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QToolButton>

#include <optional>

using namespace Qt::StringLiterals;

namespace varnix {

namespace {

// The Hangul area's text as the transfer sends it: every character as it stands (no-break spaces stay), each line
// break a CR LF.
QString withCrLf(QString text) {
    // toRawText and selectedText both end each block with U+2029 rather than "\n", so "a" U+2029
    // "b" becomes "a\r\nb"; U+2028 line separators are turned into CR LF as well.
    text.replace(QChar::ParagraphSeparator, u"\r\n"_s);
    text.replace(QChar::LineSeparator, u"\r\n"_s);
    return text;
}

// toRawText rather than toPlainText, because toPlainText would turn no-break spaces into plain
// spaces.
QString plainAreaText(const QPlainTextEdit *memo) {
    return withCrLf(memo->document()->toRawText());
}

// Only the selection; with no selection this is an empty string.
QString selectedAreaText(const QPlainTextEdit *memo) {
    return withCrLf(memo->textCursor().selectedText());
}

// A menu's items: the commands' own actions, std::nullopt for a separator.
void addItems(QMenu *menu, const Commands &commands, std::initializer_list<std::optional<Command>> items) {
    // Items are added in list order; a command listed in two menus appears in both as the same
    // QAction.
    for (const std::optional<Command> &item : items) {
        if (item)
            menu->addAction(commands.action(*item));
        else
            menu->addSeparator();
    }
}

} // namespace

// ------------------------------------------------------------------------------------------------------------
// Menus and tool bar

void TMainFrm::buildMenus() {
    using C = Command;
    // A named value for the empty entries of the item lists below, which addItems turns into menu
    // separators.
    constexpr std::nullopt_t separator = std::nullopt;
    QMenuBar *bar = menuBar();
    const Commands &c = *commands_;

    QMenu *file = bar->addMenu(u"ファイル (&F)"_s);
    file->setObjectName(u"File1"_s);
    addItems(file, c, {C::FileOpen, C::FileSave, C::FileSaveAs, separator, C::Exit});
    // The File menu refreshes the tool command states just before it opens, so its items show the
    // current state.
    connect(file, &QMenu::aboutToShow, this, &TMainFrm::updateToolCommandStates);

    editMenu_ = bar->addMenu(u"編集 (&E)"_s);
    editMenu_->setObjectName(u"Edit1Menu"_s);
    addItems(editMenu_, c,
             {C::EditUndo1, separator, C::EditCut1, C::EditCopy1, C::EditPaste1, C::EditDelete1, C::EditSelectAll1,
              separator, C::WordWrap1, C::ScrollBars1});
    connect(editMenu_, &QMenu::aboutToShow, this, &TMainFrm::updateEditMenuChecks);

    QMenu *books = bar->addMenu(u"単語帳 (&W)"_s);
    books->setObjectName(u"WordBook1"_s);
    addItems(books, c, {C::NewWB,         C::ChWBProp,   C::DeleteWB,         C::CloseWB,
                        C::EditGroupName, separator,     C::RegWord,          C::ModWord,
                        C::MoveWord,      C::DeleteWord, C::JumpWord,         C::ChColor,
                        separator,        C::SearchWord, separator,           C::MakeDictionaries,
                        C::MediaPlayer1,  separator,     C::ExportFlashCards, C::ImportFlashCards});
    // The word book pane may not exist yet; when it does, it refreshes its own commands' states
    // before the tool commands are refreshed.
    connect(books, &QMenu::aboutToShow, this, [this] {
        if (wordBookPane_)
            wordBookPane_->refreshMenuStates();
        updateToolCommandStates();
    });

    // 転送モード: the phonetic modes first, then the Hangul modes, captioned with the language name.
    transferMenu_ = bar->addMenu(u"転送モード(&M)"_s);
    transferMenu_->setObjectName(u"TransMode1"_s);
    for (const TransferModeInfo &info : TransferModes(ctx_.settings.LanguageName)) {
        // The optional is dereferenced without a check, so every mode TransferModes lists must
        // have a command.
        QAction *mode = c.action(*CommandOfTransferMode(info.mode));
        mode->setText(info.menuCaption);
        // The mode number stored on the action is what updateTransferMenuChecks compares with the
        // current setting.
        mode->setData(int(info.mode));
        // HangulRich1 is the first Hangul mode, so the separator falls between the phonetic and
        // the Hangul groups.
        if (info.mode == TransferMode::HangulRich1)
            transferMenu_->addSeparator();
        transferMenu_->addAction(mode);
    }
    connect(transferMenu_, &QMenu::aboutToShow, this, &TMainFrm::updateTransferMenuChecks);

    QMenu *options = bar->addMenu(u"オプション(&O)"_s);
    options->setObjectName(u"Option1"_s);
    addItems(options, c, {C::Option});

    QMenu *tools = bar->addMenu(u"ツール (&T)"_s);
    tools->setObjectName(u"Tool1"_s);
    addItems(tools, c,
             {C::OpenSymDB, C::OpenCEditor, separator, C::MakeHTML, separator, C::ConvWBTool, separator, C::CodeChecker,
              separator, C::SpeakHangulArea});

    QMenu *help = bar->addMenu(u"ヘルプ (&H)"_s);
    help->setObjectName(u"Help1"_s);
    addItems(help, c, {C::HelpContents, C::About});
}

// The commands carried out by the main window itself. The word book pane connects the word commands whose
// dialogs it holds; the commands of windows not built yet have no handler and stay disabled.
void TMainFrm::connectCommands() {
    using C = Command;
    Commands &c = *commands_;
    // Closing the window goes through the normal close event handling.
    c.connect(C::Exit, this, &QWidget::close);
    // The names passed to editCommand are QLineEdit and QPlainTextEdit slot names invoked by name,
    // except "paste" and "del", which editCommand handles itself.
    c.connect(C::EditUndo1, this, [this] { editCommand("undo"); });
    c.connect(C::EditCut1, this, [this] { editCommand("cut"); });
    c.connect(C::EditCopy1, this, [this] { editCommand("copy"); });
    c.connect(C::EditPaste1, this, [this] { editCommand("paste"); });
    c.connect(C::EditDelete1, this, [this] { editCommand("del"); });
    c.connect(C::EditSelectAll1, this, [this] { editCommand("selectAll"); });
    c.connect(C::WordWrap1, this, [this] {
        // Only the setting is toggled here; the menu check follows it the next time the Edit menu
        // opens (updateEditMenuChecks).
        ctx_.settings.WordWrapFlg = !ctx_.settings.WordWrapFlg;
        applyHangulAreaWrapping();
    });
    c.connect(C::ScrollBars1, this, [this] {
        ctx_.settings.ScroBarsFlg = !ctx_.settings.ScroBarsFlg;
        applyHangulAreaWrapping();
    });
    // The same list that buildMenus uses, so each transfer mode item gets a handler; the mode is
    // captured by value for each lambda.
    for (const TransferModeInfo &info : TransferModes(ctx_.settings.LanguageName))
        c.connect(*CommandOfTransferMode(info.mode), this, [this, mode = info.mode] { SetTransferMode(mode); });
    c.connect(C::HelpContents, this, &TMainFrm::openHelp);
    c.connect(C::AreaClear, this, &TMainFrm::AreaClear);
    c.connect(C::TransferTxt1, this, &TMainFrm::TransferTxt1Execute);
    c.connect(C::FocusToggle, this, &TMainFrm::FocusToggle);
    // F3 has no function; it is taken here so that no control sees it either.
    c.connect(C::NoFunctionF3, this, [] {});
    // The phonetic font commands of the phonetic area's context menu.
    c.connect(C::N45, this, [this] {
        // The font is reapplied only when ChangePhoneticFont returns true; otherwise the area
        // keeps its font.
        if (ChangePhoneticFont(ctx_.platform, ctx_.settings))
            ApplyPhoneticFont(Edit1, nullptr, ctx_.settings);
    });
    c.connect(C::N46, this, [this] {
        // The reset setting is applied to the phonetic area at once.
        ResetPhoneticFont(ctx_.settings);
        ApplyPhoneticFont(Edit1, nullptr, ctx_.settings);
    });
}

QAction *TMainFrm::action(const QString &objectName) const {
    return commands_->action(objectName);
}

void TMainFrm::buildToolBar(QWidget *bar) {
    // A button of a command: its caption and picture from the command table, clicks trigger the command and the
    // button is enabled while the command is.
    auto makeButton = [this, bar](Command which, int left) {
        const CommandSpec &spec = SpecOf(which);
        QAction *command = commands_->action(which);
        auto *button = new QToolButton(bar);
        button->setObjectName(u"ToolButton_"_s + spec.name);
        // Each button is 47 pixels wide and placed at 6 + 48 × i, so the seven buttons start at 6,
        // 54, …, 294.
        button->setGeometry(left, 2, 47, 62);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        button->setFont(WindowFont(13));
        button->setIconSize(QSize(26, 26));
        // A negative picture index means the button has no icon.
        button->setIcon(spec.picture >= 0 ? QIcon(ToolbarImage(spec.picture)) : QIcon());
        button->setText(spec.toolCaption);
        // Only the part of the hint before the first '|' becomes the tool tip: "A|B" gives "A"; a
        // hint without '|' is used whole.
        button->setToolTip(spec.hint.section(u'|', 0, 0));
        connect(button, &QToolButton::clicked, command, &QAction::trigger);
        // The button starts with the command's current state, and the connection below keeps it in
        // step whenever the action changes.
        button->setEnabled(command->isEnabled());
        connect(command, &QAction::changed, button, [button, command] { button->setEnabled(command->isEnabled()); });
        return button;
    };
    const Command buttons[] = {Command::Exit,       Command::AreaClear, Command::RegWord, Command::ModWord,
                               Command::SearchWord, Command::PadMode,   Command::Option};
    for (int i = 0; i < int(std::size(buttons)); ++i)
        toolButtons_.append(makeButton(buttons[i], 6 + 48 * i));

    auto *separator = new QFrame(bar);
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setGeometry(340, 4, 3, 58);

    // The indicator shows whether the transfer target is known; showTarget updates it.
    Shape1 = new TransferIndicator(bar);
    Shape1->move(358, 4);
    // The box stands beside the indicator and its caption "転送モード" under both, in a small font so that it
    // fits before the "転送" button; a click on the caption works the box too.
    CheckBox3 = new QCheckBox(bar);
    CheckBox3->setObjectName(u"CheckBox3"_s);
    CheckBox3->setToolTip(u"転送モード"_s);
    CheckBox3->setAccessibleName(u"転送モード"_s);
    CheckBox3->setGeometry(344, 10, 15, 15);
    checkBox3Caption_ = new QLabel(u"転送モード"_s, bar);
    checkBox3Caption_->setFont(WindowFont(8));
    checkBox3Caption_->setAlignment(Qt::AlignCenter);
    checkBox3Caption_->setGeometry(341, 34, 45, 14);
    // The window's event filter turns a mouse release on the caption into a click on the box.
    checkBox3Caption_->installEventFilter(this);

    // The transfer button is built like the others but shows text only, in a larger font, and is
    // not auto-raised.
    transferButton_ = makeButton(Command::TransferTxt1, 386);
    transferButton_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    transferButton_->setFont(WindowFont(16));
    transferButton_->setAutoRaise(false);

    auto *modeCaption = new QLabel(u"■転送モード"_s, bar);
    modeCaption->setFont(WindowFont(13));
    modeCaption->setGeometry(440, 8, 116, 18);
    Edit2 = new QLineEdit(bar);
    Edit2->setObjectName(u"Edit2"_s);
    // Edit2 only displays the current mode's label, which ShowTransferMode writes; it never takes
    // the focus.
    Edit2->setReadOnly(true);
    Edit2->setFocusPolicy(Qt::NoFocus);
    Edit2->setGeometry(440, 30, 116, 26);
}

void TMainFrm::FocusToggle() {
    // From the Hangul area the focus goes to the phonetic area with the cursor at its end,
    // unselected; from any other widget it goes to the end of the Hangul area.
    if (QApplication::focusWidget() == Memo1) {
        Edit1->setFocus();
        Edit1->end(false);
    } else {
        Memo1->setFocus();
        Memo1->moveCursor(QTextCursor::End);
    }
}

void TMainFrm::AreaClear() {
    ctx_.platform.commitComposition(); // nothing half-composed may come back after the clearing
    Edit1->clear();
    Memo1->clear();
    Memo1->setFocus();
}

// ------------------------------------------------------------------------------------------------------------
// Transfer

void TMainFrm::ShowTransferMode() {
    // The label depends on both the mode and the language name.
    Edit2->setText(TransferModeLabel(ctx_.settings.TransMode, ctx_.settings.LanguageName));
}

void TMainFrm::SetTransferMode(TransferMode mode) {
    // The menu check marks are not touched here; they follow the setting when the menu next opens.
    ctx_.settings.TransMode = mode;
    ShowTransferMode();
}

void TMainFrm::updateTransferMenuChecks() {
    // A mode outside the nine leaves every item unchecked.
    for (QAction *a : transferMenu_->actions())
        if (!a->isSeparator())
            a->setChecked(a->data().toInt() == int(ctx_.settings.TransMode));
}

void TMainFrm::TransferTxt1Execute() {
    // The mode label is refreshed before the transfer runs, so it matches the mode the transfer
    // uses.
    ShowTransferMode();
    transfer_->TransferTxt1(*this);
}

SourceText TMainFrm::takeSourceText(TransferArea area) {
    // The area gets the focus first, then its selection decides the result: the selected text and
    // true, or the whole text and false. Hangul area text has CR LF line breaks; phonetic area
    // text is returned as it is.
    if (area == TransferArea::Phonetic) {
        Edit1->setFocus();
        const bool selected = Edit1->hasSelectedText();
        return {selected ? Edit1->selectedText() : Edit1->text(), selected};
    }
    Memo1->setFocus();
    const bool selected = Memo1->textCursor().hasSelection();
    return {selected ? selectedAreaText(Memo1) : plainAreaText(Memo1), selected};
}

void TMainFrm::selectWholeText(TransferArea area) {
    if (area == TransferArea::Phonetic) {
        Edit1->setFocus();
        Edit1->selectAll();
    } else {
        Memo1->setFocus();
        Memo1->selectAll();
    }
}

void TMainFrm::clearAfterTransfer() {
    // Both areas, whichever was the source.
    Memo1->clear();
    Edit1->clear();
}

void TMainFrm::showTarget(bool known, const QString &title) {
    // The window title is built from the target's state and title, and the indicator is set to the
    // same known flag.
    TransferTarget target;
    target.known = known;
    target.title = title;
    setWindowTitle(MainWindowTitle(target));
    Shape1->setTargetKnown(known);
}

// ------------------------------------------------------------------------------------------------------------
// Editing

void TMainFrm::editCommand(const char *command) {
    // While the phonetic area's context menu is open, editTarget_ is that area; otherwise the
    // command acts on the focused widget.
    QWidget *focus = editTarget_ ? editTarget_ : QApplication::focusWidget();
    if (qstrcmp(command, "paste") == 0) {
        PasteInto(focus); // nothing happens when the clipboard holds no text
        return;
    }
    // Apart from paste, only a line edit or a plain text edit reacts; for any other widget the
    // command does nothing.
    if (auto *line = qobject_cast<QLineEdit *>(focus)) {
        if (qstrcmp(command, "del") == 0)
            line->del();
        else
            QMetaObject::invokeMethod(line, command);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(focus)) {
        if (qstrcmp(command, "del") == 0)
            memo->textCursor().deleteChar();
        else
            QMetaObject::invokeMethod(memo, command);
    }
}

void TMainFrm::updateEditMenuChecks() {
    // Both check marks are taken from the settings each time the Edit menu opens.
    commands_->action(Command::ScrollBars1)->setChecked(ctx_.settings.ScroBarsFlg);
    commands_->action(Command::WordWrap1)->setChecked(ctx_.settings.WordWrapFlg);
}

QString HelpNotFoundMessage(const QString &path) {
    // The path is shown with the platform's native separators, after a CR LF line break.
    return u"ヘルプファイルが見つかりません。\r\n"_s + QDir::toNativeSeparators(path);
}

QString HelpNotOpenedMessage(const QString &path) {
    return u"ヘルプを表示するプログラム（ブラウザ）が見つかりません。\r\nガイドは次の場所にあります：\r\n"_s +
           QDir::toNativeSeparators(path);
}

void TMainFrm::openHelp() {
    // The help file of the installation; the HTML guide when there is no compiled help file. When it is missing
    // or nothing can show it, the user learns where the guide is.
    const QString chm = ctx_.folders.HelpFolder + u"/Varnix.chm"_s;
    const QString html = ctx_.folders.HelpFolder + u"/index.html"_s;
    // The compiled help file is preferred; when it is missing the HTML guide is used, and the
    // not-found message names the HTML path.
    const QString path = QFileInfo::exists(chm) ? chm : html;
    if (!QFileInfo::exists(path)) {
        ctx_.platform.showMessage(MessageKind::Warning, HelpNotFoundMessage(path));
        return;
    }
    // The flag makes the openFailed handler connect only once, however often help is opened, so no
    // failure is reported twice by it.
    if (!helpFailureConnected_) {
        helpFailureConnected_ = true;
        connect(&ctx_.platform, &Platform::openFailed, this, [this](const QString &failed) {
            // Only failures for files in the help folder are reported here; other files the
            // platform fails to open are ignored.
            if (QFileInfo(failed).dir() == QDir(ctx_.folders.HelpFolder))
                ctx_.platform.showMessage(MessageKind::Warning, HelpNotOpenedMessage(failed));
        });
    }
    // A false return is reported at once; failures the platform signals through openFailed are
    // handled by the connection above.
    if (!ctx_.platform.openWithDefaultApplication(path))
        ctx_.platform.showMessage(MessageKind::Warning, HelpNotOpenedMessage(path));
}

} // namespace varnix
