/*
 * Turns the arguments into either an exit code with text to print, or nothing, which means the
 * program starts. The constructor registers the shown options through addOption, which also keeps
 * them for the help text, and registers Qt's own options hidden so the parser accepts them. handle
 * converts argv, calls evaluate and prints its stdout and stderr text. evaluate checks for
 * --pronounce first, then parses, then answers help, version and stray arguments in that order.
 */
#include "app/CommandLine.h"

#include "pronounce/Pronounce.h"

#include <QTextStream>

#include <cstdio>

using namespace Qt::StringLiterals;

namespace varnix {

namespace {

// Options Qt itself reads when the application object is made (-platform, -style, -display, …): they pass here
// and stay out of the help text.
struct QtOption {
    const char *name;
    bool takesValue;
};
// Each entry becomes a hidden option. takesValue decides whether the parser consumes the next
// word, so in -style fusion the word fusion is not left over as an extra argument.
constexpr QtOption kQtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"qwindowicon", true},
    {"qwindowtitle", true},
    {"session", true},
    {"display", true},
    {"geometry", true},
    {"name", true},
    {"style", true},
    {"stylesheet", true},
    {"qmljsdebugger", true},
    {"reverse", false},
    {"widgetcount", false},
    {"nograb", false},
    {"dograb", false},
    {"sync", false},
};

void print(FILE *stream, const QString &text) {
    // An outcome with no text for a stream leaves that stream untouched.
    if (text.isEmpty())
        return;
    // Written in the locale's encoding, the same one handle(argc, argv) decodes the arguments
    // from.
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

QString optionSyntax(const QCommandLineOption &option) {
    QStringList names;
    for (const QString &name : option.names())
        names.append((name.size() == 1 ? u"-"_s : u"--"_s) + name);
    QString syntax = names.join(u", "_s);
    // With a value name, --pronounce becomes "--pronounce 文字列…".
    if (!option.valueName().isEmpty())
        syntax += u' ' + option.valueName();
    return syntax;
}

} // namespace

CommandLine::CommandLine() {
    // -platform and the other options of Qt have one dash; so may ours (-help, -version).
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    addOption({{u"h"_s, u"help"_s}, u"この説明を表示して終わります。"_s});
    addOption({{u"v"_s, u"version"_s}, u"バージョンを表示して終わります。"_s});
    // Only for the help text: everything after --pronounce is the text, read before the other options.
    addOption({{u"pronounce"_s}, u"ハングルの発音、IPA、カタカナ読みを 1 行ずつ表示して終わります。"_s, u"文字列…"_s});
    for (const QtOption &qt : kQtOptions) {
        QCommandLineOption option(QString::fromLatin1(qt.name));
        if (qt.takesValue)
            option.setValueName(u"value"_s);
        // These go to parser_ directly rather than through addOption, so they never enter shown_
        // and the help text.
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser_.addOption(option);
    }
}

void CommandLine::addOption(const QCommandLineOption &option) {
    // parser_ and shown_ are filled together, so every shown option is also one the parser knows.
    parser_.addOption(option);
    shown_.append(option);
}

QString CommandLine::versionText() {
    return u"Varnix " VARNIX_VERSION_TEXT "\n"_s;
}

QString CommandLine::helpText() const {
    QString text =
        u"使い方: varnix [オプション]\n\n"
        "韓国語を学ぶ日本語話者のための入力支援ソフトです。オプションなしで起動するとメインウィンドウを開きます。\n"
        "すでに起動しているときは、そのウィンドウを前面に出して終わります。\n\n"
        "オプション:\n"_s;
    qsizetype width = 0;
    // The help text takes two passes: the first finds the widest syntax, so that every description
    // can start in one column, two spaces past it.
    for (const QCommandLineOption &option : shown_)
        width = std::max(width, optionSyntax(option).size());
    for (const QCommandLineOption &option : shown_)
        text += u"  "_s + optionSyntax(option).leftJustified(width + 2) + option.description() + u'\n';
    text +=
        u"\n終了コード:\n"
        "  0  正常に終わった（--help、--version、起動中のウィンドウを前面に出したときも）\n"
        "  1  画面（X11 または Wayland のディスプレイ）が見つからない\n"
        "  2  コマンドラインの誤り（知らないオプション、値のないオプション、余分な引数、--pronounce に文字列がない）\n\n"
        "環境変数（データの場所を変えます）:\n"
        "  VARNIX_DATA_HOME      アプリケーションデータ（既定: $XDG_DATA_HOME、~/.local/share）\n"
        "  VARNIX_DOCUMENTS_DIR  テキストと単語帳（既定: XDG のドキュメントフォルダ）\n"
        "  VARNIX_PROGRAMS_DIR   インストールされたデータ（既定: " VARNIX_PROGRAMS_DIR "）\n"
        "  VARNIX_RUNTIME_DIR    二重起動を防ぐロック（既定: $XDG_RUNTIME_DIR）\n"_s;
    return text;
}

CommandLine::Outcome CommandLine::evaluate(const QStringList &arguments) {
    const QString tryHelp = u"使い方は varnix --help で表示されます。\n"_s;
    // --pronounce TEXT…: the words after it are the text, whatever they look like (a word may start with "-").
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        // Both spellings are checked because single-dash words are parsed as long options.
        if (arguments[i] != u"--pronounce"_s && arguments[i] != u"-pronounce"_s)
            continue;
        Outcome outcome;
        QTextStream out(&outcome.out);
        QTextStream err(&outcome.err);
        // Only the words after it are passed on. Words before it are ignored, and the parser never
        // runs, so parser() stays unparsed on this path.
        outcome.exitCode = runPronounceCommand(arguments.mid(i + 1), out, err);
        out.flush();
        err.flush();
        return outcome;
    }
    // Parsing fails on an unknown option or a missing value. Unknown names get their own message,
    // and any other error uses the parser's text.
    if (!parser_.parse(arguments)) {
        const QStringList unknown = parser_.unknownOptionNames();
        if (!unknown.isEmpty())
            return {ExitUsage, {}, u"varnix: 知らないオプションです: "_s + unknown.join(u", "_s) + u'\n' + tryHelp};
        return {ExitUsage, {}, u"varnix: コマンドラインが正しくありません: "_s + parser_.errorText() + u'\n' + tryHelp};
    }
    if (parser_.isSet(u"help"_s))
        return {ExitOk, helpText(), {}};
    if (parser_.isSet(u"version"_s))
        return {ExitOk, versionText(), {}};
    // Every option has a dash, so any positional argument is an error.
    if (!parser_.positionalArguments().isEmpty())
        return {ExitUsage,
                {},
                u"varnix: 余分な引数があります: "_s + parser_.positionalArguments().join(u' ') + u'\n' + tryHelp};
    // An empty exit code means the program goes on. out and err are empty, so handle prints
    // nothing.
    return {};
}

std::optional<int> CommandLine::handle(const QStringList &arguments) {
    const Outcome outcome = evaluate(arguments);
    print(stdout, outcome.out);
    print(stderr, outcome.err);
    return outcome.exitCode;
}

std::optional<int> CommandLine::handle(int argc, char **argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return handle(arguments);
}

} // namespace varnix
