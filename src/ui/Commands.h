#pragma once
// Every command of the program as one QAction, made from one table (object name, caption, hint, shortcut, tool
// bar caption and picture) and owned by one Commands object, which the main window creates first. Menus, the tool
// bar and context menus add these same actions, so a command has one caption and one enabled state everywhere.
//
// A command is enabled while a handler is connected and its owner's state allows it:
//   commands.connect(Command::RegWord, this, &TRegHost::RegWordExecute);   // the window that carries it out
//   commands.setState(Command::RegWord, bookIsOpen);                       // whoever knows when it applies
// A command nobody has connected yet stays disabled in every menu, on the tool bar and on its key.

#include <QAction>
#include <QKeySequence>
#include <QObject>
#include <QString>

#include <array>
#include <optional>

namespace varnix {

enum class TransferMode : int;

enum class Command {
    // ファイル
    FileOpen,
    FileSave,
    FileSaveAs,
    Exit,
    // 編集
    EditUndo1,
    EditCut1,
    EditCopy1,
    EditPaste1,
    EditDelete1,
    EditSelectAll1,
    WordWrap1,
    ScrollBars1,
    // 単語帳
    NewWB,
    ChWBProp,
    DeleteWB,
    CloseWB,
    EditGroupName,
    RegWord,
    ModWord,
    MoveWord,
    DeleteWord,
    JumpWord,
    ChColor,
    SearchWord,
    MakeDictionaries,
    MediaPlayer1,
    ExportFlashCards,
    ImportFlashCards,
    // 転送モード, in menu order
    TRMode11,
    TRMode12,
    TRMode13,
    TRMode14,
    TRMode01,
    TRMode02,
    TRMode03,
    TRMode04,
    TRMode05,
    // オプション, ツール, ヘルプ
    Option,
    OpenSymDB,
    OpenCEditor,
    MakeHTML,
    ConvWBTool,
    CodeChecker,
    SpeakHangulArea,
    HelpContents,
    About,
    // Without a menu item of their own: the tool bar, the function keys, the phonetic area's context menu.
    AreaClear,
    PadMode,
    TransferTxt1,
    FocusToggle,
    NoFunctionF3,
    N45,
    N46,
};
inline constexpr int CommandCount = int(Command::N46) + 1;

struct CommandSpec {
    Command id;
    QString name;         // the action's object name
    QString caption = {}; // menu caption (empty for the transfer modes: their captions come from the settings)
    QString hint = {};    // "short|long": the tool tip and the status text; a hint without "|" is both
    QKeySequence shortcut = {};
    QString toolCaption = {}; // the caption under its tool bar button; empty when it has none
    int picture = -1;         // its tool bar picture (ToolbarImage), -1 for none
    bool checkable = false;
};

// The table: one row per command, in the order of Command.
const std::array<CommandSpec, CommandCount> &CommandTable();
const CommandSpec &SpecOf(Command command);
// The menu command of a transfer mode (TRMode01 … TRMode05, TRMode11 … TRMode14); nullopt for a number outside the
// nine modes.
std::optional<Command> CommandOfTransferMode(TransferMode mode);

class Commands : public QObject {
    Q_OBJECT
public:
    explicit Commands(QObject *parent = nullptr);

    QAction *action(Command command) const { return actions_[size_t(command)]; }
    // By object name ("RegWord"); nullptr when there is no such command.
    QAction *action(const QString &name) const;
    QList<QAction *> actions() const;

    // Connects the command's handler; from now on the command follows its state. A handler that goes away takes
    // the command's availability with it.
    template <typename Receiver, typename Handler>
    QMetaObject::Connection connect(Command command, const Receiver *receiver, Handler handler) {
        const QMetaObject::Connection c = QObject::connect(action(command), &QAction::triggered, receiver, handler);
        handlerConnected(command, receiver);
        return c;
    }
    // Whether the command applies now (an open book, a selected word, …); true until its owner says otherwise.
    void setState(Command command, bool applies);
    bool hasHandler(Command command) const { return connected_[size_t(command)]; }

private:
    void handlerConnected(Command command, const QObject *receiver);
    void refresh(Command command);

    std::array<QAction *, CommandCount> actions_{};
    std::array<bool, CommandCount> connected_{};
    std::array<bool, CommandCount> state_{};
};

} // namespace varnix
