/*
 * Builds every command's QAction from one static table. An action is enabled only when two flags
 * both hold: a handler is connected, and the owner says the command applies. The table's rows are
 * indexed by Command value, so SpecOf and the constructor rely on the rows being in enum order.
 * connect and handlerConnected set the first flag, setState sets the second, and refresh is the
 * one place that calls setEnabled.
 */
#include "ui/Commands.h"

#include "core/Settings.h"

using namespace Qt::StringLiterals;

namespace varnix {

// A function-local static: the table is built on the first call and shared by every later one.
const std::array<CommandSpec, CommandCount> &CommandTable() {
    using C = Command;
    // Hints "short|long" give the tool tip and the status text; the function keys' hints name their key.
    static const std::array<CommandSpec, CommandCount> table = {{
        {C::FileOpen, u"FileOpen"_s, u"開く"_s},
        {C::FileSave, u"FileSave"_s, u"上書き保存"_s},
        {C::FileSaveAs, u"FileSaveAs"_s, u"名前を付けて保存"_s},
        {C::Exit, u"Exit"_s, u"終了(&X)"_s, QString(), QKeySequence(), u"閉る"_s, 0},
        {C::EditUndo1, u"EditUndo1"_s, u"元に戻す(&U)"_s, u"元に戻す|直前の変更を元に戻す"_s,
         QKeySequence(u"Ctrl+Z"_s)},
        {C::EditCut1, u"EditCut1"_s, u"切り取り(&T)"_s, u"切り取り|選択部分を切り取り、クリップボードに送る"_s,
         QKeySequence(u"Ctrl+X"_s)},
        {C::EditCopy1, u"EditCopy1"_s, u"コピー(&C)"_s, u"コピー|選択範囲をクリップボードにコピー"_s,
         QKeySequence(u"Ctrl+C"_s)},
        {C::EditPaste1, u"EditPaste1"_s, u"貼り付け(&P)"_s, u"貼り付け|クリップボードの内容を貼り付ける"_s,
         QKeySequence(u"Ctrl+V"_s)},
        {C::EditDelete1, u"EditDelete1"_s, u"削除(&D)"_s, u"削除|選択部分を削除する"_s, QKeySequence(u"Del"_s)},
        {C::EditSelectAll1, u"EditSelectAll1"_s, u"すべてを選択(&A)"_s, u"すべてを選択|ドキュメント全体を選択する"_s,
         QKeySequence(u"Ctrl+A"_s)},
        {C::WordWrap1, u"WordWrap1"_s, u"右端で折り返す"_s, QString(), QKeySequence(), QString(), -1, true},
        {C::ScrollBars1, u"ScrollBars1"_s, u"スクロールバーを表示する"_s, QString(), QKeySequence(), QString(), -1,
         true},
        {C::NewWB, u"NewWB"_s, u"単語帳の新規作成"_s},
        {C::ChWBProp, u"ChWBProp"_s, u"単語帳のプロパティ変更"_s},
        {C::DeleteWB, u"DeleteWB"_s, u"単語帳の削除"_s},
        {C::CloseWB, u"CloseWB"_s, u"単語帳を閉じる"_s},
        {C::EditGroupName, u"EditGroupName"_s, u"グループ名編集"_s},
        {C::RegWord, u"RegWord"_s, u"単語登録"_s, u"F4キー"_s, QKeySequence(Qt::Key_F4), u"登録"_s, 2},
        {C::ModWord, u"ModWord"_s, u"単語編集"_s, u"F5キー"_s, QKeySequence(Qt::Key_F5), u"編集"_s, 3},
        {C::MoveWord, u"MoveWord"_s, u"単語移動"_s},
        {C::DeleteWord, u"DeleteWord"_s, u"単語削除"_s},
        {C::JumpWord, u"JumpWord"_s, u"ジャンプ (&J)"_s},
        {C::ChColor, u"ChColor"_s, u"文字色変更"_s},
        {C::SearchWord, u"SearchWord"_s, u"単語帳検索"_s, u"F6キー"_s, QKeySequence(Qt::Key_F6), u"検索"_s, 4},
        {C::MakeDictionaries, u"MakeDictionaries"_s, u"一括辞書ファイル生成"_s},
        {C::MediaPlayer1, u"MediaPlayer1"_s, u"音声ファイルをWMPで再生する"_s, QString(), QKeySequence(), QString(), -1,
         true},
        {C::ExportFlashCards, u"ExportFlashCards"_s, u"フラッシュカード用に書き出す"_s,
         u"開いている単語帳をフラッシュカード用のタブ区切りファイルに書き出す"_s},
        {C::ImportFlashCards, u"ImportFlashCards"_s, u"フラッシュカードから取り込む"_s,
         u"フラッシュカードのファイルから新しい単語帳を作る"_s},
        {C::TRMode11, u"TRMode11"_s, QString(), QString(), QKeySequence(), QString(), -1, true},
        {C::TRMode12, u"TRMode12"_s, QString(), QString(), QKeySequence(), QString(), -1, true},
        {C::TRMode13, u"TRMode13"_s, QString(), QString(), QKeySequence(), QString(), -1, true},
        {C::TRMode14, u"TRMode14"_s, QString(), QString(), QKeySequence(), QString(), -1, true},
        {C::TRMode01, u"TRMode01"_s, QString(), QString(), QKeySequence(), QString(), -1, true},
        {C::TRMode02, u"TRMode02"_s, QString(), QString(), QKeySequence(), QString(), -1, true},
        {C::TRMode03, u"TRMode03"_s, QString(), QString(), QKeySequence(), QString(), -1, true},
        {C::TRMode04, u"TRMode04"_s, QString(), QString(), QKeySequence(), QString(), -1, true},
        {C::TRMode05, u"TRMode05"_s, QString(), QString(), QKeySequence(), QString(), -1, true},
        {C::Option, u"Option"_s, u"設定(&S)"_s, u"F8キー"_s, QKeySequence(Qt::Key_F8), u"設定"_s, 6},
        {C::OpenSymDB, u"OpenSymDB"_s, u"記号データベース"_s},
        {C::OpenCEditor, u"OpenCEditor"_s, u"候補エディタ"_s},
        {C::MakeHTML, u"MakeHTML"_s, u"一覧HTML作成ツール"_s},
        {C::ConvWBTool, u"ConvWBTool"_s, u"単語帳変換ツール"_s},
        {C::CodeChecker, u"CodeChecker"_s, u"コード値チェッカー(&C)"_s},
        {C::SpeakHangulArea, u"SpeakHangulArea"_s, u"ハングルエリアを読み上げる"_s,
         u"ハングルエリアの文章を韓国語の音声で読み上げる"_s},
        {C::HelpContents, u"HelpContents"_s, u"ヘルプ"_s},
        {C::About, u"About"_s, u"バージョン情報"_s},
        {C::AreaClear, u"AreaClear"_s, u"ｸﾘｱ"_s, u"F2キー"_s, QKeySequence(Qt::Key_F2), u"ｸﾘｱ"_s, 1},
        {C::PadMode, u"PadMode"_s, u"PAD"_s, u"F7キー"_s, QKeySequence(Qt::Key_F7), u"PAD"_s, 5},
        {C::TransferTxt1, u"TransferTxt1"_s, u"転送"_s, u"F9キー"_s, QKeySequence(Qt::Key_F9), u"転送"_s},
        {C::FocusToggle, u"FocusToggle"_s, QString(), QString(), QKeySequence(Qt::Key_F1)},
        {C::NoFunctionF3, u"NoFunctionF3"_s, QString(), QString(), QKeySequence(Qt::Key_F3)},
        {C::N45, u"N45"_s, u"発音記号フォントを変更する"_s},
        {C::N46, u"N46"_s, u"発音記号フォントを初期値に戻す"_s},
    }};
    return table;
}

const CommandSpec &SpecOf(Command command) {
    // Indexes directly by the enum value, so row i must hold command i.
    return CommandTable()[size_t(command)];
}

std::optional<Command> CommandOfTransferMode(TransferMode mode) {
    // The switch has no default, so a mode value outside the nine falls through to nullopt.
    switch (mode) {
    case TransferMode::HangulRich1: return Command::TRMode01;
    case TransferMode::HangulRich2: return Command::TRMode02;
    case TransferMode::HangulHex: return Command::TRMode03;
    case TransferMode::HangulDecimal: return Command::TRMode04;
    case TransferMode::HangulText: return Command::TRMode05;
    case TransferMode::PhoneticRich: return Command::TRMode11;
    case TransferMode::PhoneticHex: return Command::TRMode12;
    case TransferMode::PhoneticDecimal: return Command::TRMode13;
    case TransferMode::PhoneticText: return Command::TRMode14;
    }
    return std::nullopt;
}

Commands::Commands(QObject *parent) : QObject(parent) {
    // Every command applies until told otherwise. connected_ starts all false, so each action is
    // still disabled after construction.
    state_.fill(true);
    for (const CommandSpec &spec : CommandTable()) {
        // In debug builds, the assertion catches two rows with the same id, because the second one
        // would find its slot already filled.
        Q_ASSERT(actions_[size_t(spec.id)] == nullptr); // the table is in the order of Command
        // Parented to this object, which owns and deletes the actions.
        auto *a = new QAction(spec.caption, this);
        a->setObjectName(spec.name);
        if (!spec.hint.isEmpty()) {
            a->setToolTip(spec.hint.section(u'|', 0, 0));
            // For 元に戻す|直前の変更を元に戻す, the tool tip is the part before | and the status text the part
            // after; F4キー, which has no |, becomes both.
            a->setStatusTip(spec.hint.contains(u'|') ? spec.hint.section(u'|', 1) : spec.hint);
        }
        if (!spec.shortcut.isEmpty()) {
            a->setShortcut(spec.shortcut);
            // The shortcut fires only within the window of a widget the action has been added to.
            a->setShortcutContext(Qt::WindowShortcut);
        }
        // Context menus show the captions only, as the menus of the areas always have.
        a->setShortcutVisibleInContextMenu(false);
        a->setCheckable(spec.checkable);
        // Disabled until a handler connects; refresh then decides.
        a->setEnabled(false);
        actions_[size_t(spec.id)] = a;
    }
}

QAction *Commands::action(const QString &name) const {
    // A linear search over the object names; the first match wins.
    for (QAction *a : actions_)
        if (a->objectName() == name)
            return a;
    return nullptr;
}

QList<QAction *> Commands::actions() const {
    // A copy of the pointers in Command order; the actions stay owned by this object.
    return QList<QAction *>(actions_.begin(), actions_.end());
}

void Commands::handlerConnected(Command command, const QObject *receiver) {
    // Marks the command handled and refreshes it, so a state set earlier takes effect now.
    connected_[size_t(command)] = true;
    refresh(command);
    // When the receiver is destroyed, the command is marked unhandled and disabled again; no hook
    // is made for a null receiver or for this object itself.
    if (receiver && receiver != this)
        QObject::connect(receiver, &QObject::destroyed, this, [this, command] {
            connected_[size_t(command)] = false;
            refresh(command);
        });
}

void Commands::setState(Command command, bool applies) {
    // Stored even without a handler, so setState may run before connect.
    state_[size_t(command)] = applies;
    refresh(command);
}

void Commands::refresh(Command command) {
    const size_t i = size_t(command);
    // Enabled only when both flags hold: a connected command whose state is false stays disabled,
    // and so does a command whose state is true but has no handler.
    actions_[i]->setEnabled(connected_[i] && state_[i]);
}

} // namespace varnix
