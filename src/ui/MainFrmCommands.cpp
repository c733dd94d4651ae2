#include "ui/MainFrm.h"

#include "core/AppContext.h"
#include "core/ULib.h"
#include "phonetic/PhoneticKeyboard.h"
#include "phonetic/widgets/PhoneticFields.h"
#include "platform/Platform.h"
#include "transfer/TransferPayload.h"
#include "ui/Pictures.h"
#include "wordbook/widgets/UWordBookPane.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QToolButton>

using namespace Qt::StringLiterals;

namespace varnix {

namespace {

// The Hangul area's text as the transfer sends it: every character as it stands (no-break spaces stay), each line
// break a CR LF.
QString withCrLf(QString text) {
    text.replace(QChar::ParagraphSeparator, u"\r\n"_s);
    text.replace(QChar::LineSeparator, u"\r\n"_s);
    return text;
}

QString plainAreaText(const QPlainTextEdit *memo) {
    return withCrLf(memo->document()->toRawText());
}

QString selectedAreaText(const QPlainTextEdit *memo) {
    return withCrLf(memo->textCursor().selectedText());
}

} // namespace

void TMainFrm::buildMenus() {
    QMenuBar *bar = menuBar();
    auto addAction = [this](QMenu *menu, const QString &name, const QString &caption, const QString &hint = {},
                            const QKeySequence &key = {}) {
        auto *action = new QAction(caption, this);
        action->setObjectName(name);
        if (!hint.isEmpty()) {
            // A hint "short|long": the short part is the tool tip, the long part the status text.
            action->setToolTip(hint.section(u'|', 0, 0));
            action->setStatusTip(hint.contains(u'|') ? hint.section(u'|', 1) : hint);
        }
        if (!key.isEmpty()) {
            action->setShortcut(key);
            action->setShortcutContext(Qt::WindowShortcut);
        }
        if (menu)
            menu->addAction(action);
        else
            QMainWindow::addAction(action);
        return action;
    };

    // ファイル
    QMenu *file = bar->addMenu(u"ファイル (&F)"_s);
    file->setObjectName(u"File1"_s);
    for (const auto &[name, caption] : {std::pair{u"FileOpen"_s, u"開く"_s}, std::pair{u"FileSave"_s, u"上書き保存"_s},
                                        std::pair{u"FileSaveAs"_s, u"名前を付けて保存"_s}}) {
        QAction *a = addAction(file, name, caption);
        a->setEnabled(false); // the text file commands come with their own window work
    }
    file->addSeparator();
    QAction *exit = addAction(file, u"Exit"_s, u"終了(&X)"_s);
    connect(exit, &QAction::triggered, this, &QWidget::close);

    // 編集
    editMenu_ = bar->addMenu(u"編集 (&E)"_s);
    editMenu_->setObjectName(u"Edit1Menu"_s);
    connect(addAction(editMenu_, u"EditUndo1"_s, u"元に戻す(&U)"_s, u"元に戻す|直前の変更を元に戻す"_s,
                      QKeySequence(u"Ctrl+Z"_s)),
            &QAction::triggered, this, [this] { editCommand("undo"); });
    editMenu_->addSeparator();
    connect(addAction(editMenu_, u"EditCut1"_s, u"切り取り(&T)"_s,
                      u"切り取り|選択部分を切り取り、クリップボードに送る"_s, QKeySequence(u"Ctrl+X"_s)),
            &QAction::triggered, this, [this] { editCommand("cut"); });
    connect(addAction(editMenu_, u"EditCopy1"_s, u"コピー(&C)"_s, u"コピー|選択範囲をクリップボードにコピー"_s,
                      QKeySequence(u"Ctrl+C"_s)),
            &QAction::triggered, this, [this] { editCommand("copy"); });
    connect(addAction(editMenu_, u"EditPaste1"_s, u"貼り付け(&P)"_s, u"貼り付け|クリップボードの内容を貼り付ける"_s,
                      QKeySequence(u"Ctrl+V"_s)),
            &QAction::triggered, this, [this] { editCommand("paste"); });
    connect(addAction(editMenu_, u"EditDelete1"_s, u"削除(&D)"_s, u"削除|選択部分を削除する"_s, QKeySequence(u"Del"_s)),
            &QAction::triggered, this, [this] { editCommand("del"); });
    connect(addAction(editMenu_, u"EditSelectAll1"_s, u"すべてを選択(&A)"_s,
                      u"すべてを選択|ドキュメント全体を選択する"_s, QKeySequence(u"Ctrl+A"_s)),
            &QAction::triggered, this, [this] { editCommand("selectAll"); });
    editMenu_->addSeparator();
    wrapAction_ = addAction(editMenu_, u"WordWrap1"_s, u"右端で折り返す"_s);
    wrapAction_->setCheckable(true);
    connect(wrapAction_, &QAction::triggered, this, [this] {
        ctx_.settings.WordWrapFlg = !ctx_.settings.WordWrapFlg;
        applyHangulAreaWrapping();
    });
    scrollBarsAction_ = addAction(editMenu_, u"ScrollBars1"_s, u"スクロールバーを表示する"_s);
    scrollBarsAction_->setCheckable(true);
    connect(scrollBarsAction_, &QAction::triggered, this, [this] {
        ctx_.settings.ScroBarsFlg = !ctx_.settings.ScroBarsFlg;
        applyHangulAreaWrapping();
    });
    connect(editMenu_, &QMenu::aboutToShow, this, &TMainFrm::updateEditMenuChecks);

    // 単語帳: the word book and word commands. Their windows arrive with the word book work; until then the
    // commands are present and disabled.
    QMenu *books = bar->addMenu(u"単語帳 (&W)"_s);
    books->setObjectName(u"WordBook1"_s);
    const std::tuple<QString, QString, QString, QKeySequence> bookActions[] = {
        {u"NewWB"_s, u"単語帳の新規作成"_s, QString(), {}},
        {u"ChWBProp"_s, u"単語帳のプロパティ変更"_s, QString(), {}},
        {u"DeleteWB"_s, u"単語帳の削除"_s, QString(), {}},
        {u"CloseWB"_s, u"単語帳を閉じる"_s, QString(), {}},
        {u"EditGroupName"_s, u"グループ名編集"_s, QString(), {}},
        {QString(), QString(), QString(), {}},
        {u"RegWord"_s, u"単語登録"_s, u"F4キー"_s, QKeySequence(Qt::Key_F4)},
        {u"ModWord"_s, u"単語編集"_s, u"F5キー"_s, QKeySequence(Qt::Key_F5)},
        {u"MoveWord"_s, u"単語移動"_s, QString(), {}},
        {u"DeleteWord"_s, u"単語削除"_s, QString(), {}},
        {u"JumpWord"_s, u"ジャンプ (&J)"_s, QString(), {}},
        {u"ChColor"_s, u"文字色変更"_s, QString(), {}},
        {QString(), QString(), QString(), {}},
        {u"SearchWord"_s, u"単語帳検索"_s, u"F6キー"_s, QKeySequence(Qt::Key_F6)},
        {QString(), QString(), QString(), {}},
        {u"MakeDictionaries"_s, u"一括辞書ファイル生成"_s, QString(), {}},
    };
    for (const auto &[name, caption, hint, key] : bookActions) {
        if (name.isEmpty()) {
            books->addSeparator();
            continue;
        }
        addAction(books, name, caption, hint, key)->setEnabled(false);
    }
    QAction *mediaPlayer = addAction(books, u"MediaPlayer1"_s, u"音声ファイルをWMPで再生する"_s);
    mediaPlayer->setCheckable(true);
    connect(books, &QMenu::aboutToShow, this, [this, mediaPlayer] {
        if (wordBookPane_)
            wordBookPane_->refreshMenuStates();
        mediaPlayer->setChecked(ctx_.settings.MediaPlayerFlg);
    });
    connect(mediaPlayer, &QAction::triggered, this, [this, mediaPlayer] {
        wordBookPane_->mediaPlayerAction()->trigger();
        mediaPlayer->setChecked(ctx_.settings.MediaPlayerFlg);
    });

    // 転送モード: the phonetic modes first, then the Hangul modes.
    transferMenu_ = bar->addMenu(u"転送モード(&M)"_s);
    transferMenu_->setObjectName(u"TransMode1"_s);
    for (const TransferModeInfo &info : TransferModes(ctx_.settings.LanguageName)) {
        if (info.mode == 1)
            transferMenu_->addSeparator();
        QAction *a = addAction(transferMenu_, u"TRMode%1"_s.arg(info.mode, 2, 10, QChar(u'0')), info.menuCaption);
        a->setCheckable(true);
        a->setData(info.mode);
        connect(a, &QAction::triggered, this, [this, mode = info.mode] { SetTransferMode(mode); });
        transferModeActions_.append(a);
    }
    connect(transferMenu_, &QMenu::aboutToShow, this, &TMainFrm::updateTransferMenuChecks);

    // オプション
    QMenu *options = bar->addMenu(u"オプション(&O)"_s);
    options->setObjectName(u"Option1"_s);
    addAction(options, u"Option"_s, u"設定(&S)"_s, u"F8キー"_s, QKeySequence(Qt::Key_F8))->setEnabled(false);

    // ツール: the editors and tools have their own windows, built later.
    QMenu *tools = bar->addMenu(u"ツール (&T)"_s);
    tools->setObjectName(u"Tool1"_s);
    addAction(tools, u"OpenSymDB"_s, u"記号データベース"_s)->setEnabled(false);
    addAction(tools, u"OpenCEditor"_s, u"候補エディタ"_s)->setEnabled(false);
    tools->addSeparator();
    addAction(tools, u"MakeHTML"_s, u"一覧HTML作成ツール"_s)->setEnabled(false);
    tools->addSeparator();
    addAction(tools, u"ConvWBTool"_s, u"単語帳変換ツール"_s)->setEnabled(false);
    tools->addSeparator();
    addAction(tools, u"CodeChecker"_s, u"コード値チェッカー(&C)"_s)->setEnabled(false);

    // ヘルプ
    QMenu *help = bar->addMenu(u"ヘルプ (&H)"_s);
    help->setObjectName(u"Help1"_s);
    connect(addAction(help, u"HelpContents"_s, u"ヘルプ"_s), &QAction::triggered, this, &TMainFrm::openHelp);
    addAction(help, u"About"_s, u"バージョン情報"_s)->setEnabled(false);

    // Commands without a menu item of their own: the function keys are handled by the window before any
    // control sees them.
    connect(addAction(nullptr, u"AreaClear"_s, u"ｸﾘｱ"_s, u"F2キー"_s, QKeySequence(Qt::Key_F2)), &QAction::triggered,
            this, &TMainFrm::AreaClear);
    addAction(nullptr, u"PadMode"_s, u"PAD"_s, u"F7キー"_s, QKeySequence(Qt::Key_F7))->setEnabled(false);
    connect(addAction(nullptr, u"TransferTxt1"_s, u"転送"_s, u"F9キー"_s, QKeySequence(Qt::Key_F9)),
            &QAction::triggered, this, &TMainFrm::TransferTxt1Execute);
    connect(addAction(nullptr, u"FocusToggle"_s, QString(), QString(), QKeySequence(Qt::Key_F1)), &QAction::triggered,
            this, &TMainFrm::FocusToggle);
    // The phonetic font commands of the phonetic area's context menu.
    connect(addAction(nullptr, u"N45"_s, u"発音記号フォントを変更する"_s), &QAction::triggered, this, [this] {
        if (ChangePhoneticFont(ctx_.platform, ctx_.settings))
            ApplyPhoneticFont(Edit1, nullptr, ctx_.settings);
    });
    connect(addAction(nullptr, u"N46"_s, u"発音記号フォントを初期値に戻す"_s), &QAction::triggered, this, [this] {
        ResetPhoneticFont(ctx_.settings);
        ApplyPhoneticFont(Edit1, nullptr, ctx_.settings);
    });
    // F3 has no function; it is swallowed so that no control sees it either.
    addAction(nullptr, u"NoFunctionF3"_s, QString(), QString(), QKeySequence(Qt::Key_F3));
}

QAction *TMainFrm::action(const QString &objectName) const {
    return findChild<QAction *>(objectName);
}

void TMainFrm::buildToolBar(QWidget *bar) {
    struct Button {
        QString caption;
        QString command;
        QString hint;
    };
    const Button buttons[] = {{u"閉る"_s, u"Exit"_s, QString()},         {u"ｸﾘｱ"_s, u"AreaClear"_s, u"F2キー"_s},
                              {u"登録"_s, u"RegWord"_s, u"F4キー"_s},    {u"編集"_s, u"ModWord"_s, u"F5キー"_s},
                              {u"検索"_s, u"SearchWord"_s, u"F6キー"_s}, {u"PAD"_s, u"PadMode"_s, u"F7キー"_s},
                              {u"設定"_s, u"Option"_s, u"F8キー"_s}};
    auto makeButton = [this, bar](const Button &b, int left, int image) {
        QAction *command = action(b.command);
        auto *button = new QToolButton(bar);
        button->setObjectName(u"ToolButton_"_s + b.command);
        button->setGeometry(left, 2, 47, 62);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        button->setFont(WindowFont(13));
        button->setIconSize(QSize(26, 26));
        button->setIcon(image >= 0 ? QIcon(ToolbarImage(image)) : QIcon());
        button->setText(b.caption);
        button->setToolTip(b.hint);
        if (command) {
            connect(button, &QToolButton::clicked, command, &QAction::trigger);
            button->setEnabled(command->isEnabled());
            connect(command, &QAction::changed, button,
                    [button, command] { button->setEnabled(command->isEnabled()); });
        }
        return button;
    };
    for (int i = 0; i < ToolbarImageCount; ++i)
        toolButtons_.append(makeButton(buttons[i], 6 + 48 * i, i));

    auto *separator = new QFrame(bar);
    separator->setFrameShape(QFrame::VLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setGeometry(340, 4, 3, 58);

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
    checkBox3Caption_->installEventFilter(this);

    transferButton_ = makeButton(Button{u"転送"_s, u"TransferTxt1"_s, u"F9キー"_s}, 386, -1);
    transferButton_->setIcon(QIcon());
    transferButton_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QFont transferFont = WindowFont(16);
    transferFont.setBold(true);
    transferButton_->setFont(transferFont);
    transferButton_->setAutoRaise(false);

    auto *modeCaption = new QLabel(u"■転送モード"_s, bar);
    modeCaption->setFont(WindowFont(13));
    modeCaption->setGeometry(440, 8, 116, 18);
    Edit2 = new QLineEdit(bar);
    Edit2->setObjectName(u"Edit2"_s);
    Edit2->setReadOnly(true);
    Edit2->setFocusPolicy(Qt::NoFocus);
    Edit2->setGeometry(440, 30, 116, 26);
}

void TMainFrm::FocusToggle() {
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
    Edit2->setText(TransferModeLabel(ctx_.settings.TransMode, ctx_.settings.LanguageName));
}

void TMainFrm::SetTransferMode(int mode) {
    ctx_.settings.TransMode = mode;
    ShowTransferMode();
}

void TMainFrm::updateTransferMenuChecks() {
    for (QAction *a : std::as_const(transferModeActions_))
        a->setChecked(a->data().toInt() == ctx_.settings.TransMode);
}

void TMainFrm::TransferTxt1Execute() {
    Settings &s = ctx_.settings;
    // A syllable still being composed in two-set mode goes over too.
    ctx_.platform.commitComposition();
    ShowTransferMode();
    const int mode = s.TransMode;
    const bool phonetic = IsPhoneticMode(mode);

    // The source area gets the focus; its selection, or all of its text, is what goes over.
    QString text;
    bool hadSelection = false;
    if (phonetic) {
        Edit1->setFocus();
        hadSelection = Edit1->hasSelectedText();
        text = hadSelection ? Edit1->selectedText() : Edit1->text();
    } else {
        Memo1->setFocus();
        hadSelection = Memo1->textCursor().hasSelection();
        text = hadSelection ? selectedAreaText(Memo1) : plainAreaText(Memo1);
    }

    // Modes 2 and 11 leave their document in "Work.rtf"; the clipboard gets the same document whether or not
    // the file could be written.
    const QString document = TransferDocument(mode, text, s);
    if (!document.isEmpty())
        WriteWorkRtf(ctx_.folders.SysFolder, document);
    ctx_.platform.setClipboard(BuildTransferContent(mode, text, s));

    // The source area shows what was transferred: all of it selected, unless the user had made a selection.
    if (!hadSelection) {
        if (phonetic) {
            Edit1->setFocus();
            Edit1->selectAll();
        } else {
            Memo1->setFocus();
            Memo1->selectAll();
        }
    }

    if (s.AutoPasteFlg)
        autoPaste_->StartAutoPaste();

    if (s.TransClearFlg) {
        Memo1->clear();
        Edit1->clear();
    }
}

void TMainFrm::showTarget(bool known, const QString &title) {
    TransferTarget target;
    target.known = known;
    target.title = title;
    setWindowTitle(MainWindowTitle(target));
    Shape1->setTargetKnown(known);
}

// ------------------------------------------------------------------------------------------------------------
// Menus

void TMainFrm::editCommand(const char *command) {
    QWidget *focus = QApplication::focusWidget();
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
    scrollBarsAction_->setChecked(ctx_.settings.ScroBarsFlg);
    wrapAction_->setChecked(ctx_.settings.WordWrapFlg);
}

void TMainFrm::openHelp() {
    // The help file of the installation; the HTML guide when there is no compiled help file.
    const QString chm = ctx_.folders.HelpFolder + u"/Varnix.chm"_s;
    const QString html = ctx_.folders.HelpFolder + u"/index.html"_s;
    if (QFileInfo::exists(chm))
        ctx_.platform.openWithDefaultApplication(chm);
    else if (QFileInfo::exists(html))
        ctx_.platform.openWithDefaultApplication(html);
}

} // namespace varnix
