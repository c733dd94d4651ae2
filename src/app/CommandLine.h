#pragma once
// The command line: the options, the Japanese help text and the exit codes. It is read before anything touches
// the display or the single-instance lock, so that --help and --version answer anywhere: in a terminal without a
// display, and while another copy runs.
//
// A new option is one entry in the constructor's table; its value is read from parser() once handle() has said
// that the program goes on.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace varnix {

// The exit codes of the program (also listed in the help text and the manual page).
enum ExitCode : int {
    ExitOk = 0,        // a normal end; also --help, --version, and a second start that handed over to the running copy
    ExitNoDisplay = 1, // no display to show the window on
    ExitUsage = 2,     // a wrong command line (an unknown option, a missing value, an unexpected argument)
};

class CommandLine {
public:
    CommandLine();

    // Reads the arguments (the program name first). Prints the help, the version or what is wrong with the command
    // line and returns the exit code when the program has nothing more to do; std::nullopt when it starts.
    std::optional<int> handle(const QStringList &arguments);
    std::optional<int> handle(int argc, char **argv);

    QString helpText() const;
    static QString versionText();

    const QCommandLineParser &parser() const { return parser_; }

private:
    struct Outcome {
        std::optional<int> exitCode;
        QString out;
        QString err;
    };
    Outcome evaluate(const QStringList &arguments);
    void addOption(const QCommandLineOption &option);

    QCommandLineParser parser_;
    QList<QCommandLineOption> shown_;
};

} // namespace varnix
