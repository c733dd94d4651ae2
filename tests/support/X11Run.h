#pragma once
// For the tests that need a real X server: the run on a fresh virtual one, and xdotool to type real keys there.

#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <optional>

namespace varnix::test {

// Runs the test program again on a fresh virtual X server (xvfb-run), so the suite needs no display of its own.
// Gives the exit status of that run; nothing in the run itself, or when xvfb-run is missing: the tests run here.
inline std::optional<int> RerunOnFreshXServer(int argc, char *argv[]) {
    if (!qEnvironmentVariableIsEmpty("VARNIX_X11_CHILD"))
        return std::nullopt;
    const QString xvfbRun = QStandardPaths::findExecutable(QStringLiteral("xvfb-run"));
    if (xvfbRun.isEmpty())
        return std::nullopt;
    QStringList arguments{QStringLiteral("-a"), QStringLiteral("-s"), QStringLiteral("-screen 0 1280x1024x24"),
                          QString::fromLocal8Bit(argv[0])};
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VARNIX_X11_CHILD"), QStringLiteral("1"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.remove(QStringLiteral("DISPLAY"));
    // Nothing here needs the session bus; kept away from it, the run is also free of D-Bus's own leaks.
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(xvfbRun, arguments);
    if (child.waitForFinished(120000) && child.exitStatus() == QProcess::NormalExit)
        return child.exitCode();
    return 1;
}

// Runs xdotool with these arguments; true when it ran and succeeded.
inline bool xdotool(const QStringList &arguments) {
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    return process.waitForFinished(10000) && process.exitCode() == 0;
}

} // namespace varnix::test
