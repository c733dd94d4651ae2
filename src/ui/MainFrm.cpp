#include "ui/MainFrm.h"

#include "core/AppContext.h"
#include "core/KeyboardLayout.h"
#include "core/Startup.h"
#include "core/ULib.h"
#include "hangul/widgets/Sorel.h"
#include "hangul/widgets/SorelField.h"
#include "hangul/widgets/TwoSetKeyboard.h"
#include "phonetic/PhoneticKeyboard.h"
#include "phonetic/widgets/PhoneticFields.h"
#include "phonetic/widgets/UPhoneticKeyboard.h"
#include "platform/Platform.h"
#include "platform/QtConversions.h"
#include "transfer/TransferPayload.h"
#include "ui/Pictures.h"
#include "wordbook/widgets/UWordBookPane.h"
#include "ui/QtULib.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace varnix {

// ------------------------------------------------------------------------------------------------------------
// Placement

QRect MainWindowPlacement(const Settings &s, const QRect &screen, const QSize &minimum) {
    if (s.MainLeft < 0) {
        const QSize size(840, 710);
        const int left = screen.left() + (screen.width() - size.width()) / 2;
        const int top = screen.height() > 768 ? screen.top() + (screen.height() - size.height()) / 2
                                              : screen.top() + 12;
        return QRect(QPoint(left, top), size);
    }
    const int width = qMax(minimum.width(), s.MainRight - s.MainLeft);
    const int height = qMax(minimum.height(), s.MainBottom - s.MainTop);
    return QRect(s.MainLeft, s.MainTop, width, height);
}

// ------------------------------------------------------------------------------------------------------------
// The transfer indicator

TransferIndicator::TransferIndicator(QWidget *parent) : QWidget(parent) {
    setObjectName(u"Shape1"_s);
    setFixedSize(26, 26);
}

void TransferIndicator::setTargetKnown(bool known) {
    if (known_ == known)
        return;
    known_ = known;
    update();
}

void TransferIndicator::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1));
    p.setBrush(known_ ? QColor(255, 0, 0) : palette().color(QPalette::Base));
    p.drawEllipse(QRectF(0.5, 0.5, width() - 1.0, height() - 1.0));
}

// ------------------------------------------------------------------------------------------------------------
// Creation

namespace {

// The window font: "ＭＳ Ｐゴシック" at 16 pixels (the substitutions map it to an installed Japanese gothic).
QFont windowFont(int pixelSize = 16) {
    QFont font(u"ＭＳ Ｐゴシック"_s);
    font.setPixelSize(pixelSize);
    return font;
}

// The Hangul area's text as the transfer sends it: every character as it stands (no-break spaces stay), each line
// break a CR LF.
QString withCrLf(QString text) {
    text.replace(QChar::ParagraphSeparator, u"\r\n"_s);
    text.replace(QChar::LineSeparator, u"\r\n"_s);
    return text;
}

QString plainAreaText(const QPlainTextEdit *memo) { return withCrLf(memo->document()->toRawText()); }

QString selectedAreaText(const QPlainTextEdit *memo) { return withCrLf(memo->textCursor().selectedText()); }

} // namespace

TMainFrm::TMainFrm(AppContext &context, QWidget *parent) : QMainWindow(parent), ctx_(context) {
    setObjectName(u"MainFrm"_s);
    setWindowIcon(QIcon(ProgramIcon(64)));
    setFont(windowFont());

    // 1. Settings defaults, the settings file and the first-run copy come before anything else is built.
    StartUp(ctx_);
    // 2. The phonetic input engine loads its symbol database and candidate file.
    ctx_.phonetic.LoadPhoneticTables(ctx_.folders.ActiveTableFolder);
    ctx_.phonetic.setPopupView(&candView_);

    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // The tool bar's panels stand side by side at fixed places: a narrow window cuts off the font panel at its
    // right edge instead of pushing it over the transfer controls.
    auto *toolRow = new QWidget(central);
    toolRow->setFixedHeight(66);
    toolRow->setMinimumWidth(0);
    auto *panel6 = new QWidget(toolRow);
    panel6->setObjectName(u"Panel6"_s);
    panel6->setFixedSize(560, 66);
    Panel11 = new QWidget(toolRow);
    Panel11->setObjectName(u"Panel11"_s);
    auto *panel12 = new QWidget(toolRow);
    panel12->setObjectName(u"Panel12"_s);
    panel6->move(0, 0);
    Panel11->setGeometry(560, 0, 193, 66);
    panel12->setGeometry(560 + 193, 0, 70, 66);
    Panel12 = panel12;
    column->addWidget(toolRow);

    auto *body = new QWidget(central);
    column->addWidget(body, 1);
    setCentralWidget(central);

    buildMenus();
    buildToolBar(panel6);
    buildFontPanel(Panel11, panel12);
    buildPanes(body);

    auto *status = new QStatusBar(this);
    status->setObjectName(u"StatusBar1"_s);
    status->setFixedHeight(26);
    status->setSizeGripEnabled(true);
    for (int i = 0; i < 2; ++i) {
        statusPanels_[i] = new QLabel(status);
        statusPanels_[i]->setObjectName(u"StatusPanel%1"_s.arg(i));
        statusPanels_[i]->setFixedWidth(i == 0 ? 250 : 480);
        statusPanels_[i]->setFont(windowFont(13));
        statusPanels_[i]->setFrameShape(QFrame::Panel);
        statusPanels_[i]->setFrameShadow(QFrame::Sunken);
        status->addWidget(statusPanels_[i]);
    }
    setStatusBar(status);

    // 3. The settings applied to the window.
    applySettingsToWindow();

    // 6. The input panels: the ソレル palette, whose picks go into the Hangul area (host 0) …
    QWidget *sorelPage = PageControl2->widget(SorelTab);
    auto *sorelLayout = new QVBoxLayout(sorelPage);
    sorelLayout->setContentsMargins(0, 0, 0, 0);
    Sorel1 = new TSorel(ctx_, MainHost, sorelPage);
    sorelLayout->addWidget(Sorel1, 0, Qt::AlignLeft | Qt::AlignTop);
    sorelLayout->addStretch(1);
    memoField_ = std::make_unique<WidgetPaletteField>(Memo1);
    ctx_.sorel.setHostField(MainHost, memoField_.get());
    // Its 英数 and 全角 boxes give the focus back to the Hangul area.
    connect(Sorel1, &TSorel::checkBox1Clicked, this, [this] { Memo1->setFocus(); });
    connect(Sorel1, &TSorel::checkBox2Clicked, this, [this] { Memo1->setFocus(); });
    // A new Hangul font redraws the palette's syllables.
    connect(this, &TMainFrm::hangulFontChanged, this, [this] {
        if (ctx_.settings.InputMode == 1)
            ctx_.sorel.RefreshCandidates(Sorel1);
    });

    // … and the two-set keyboard on its page.
    QWidget *twoSetPage = PageControl2->widget(TwoSetTab);
    auto *twoSetLayout = new QVBoxLayout(twoSetPage);
    twoSetLayout->setContentsMargins(0, 0, 0, 0);
    twoSetKeyboard_ = new TwoSetKeyboard(ctx_.platform, TwoSetKeyboard::Background::TopBand, twoSetPage);
    twoSetKeyboard_->setObjectName(u"TwoSetKeyboard"_s);
    twoSetLayout->addWidget(twoSetKeyboard_);
    twoSetKeyboard_->setKeyBackground(ctx_.settings.MsImeBg);
    twoSetKeyboard_->setTargetField(Memo1);
    twoSetKeyboard_->setBuildOnFirstShow(false); // built when the window is shown and laid out
    twoSetKeyboard_->setHalfWidthChecked(ctx_.settings.HalfFlg);
    connect(twoSetKeyboard_, &TwoSetKeyboard::halfWidthClicked, this, &TMainFrm::HalfBoxClick);

    // … the word book menu and the word list.
    buildWordBookPane();

    // … the phonetic keyboard.
    QWidget *phoneticPage = PageControl2->widget(PhoneticTab);
    auto *phoneticLayout = new QVBoxLayout(phoneticPage);
    phoneticLayout->setContentsMargins(0, 0, 0, 0);
    phoneticKeyboard_ = new TPhoneticKeyboard(ctx_, phoneticPage);
    phoneticLayout->addWidget(phoneticKeyboard_);

    // 7. The final settings.
    applyFinalSettings();

    setWindowTitle(u"Varnix"_s);
    setMinimumSize(MinimumSize);
    placeWindow();
}

TMainFrm::~TMainFrm() {
    ctx_.phonetic.setPopupView(nullptr);
    if (autoPaste_)
        autoPaste_->removeView(this);
    if (memoField_)
        ctx_.sorel.removeHostField(memoField_.get());
}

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
    connect(addAction(editMenu_, u"EditCut1"_s, u"切り取り(&T)"_s, u"切り取り|選択部分を切り取り、クリップボードに送る"_s,
                      QKeySequence(u"Ctrl+X"_s)),
            &QAction::triggered, this, [this] { editCommand("cut"); });
    connect(addAction(editMenu_, u"EditCopy1"_s, u"コピー(&C)"_s, u"コピー|選択範囲をクリップボードにコピー"_s,
                      QKeySequence(u"Ctrl+C"_s)),
            &QAction::triggered, this, [this] { editCommand("copy"); });
    connect(addAction(editMenu_, u"EditPaste1"_s, u"貼り付け(&P)"_s, u"貼り付け|クリップボードの内容を貼り付ける"_s,
                      QKeySequence(u"Ctrl+V"_s)),
            &QAction::triggered, this, [this] { editCommand("paste"); });
    connect(addAction(editMenu_, u"EditDelete1"_s, u"削除(&D)"_s, u"削除|選択部分を削除する"_s, QKeySequence(u"Del"_s)),
            &QAction::triggered, this, [this] { editCommand("del"); });
    connect(addAction(editMenu_, u"EditSelectAll1"_s, u"すべてを選択(&A)"_s, u"すべてを選択|ドキュメント全体を選択する"_s,
                      QKeySequence(u"Ctrl+A"_s)),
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
    connect(addAction(nullptr, u"FocusToggle"_s, QString(), QString(), QKeySequence(Qt::Key_F1)),
            &QAction::triggered, this, &TMainFrm::FocusToggle);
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

QAction *TMainFrm::action(const QString &objectName) const { return findChild<QAction *>(objectName); }

void TMainFrm::buildToolBar(QWidget *bar) {
    struct Button {
        QString caption;
        QString command;
        QString hint;
    };
    const Button buttons[] = {{u"閉る"_s, u"Exit"_s, QString()},         {u"ｸﾘｱ"_s, u"AreaClear"_s, u"F2キー"_s},
                              {u"登録"_s, u"RegWord"_s, u"F4キー"_s},     {u"編集"_s, u"ModWord"_s, u"F5キー"_s},
                              {u"検索"_s, u"SearchWord"_s, u"F6キー"_s},  {u"PAD"_s, u"PadMode"_s, u"F7キー"_s},
                              {u"設定"_s, u"Option"_s, u"F8キー"_s}};
    auto makeButton = [this, bar](const Button &b, int left, int image) {
        QAction *command = action(b.command);
        auto *button = new QToolButton(bar);
        button->setObjectName(u"ToolButton_"_s + b.command);
        button->setGeometry(left, 2, 47, 62);
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        button->setFont(windowFont(13));
        button->setIconSize(QSize(26, 26));
        button->setIcon(image >= 0 ? QIcon(ToolbarImage(image)) : QIcon());
        button->setText(b.caption);
        button->setToolTip(b.hint);
        if (command) {
            connect(button, &QToolButton::clicked, command, &QAction::trigger);
            button->setEnabled(command->isEnabled());
            connect(command, &QAction::changed, button, [button, command] { button->setEnabled(command->isEnabled()); });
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
    checkBox3Caption_->setFont(windowFont(8));
    checkBox3Caption_->setAlignment(Qt::AlignCenter);
    checkBox3Caption_->setGeometry(341, 34, 45, 14);
    checkBox3Caption_->installEventFilter(this);

    transferButton_ = makeButton(Button{u"転送"_s, u"TransferTxt1"_s, u"F9キー"_s}, 386, -1);
    transferButton_->setIcon(QIcon());
    transferButton_->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QFont transferFont = windowFont(16);
    transferFont.setBold(true);
    transferButton_->setFont(transferFont);
    transferButton_->setAutoRaise(false);

    auto *modeCaption = new QLabel(u"■転送モード"_s, bar);
    modeCaption->setFont(windowFont(13));
    modeCaption->setGeometry(440, 8, 116, 18);
    Edit2 = new QLineEdit(bar);
    Edit2->setObjectName(u"Edit2"_s);
    Edit2->setReadOnly(true);
    Edit2->setFocusPolicy(Qt::NoFocus);
    Edit2->setGeometry(440, 30, 116, 26);
}

void TMainFrm::buildFontPanel(QWidget *panel11, QWidget *panel12) {
    auto *grid = new QVBoxLayout(panel11);
    grid->setContentsMargins(4, 4, 4, 4);
    grid->setSpacing(4);
    ComboBox1 = new QComboBox(panel11);
    ComboBox1->setObjectName(u"ComboBox1"_s);
    ComboBox1->setEditable(true);
    ComboBox1->setMaxVisibleItems(20);
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    grid->addWidget(ComboBox1);
    auto *row = new QHBoxLayout;
    row->setSpacing(4);
    ComboBox2 = new QComboBox(panel11);
    ComboBox2->setObjectName(u"ComboBox2"_s);
    ComboBox2->setEditable(true);
    ComboBox2->setMaxVisibleItems(20);
    ComboBox2->setInsertPolicy(QComboBox::NoInsert);
    ComboBox2->setFixedWidth(62);
    ComboBox3 = new QComboBox(panel11);
    ComboBox3->setObjectName(u"ComboBox3"_s);
    QFont modeFont = font();
    modeFont.setPointSize(11);
    ComboBox3->setFont(modeFont);
    ComboBox3->addItems({u"ソレル方式"_s, u"MS 2ボル式"_s, u"英数"_s});
    row->addWidget(ComboBox2);
    row->addWidget(ComboBox3, 1);
    grid->addLayout(row);

    auto *stretchColumn = new QVBoxLayout(panel12);
    stretchColumn->setContentsMargins(4, 6, 8, 6);
    auto *stretchLabel = new QLabel(u"下伸び"_s, panel12);
    stretchLabel->setFont(windowFont(13));
    CheckBox1 = new QCheckBox(panel12);
    CheckBox1->setObjectName(u"CheckBox1"_s);
    CheckBox1->setAccessibleName(u"下伸び"_s);
    stretchColumn->addWidget(stretchLabel, 0, Qt::AlignHCenter);
    stretchColumn->addWidget(CheckBox1, 0, Qt::AlignHCenter);
}

void TMainFrm::buildPanes(QWidget *body) {
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    Splitter1 = new QSplitter(Qt::Vertical, body);
    Splitter1->setObjectName(u"Splitter1"_s);
    Splitter1->setHandleWidth(8);
    Splitter1->setChildrenCollapsible(false);
    layout->addWidget(Splitter1);

    // Upper pane: an 8-pixel strip at the left, the input areas in the centre, the input panels at the right.
    upperPane_ = new QWidget(Splitter1);
    upperPane_->setObjectName(u"UpperPane"_s);
    auto *upper = new QHBoxLayout(upperPane_);
    upper->setContentsMargins(8, 0, 0, 0);
    upper->setSpacing(0);
    auto *inputSplitter = new QSplitter(Qt::Horizontal, upperPane_);
    inputSplitter->setChildrenCollapsible(false);
    upper->addWidget(inputSplitter);

    auto *areas = new QWidget(inputSplitter);
    auto *areaColumn = new QVBoxLayout(areas);
    areaColumn->setContentsMargins(0, 0, 0, 0);
    areaColumn->setSpacing(0);
    Edit1 = new QLineEdit(areas);
    Edit1->setObjectName(u"Edit1"_s);
    // One line high, as high as its font needs (the phonetic font can be changed up to 50 points).
    Edit1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    Edit1->setPlaceholderText(u"< 発音記号 >"_s);
    Memo1 = new QPlainTextEdit(areas);
    Memo1->setObjectName(u"Memo1"_s);
    Memo1->setTabChangesFocus(false);
    areaColumn->addWidget(Edit1);
    areaColumn->addWidget(Memo1, 1);
    Memo1->installEventFilter(this);
    // The phonetic area is target 1 of the trigger-key engine: trigger keys open the candidate popup.
    auto *phoneticBinding = new PhoneticFieldBinding(ctx_.phonetic, MainWindowTarget, Edit1);
    connect(phoneticBinding, &PhoneticFieldBinding::focusEntered, this, &TMainFrm::Edit1Enter);
    Edit1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Edit1, &QWidget::customContextMenuRequested, this, &TMainFrm::Edit1ContextMenu);

    auto *panels = new QWidget(inputSplitter);
    auto *panelColumn = new QVBoxLayout(panels);
    panelColumn->setContentsMargins(0, 0, 0, 0);
    panelColumn->setSpacing(0);
    PageControl2 = new QTabWidget(panels);
    PageControl2->setObjectName(u"PageControl2"_s);
    const QString inputTabs[] = {u"ソレル方式"_s, u"MS 2ボル式"_s, u"発音記号"_s, u"漢字ﾊﾝｸﾞﾙ"_s};
    const QString sheetNames[] = {u"TabSheet3"_s, u"TabSheet4"_s, u"TabSheet5"_s, u"TabSheet6"_s};
    for (int i = 0; i < 4; ++i) {
        auto *page = new QWidget(PageControl2);
        page->setObjectName(sheetNames[i]);
        PageControl2->addTab(page, inputTabs[i]);
    }
    QFont tabFont = windowFont(13);
    PageControl2->tabBar()->setFont(tabFont);
    // The palette frame is 382 × 222; the page holds it with the tab bar above.
    PageControl2->setFixedHeight(222 + PageControl2->tabBar()->sizeHint().height() + 6);
    panelColumn->addWidget(PageControl2);
    Panel13 = new QWidget(panels);
    Panel13->setObjectName(u"Panel13"_s);
    panel13Picture_ = new QLabel(Panel13);
    panel13Picture_->setPixmap(PanelPicture());
    panel13Picture_->resize(88, 61);
    Panel13->installEventFilter(this);
    panelColumn->addWidget(Panel13, 1);
    // The panels start 390 wide and can be widened with the splitter, never made narrower than the palette.
    panels->setMinimumWidth(390);
    inputSplitter->setStretchFactor(0, 1);
    inputSplitter->setStretchFactor(1, 0);
    inputSplitter->setSizes({10000, 390});

    // Lower pane: the word list and word book menu, and the symbol library.
    PageControl1 = new QTabWidget(Splitter1);
    PageControl1->setObjectName(u"PageControl1"_s);
    PageControl1->setMinimumHeight(80);
    PageControl1->tabBar()->setFont(windowFont(13));
    auto *wordListPage = new QWidget(PageControl1);
    wordListPage->setObjectName(u"TabSheet1"_s);
    PageControl1->addTab(wordListPage, u"単語リスト"_s);
    auto *libraryPage = new QWidget(PageControl1);
    libraryPage->setObjectName(u"TabSheet2"_s);
    PageControl1->addTab(libraryPage, u"記号奥の手"_s);

    Splitter1->addWidget(upperPane_);
    Splitter1->addWidget(PageControl1);
}

void TMainFrm::applySettingsToWindow() {
    Settings &s = ctx_.settings;

    // The transfer mode label: black, bold lime text, size 11.
    QFont labelFont = Edit2->font();
    labelFont.setPointSize(11);
    labelFont.setBold(true);
    Edit2->setFont(labelFont);
    QPalette labelPalette = Edit2->palette();
    labelPalette.setColor(QPalette::Base, Qt::black);
    labelPalette.setColor(QPalette::Text, QColor(0x00, 0xFF, 0x00));
    Edit2->setPalette(labelPalette);
    ShowTransferMode();

    // Target tracking: both timers stopped at start, intervals from the settings.
    autoPaste_ = std::make_unique<AutoPaste>(ctx_);
    autoPaste_->addView(this);
    CheckBox3->setChecked(s.AutoPasteFlg);
    connect(CheckBox3, &QCheckBox::toggled, this, [this](bool on) { autoPaste_->setAutoPaste(on); });

    CheckBox1->setChecked(s.UnderStretchFlg);
    connect(CheckBox1, &QCheckBox::clicked, this, &TMainFrm::CheckBox1Click);

    // The font panel.
    FillFontList(ComboBox1, s.FontMode, s.HangulCharset, ctx_.platform);
    {
        const QSignalBlocker block(ComboBox1);
        if (!SelectComboItem(ComboBox1, s.UsrMainFont))
            ComboBox1->setEditText(u"GulimChe"_s);
    }
    connect(ComboBox1, &QComboBox::currentTextChanged, this, &TMainFrm::ComboBox1Change);
    FillSizeList(ComboBox2, 9, 60);
    {
        const QSignalBlocker block(ComboBox2);
        ComboBox2->setEditText(QString::number(s.UsrMainFontSize));
    }
    connect(ComboBox2, &QComboBox::editTextChanged, this, &TMainFrm::ComboBox2Change);
    {
        const QSignalBlocker block(ComboBox3);
        ComboBox3->setCurrentIndex(qBound(1, s.InputMode, 3) - 1);
    }
    connect(ComboBox3, &QComboBox::activated, this, &TMainFrm::ComboBox3Select);

    // The phonetic area.
    applyPhoneticAreaFont();
    QPalette phoneticPalette = Edit1->palette();
    phoneticPalette.setColor(QPalette::Base, ToQColor(s.CandBg));
    Edit1->setPalette(phoneticPalette);
    ctx_.platform.setInputMethodMode(Edit1, ImeMode::Disabled);

    // The Hangul area.
    Memo1->clear();
    applyHangulAreaFont();
    applyHangulAreaWrapping();

    const int fontPanelWidth = qMax(193, s.FontPanelWidth);
    Panel11->setGeometry(560, 0, fontPanelWidth, 66);
    Panel12->setGeometry(560 + fontPanelWidth, 0, 70, 66);
}

void TMainFrm::buildWordBookPane() {
    QWidget *page = PageControl1->widget(0);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    wordBookPane_ = new TWordBookPane(ctx_, *this, page);
    layout->addWidget(wordBookPane_);
    wordBookPane_->BuildBookMenu();
    // The word commands whose windows exist follow the pane's actions; registering, editing, deleting a word
    // book and its properties come with their dialogs and stay disabled until then, in the pane's own context
    // menus too.
    for (WordAction which : {WordAction::RegWord, WordAction::ModWord, WordAction::DeleteWB, WordAction::ChWBProp})
        wordBookPane_->setActionAvailable(which, false);
    for (WordAction which : {WordAction::DeleteWord, WordAction::MoveWord, WordAction::CloseWB,
                             WordAction::JumpWord, WordAction::ChColor}) {
        QAction *paneAction = wordBookPane_->action(which);
        QAction *mine = action(paneAction->objectName());
        connect(mine, &QAction::triggered, paneAction, &QAction::trigger);
        connect(paneAction, &QAction::changed, mine, [mine, paneAction] { mine->setEnabled(paneAction->isEnabled()); });
        mine->setEnabled(paneAction->isEnabled());
    }
    connect(this, &TMainFrm::hangulFontChanged, wordBookPane_, &TWordBookPane::repaintWordList);
}

void TMainFrm::applyFinalSettings() {
    Settings &s = ctx_.settings;
    {
        const QSignalBlocker block(ComboBox3);
        ComboBox3->setCurrentIndex(qBound(1, s.InputMode, 3) - 1);
    }
    ApplyInputMode(s.InputMode);
    {
        const QSignalBlocker block(PageControl2);
        PageControl2->setCurrentIndex(s.InputMode == 2 ? TwoSetTab : SorelTab);
    }
    connect(PageControl2, &QTabWidget::currentChanged, this, &TMainFrm::PageControl2Change);
    wordBookPane_->ApplyFinalSettings();
    PageControl1->setCurrentIndex(0);
    applyUnderStretch();
}

// ------------------------------------------------------------------------------------------------------------
// Showing and closing

void TMainFrm::placeWindow() {
    const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    const QRect place = MainWindowPlacement(ctx_.settings, area, minimumSize());
    resize(place.size());
    move(place.topLeft());
}

void TMainFrm::showEvent(QShowEvent *event) {
    if (!placed_) {
        placed_ = true;
        setWindowTitle(u"Varnix"_s);
        // The lower pane starts at its saved height; the upper pane takes the rest. The menu and status bars
        // have their final heights only now.
        layout()->activate();
        centralWidget()->layout()->activate();
        const int total = Splitter1->height() - Splitter1->handleWidth();
        const int lower = qMax(80, ctx_.settings.UnderHeight);
        Splitter1->setSizes({qMax(0, total - lower), lower});
        // The on-screen keyboard is built once, for the size its page has now that the window is laid out.
        // Every page of the tab widget has the size of the page showing now.
        twoSetKeyboard_->build(PageControl2->currentWidget()->contentsRect().size());
        Memo1->setFocus();
    }
    QMainWindow::showEvent(event);
}

void TMainFrm::storeWindowStateInSettings() {
    Settings &s = ctx_.settings;
    s.MainLeft = x();
    s.MainTop = y();
    s.MainRight = x() + width();
    s.MainBottom = y() + height();
    s.UnderHeight = PageControl1->height();
    s.FontPanelWidth = Panel11->width();
}

void TMainFrm::closeEvent(QCloseEvent *event) {
    ctx_.phonetic.FreePhoneticTables();
    wordBookPane_->ShutDown(); // the column widths go into the settings, the list is emptied
    // The layout that was active at start-up comes back.
    if (ctx_.platform.activeKeyboardLayout() != ctx_.settings.StartupKeyboardLayout)
        RestoreKeyboardLayout(ctx_.platform, ctx_.settings);
    if (!ctx_.settings.ResetRequested) {
        storeWindowStateInSettings();
        QString error;
        if (!SaveSettings(ctx_.settings, ctx_.folders, &error))
            ctx_.platform.showMessage(MessageKind::Warning, u"設定ファイルを保存できませんでした。\r\n"_s + error);
    }
    event->accept();
}

// ------------------------------------------------------------------------------------------------------------
// Input areas

bool TMainFrm::eventFilter(QObject *watched, QEvent *event) {
    if (watched == Memo1) {
        switch (event->type()) {
        case QEvent::FocusIn:
            Memo1Enter();
            break;
        case QEvent::KeyPress: {
            auto *key = static_cast<QKeyEvent *>(event);
            if (Memo1KeyDown(key))
                return true;
            if (Memo1KeyPress(key))
                return true;
            break;
        }
        case QEvent::KeyRelease:
            Memo1KeyUp(static_cast<QKeyEvent *>(event));
            break;
        default:
            break;
        }
    } else if (watched == checkBox3Caption_ && event->type() == QEvent::MouseButtonRelease) {
        CheckBox3->click();
        return true;
    } else if (watched == Panel13 && event->type() == QEvent::Resize) {
        layoutPanel13();
    }
    return QMainWindow::eventFilter(watched, event);
}

void TMainFrm::putPhoneticText(const QString &text, Placement placement, bool takeFocus) {
    if (takeFocus)
        Edit1->setFocus();
    if (placement == Placement::ReplaceAll) {
        Edit1->setText(text);
        Edit1->end(false);
    } else {
        Edit1->insert(text);
    }
}

void TMainFrm::putHangulText(const QString &text, Placement placement, bool takeFocus) {
    ctx_.platform.commitComposition();
    if (takeFocus)
        Memo1->setFocus();
    if (placement == Placement::ReplaceAll) {
        Memo1->setPlainText(text);
        Memo1->moveCursor(QTextCursor::End);
    } else {
        Memo1->textCursor().insertText(text);
    }
    Memo1->ensureCursorVisible();
}

void TMainFrm::focusHangulArea() { Memo1->setFocus(); }

void TMainFrm::setStatusText(int panel, const QString &text) {
    if (QLabel *label = statusPanel(panel)) {
        label->setText(text);
        label->setToolTip(text); // a long folder does not fit the panel
    }
}

void TMainFrm::applyHangulAreaLayout() {
    if (ctx_.settings.InputMode == 1)
        RestoreKeyboardLayout(ctx_.platform, ctx_.settings);
    else if (ctx_.settings.InputMode == 2)
        ActivateKoreanLayout(ctx_.platform);
}

void TMainFrm::Memo1Enter() {
    applyHangulAreaLayout();
    if (ctx_.settings.AutoTransFlg) {
        ctx_.settings.TransMode = 1;
        ShowTransferMode();
    }
}

void TMainFrm::Edit1Enter() {
    if (ctx_.settings.InputMode == 2)
        RestoreKeyboardLayout(ctx_.platform, ctx_.settings);
    if (ctx_.settings.AutoTransFlg) {
        ctx_.settings.TransMode = 11;
        ShowTransferMode();
    }
}

bool TMainFrm::Memo1KeyDown(QKeyEvent *event) {
    // While the on-screen keyboard shows, Shift and Caps Lock switch its layer.
    if (PageControl2->currentIndex() == TwoSetTab)
        twoSetKeyboard_->hostKeyDown(event->key(), ctx_.platform.isKeyToggled(vk::CapsLock));
    return false;
}

bool TMainFrm::Memo1KeyPress(QKeyEvent *event) {
    // The ソレル method: a held digit picks a cell (key down), letters choose jamo, and every key of the palette
    // key set is consumed; anything else reaches the area, changed to full width when 全角 is checked.
    if (ctx_.settings.InputMode == 1)
        return RunPaletteKeys(ctx_.sorel, Sorel1, *event, Memo1);
    return false; // two-set mode is composed by the platform, 英数 passes everything through
}

void TMainFrm::Memo1KeyUp(QKeyEvent *event) {
    if (PageControl2->currentIndex() == TwoSetTab)
        twoSetKeyboard_->hostKeyUp(event->key(), ctx_.platform.isKeyToggled(vk::CapsLock));
}


void TMainFrm::Edit1ContextMenu(const QPoint &pos) {
    QMenu menu(this);
    auto add = [&](const QString &caption, auto &&action, bool enabled = true) {
        QAction *a = menu.addAction(caption);
        a->setEnabled(enabled);
        connect(a, &QAction::triggered, this, action);
        return a;
    };
    const bool selected = Edit1->hasSelectedText();
    const bool empty = Edit1->text().isEmpty();
    add(u"元に戻す(&U)"_s, [this] { Edit1->undo(); }, Edit1->isUndoAvailable());
    menu.addSeparator();
    add(u"切り取り(&T)"_s, [this] { Edit1->cut(); }, selected);
    add(u"コピー(&C)"_s, [this] { Edit1->copy(); }, selected);
    add(u"貼り付け(&P)"_s, [this] { Edit1->paste(); });
    add(u"削除(&D)"_s, [this] { Edit1->del(); }, selected);
    add(u"すべてを選択(&A)"_s, [this] { Edit1->selectAll(); }, !empty);
    menu.addSeparator();
    menu.addAction(action(u"N45"_s));
    menu.addAction(action(u"N46"_s));
    menu.exec(Edit1->mapToGlobal(pos));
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

void TMainFrm::ShowTransferMode() { Edit2->setText(TransferModeLabel(ctx_.settings.TransMode, ctx_.settings.LanguageName)); }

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
// Font panel and input mode

void TMainFrm::applyHangulAreaFont() {
    const Settings &s = ctx_.settings;
    const int size = s.DispFSizeLockFlg ? s.DispMainFSize : s.UsrMainFontSize;
    Memo1->setFont(ToQFont(FontSpec{s.UsrMainFont, size, s.HangulCharset}));
}

void TMainFrm::applyPhoneticAreaFont() {
    const Settings &s = ctx_.settings;
    const int size = s.DispFSizeLockFlg ? s.DispSubFSize : s.UsrSubFontSize;
    Edit1->setFont(ToQFont(FontSpec{s.UsrSubFont, size, 0}));
}

void TMainFrm::applyHangulAreaWrapping() {
    const Settings &s = ctx_.settings;
    Memo1->setLineWrapMode(s.WordWrapFlg ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    const Qt::ScrollBarPolicy bars = s.ScroBarsFlg ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    Memo1->setVerticalScrollBarPolicy(bars);
    Memo1->setHorizontalScrollBarPolicy(bars);
}

void TMainFrm::ComboBox1Change(const QString &name) {
    if (name.isEmpty())
        return;
    ctx_.settings.UsrMainFont = name;
    applyHangulAreaFont();
    Q_EMIT hangulFontChanged();
}

void TMainFrm::ComboBox2Change(const QString &text) {
    bool ok = false;
    int size = text.toInt(&ok);
    if (!ok)
        size = Memo1->font().pointSize();
    if (size < 8) {
        size = 8;
        const QSignalBlocker block(ComboBox2);
        ComboBox2->setEditText(u"8"_s);
    }
    ctx_.settings.UsrMainFontSize = size;
    applyHangulAreaFont();
    Q_EMIT hangulFontChanged();
}

void TMainFrm::ComboBox3Select(int index) {
    const int mode = index + 1;
    if (index == 0 || mode != ctx_.settings.InputMode) {
        ctx_.settings.InputMode = mode;
        ApplyInputMode(mode);
    }
    if (QApplication::focusWidget() == Memo1)
        applyHangulAreaLayout();
    Memo1->setFocus();
}

void TMainFrm::ApplyInputMode(int mode) {
    const bool wasApplying = applyingMode_;
    applyingMode_ = true;
    switch (mode) {
    case 1:
        ctx_.platform.setInputMethodMode(Memo1, ImeMode::Disabled);
        PageControl2->setCurrentIndex(SorelTab);
        break;
    case 2:
        ctx_.platform.setInputMethodMode(Memo1, ctx_.settings.HalfFlg ? ImeMode::HangulHalfWidth
                                                                      : ImeMode::HangulFullWidth);
        PageControl2->setCurrentIndex(TwoSetTab);
        break;
    default:
        ctx_.platform.setInputMethodMode(Memo1, ImeMode::Disabled);
        break;
    }
    applyingMode_ = wasApplying;
}

void TMainFrm::PageControl2Change(int index) {
    if (applyingMode_)
        return; // switched by ApplyInputMode, not by hand
    switch (index) {
    case SorelTab:
    case TwoSetTab: {
        const QSignalBlocker block(ComboBox3);
        ComboBox3->setCurrentIndex(index);
        ctx_.settings.InputMode = index + 1;
        ApplyInputMode(index + 1);
        // A click on a tab does not take the focus, so the area may keep it without being entered again.
        if (QApplication::focusWidget() == Memo1)
            applyHangulAreaLayout();
        Memo1->setFocus();
        break;
    }
    case PhoneticTab:
        Edit1->setFocus();
        break;
    case KanjiTab:
        RestoreKeyboardLayout(ctx_.platform, ctx_.settings);
        break;
    default:
        break;
    }
}

void TMainFrm::CheckBox1Click(bool checked) {
    ctx_.settings.UnderStretchFlg = checked;
    applyUnderStretch();
}

void TMainFrm::HalfBoxClick(bool checked) {
    // The 半 box acts only in two-set mode: half- or full-width input, then back to the Hangul area.
    if (ctx_.settings.InputMode != 2) {
        twoSetKeyboard_->setHalfWidthChecked(ctx_.settings.HalfFlg); // the box keeps showing the setting
        return;
    }
    ctx_.settings.HalfFlg = checked;
    ctx_.platform.setInputMethodMode(Memo1, checked ? ImeMode::HangulHalfWidth : ImeMode::HangulFullWidth);
    ActivateKoreanLayout(ctx_.platform);
    Memo1->setFocus();
}

void TMainFrm::applyUnderStretch() {
    // On: the upper pane keeps its height and the lower pane takes the spare height; off: the other way round.
    // Switching keeps both panes where they are; only later changes of the window height go elsewhere.
    const bool lowerStretches = ctx_.settings.UnderStretchFlg;
    const QList<int> sizes = Splitter1->sizes();
    Splitter1->setStretchFactor(0, lowerStretches ? 0 : 1);
    Splitter1->setStretchFactor(1, lowerStretches ? 1 : 0);
    Splitter1->setSizes(sizes);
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

void TMainFrm::layoutPanel13() {
    // The picture is centred in the panel and shown only while the panel is more than 64 pixels high.
    const QSize free = Panel13->size() - panel13Picture_->size();
    panel13Picture_->move(free.width() / 2, free.height() / 2);
    panel13Picture_->setVisible(Panel13->height() > 64);
}

QLabel *TMainFrm::statusPanel(int index) const { return (index == 0 || index == 1) ? statusPanels_[index] : nullptr; }

} // namespace varnix
