// Building the main window again and again inside one warm process (settings, first-run check, every control,
// first show on the offscreen platform), against building a minimal window (one text field) the same way.
// This is NOT the program's start-up: it leaves out the process start, Qt's own set-up, the first font matches
// (the font database is warm after the first round) and the round trips to a real X server. For start-up as a
// user meets it, run bench/startup.sh. What this shows is the cost of the window's construction code alone.
//   build/bench/bench_window_build

#include "bench/RatioReporter.h"
#include "tests/support/TestFolders.h"
#include "ui/Application.h"
#include "ui/MainFrm.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>

#include <benchmark/benchmark.h>

using namespace varnix;

static void MinimalWindow(benchmark::State &state) {
    for (auto _ : state) {
        QMainWindow window;
        auto *edit = new QPlainTextEdit(&window);
        window.setCentralWidget(edit);
        window.resize(840, 710);
        window.show();
        benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
    }
}
BENCHMARK(MinimalWindow)->Unit(benchmark::kMillisecond);

static void MainWindowBuild(benchmark::State &state) {
    test::TestHome home;
    for (auto _ : state) {
        Application application(home.platform);
        (void)application.StartUp(); // only the first round is a first run
        TMainFrm &window = application.CreateMainWindow();
        window.show();
        benchmark::DoNotOptimize(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        application.context().settings.ResetRequested = true; // no settings written between rounds
    }
}
BENCHMARK(MainWindowBuild)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv) {
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    return varnix::bench::RunWithRatios(argc, argv, {{"MainWindowBuild", "MinimalWindow"}});
}
